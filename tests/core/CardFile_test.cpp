// Card files: what a broken one is told (every problem, with its place, what is wrong and what
// to do), how a card is read and built for a header, cards of several files, and the record
// the program carries them in.
#include "daughter/CardFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/ProblemTexts.h"
#include "core/SourceCards.h"
#include "data/DataArchive.h"
#include "daughter/CardDirectory.h"
#include "daughter/DaughterCard.h"

namespace brenvale {
namespace {

using test::Texts;

// A card file's start: one card of the kind with the pins, its signals to follow.
std::string Card(const std::string& kind, int pins, const std::string& more = {}) {
  return "format = 1\n[[card]]\nid = 3\nlabel = \"Probe\"\nkind = \"" + kind +
         "\"\nvoltage = \"2.5\"\npins = " + std::to_string(pins) + "\n" + more + "signals = [\n";
}

// fault labels the case in the trace, text is the whole file, and problems are the exact messages
// expected, in order.
struct Broken {
  const char* fault;
  std::string text;
  std::vector<std::string> problems;
};

// Line 9 is the first signal of a Card(...) file without more lines.
const std::vector<Broken> kBroken = {
    {"no TOML",
     "format = 1\n[[card]\nid = 1\n",
     {"c.toml:2:8: Error while parsing table header: expected ']', saw '\\n'; this is not valid "
      "TOML"}},
    {"a key given twice",
     Card("2x6", 8) + "  { name = \"A\", name = \"B\", direction = \"input\", pin = 1 },\n]\n",
     {"c.toml:9:24: Error while parsing key-value pair: cannot redefine existing string 'name'; "
      "this is not valid TOML"}},
    {"a newer format, refused before anything else",
     "format = 2\n[[card]]\nid = 1\nkidn = \"x\"\n",
     {"c.toml:1:10: the card file is of format 2, newer than the format 1 this program reads; use "
      "a newer Brenvale, or write the file in format 1"}},
    {"no format",
     "[[card]]\nid = 1\nlabel = \"Probe\"\nkind = \"gpio40\"\nvoltage = \"3.3\"\n",
     {"c.toml:1:1: the card file has no \"format\"; add format = 1 at its top"}},
    {"no card",
     "format = 1\n",
     {"c.toml:1:1: the card file describes no card; add a [[card]] table"}},
    {"misspelt keys, kind and voltage, a missing label",
     "format = 1\n[[card]]\nid = 1\nlable = \"Probe\"\nkind = \"gpio\"\nvoltage = \"3.3 V\"\n"
     "picture = 5\n[[crad]]\n",
     {"c.toml:5:8: the header kind \"gpio\" of card 1 is unknown; did you mean \"gpio40\"?",
      "c.toml:2:1: card 1 has no \"label\"; add label = \"...\"",
      "c.toml:6:11: the voltage \"3.3 V\" of card 1 is unknown; did you mean \"3.3\"?",
      "c.toml:7:11: \"picture\" of card 1 is a whole number; it must be a text in quotes",
      "c.toml:4:1: card 1 has no key \"lable\"; did you mean \"label\"?",
      "c.toml:8:3: the card file has no key \"crad\"; did you mean \"card\"?"}},
    {"I/O standards not in the table",
     Card("2x6", 8, "standard = \"3.3V LVTTL\"\n") +
         "  { name = \"A\", direction = \"input\", pin = 1, standard = \"LVDS_E_2R\" },\n"
         "  { name = \"B\", direction = \"input\", pin = 2, standard = \"2.5V class\" },\n]\n",
     {"c.toml:8:12: the I/O standard \"3.3V LVTTL\" of card 3 is not in the table; did you mean "
      "\"3.3-V LVTTL\"?",
      "c.toml:10:58: the I/O standard \"LVDS_E_2R\" of signal \"A\" of card 3 is not in the "
      "table; did you mean \"LVDS_E_1R\"?",
      "c.toml:11:58: the I/O standard \"2.5V class\" of signal \"B\" of card 3 is not in the "
      "table; did you mean \"2.5 V class\"?"}},
    {"how a signal is given",
     Card("2x6", 8) + "  { name = \"A\", bus = \"B\", direction = \"input\", pin = 1 },\n"
                      "  { direction = \"input\", pin = 2 },\n"
                      "  { name = \"C\", direction = \"in\", pin = 3 },\n"
                      "  { name = \"D\", pins = [4] },\n"
                      "  { bus = \"E\", direction = \"input\", pin = 5 },\n"
                      "  { name = \"F\", direction = \"input\", pin = 6, frist = 2 },\n"
                      "  \"G\",\n]\n",
     {"c.toml:9:23: signal \"A\" of card 3 has both \"name\" and \"bus\"; keep name for a single "
      "pin, or bus for several",
      "c.toml:10:3: signal 2 of card 3 has neither \"name\" nor \"bus\"; add name = \"...\" for a "
      "single pin, or bus = \"...\" for several",
      "c.toml:11:29: the direction \"in\" of signal \"C\" of card 3 is unknown; the directions "
      "are \"input\", \"output\", \"inout\" or \"unused\"",
      "c.toml:12:3: signal \"D\" of card 3 has no \"direction\"; add direction = \"input\", "
      "\"output\", \"inout\" or \"unused\"",
      "c.toml:12:24: signal \"D\" of card 3 is a single pin but gives \"pins\"; give pin = its "
      "header pin, or make it a bus with bus = \"...\"",
      "c.toml:13:43: bus \"E\" of card 3 gives \"pin\"; give its members' header pins as pins = "
      "[...], in index order",
      "c.toml:13:3: bus \"E\" of card 3 has no \"pins\"; add pins = [...], its members' header "
      "pins in index order",
      "c.toml:14:47: signal \"F\" of card 3 has no key \"frist\"; remove it",
      "c.toml:15:3: item 7 of \"signals\" of card 3 is a text; it must be a table; write each "
      "signal as { name = \"...\", direction = \"...\", pin = ... }"}},
    {"pins outside the card, on power pins, or taken twice",
     Card("gpio40", 20) + "  { name = \"A\", direction = \"input\", pin = 21 },\n"
                          "  { bus = \"B\", direction = \"output\", pins = [\"8-14\"] },\n"
                          "  { name = \"C\", direction = \"output\", pin = 0 },\n"
                          "  { bus = \"D\", direction = \"inout\", pins = [5, \"4-6\", 7] },\n]\n",
     {"c.toml:9:44: signal \"A\" of card 3 has header pin 21, outside the card's 20 pins; use "
      "pins 1 to 20",
      "c.toml:11:45: signal \"C\" of card 3 has header pin 0, outside the card's 20 pins; use "
      "pins 1 to 20",
      "c.toml:10:46: bus \"B\" of card 3 is at header pins 11 and 12, power or ground pins of a "
      "gpio40 header; put it on pins that carry signals",
      "c.toml:12:48: header pin 5 of card 3 carries both \"D[0]\" and \"D[2]\"; give each header "
      "pin one signal"}},
    {"power pins of each item told together",
     Card("gpio40", 40, "header-clock-pins = [12, 41, 13]\n") +
         "  { bus = \"A\", direction = \"inout\", pins = [\"1-12\", 29] },\n"
         "  { name = \"B\", direction = \"input\", pin = 30 },\n]\n",
     {"c.toml:8:22: the header clock pin 12 of card 3 is a power or ground pin of a gpio40 header; "
      "give pins that carry signals",
      "c.toml:8:26: the header clock pin 41 of card 3 is not among its 40 pins; give pins from 1 "
      "to 40",
      "c.toml:10:45: bus \"A\" of card 3 is at header pins 11 and 12, power or ground pins of a "
      "gpio40 header; put it on pins that carry signals",
      "c.toml:10:53: bus \"A\" of card 3 is at header pin 29, a power or ground pin of a gpio40 "
      "header; put it on pins that carry signals",
      "c.toml:11:44: signal \"B\" of card 3 is at header pin 30, a power or ground pin of a gpio40 "
      "header; put it on pins that carry signals"}},
    {"the power pins of the other kinds",
     Card("hsmc", 160) +
         "  { bus = \"A\", direction = \"input\", pins = [44, 45, 158, 159] },\n]\n" +
         "[[card]]\nid = 4\nlabel = \"Q\"\nkind = \"qlnx\"\nvoltage = \"2.5\"\npins = 180\n"
         "signals = [ { bus = \"B\", direction = \"input\", pins = [1, 2, 7, 120, 130] } ]\n"
         "[[card]]\nid = 5\nlabel = \"F\"\nkind = \"fmc-hpc\"\nvoltage = \"2.5\"\npins = 400\n"
         "signals = [ { bus = \"C\", direction = \"input\", pins = [110, 111, 112] } ]\n",
     {"c.toml:9:49: bus \"A\" of card 3 is at header pin 45, a power or ground pin of a hsmc "
      "header; put it on pins that carry signals",
      "c.toml:9:58: bus \"A\" of card 3 is at header pin 159, a power or ground pin of a hsmc "
      "header; put it on pins that carry signals",
      "c.toml:17:55: bus \"B\" of card 4 is at header pin 1, a power or ground pin of a qlnx "
      "header; put it on pins that carry signals",
      "c.toml:17:61: bus \"B\" of card 4 is at header pin 7, a power or ground pin of a qlnx "
      "header; put it on pins that carry signals",
      "c.toml:17:69: bus \"B\" of card 4 is at header pin 130, a power or ground pin of a qlnx "
      "header; put it on pins that carry signals",
      "c.toml:24:65: bus \"C\" of card 5 is at header pin 112, a power or ground pin of a fmc-hpc "
      "header; put it on pins that carry signals"}},
    {"ranges",
     Card("2x6", 8) + "  { bus = \"A\", direction = \"input\", pins = [\"1-x\"] },\n"
                      "  { bus = \"B\", direction = \"input\", pins = [\"1-6/2\"] },\n"
                      "  { bus = \"C\", direction = \"input\", pins = [\"2-8/0\"] },\n"
                      "  { bus = \"D\", direction = \"input\", pins = [\"7-9\"] },\n"
                      "  { bus = \"E\", direction = \"input\", pins = [true] },\n"
                      "  { bus = \"F\", direction = \"input\", pins = [] },\n]\n",
     {"c.toml:9:45: \"1-x\" in the pins of bus \"A\" of card 3 is no header pin or range; write a "
      "number, or a range such as \"4-10\" or \"1-9/2\"",
      "c.toml:10:45: the range \"1-6/2\" of bus \"B\" of card 3 does not end on 6; end it on a pin "
      "it reaches, or list the pins",
      "c.toml:11:45: the range \"2-8/0\" of bus \"C\" of card 3 has the step 0; give a step of 1 "
      "or more",
      "c.toml:12:45: the range \"7-9\" of bus \"D\" of card 3 reaches header pin 9, outside the "
      "card's 8 pins; keep it within pins 1 to 8",
      "c.toml:13:45: item 1 of the pins of bus \"E\" of card 3 is true or false; it must be a "
      "header pin or a range; write a number, or a range such as \"4-10\" or \"1-9/2\"",
      "c.toml:14:44: bus \"F\" of card 3 has no pins; list its members' header pins"}},
    {"names Verilog or VHDL refuse",
     Card("2x6", 8) + "  { name = \"2X\", direction = \"input\", pin = 1 },\n"
                      "  { name = \"wire\", direction = \"input\", pin = 2 },\n"
                      "  { name = \"A__B\", direction = \"input\", pin = 3 },\n"
                      "  { name = \"C[\", direction = \"input\", pin = 4 },\n"
                      "  { bus = \"D[3]\", direction = \"input\", pins = [5] },\n"
                      "  { name = \"E_\", direction = \"input\", pin = 6 },\n"
                      "  { name = \"std_logic\", direction = \"input\", pin = 7 },\n]\n",
     {"c.toml:9:3: the name \"2X\" of card 3 cannot be a Verilog or VHDL name: it must begin with "
      "a letter (A-Z, a-z); rename it",
      "c.toml:10:3: the name \"wire\" of card 3 cannot be a Verilog or VHDL name: it is a reserved "
      "word of Verilog, SystemVerilog or VHDL; rename it",
      "c.toml:11:3: the name \"A__B\" of card 3 cannot be a Verilog or VHDL name: it holds two "
      "underscores in a row; rename it",
      "c.toml:12:3: the name \"C[\" of card 3 is neither a plain name nor a bus member NAME[n]; "
      "rename it",
      "c.toml:13:3: the bus name \"D[3]\" of card 3 holds an index; give the bus's name alone; its "
      "members are numbered from \"first\"",
      "c.toml:14:3: the name \"E_\" of card 3 cannot be a Verilog or VHDL name: it ends with an "
      "underscore; rename it",
      "c.toml:15:3: the name \"std_logic\" of card 3 cannot be a Verilog or VHDL name: it is a "
      "name of the VHDL standard libraries the top level uses (such as ieee, std_logic or "
      "std_logic_vector); rename it"}},
    {"names that are one port",
     Card("2x6", 8) + "  { name = \"Led\", direction = \"output\", pin = 1 },\n"
                      "  { name = \"LED\", direction = \"output\", pin = 2 },\n"
                      "  { bus = \"D\", direction = \"inout\", pins = [3, 4] },\n"
                      "  { name = \"d[1]\", direction = \"inout\", pin = 5 },\n"
                      "  { name = \"D\", direction = \"inout\", pin = 6 },\n"
                      "  { bus = \"D\", direction = \"input\", pins = [7], first = 5 },\n"
                      "  { name = \"Led\", direction = \"output\", pin = 8 },\n]\n",
     {"c.toml:10:3: the name \"LED\" of card 3 equals \"Led\" (line 9) but for case; Verilog and "
      "VHDL would take them for one name: give each signal its own",
      "c.toml:12:3: the name \"d[1]\" of card 3 equals \"D[1]\" (line 11) but for case; Verilog "
      "and VHDL would take them for one name: give each signal its own",
      "c.toml:13:3: the name \"D\" of card 3 is both a single pin's and a bus's (line 11); rename "
      "one: the top level makes one port of each name",
      "c.toml:14:3: the bus \"D\" of card 3 is input here but inout at line 11; a bus is one port "
      "with one direction: give its parts one direction, or two names",
      "c.toml:15:3: the name \"Led\" of card 3 is given twice (line 9 has it too); give each "
      "signal its own name"}},
    {"a bus given in parts; its unused members take no direction",
     Card("2x6", 8) + "  { bus = \"A\", direction = \"input\", pins = [1, 2] },\n"
                      "  { bus = \"A\", direction = \"unused\", pins = [5], first = 4 },\n"
                      "  { bus = \"A\", direction = \"output\", pins = [3, 4], first = 2 },\n]\n",
     {"c.toml:11:3: the bus \"A\" of card 3 is output here but input at line 9; a bus is one port "
      "with one direction: give its parts one direction, or two names"}},
    {"clocks",
     Card("2x6", 8) +
         "  { name = \"A\", direction = \"output\", pin = 1, clock = \"25 MHz\" },\n"
         "  { name = \"B\", direction = \"input\", pin = 2, clock = \"fast\" },\n"
         "  { name = \"C\", direction = \"input\", pin = 3, clock = 0 },\n"
         "  { name = \"D\", direction = \"input\", pin = 4, clock = true },\n"
         "  { name = \"E\", direction = \"input\", pin = 5, clock = \"0.0 MHz\" },\n"
         "  { name = \"F\", direction = \"input\", pin = 6, clock = \"12.5MHz\" },\n]\n",
     {"c.toml:9:56: signal \"A\" of card 3 is a clock, but output; only an input can be a clock: "
      "make it direction = \"input\", or remove \"clock\"",
      "c.toml:10:55: the clock of signal \"B\" of card 3 gives no frequency; write clock = \"25 "
      "MHz\", or a number of MHz",
      "c.toml:11:55: the clock of signal \"C\" of card 3 gives no frequency; write clock = \"25 "
      "MHz\", or a number of MHz",
      "c.toml:12:55: the clock of signal \"D\" of card 3 gives no frequency; write clock = \"25 "
      "MHz\", or a number of MHz",
      "c.toml:13:55: the clock of signal \"E\" of card 3 gives no frequency; write clock = \"25 "
      "MHz\", or a number of MHz",
      "c.toml:14:55: the clock of signal \"F\" of card 3 gives no frequency; write clock = \"25 "
      "MHz\", or a number of MHz"}},
    {"voltages",
     "format = 1\n[[card]]\nid = 3\nlabel = \"Probe\"\nkind = \"hsmc\"\nvoltage = \"3.3\"\n"
     "voltages = [\"2.5\", \"1.8\", \"2.5\", \"5\"]\n\n"
     "[[card]]\nid = 4\nlabel = \"Other\"\nkind = \"qlnx\"\nvoltage = \"2.5\"\n"
     "voltages = [\"2.5\"]\n",
     {"c.toml:7:27: card 3 lists the voltage \"2.5\" twice; list each voltage once",
      "c.toml:7:34: the voltage \"5\" of card 3 is unknown; did you mean \"1.5\"?",
      "c.toml:7:12: card 3 needs 3.3 V but is not offered at it; add \"3.3\" to \"voltages\", or "
      "correct \"voltage\"",
      "c.toml:14:12: card 4 lists \"voltages\", but no header that offers it offers cards by "
      "voltage; remove \"voltages\""}},
    {"the header kinds that offer a card",
     "format = 1\n[[card]]\nid = 3\nlabel = \"Probe\"\nkind = \"hsmc\"\nvoltage = \"2.5\"\n"
     "also-offered-on = [\"hsmc\", \"qlnx\", \"qlnx\", \"qlnks\"]\nnot-offered-on = [\"gpio40\"]\n",
     {"c.toml:7:36: card 3 lists the header kind \"qlnx\" twice in \"also-offered-on\"; list each "
      "kind once",
      "c.toml:7:44: the header kind \"qlnks\" of card 3 is unknown; did you mean \"qlnx\"?",
      "c.toml:7:19: card 3 names the kind \"hsmc\" in \"also-offered-on\", whose headers offer "
      "hsmc cards anyway; remove it from the list",
      "c.toml:8:18: card 3 names the kind \"gpio40\" in \"not-offered-on\", whose headers do not "
      "offer it anyway; remove it from the list"}},
    {"an id twice, a label twice where one header could offer both",
     "format = 1\n"
     "[[card]]\nid = 3\nlabel = \"Probe\"\nkind = \"2x6\"\nvoltage = \"2.5\"\n\n"
     "[[card]]\nid = 3\nlabel = \"Other\"\nkind = \"2x6\"\nvoltage = \"2.5\"\n\n"
     "[[card]]\nid = 4\nlabel = \"probe\"\nkind = \"2x6\"\nvoltage = \"2.5\"\n\n"
     "[[card]]\nid = 5\nlabel = \"Probe\"\nkind = \"qlnx\"\nvoltage = \"2.5\"\n",
     {"c.toml:9:6: card 3 is given twice (line 2 has it too); give each card its own id",
      "c.toml:16:9: the label \"probe\" of card 4 is also card 3's (line 2), and one header could "
      "offer both; give each card its own label"}},
    {"a kind without a pin layout, an empty label, signals without pins",
     "format = 1\n[[card]]\nid = 3\nlabel = \"Probe\"\nkind = \"ddr3-sodimm\"\nvoltage = "
     "\"2.5\"\npins = 10\nsignals = []\n\n"
     "[[card]]\nid = 4\nlabel = \"\"\nkind = \"gpio40\"\nvoltage = \"3.3\"\n"
     "signals = [ { name = \"A\", direction = \"input\", pin = 1 } ]\n",
     {"c.toml:7:8: card 3 gives \"pins\", but cards of the kind \"ddr3-sodimm\" have no pin map; "
      "remove it",
      "c.toml:8:11: card 3 gives \"signals\", but cards of the kind \"ddr3-sodimm\" have no pin "
      "map; remove it",
      "c.toml:12:9: card 4 has an empty label; give it the name lists show",
      "c.toml:15:11: card 4 has \"signals\" but no \"pins\"; add pins = the number of header pins "
      "the card has (40 on a gpio40 header)"}},
    {"more pins than the kind has",
     Card("2x6", 9) + "  { name = \"A\", direction = \"input\", pin = 9 },\n]\n",
     {"c.toml:7:8: \"pins\" of card 3 is 9; it must be from 1 to 8",
      "c.toml:9:44: signal \"A\" of card 3 has header pin 9, outside the card's 8 pins; use pins 1 "
      "to 8"}},
    {"a renamable bus that is not one bus",
     Card("2x6", 8, "renamable-bus = true\n") +
         "  { bus = \"A\", direction = \"inout\", pins = [\"1-4\"] },\n"
         "  { name = \"B\", direction = \"inout\", pin = 5 },\n]\n",
     {"c.toml:8:17: card 3 may take its header's name, but its signals are not one bus; only a "
      "card whose signals form a single bus can take a header's name"}},
    {"wirings",
     Card("2x6", 8) + "  { name = \"A\", direction = \"inout\", pin = 1 },\n]\n" +
         "[[card.wiring]]\nname = \"left\"\npins = 8\n"
         "signals = [ { name = \"A\", direction = \"inout\", pin = 9 } ]\n"
         "[[card.wiring]]\nname = \"left\"\npins = 4\n"
         "[[card.wiring]]\npins = 8\n",
     {"c.toml:14:54: signal \"A\" of wiring \"left\" of card 3 has header pin 9, outside the "
      "card's 8 pins; use pins 1 to 8",
      "c.toml:16:8: card 3 has two wirings named \"left\"; give each wiring its own name",
      "c.toml:18:1: a wiring of card 3 has no \"name\"; add name = \"...\""}},
    {"a name too long for a prefix",
     Card("2x6", 8) + "  { bus = \"" + std::string(97, 'A') +
         "\", direction = \"input\", pins = [\"1-8\"], first = 3 },\n]\n",
     {"c.toml:9:3: the name \"" + std::string(97, 'A') +
      "[10]\" of card 3 is 101 characters long, more than 100; shorten it: a prefix goes before "
      "it"}},
};

// Each case is read as "c.toml", so every message starts with "c.toml:line:column".
TEST(CardFile, EveryProblemOfABrokenFileIsToldWithItsPlace) {
  for (const Broken& broken : kBroken) {
    SCOPED_TRACE(broken.fault);
    EXPECT_EQ(Texts(ReadCardFile(broken.text, "c.toml").problems), broken.problems);
  }
}

TEST(CardFile, AFileIsBoundedInPinsAndCards) {
  // 280 cards of 36 signal pins: the pin that passes the bound is told, once.
  std::string pins = "format = 1\n";
  for (int id = 1; id <= 280; ++id) {
    pins += "[[card]]\nid = " + std::to_string(id) + "\nlabel = \"C" + std::to_string(id) +
            "\"\nkind = \"gpio40\"\nvoltage = \"3.3\"\npins = 40\n"
            "signals = [ { bus = \"D\", direction = \"inout\", pins = [\"1-10\", \"13-28\", "
            "\"31-40\"] } ]\n";
  }
  // Card 278 gives pins 9,973 to 10,008: its third range passes 10,000.
  EXPECT_EQ(Texts(ReadCardFile(pins, "c.toml").problems),
            std::vector<std::string>{"c.toml:1947:72: the file gives more than 10000 header pins; "
                                     "split it into several files"});

  std::string cards = "format = 1\n";
  for (int id = 1; id <= 1001; ++id) {
    cards += "[[card]]\nid = " + std::to_string(id) + "\nlabel = \"C" + std::to_string(id) +
             "\"\nkind = \"2x6\"\nvoltage = \"2.5\"\n";
  }
  const CardFileReading reading = ReadCardFile(cards, "c.toml");
  EXPECT_EQ(Texts(reading.problems),
            std::vector<std::string>{"c.toml:5002:1: the file describes 1001 cards, more than the "
                                     "1000 a card file may have; split it into several files"});
  // The reader keeps the first 1000 cards and drops the one beyond the bound.
  EXPECT_EQ(reading.cards.size(), 1000u);
}

// Cards with something of everything a card file can say.
const char* const kProbe = R"(format = 1

[[card]]
id = 7
label = "Probe"
kind = "hsmc"
voltage = "2.5"
offered = false
transceivers = true
picture = "PROBE_BITMAP"
voltages = ["1.8", "2.5"]
also-offered-on = ["qlnx"]
pins = 160
standard = "3.3-V LVTTL"
header-clock-pins = [157]
signals = [
  { bus = "D", direction = "inout", pins = [41, "44-42", "47-53/6"] },
  { bus = "D", direction = "inout", standard = "header", pins = [156, 157, 158], first = 6 },
  { name = "SDA", direction = "inout", standard = "2.5 V class", pin = 33 },
  { name = "CLK[1]", direction = "input", standard = "LVDS", pin = 40, header-pin = -1, clock = 125 },
  { bus = "CLK", direction = "input", pins = [39], clock = "12.5 MHz" },
]

[[card.wiring]]
name = "short"
pins = 40
signals = [ { bus = "D", direction = "output", pins = ["1-2"] } ]

[[card]]
id = 8
label = "Strip"
kind = "2x6"
voltage = "2.5"
renamable-bus = true
pins = 8
signals = [ { bus = "IO", direction = "inout", pins = ["2-1"] } ]
)";

TEST(CardFile, ACardIsReadAsWritten) {
  const CardFileReading reading = ReadCardFile(kProbe, "probe.toml");
  ASSERT_EQ(Texts(reading.problems), std::vector<std::string>{});
  ASSERT_EQ(reading.cards.size(), 2u);
  const CardData& card = reading.cards.front();
  EXPECT_EQ(card.id, 7);
  EXPECT_EQ(card.label, "Probe");
  EXPECT_EQ(card.kind, ConnectorKind::Hsmc);
  EXPECT_EQ(card.voltage, VoltageClass::Volt2V5);
  EXPECT_FALSE(card.offered);
  EXPECT_TRUE(card.transceivers);
  EXPECT_EQ(card.picture, "PROBE_BITMAP");
  EXPECT_EQ(card.voltages,
            (std::vector<VoltageClass>{VoltageClass::Volt1V8, VoltageClass::Volt2V5}));
  EXPECT_EQ(card.alsoOfferedOn, std::vector<ConnectorKind>{ConnectorKind::Qlnx});
  EXPECT_FALSE(card.renamableBus);
  EXPECT_EQ(card.file, "probe.toml");
  EXPECT_EQ(card.line, 3);
  EXPECT_EQ(card.column, 1);
  EXPECT_EQ(card.map.pins, 160);
  EXPECT_EQ(card.map.headerClockPins, std::vector<int32_t>{157});
  ASSERT_EQ(card.map.signals.size(), 5u);
  const CardSignalData& first = card.map.signals[0];
  // 41 comes alone; "44-42" runs downward to 44, 43, 42; "47-53/6" steps by 6 to 47, 53.
  EXPECT_EQ(first.pins, (std::vector<int32_t>{41, 44, 43, 42, 47, 53}));
  // A signal with no standard of its own takes the card's "3.3-V LVTTL" as Fixed. "header" gives
  // the Header source and "2.5 V class" gives Class2V5.
  EXPECT_EQ(first.source, StandardSource::Fixed);
  EXPECT_EQ(first.standard, IoStandard::Lvttl3V3);
  EXPECT_EQ(first.line, 17);
  EXPECT_EQ(first.column, 3);
  EXPECT_EQ(card.map.signals[1].source, StandardSource::Header);
  // The second D part starts at first = 6, so its member 2 is D[8].
  EXPECT_EQ(card.map.signals[1].MemberName(2), "D[8]");
  EXPECT_EQ(card.map.signals[2].source, StandardSource::Class2V5);
  EXPECT_EQ(card.map.signals[3].headerPin, -1);
  // A numeric clock is formatted with five decimals, while a text clock stays as written.
  EXPECT_EQ(card.map.signals[3].clock, "125.00000 MHz");
  EXPECT_EQ(card.map.signals[4].clock, "12.5 MHz");
  ASSERT_EQ(card.wirings.size(), 1u);
  EXPECT_EQ(card.wirings[0].name, "short");
  EXPECT_EQ(card.wirings[0].map.pins, 40);
  EXPECT_EQ(card.wirings[0].line, 24);
  EXPECT_TRUE(reading.cards[1].renamableBus);
  // The descending range "2-1" keeps its order, so pin 2 comes before pin 1.
  EXPECT_EQ(reading.cards[1].map.signals[0].pins, (std::vector<int32_t>{2, 1}));
}

// A flat copy of a built pin, compared with ==. slot is 1-based, and clock is empty unless the pin
// is a clock.
struct BuiltPin {
  int slot;
  std::string name;
  PinDirection direction;
  IoStandard standard;
  int32_t headerPin;
  std::string clock;
  bool operator==(const BuiltPin&) const = default;
};

// Lets googletest print a BuiltPin readably when a comparison fails.
void PrintTo(const BuiltPin& pin, std::ostream* os) {
  *os << pin.slot << " " << pin.name << " " << DirectionName(pin.direction) << " "
      << IoStandardName(pin.standard) << " " << pin.headerPin << " " << pin.clock;
}

// Null slots are skipped, so only the pins the card actually placed appear, in slot order.
std::vector<BuiltPin> Built(const DaughterCard& card) {
  std::vector<BuiltPin> pins;
  for (int slot = 0; slot < card.PinCount(); ++slot) {
    if (const Pin* pin = card.PinAt(slot)) {
      pins.push_back({slot + 1, pin->Name(), pin->Direction(), pin->Standard(), pin->HeaderPin(),
                      pin->IsClock() ? pin->ClockText() : ""});
    }
  }
  return pins;
}

TEST(CardFile, AHeaderGivesItsCardWhatTheCardLeavesToIt) {
  const CardFileReading reading = ReadCardFile(kProbe, "probe.toml");
  ASSERT_EQ(reading.cards.size(), 2u);
  const CardData& card = reading.cards.front();
  using enum PinDirection;
  using enum IoStandard;

  // A header that names nothing but its standard.
  DaughterCard plain;
  // Card 7 is not renamable, so the name "GPIO_0" changes nothing. No wiring is named, so the
  // card's own 160-pin map is used.
  plain.Build(&card, CardHeader{Lvcmos1V8, {}, Plain2V5, {}}, "GPIO_0");
  EXPECT_EQ(plain.Name(), "Probe");
  EXPECT_EQ(plain.Kind(), ConnectorKind::Hsmc);
  EXPECT_EQ(plain.PinCount(), 160);
  // SDA takes the header's 2.5-V class. CLK[0] comes from the one-pin CLK bus at 39, and CLK[1]
  // keeps header pin -1. D[0..3] sit on 41, 44, 43, 42, so slot 42 is D[3]. The Header-source
  // members 156–158 take the header's 1.8-V standard.
  EXPECT_EQ(Built(plain), (std::vector<BuiltPin>{
                              {33, "SDA", InOut, Plain2V5, 33, ""},
                              {39, "CLK[0]", Input, Lvttl3V3, 39, "12.5 MHz"},
                              {40, "CLK[1]", Input, Lvds, -1, "125.00000 MHz"},
                              {41, "D[0]", InOut, Lvttl3V3, 41, ""},
                              {42, "D[3]", InOut, Lvttl3V3, 42, ""},
                              {43, "D[2]", InOut, Lvttl3V3, 43, ""},
                              {44, "D[1]", InOut, Lvttl3V3, 44, ""},
                              {47, "D[4]", InOut, Lvttl3V3, 47, ""},
                              {53, "D[5]", InOut, Lvttl3V3, 53, ""},
                              {156, "D[6]", InOut, Lvcmos1V8, 156, ""},
                              {157, "D[7]", InOut, Lvcmos1V8, 157, ""},
                              {158, "D[8]", InOut, Lvcmos1V8, 158, ""},
                          }));

  // A header with a clock standard (for the card's header clock pins at the header's standard
  // only) and a 2.5-V class of its own.
  DaughterCard clocked;
  // "long" is not among the card's wirings, so the card's own map is built: 12 pins.
  clocked.Build(&card, CardHeader{Lvcmos1V8, Lvcmos3V3, Lvcmos2V5, {"long"}});
  const std::vector<BuiltPin> pins = Built(clocked);
  ASSERT_EQ(pins.size(), 12u);
  EXPECT_EQ(pins[0], (BuiltPin{33, "SDA", InOut, Lvcmos2V5, 33, ""}));
  // Slot 157 is both the card's header clock pin and a Header-source signal, so it takes the clock
  // standard. Its neighbour 158 keeps the header standard.
  EXPECT_EQ(pins[10], (BuiltPin{157, "D[7]", InOut, Lvcmos3V3, 157, ""}));
  EXPECT_EQ(pins[11], (BuiltPin{158, "D[8]", InOut, Lvcmos1V8, 158, ""}));

  // A header that uses the card's wiring, whose signals leave their standard to the header.
  DaughterCard wired;
  // "other" matches no wiring, but "short" does, so the wiring's 40 pins and its two Output
  // signals replace the card's map. They take the header's 1.8-V standard.
  wired.Build(&card, CardHeader{Lvcmos1V8, {}, Plain2V5, {"other", "short"}});
  EXPECT_EQ(wired.PinCount(), 40);
  EXPECT_EQ(Built(wired), (std::vector<BuiltPin>{{1, "D[0]", Output, Lvcmos1V8, 1, ""},
                                                 {2, "D[1]", Output, Lvcmos1V8, 2, ""}}));

  // A card whose bus takes the header's name.
  DaughterCard renamed;
  renamed.Build(&reading.cards[1], CardHeader{}, "GPIO_0");
  // Card 8's single bus IO takes the header's name. "2-1" puts GPIO_0[0] on slot 2, and the
  // default CardHeader gives 3.3-V LVCMOS.
  EXPECT_EQ(Built(renamed), (std::vector<BuiltPin>{{1, "GPIO_0[1]", InOut, Lvcmos3V3, 1, ""},
                                                   {2, "GPIO_0[0]", InOut, Lvcmos3V3, 2, ""}}));

  // No card.
  DaughterCard none;
  // With a null card, Build gives no pins, an empty name and the OnBoard kind.
  none.Build(nullptr, CardHeader{});
  EXPECT_EQ(none.PinCount(), 0);
  EXPECT_EQ(none.Name(), "");
  EXPECT_EQ(none.Kind(), ConnectorKind::OnBoard);
}

TEST(CardFile, CardsOfSeveralFilesAreOneDirectory) {
  const auto card = [](int id, const char* label, const char* kind) {
    return "[[card]]\nid = " + std::to_string(id) + "\nlabel = \"" + label + "\"\nkind = \"" +
           kind + "\"\nvoltage = \"2.5\"\n";
  };
  std::vector<CardData> cards;
  DataProblems problems;
  for (const auto& [file, text] :
       {std::pair<std::string, std::string>{
            "a.toml", "format = 1\n" + card(5, "Probe", "gpio40") + card(6, "Twin", "hsmc")},
        {"b.toml", "format = 1\n" + card(5, "Other", "gpio40") + card(7, "probe", "gpio40-pair") +
                       card(8, "Twin", "gpio40")}}) {
    CardFileReading reading = ReadCardFile(text, file);
    // Each file reads cleanly alone; the clashes only show once Make sees the cards of both files
    // together.
    EXPECT_EQ(Texts(reading.problems), std::vector<std::string>{});
    cards.insert(cards.end(), reading.cards.begin(), reading.cards.end());
  }
  // Make reports each clash with both files' places. The later card 5 is dropped, so Label(5)
  // stays "Probe" and four cards remain, in reading order, ending with 8. "Twin" on hsmc and on
  // gpio40 is no clash.
  const CardDirectory directory = CardDirectory::Make(cards, problems);
  // A header for cards across two GPIO headers offers GPIO cards as well; none offers both an
  // HSMC and a GPIO card.
  EXPECT_EQ(Texts(problems),
            (std::vector<std::string>{
                "b.toml:2:1: card 5 is given twice: a.toml:2:1 gives it too; give each card its "
                "own id",
                "b.toml:7:1: the label \"probe\" of card 7 is also card 5's (a.toml:2:1), and one "
                "header could offer both; give each card its own label"}));
  EXPECT_EQ(directory.Label(5), "Probe");
  ASSERT_EQ(directory.Cards().size(), 4u);
  EXPECT_EQ(directory.Cards().back().id, 8);
}

TEST(CardFile, TheRecordCarriesEveryCardWhole) {
  std::vector<CardData> cards = test::ReadSourceCards().directory.Cards();
  const CardFileReading probe = ReadCardFile(kProbe, "probe.toml");
  cards.insert(cards.end(), probe.cards.begin(), probe.cards.end());
  ArchiveWriter writer;
  // The source tree's cards and both kProbe cards go into one record.
  writer(cards);
  std::vector<CardData> back;
  ArchiveReader reader(writer.Bytes());
  reader(back);
  // Whole must hold once the reader has taken every byte.
  EXPECT_TRUE(reader.Whole());
  EXPECT_EQ(back.size(), cards.size());
  // Going to the smaller size keeps indexing in bounds when the counts differ; the size check
  // above still fails.
  for (std::size_t i = 0; i < std::min(back.size(), cards.size()); ++i) {
    EXPECT_TRUE(back[i] == cards[i]) << "card " << cards[i].id << " (" << cards[i].label << ")";
  }

  // One byte short must leave the reader not Whole.
  ArchiveReader cut(std::string_view(writer.Bytes()).substr(0, writer.Bytes().size() - 1));
  std::vector<CardData> damaged;
  cut(damaged);
  EXPECT_FALSE(cut.Whole());
}

TEST(CardFile, TheCardFilesOfTheSourceTreeReadWithoutAProblem) {
  const test::SourceCards cards = test::ReadSourceCards();
  EXPECT_EQ(Texts(cards.problems), std::vector<std::string>{});
  // An empty list of files would let the problem check pass with nothing read.
  EXPECT_FALSE(cards.files.empty());
}

// The card files the documentation shows are files the program reads.
TEST(CardFile, TheDocumentedCardFilesReadWithoutAProblem) {
  // The documentation is found under the source directory the build names. If the file cannot be
  // read, the text is empty and the count check below fails.
  std::ifstream in(std::filesystem::path(BRENVALE_SOURCE_DIR) / "docs" / "board-files.md");
  std::stringstream doc;
  doc << in.rdbuf();
  const std::string text = doc.str();
  int examples = 0;
  for (std::size_t at = text.find("```toml\n"); at != std::string::npos;
       at = text.find("```toml\n", at + 1)) {
    // 8 is the length of the opening fence "```toml\n"; the block runs to the next "```".
    const std::size_t begin = at + 8;
    const std::string block = text.substr(begin, text.find("```", begin) - begin);
    // Only TOML blocks with a [[card]] table are card files; other blocks are skipped.
    if (block.find("[[card]]") == std::string::npos) continue;
    ++examples;
    const CardFileReading reading = ReadCardFile(block, "example");
    EXPECT_EQ(Texts(reading.problems), std::vector<std::string>{}) << block;
    EXPECT_FALSE(reading.cards.empty());
  }
  // At least one example must be read, so that moved or renamed documentation cannot make the test
  // pass without checking anything.
  EXPECT_GT(examples, 0);
}

}  // namespace
}  // namespace brenvale

// What a broken board file is told: each row is one small sound board with a line changed,
// and every problem the reading gives, in order, as the user reads it (file:line:col: what is
// wrong; what to do). Together the rows reach every check the reading makes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boards/BoardFile.h"
#include "core/ProblemTexts.h"
#include "daughter/BuiltinCards.h"

namespace brenvale {
namespace {

// A sound board with something of each kind a board file may hold. Line numbers matter: the
// rows' problems name them.
const std::string kBase = R"(format = 1

[board]
number = 900
name = "Probe"
folder = "PROBE"
heading = "Probe"

[device]
family = "Agilex 3"
part = "A3CZ135BB18AE7S"
package = "VPBGA"

[settings]
size = 272
fields = [
  { name = "BoardId", offset = 0, type = "int32" },
  { name = "Size", offset = 4, type = "int32" },
  { name = "ProjectName", offset = 8, type = "text", default = "Probe" },
  { name = "OSC", offset = 136, type = "flag", default = 1 },
  { name = "LED", offset = 137, type = "flag" },
  { name = "FileType", offset = 138, type = "choice" },
  { name = "padding", offset = 139, type = "padding" },
  { name = "GpioCard", offset = 140, type = "int32" },
  { name = "GpioPrefix", offset = 144, type = "text" },
]

[[peripheral]]
name = "CLOCK"
field = "OSC"
pins = [
  { name = "CLOCK_50", location = "K43", standard = "3.3-V LVCMOS", direction = "input", clock = "50.0 MHz" },
]

[[peripheral]]
name = "LEDS"
field = "LED"
pins = [
  { bus = "LEDR", locations = ["A1", "A2"], standard = "3.3-V LVCMOS", direction = "output" },
]

[[header]]
name = "GPIO"
label = "GPIO header"
kind = "gpio40"
card-field = "GpioCard"
prefix-field = "GpioPrefix"
option = "gpio"
standard = "3.3-V LVCMOS"
voltage = "3.3"
locations = [
  "B1", "B2", "-", "-", "-", "-", "-", "-", "-", "-",
  "-", "-", "-", "-", "-", "-", "-", "-", "-", "-",
  "-", "-", "-", "-", "-", "-", "-", "-", "-", "-",
  "-", "-", "-", "-", "-", "-", "-", "-", "-", "-",
]

[[choice]]
field = "FileType"
option = "hdl"
hdl = true
entries = [
  { text = "Verilog", key = "verilog" },
  { text = "VHDL", key = "vhdl", flag = "vhdl" },
]

[[rule]]
holds = "OSC"
while = "LED"

[[rule]]
header = "GPIO"
cards = [1]
prefix = "GPIO_"

[[rule]]
headers = ["GPIO"]
card = "GPIO Default"
bus-named-after-header = true

[[notice]]
when = "LED and FileType == 1"
icon = "warning"
text = "The LEDs are lit."
lines = [ { when = "OSC", text = "  and the clock runs\r\n" } ]

[[support-modules]]
file = "clock_divider.v"
resource = "CLOCK_DIVIDER_VERILOG"
)";

// The text with its one occurrence of old replaced.
std::string With(std::string text, const std::string& old, const std::string& replacement) {
  // Finds the first place old occurs in this call's own copy of the text. The text is taken by
  // value, so the caller's string, kBase above all, stays as it was, and one row's edit never
  // carries into another row.
  const std::size_t at = text.find(old);
  // The second search, starting one past at, requires old to occur exactly once. That way each
  // edit lands on the line the row means, and the row's expected line:col numbers refer to that
  // line. Starting at at + 1 also catches repeats that overlap the first match. An empty old fails
  // here too, because it is found at 0 and again at 1. Nested calls such as With(With(...),
  // "offset = 144", ...) check uniqueness against the already changed text, not against kBase.
  if (at == std::string::npos || text.find(old, at + 1) != std::string::npos) {
    // ADD_FAILURE records a failure but lets the function go on. This matters most for rows that
    // expect no problems: since the base reads without problems, such a row would otherwise pass
    // quietly on unchanged text. All rows are built before the loop below, so no SCOPED_TRACE is
    // active yet, and the message identifies the row only through old.
    ADD_FAILURE() << "\"" << old << "\" is not in the text exactly once";
    // Returning the text unchanged keeps the row buildable. The row then runs in the loop against
    // that text and may fail a second time there, this time under its own trace.
    return text;
  }
  return text.replace(at, old.size(), replacement);
}
// This two-argument form edits kBase. Rows that need several edits nest calls, passing an inner
// result as the three-argument form's text. One example is the row that changes the header kind to
// "2x-6" and then removes a whole line of header locations.
std::string With(const std::string& old, const std::string& replacement) {
  // Delegates to the three-argument form, so the same exactly-once rule and the same failure
  // report apply to edits of kBase.
  return With(kBase, old, replacement);
}

// A run of bus members at locations of their own, which no other pin of the base uses.
std::string RunOf(std::size_t members) {
  // Builds one line of a pins list: a bus D of inout members at locations P0, P1 and so on. kBase
  // uses none of these locations, so adding the run raises the pin count without a location clash.
  // The bounds rows append RunOf(kMostBoardPins - 43) and RunOf(kMostBoardPins - 42) after
  // kLedPin. The expected "10001 pins, more than the 10000" then fixes the base's own count at 43:
  // the one clock pin, the two LEDR members and the 40 entries of the GPIO header's locations
  // list.
  std::string run =
      "  { bus = \"D\", standard = \"3.3-V LVCMOS\", direction = \"inout\", locations = [";
  // Each member adds a quoted "P" plus its index, with ", " before every member but the first. For
  // example, RunOf(3) gives locations = ["P0", "P1", "P2"]. RunOf(0) leaves the list empty, which
  // is the shape the "a run without locations" row shows being refused.
  for (std::size_t i = 0; i < members; ++i) run += (i ? ", \"P" : "\"P") + std::to_string(i) + "\"";
  // Closes the list and the inline table with a comma and a newline, the same ending as kLedPin.
  // This lets the bounds rows write kLedPin + RunOf(n) as two whole lines inside the LEDS pins
  // list.
  return run + "] },\n";
}

// The LEDS pin line of kBase, character for character, including its two-space indent and its
// newline. With(kLedPin, "") therefore removes the line whole, leaving LEDS an empty pins list,
// and With(kLedPin, kLedPin + ...) appends lines after it. If this text drifts from kBase, every
// row using it makes With report that it is not found exactly once.
const std::string kLedPin =
    "  { bus = \"LEDR\", locations = [\"A1\", \"A2\"], standard = \"3.3-V LVCMOS\", direction = "
    "\"output\" },\n";

// One row of the table: a board text, and what reading it must report.
struct Broken {
  // Passed to SCOPED_TRACE for each row, so any failure names what the row changed. Every row
  // gives a string literal, which lives for the whole program and so outlives the loop that reads
  // it.
  const char* fault;
  // The whole board file as the reader sees it. Its line and column numbers are what the expected
  // problems point to, so it is built with With from kBase rather than written out again.
  std::string text;
  // The exact problem texts, in the order the reader reports them. An empty list means the file
  // must read without problems and must also yield a board.
  std::vector<std::string> problems;
};

// Each row is read on its own with a fresh problem list, and two things are checked: the full list
// of problem texts, and whether a board comes back. Rows that expect no problems are also checked,
// so accepted variants stay accepted. These include a clock given as a plain number of MHz, a
// location shared with shared = true, and two rules giving one card the same prefix.
TEST(BoardFileProblems, EveryCheckTellsItsPlaceWhatIsWrongAndWhatToDo) {
  const std::vector<Broken> rows = {
      {"the base board itself", kBase, {}},

      // ---- the file as a whole ----
      {"no TOML",
       With("[board]", "[board"),
       {"b.toml:3:7: Error while parsing table header: expected ']', saw '\\n'; this is not valid "
        "TOML"}},
      {"a key given twice",
       With("heading = \"Probe\"", "heading = \"Probe\"\nheading = \"Other\""),
       {"b.toml:8:11: Error while parsing key-value pair: cannot redefine existing string "
        "'heading'; this is not valid TOML"}},
      {"arrays nested deeper than a file may",
       With("format = 1", "format = 1\nx = [[[[[[[[[1]]]]]]]]]"),
       {"b.toml: the file nests tables and arrays 9 deep, more than the 8 allowed; write it "
        "flatter"}},
      {"a newer format, refused before anything else is read",
       With(With("format = 1", "format = 2"), "name = \"Probe\"", "nmae = \"Probe\""),
       {"b.toml:1:10: the file is of format 2, newer than this program reads (1); use a newer "
        "Brenvale, or write the file in format 1"}},
      {"no format",
       With("format = 1\n", ""),
       {"b.toml:1:1: the board file has no \"format\"; add format = a whole number"}},
      {"a format below 1",
       With("format = 1", "format = 0"),
       {"b.toml:1:10: \"format\" of the board file is 0; it must be from 1 to 1000000"}},

      // ---- keys and tables: missing, misspelt, of the wrong type ----
      {"a misspelt key",
       With("heading = \"Probe\"", "haeding = \"Probe\""),
       {"b.toml:3:1: the [board] table has no \"heading\"; add heading = \"...\"",
        "b.toml:7:1: the [board] table has no key \"haeding\"; did you mean \"heading\"?"}},
      {"a misspelt table",
       With("[[notice]]", "[[notices]]"),
       {"b.toml:81:3: the board file has no key \"notices\"; did you mean \"notice\"?"}},
      {"a misspelt key of a pin",
       With("direction = \"output\" }", "direcion = \"output\" }"),
       {"b.toml:39:3: a pin of LEDS 1 has no \"direction\"; add direction = \"...\"",
        "b.toml:39:72: a pin of LEDS 1 has no key \"direcion\"; did you mean \"direction\"?"}},
      {"no [device] table",
       With("[device]\nfamily = \"Agilex 3\"\npart = \"A3CZ135BB18AE7S\"\npackage = \"VPBGA\"\n",
            ""),
       {"b.toml:1:1: the board file has no \"device\"; add device = { ... }"}},
      {"a table without a key it needs",
       With("part = \"A3CZ135BB18AE7S\"\n", ""),
       {"b.toml:9:1: the [device] table has no \"part\"; add part = \"...\""}},
      {"a peripheral without pins",
       With("pins = [\n  { bus", "pinz = [\n  { bus"),
       {"b.toml:35:1: peripheral 2 has no \"pins\"; add pins = [...]",
        "b.toml:38:1: peripheral 2 has no key \"pinz\"; did you mean \"pins\"?"}},
      {"a peripheral with an empty list of pins",
       With(kLedPin, ""),
       {"b.toml:38:8: peripheral 2 has an empty \"pins\"; give at least one"}},
      {"a number given as a text",
       With("number = 900", "number = \"900\""),
       {"b.toml:4:10: \"number\" of the [board] table is a text; it must be a whole number"}},
      {"a number out of its range",
       With("number = 900", "number = 0"),
       {"b.toml:4:10: \"number\" of the [board] table is 0; it must be from 1 to 100000"}},
      {"a list given as a text",
       With("pins = [\n  { bus", "pins = \"LEDR\"\nx = [\n  { bus"),
       {"b.toml:38:8: \"pins\" of peripheral 2 is a text; it must be a list in brackets",
        "b.toml:39:1: peripheral 2 has no key \"x\"; remove it"}},
      {"a configuration line that is no text",
       With("package = \"VPBGA\"",
            "package = \"VPBGA\"\nconfiguration = [\"set_global_assignment\", 5]"),
       {"b.toml:13:43: a line of \"configuration\" is a whole number; each must be a text"}},
      {"an empty board name",
       With("name = \"Probe\"", "name = \"\""),
       {"b.toml:5:8: the board's name is empty; give it a name"}},
      {"a folder with a folder in it",
       With("folder = \"PROBE\"", "folder = \"A/B\""),
       {"b.toml:6:10: \"A/B\" cannot name a folder of projects; use letters, digits, '-' and '_'"}},
      {"a folder that names the folder above",
       With("folder = \"PROBE\"", "folder = \"..\""),
       {"b.toml:6:10: \"..\" cannot name a folder of projects; use letters, digits, '-' and '_'"}},

      // ---- the settings record ----
      {"a record smaller than any",
       With("size = 272", "size = 4"),
       {"b.toml:15:8: \"size\" of the [settings] table is 4; it must be from 8 to 65536"}},
      {"an empty list of settings fields",
       With("fields = [\n", "fields = []\nx = [\n"),
       {"b.toml:16:10: the [settings] table has an empty \"fields\"; give at least one",
        "b.toml:17:1: the [settings] table has no key \"x\"; remove it"}},
      {"a misspelt field type",
       With("type = \"int32\" },\n  { name = \"Size\"", "type = \"int\" },\n  { name = \"Size\""),
       {"b.toml:17:42: \"int\" is no field type; did you mean \"int32\"?"}},
      {"a flag's default that is no number",
       With("type = \"flag\", default = 1", "type = \"flag\", default = \"yes\""),
       {"b.toml:20:58: the default of OSC must be a whole number"}},
      {"a text field's default that is no text",
       With("default = \"Probe\"", "default = 5"),
       {"b.toml:19:64: the default of a text field must be a text"}},
      {"a text field's default longer than the field holds",
       With("default = \"Probe\"", "default = \"" + std::string(128, 'P') + "\""),
       {"b.toml:19:64: the default of ProjectName is 128 bytes long; a text field holds at most "
        "127; shorten it"}},
      {"a gap in the record",
       With("  { name = \"padding\", offset = 139, type = \"padding\" },\n", ""),
       {"b.toml:23:3: the settings record has a gap of 1 byte before GpioCard (byte 139); fill "
        "it with padding fields"}},
      {"a gap of several bytes",
       With(With("size = 272", "size = 274"), "offset = 144", "offset = 146"),
       {"b.toml:25:3: the settings record has a gap of 2 bytes before GpioPrefix (bytes 144 to "
        "145); fill it with padding fields"}},
      {"an overlap in the record, told at the field that overlaps, among fields of one name",
       With("  { name = \"padding\", offset = 139, type = \"padding\" },\n",
            "  { name = \"padding\", offset = 138, type = \"padding\" },\n"
            "  { name = \"padding\", offset = 139, type = \"padding\" },\n"),
       {"b.toml:23:3: the field padding at 138 overlaps the field before it, which ends at 139; "
        "move it to 139"}},
      {"a record whose size its fields do not fill",
       With("size = 272", "size = 280"),
       {"b.toml:14:1: the settings fields end at 272 bytes, but the record's size is 280; make "
        "them agree"}},
      {"a record that does not begin with BoardId",
       With("\"BoardId\"", "\"Board\""),
       {"b.toml:14:1: a settings record begins with BoardId (int32 at 0) and Size (int32 at 4); "
        "add them: every .cfg file says its board and size there"}},
      {"a record without ProjectName",
       With("\"ProjectName\"", "\"Project\""),
       {"b.toml:14:1: the settings record has no text field ProjectName; add one: it holds the "
        "project's name"}},
      {"two fields named alike but for the case",
       With("{ name = \"padding\", offset = 139, type = \"padding\" }",
            "{ name = \"osc\", offset = 139, type = \"flag\" }"),
       {"b.toml:23:3: the settings record has two fields named osc; rename one"}},

      // ---- peripherals and their pins ----
      {"a pin with both a name and a bus",
       With("{ bus = \"LEDR\",", "{ bus = \"LEDR\", name = \"LED0\","),
       {"b.toml:39:3: a pin of LEDS needs either \"name\" (one pin) or \"bus\" (a run of bus "
        "members)"}},
      {"a pin with neither a name nor a bus",
       With("{ name = \"CLOCK_50\", ", "{ "),
       {"b.toml:32:3: a pin of CLOCK needs either \"name\" (one pin) or \"bus\" (a run of bus "
        "members)"}},
      {"a pin that is no table",
       With(kLedPin, "  \"LEDR\",\n"),
       {"b.toml:39:3: item 1 of \"pins\" is a text; it must be a table { ... }"}},
      {"a run without locations",
       With("[\"A1\", \"A2\"]", "[]"),
       {"b.toml:39:31: the run LEDR has no locations; give one location per bus member"}},
      {"a location that is no text",
       With("[\"A1\", \"A2\"]", "[\"A1\", 2]"),
       {"b.toml:39:38: a location of LEDR is a whole number; each must be a text"}},
      {"a misspelt I/O standard",
       With("standard = \"3.3-V LVCMOS\", direction = \"input\"",
            "standard = \"3.3V LVCMOS\", direction = \"input\""),
       {"b.toml:32:53: \"3.3V LVCMOS\" is no I/O standard; did you mean \"3.3-V LVCMOS\"?"}},
      {"an I/O standard nothing like one",
       With("standard = \"3.3-V LVCMOS\", direction = \"input\"",
            "standard = \"fast\", direction = \"input\""),
       {"b.toml:32:53: \"fast\" is no I/O standard; brenvale-cli io-standards lists them"}},
      {"a misspelt direction of a clock, told once",
       With("direction = \"input\"", "direction = \"inptu\""),
       {"b.toml:32:81: \"inptu\" is no direction; did you mean \"input\"?"}},
      {"a clock that is not an input",
       With("direction = \"input\"", "direction = \"output\""),
       {"b.toml:32:99: CLOCK_50 is a clock but not an input; make it an input, or take "
        "\"clock\" away"}},
      {"a clock with an empty frequency",
       With("clock = \"50.0 MHz\"", "clock = \"\""),
       {"b.toml:32:98: the clock CLOCK_50 has no frequency; give it, as \"50.0 MHz\" or a "
        "number of MHz"}},
      {"a clock whose text gives no frequency",
       With("clock = \"50.0 MHz\"", "clock = \"fast\""),
       {"b.toml:32:98: the clock CLOCK_50 has no frequency; give it, as \"50.0 MHz\" or a "
        "number of MHz"}},
      {"a clock of no MHz",
       With("clock = \"50.0 MHz\"", "clock = 0"),
       {"b.toml:32:98: the clock CLOCK_50 has no frequency; give a number of MHz above 0"}},
      {"a clock of neither a text nor a number",
       With("clock = \"50.0 MHz\"", "clock = true"),
       {"b.toml:32:98: the clock of CLOCK_50 is true or false; give its frequency, as \"50.0 "
        "MHz\" or a number of MHz"}},
      {"a clock given as a number of MHz", With("clock = \"50.0 MHz\"", "clock = 166.666"), {}},
      {"a peripheral ticked by no field",
       With("field = \"LED\"", "field = \"LDE\""),
       {"b.toml:37:9: the settings record has no field LDE; did you mean \"LED\"?"}},
      {"a peripheral ticked by a field that is no flag",
       With("field = \"LED\"", "field = \"GpioCard\""),
       {"b.toml:37:9: the settings field GpioCard is no flag; add a flag field to [settings]"}},
      {"a peripheral also ticked by a misspelt flag",
       With("field = \"LED\"", "field = \"LED\"\nalso-ticked-by = [\"OCS\"]"),
       {"b.toml:38:19: the settings record has no field OCS; did you mean \"OSC\"?"}},
      {"a peripheral also ticked by no name",
       With("field = \"LED\"", "field = \"LED\"\nalso-ticked-by = [1]"),
       {"b.toml:38:19: an item of \"also-ticked-by\" is a whole number; each must be a flag's "
        "name"}},
      {"two peripherals named alike but for the case",
       With("name = \"LEDS\"", "name = \"clock\""),
       {"b.toml:35:1: two peripherals are named clock; rename one"}},

      // ---- locations ----
      {"a location two peripherals use",
       With("[\"A1\", \"A2\"]", "[\"A1\", \"K43\"]"),
       {"b.toml:39:38: the location K43 is used twice: by CLOCK and by LEDS; correct one, or "
        "mark the pin shared = true if both may use it"}},
      {"a location a run uses twice",
       With("[\"A1\", \"A2\"]", "[\"A1\", \"A1\"]"),
       {"b.toml:39:38: the location A1 is used twice: by LEDS and by LEDS; correct one, or "
        "mark the pin shared = true if both may use it"}},
      {"a location a peripheral and a header use",
       With("\"B1\", \"B2\"", "\"B1\", \"A2\""),
       {"b.toml:52:9: the location A2 is used twice: by LEDS and by header GPIO pin 2; correct "
        "one, or mark the pin shared = true if both may use it"}},
      {"a location two pins use, one marked shared",
       With("[\"A1\", \"A2\"], standard", "[\"A1\", \"K43\"], shared = true, standard"),
       {}},

      // ---- names in Verilog and VHDL ----
      {"a pin name with a bad index",
       With("name = \"CLOCK_50\"", "name = \"CLOCK[x]\""),
       {"b.toml:32:3: \"CLOCK[x]\" is not a pin name; write NAME or BUS[n]"}},
      {"a port named by a reserved word",
       With("name = \"CLOCK_50\"", "name = \"begin\""),
       {"b.toml:32:3: the port \"begin\" of CLOCK cannot be named so in Verilog and VHDL: it is "
        "a reserved word of Verilog, SystemVerilog or VHDL; rename it"}},
      {"a port named by a word only VHDL reserves",
       With("bus = \"LEDR\"", "bus = \"signal\""),
       {"b.toml:39:3: the port \"signal\" of LEDS cannot be named so in Verilog and VHDL: it is "
        "a reserved word of Verilog, SystemVerilog or VHDL; rename it"}},
      {"a port name with two underscores in a row",
       With("name = \"CLOCK_50\"", "name = \"CLOCK__50\""),
       {"b.toml:32:3: the port \"CLOCK__50\" of CLOCK cannot be named so in Verilog and VHDL: it "
        "holds two underscores in a row; rename it"}},
      {"one pin at two locations",
       With("direction = \"input\", clock = \"50.0 MHz\" },\n",
            "direction = \"input\", clock = \"50.0 MHz\" },\n  { name = \"LEDR[1]\", "
            "location = \"C1\", standard = \"3.3-V LVCMOS\", direction = \"output\" },\n"),
       {"b.toml:40:3: the pin LEDR[1] is at A2 here and at C1 before: one port cannot sit at "
        "two locations; rename one, or give both the same location"}},
      {"two ports that differ only in case",
       With("name = \"CLOCK_50\"", "name = \"ledr\""),
       {"b.toml:39:3: the ports \"ledr\" and \"LEDR\" differ only in case, which VHDL does not "
        "tell apart; rename one"}},

      // ---- headers ----
      {"a header pin that is neither a location nor \"-\"",
       With("\"B1\", \"B2\", \"-\"", "\"B1\", \"B2\", 7"),
       {"b.toml:52:15: header pin 3 of GPIO is neither an FPGA location nor marked \"-\"; give "
        "its location, or \"-\" for a power or unconnected pin"}},
      {"a header pin with an empty location",
       With("\"B1\", \"B2\", \"-\"", "\"B1\", \"B2\", \"\""),
       {"b.toml:52:15: header pin 3 of GPIO is neither an FPGA location nor marked \"-\"; give "
        "its location, or \"-\" for a power or unconnected pin"}},
      {"a header short of its kind's pins",
       With("\"B1\", \"B2\", \"-\", ", "\"B1\", \"B2\", "),
       {"b.toml:51:13: the header GPIO has 39 pins; a gpio40 header has 40; give one location "
        "(or \"-\") for each header pin"}},
      {"a misspelt header kind",
       With("kind = \"gpio40\"", "kind = \"gpio\""),
       {"b.toml:45:8: \"gpio\" is no header kind; did you mean \"gpio40\"?"}},
      {"a misspelt header kind, not held to another kind's pins",
       With(With("kind = \"gpio40\"", "kind = \"2x-6\""),
            "  \"-\", \"-\", \"-\", \"-\", \"-\", \"-\", \"-\", \"-\", \"-\", \"-\",\n]", "]"),
       {"b.toml:45:8: \"2x-6\" is no header kind; did you mean \"2x6\"?"}},
      {"the kind of the board's own peripherals as a header's",
       With("kind = \"gpio40\"", "kind = \"on-board\""),
       {"b.toml:45:8: \"on-board\" is no header kind; use \"gpio40\", \"hsmc\", \"2x6\", ..."}},
      {"a misspelt voltage",
       With("voltage = \"3.3\"", "voltage = \"3V3\""),
       {"b.toml:50:11: \"3V3\" is no voltage; did you mean \"3.3\"?"}},
      {"a header with neither a standard nor a voltage choice",
       With("standard = \"3.3-V LVCMOS\"\nvoltage", "voltage"),
       {"b.toml:42:1: header 1 has no \"standard\"; add standard = \"...\""}},
      {"a header's card in a field that is no int32",
       With("card-field = \"GpioCard\"", "card-field = \"LED\""),
       {"b.toml:42:1: the settings field LED is no int32; add an int32 field to [settings]"}},
      {"a header's prefix in a misspelt field",
       With("prefix-field = \"GpioPrefix\"", "prefix-field = \"GpioPerfix\""),
       {"b.toml:42:1: the settings record has no field GpioPerfix; did you mean \"GpioPrefix\"?"}},
      {"a header following a misspelt choice",
       With("option = \"gpio\"", "option = \"gpio\"\nvoltage-choice = \"FileTipe\""),
       {"b.toml:42:1: the header GPIO follows the choice FileTipe, which the board does not "
        "have; did you mean \"FileType\"?"}},
      {"a header following a choice whose entries give no voltage",
       With("option = \"gpio\"", "option = \"gpio\"\nvoltage-choice = \"FileType\""),
       {"b.toml:59:1: the entry \"Verilog\" of FileType gives the voltage of the header GPIO but "
        "no \"voltage\" and \"standard\"; give both",
        "b.toml:59:1: the entry \"VHDL\" of FileType gives the voltage of the header GPIO but no "
        "\"voltage\" and \"standard\"; give both"}},
      {"a header using a wiring no card of its kind has",
       With("option = \"gpio\"", "option = \"gpio\"\ncard-wirings = [\"bank-5b\"]"),
       {"b.toml:49:17: no card the header GPIO takes has the wiring \"bank-5b\"; name a "
        "[[card.wiring]] of a card file, or take the name away"}},
      {"two headers named alike but for the case, the second of the 2x6 kind",
       With("\n[[choice]]",
            "[[header]]\nname = \"gpio\"\nlabel = \"Small header\"\nkind = \"2x6\"\n"
            "card-field = \"GpioCard\"\nprefix-field = \"GpioPrefix\"\n"
            "standard = \"3.3-V LVCMOS\"\nvoltage = \"3.3\"\n"
            "locations = [\"C1\", \"C2\", \"C3\", \"C4\", \"-\", \"-\", \"C7\", \"C8\"]\n"
            "\n[[choice]]"),
       {"b.toml:57:1: two headers are named gpio; rename one"}},

      // ---- choices and the command line's options ----
      {"a choice of a misspelt field",
       With("field = \"FileType\"", "field = \"FileTipe\""),
       {"b.toml:58:1: the settings record has no field FileTipe; did you mean \"FileType\"?"}},
      {"a choice of a field that is no choice",
       With("field = \"FileType\"", "field = \"LED\""),
       {"b.toml:58:1: the settings field LED is no choice; add a choice field to [settings]"}},
      {"two entries of one key",
       With("key = \"vhdl\"", "key = \"verilog\""),
       {"b.toml:58:1: the choice FileType has two entries keyed \"verilog\"; give each its own key",
        "b.toml:58:1: the HDL choice FileType must have the entries keyed \"verilog\" and "
        "\"vhdl\""}},
      {"two choices of one field",
       With("[[rule]]\nholds",
            "[[choice]]\nfield = \"filetype\"\nentries = [ { text = \"A\", "
            "key = \"a\" } ]\n\n[[rule]]\nholds"),
       {"b.toml:67:1: two choices set the field filetype: this one and the one at line 58; keep "
        "one [[choice]] for each field"}},
      {"an HDL choice with a third entry",
       With("  { text = \"VHDL\"",
            "  { text = \"SystemC\", key = \"systemc\" },\n  { text = \"VHDL\""),
       {"b.toml:58:1: the HDL choice FileType must have the entries keyed \"verilog\" and "
        "\"vhdl\""}},
      {"an entry without a key",
       With("{ text = \"Verilog\", key = \"verilog\" }", "{ text = \"Verilog\" }"),
       {"b.toml:63:3: an entry of choice FileType 1 has no \"key\"; add key = \"...\""}},
      {"an entry's misspelt voltage and standard",
       With("key = \"verilog\" }",
            "key = \"verilog\", voltage = \"3.30\", standard = \"3.3 LVCMOS\" }"),
       {"b.toml:63:50: \"3.30\" is no voltage; did you mean \"3.3\"?",
        "b.toml:63:69: \"3.3 LVCMOS\" is no I/O standard; did you mean \"3.3-V LVCMOS\"?"}},
      {"an option in capitals",
       With("option = \"hdl\"", "option = \"HDL\""),
       {"b.toml:60:10: \"HDL\" cannot be a command-line option; use lower-case letters and "
        "digits, words joined by \"-\""}},
      {"an option ending in a dash",
       With("option = \"hdl\"", "option = \"hdl-\""),
       {"b.toml:60:10: \"hdl-\" cannot be a command-line option; use lower-case letters and "
        "digits, words joined by \"-\""}},
      {"a header's option in capitals, told once",
       With("option = \"gpio\"", "option = \"Gpio\""),
       {"b.toml:48:10: \"Gpio\" cannot be a command-line option; use lower-case letters and "
        "digits, words joined by \"-\""}},
      {"an option the generate command has of its own",
       With("option = \"hdl\"", "option = \"card\""),
       {"b.toml:60:10: the option --card of the choice FileType is one the generate command has "
        "of its own; choose another option name"}},
      {"an entry's flag the generate command has of its own",
       With("flag = \"vhdl\"", "flag = \"help\""),
       {"b.toml:64:41: the option --help of the entry \"VHDL\" of FileType is one the generate "
        "command has of its own; choose another option name"}},
      {"a choice's option that is a header's",
       With("option = \"hdl\"", "option = \"gpio-card\""),
       {"b.toml:60:10: the option --gpio-card of the choice FileType is also that of the header "
        "GPIO; give each its own option name"}},
      {"an entry's flag that is its choice's option",
       With("flag = \"vhdl\"", "flag = \"hdl\""),
       {"b.toml:64:41: the option --hdl of the entry \"VHDL\" of FileType is also that of the "
        "choice FileType; give each its own option name"}},

      // ---- rules ----
      {"a rule of two kinds at once",
       With("holds = \"OSC\"", "holds = \"OSC\"\nprefix = \"P_\""),
       {"b.toml:67:1: a rule must be one of: holds with while, header with cards and prefix, or "
        "headers with card and bus-named-after-header"}},
      {"a rule of no kind, its misspelt key told with the closest",
       With("holds = \"OSC\"", "hodls = \"OSC\""),
       {"b.toml:67:1: a rule must be one of: holds with while, header with cards and prefix, or "
        "headers with card and bus-named-after-header",
        "b.toml:68:1: rule 1 has no key \"hodls\"; did you mean \"holds\"?"}},
      {"a rule holding a flag while itself is ticked",
       With("while = \"LED\"", "while = \"osc\""),
       {"b.toml:69:9: the rule holds OSC ticked while itself is ticked; name another flag"}},
      {"a rule holding a misspelt flag",
       With("holds = \"OSC\"", "holds = \"OCS\""),
       {"b.toml:68:9: the settings record has no field OCS; did you mean \"OSC\"?"}},
      {"a rule naming a misspelt header",
       With("header = \"GPIO\"", "header = \"GPI0\""),
       {"b.toml:72:10: the rule names the header GPI0, which the board does not have; did you "
        "mean \"GPIO\"?"}},
      {"a bus rule naming a header the board does not have",
       With("headers = [\"GPIO\"]", "headers = [\"GPIO\", \"HSMC\"]"),
       {"b.toml:77:20: the rule names the header HSMC, which the board does not have; name "
        "one of its headers"}},
      {"a bus rule naming a header by no name",
       With("headers = [\"GPIO\"]", "headers = [\"GPIO\", 2]"),
       {"b.toml:77:20: an item of \"headers\" is a whole number; each must be a header's name"}},
      {"a rule naming a card by a number no card has",
       With("cards = [1]", "cards = [1, 999]"),
       {"b.toml:73:13: there is no card 999; name a card of brenvale-cli cards --all"}},
      {"a rule naming a card by a misspelt label",
       With("card = \"GPIO Default\"", "card = \"GPIO Defualt\""),
       {"b.toml:78:8: there is no card \"GPIO Defualt\"; did you mean \"GPIO Default\"?"}},
      {"a rule naming no card",
       With("cards = [1]\n", ""),
       {"b.toml:71:1: the rule names no \"cards\"; give the card's number or label"}},
      {"a default prefix that cannot begin a name",
       With("prefix = \"GPIO_\"", "prefix = \"1_\""),
       {"b.toml:74:10: the prefix \"1_\" cannot begin Verilog and VHDL names: it must "
        "begin with a letter (A-Z, a-z)"}},
      {"a bus rule that is not on",
       With("bus-named-after-header = true", "bus-named-after-header = false"),
       {"b.toml:79:26: \"bus-named-after-header\" must be true"}},
      {"a bus rule given as a text, told once",
       With("bus-named-after-header = true", "bus-named-after-header = \"true\""),
       {"b.toml:79:26: \"bus-named-after-header\" of rule 3 is a text; it must be true or "
        "false"}},
      {"a bus named after a header whose name no port can have",
       With(With(With(kBase, "name = \"GPIO\"", "name = \"GPIO__0\""), "headers = [\"GPIO\"]",
                 "headers = [\"GPIO__0\"]"),
            "header = \"GPIO\"", "header = \"GPIO__0\""),
       {"b.toml:77:12: the rule names a card's bus after the header GPIO__0, which cannot be "
        "named so in Verilog and VHDL: it holds two underscores in a row; rename the header"}},
      {"two rules giving one card on one header two prefixes",
       With("\n[[rule]]\nheaders",
            "\n[[rule]]\nheader = \"GPIO\"\ncards = [\"GPIO Default\"]\n"
            "prefix = \"G_\"\n\n[[rule]]\nheaders"),
       {"b.toml:79:10: two rules give card 1 on the header GPIO the default prefixes GPIO_ and "
        "G_; keep one"}},
      {"two rules giving one card on one header the same prefix",
       With("\n[[rule]]\nheaders",
            "\n[[rule]]\nheader = \"GPIO\"\ncards = [\"GPIO Default\"]\n"
            "prefix = \"GPIO_\"\n\n[[rule]]\nheaders"),
       {}},

      // ---- defaults ----
      {"defaults that break a rule",
       With(With("type = \"flag\", default = 1", "type = \"flag\""),
            "offset = 137, type = \"flag\"", "offset = 137, type = \"flag\", default = 1"),
       {"b.toml:20:3: the defaults tick LED but not OSC, which a rule holds ticked while LED is; "
        "tick OSC by default too"}},
      {"a choice's default that is no entry of it",
       With("type = \"choice\"", "type = \"choice\", default = 2"),
       {"b.toml:22:3: the default of FileType is 2, which is no entry of its choice; give 0 to "
        "1"}},
      {"a default prefix that cannot begin a name",
       With("offset = 144, type = \"text\"", "offset = 144, type = \"text\", default = \"1x\""),
       {"b.toml:25:3: the default prefix \"1x\" of GPIO cannot begin Verilog and VHDL names: it "
        "must begin with a letter (A-Z, a-z)"}},
      {"a default project name that cannot name a top level",
       With("default = \"Probe\"", "default = \"entity\""),
       {"b.toml:19:3: the default project name \"entity\" cannot name a top level: it is a "
        "reserved word of Verilog, SystemVerilog or VHDL"}},

      // ---- conditions ----
      {"a condition that does not parse",
       With("when = \"LED and FileType == 1\"", "when = \"LED and\""),
       {"b.toml:82:16: the condition \"LED and\": a field's name is missing at the "
        "end; write it as FIELD, not, and, or, (), FIELD == "
        "N or FIELD != N"}},
      {"a condition reading a misspelt field",
       With("when = \"LED and FileType == 1\"", "when = \"LED and FileTipe == 1\""),
       {"b.toml:82:8: the condition \"LED and FileTipe == 1\" reads the field FileTipe, which the "
        "settings record does not have; did you mean \"FileType\"?"}},
      {"a notice line's condition reading a misspelt field",
       With("when = \"OSC\"", "when = \"OCS\""),
       {"b.toml:85:20: the condition \"OCS\" reads the field OCS, which the settings record does "
        "not have; did you mean \"OSC\"?"}},
      {"a pin's condition reading no field",
       With("direction = \"output\" }", "direction = \"output\", when = \"not Fan\" }"),
       {"b.toml:39:101: the condition \"not Fan\" reads the field Fan, which the settings record "
        "does not have; name a settings field"}},

      // ---- notices ----
      {"a misspelt icon",
       With("icon = \"warning\"", "icon = \"warn\""),
       {"b.toml:83:8: \"warn\" is no icon; use \"information\", \"warning\" or \"error\""}},
      {"a notice without a text",
       With("text = \"The LEDs are lit.\"\n", ""),
       {"b.toml:81:1: notice 1 has no \"text\"; add text = \"...\""}},

      // ---- support modules ----
      {"a support module the program does not carry",
       With("resource = \"CLOCK_DIVIDER_VERILOG\"", "resource = \"CLOCK_DIVIDER\""),
       {"b.toml:89:12: the program carries no support module \"CLOCK_DIVIDER\"; name one of the "
        "program's Verilog resources"}},
      {"a support module written to a folder",
       With("file = \"clock_divider.v\"", "file = \"rtl/clock_divider.v\""),
       {"b.toml:88:8: \"rtl/clock_divider.v\" is not a plain file name; name the file without a "
        "folder"}},
      {"a support module without a resource",
       With("resource = \"CLOCK_DIVIDER_VERILOG\"\n", ""),
       {"b.toml:87:1: support module 1 has no \"resource\"; add resource = \"...\""}},

      // ---- bounds ----
      {"as many pins as a board may have", With(kLedPin, kLedPin + RunOf(kMostBoardPins - 43)), {}},
      {"one pin more than a board may have",
       With(kLedPin, kLedPin + RunOf(kMostBoardPins - 42)),
       {"b.toml: the board file describes 10001 pins, more than the 10000 a board may have"}},
  };
  // Rows are read in table order but share nothing, so one row's problems or failures never reach
  // the next.
  for (const Broken& row : rows) {
    // Every EXPECT in this iteration carries the row's fault text. Without it, a mismatch in a
    // table this long would not say which row produced it.
    SCOPED_TRACE(row.fault);
    // A fresh problem list for each row. Reusing one would add earlier rows' problems to this
    // row's comparison.
    DataProblems problems;
    // The name passed here is how every expected problem begins. It is followed by a position, or
    // by nothing for whole-file limits such as nesting depth and pin count. BuiltinCards() is the
    // card set the rule rows are checked against: card 999 and the label "GPIO Defualt" are absent
    // from it. The two-prefix row expects cards = [1] and the label "GPIO Default" to resolve to
    // one card of this set.
    const std::optional<BoardData> board =
        ReadBoardFile(row.text, "b.toml", BuiltinCards(), &problems);
    // Compares the whole list as texts, so a missing, extra or reordered problem fails the row.
    // Rows marked "told once", such as the misspelt direction of a clock, rely on this to catch a
    // check that reports one mistake twice.
    EXPECT_EQ(test::Texts(problems), row.problems);
    // A board must come back exactly when nothing was reported. A read that reports problems yet
    // returns a board fails here, as does one that returns no board without reporting anything,
    // even when the texts above matched.
    EXPECT_EQ(board.has_value(), row.problems.empty());
  }
}

}  // namespace
}  // namespace brenvale

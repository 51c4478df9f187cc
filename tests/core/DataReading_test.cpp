// Reading board and card files: parsing within bounds, values by key with their types, unknown
// keys with the closest known one, and conditions over settings fields.
#include <gtest/gtest.h>

#include <map>

#include "core/ProblemTexts.h"
#include "data/Condition.h"
#include "data/DataArchive.h"
#include "data/DataTable.h"

namespace brenvale {
namespace {

using test::Texts;

// A case with an empty problem must parse. Otherwise parsing must fail with exactly that one
// problem. 1048577 is one byte over the limit, and nine opening brackets exceed the depth of 8.
// The same brackets inside a string or a comment are not counted. The zero byte is reported at 2:6
// because "b = [" fills columns 1 to 5.
TEST(DataReading, FilesThatCannotBeReadAreRefusedWhole) {
  struct Case {
    std::string text;
    std::string problem;
  };
  const std::vector<Case> cases = {
      {std::string(1024 * 1024 + 1, '#'),
       "f.toml: the file is 1048577 bytes long, more than the 1048576 a board or card file may "
       "have; split it, or check that it is the file you meant"},
      {"a = [[[[[[[[[1]]]]]]]]]\n",
       "f.toml: the file nests tables and arrays 9 deep, more than the 8 allowed; write it "
       "flatter"},
      {"a = \"[[[[[[[[[\" # [[[[[[[[[\n", ""},
      {"a = 1\na = 2\n",
       "f.toml:2:5: Error while parsing key-value pair: cannot redefine existing integer 'a'; "
       "this is not valid TOML"},
      {std::string("a = 1\nb = [\0]\n", 13),
       "f.toml:2:6: the file holds a zero byte; this is not valid TOML"},
      // Table headers without a key are refused before the parser sees them; a "[" that begins
      // a value, or a line inside an array, is none.
      {"a = 1\n  [[[card]]]\n",
       "f.toml:2:5: a table header begins with no name; write [name] or [[name]]; this is not "
       "valid TOML"},
      {"[ =]\n",
       "f.toml:1:3: a table header begins with no name; write [name] or [[name]]; this is "
       "not valid TOML"},
      {"a = [ {b = 1} ]\nc = [\n  [{d = 2}],\n]\n[\"e\"]\n[ f . g ]\n# [=]\n", ""},
      {"[ [a]]\n",
       "f.toml:1:3: Error while parsing table header: [[array-of-table]] brackets must be "
       "contiguous (i.e. [ [ this ] ] is prohibited); this is not valid TOML"},
      // Beyond ASCII only within quotes or comments: the parser's own test of such a
      // character outside them is not sound.
      {"a = 1\n\xcd\xa4\n",
       "f.toml:2:1: a character beyond ASCII outside a quoted text or a comment; put it within "
       "quotes or after #; names and blanks are ASCII in TOML"},
      {"a = \"\xc3\xa9\" # \xe2\x80\x94\nb = '''\xcd\xa4'''\n", ""},
      {"name = \"open\n",
       "f.toml:1:13: Error while parsing string: unescaped control characters other than TAB "
       "(U+0009) are explicitly prohibited; this is not valid TOML"},
  };
  for (const Case& c : cases) {
    DataProblems problems;
    DataReport report("f.toml", &problems);
    const bool parsed = ParseData(c.text, report).has_value();
    // A result exists exactly when no problem is expected.
    EXPECT_EQ(parsed, c.problem.empty()) << c.problem;
    if (!c.problem.empty()) {
      EXPECT_EQ(Texts(problems), std::vector<std::string>{c.problem});
    }
  }
}

// The text mixes a value outside its range, a value of the wrong type, a missing required key and
// a misspelled key, so that every kind of problem appears once.
TEST(DataReading, ValuesAreReadByKeyWithTheirTypesAndUnknownKeysAreNamed) {
  const std::string text =
      "name = \"Orvel\"\n"
      "number = 440\n"
      "nmae = \"typo\"\n"
      "offered = \"yes\"\n"
      "[device]\n"
      "part = 12\n";
  DataProblems problems;
  DataReport report("b.toml", &problems);
  const std::optional<toml::table> root = ParseData(text, report);
  ASSERT_TRUE(root);
  DataTable board(*root, "the board file", report);
  EXPECT_EQ(board.Text("name", Need::Required), "Orvel");
  // 440 lies outside 1 to 101, so Integer gives no value and records a problem at the value's line
  // and column.
  EXPECT_FALSE(board.Integer("number", 1, 101));
  EXPECT_FALSE(board.Flag("offered"));
  // A key that is absent is reported at 1:1 together with the line to add.
  EXPECT_FALSE(board.Text("folder", Need::Required));
  std::optional<DataTable> device = board.Subtable("device", "the [device] table");
  ASSERT_TRUE(device);
  EXPECT_FALSE(device->Text("part"));
  // Finish reports the keys that were never asked for. "number" and "offered" were asked for even
  // though they failed, so only "nmae" is named, with the closest known key. Problems appear in
  // the order they arose, so this one comes last.
  device->Finish();
  board.Finish();
  EXPECT_EQ(Texts(problems),
            (std::vector<std::string>{
                "b.toml:2:10: \"number\" of the board file is 440; it must be from 1 to 101",
                "b.toml:4:11: \"offered\" of the board file is a text; it must be true or false",
                "b.toml:1:1: the board file has no \"folder\"; add folder = \"...\"",
                "b.toml:6:8: \"part\" of the [device] table is a whole number; it must be a text "
                "in quotes",
                "b.toml:3:1: the board file has no key \"nmae\"; did you mean \"name\"?",
            }));
}

// The value lambda returns 0 for names that are not in the map. "Unknown" therefore parses and
// evaluates to false; only evaluation looks at the values.
TEST(DataReading, Conditions) {
  const std::map<std::string, int64_t, std::less<>> fields = {
      {"HPS", 1}, {"DDR4", 0}, {"MIPI", 1}, {"HsmcVoltage", 2}};
  const auto value = [&fields](std::string_view name) {
    const auto found = fields.find(name);
    return found == fields.end() ? int64_t{0} : found->second;
  };
  struct Case {
    const char* text;
    bool holds;
  };
  for (const Case& c : {Case{"HPS", true}, Case{"not HPS", false}, Case{"DDR4 or MIPI", true},
                        Case{"DDR4 and not HPS", false}, Case{"MIPI and (DDR4 or HPS)", true},
                        Case{"HsmcVoltage != 1", true}, Case{"HsmcVoltage == 1", false},
                        Case{"not not HPS", true}, Case{"Unknown", false}}) {
    std::string problem;
    int column = 0;
    const std::optional<Condition> condition = Condition::Parse(c.text, &problem, &column);
    ASSERT_TRUE(condition) << c.text << ": " << problem;
    EXPECT_EQ(condition->Holds(value), c.holds) << c.text;
  }
  std::string problem;
  int column = 0;
  // The field names come back in the order they appear in the text.
  EXPECT_EQ(Condition::Parse("MIPI or (DDR4 and not HPS)", &problem, &column)->Fields(),
            (std::vector<std::string>{"MIPI", "DDR4", "HPS"}));

  // Columns count from 1. For example, "HPS and" has 7 characters, so the missing name is reported
  // at column 8, one past the end. In "HsmcVoltage == x" the x sits at column 16.
  struct Broken {
    const char* text;
    const char* problem;
    int column;
  };
  for (const Broken& b :
       {Broken{"HPS and", "a field's name is missing at the end", 8},
        Broken{"(HPS or DDR4", "a \")\" is missing", 13},
        Broken{"HPS DDR4", "\"DDR4\" is not expected here", 5},
        Broken{"HsmcVoltage == x", "a whole number is missing after the comparison", 16},
        Broken{"and HPS", "a field's name is missing before \"and\"", 1},
        Broken{"1 == 1", "\"1\" is not a field's name", 1},
        Broken{"((((((((((((((((((HPS))))))))))))))))))", "the condition is nested too deep",
               18}}) {
    std::string why;
    int at = 0;
    EXPECT_FALSE(Condition::Parse(b.text, &why, &at)) << b.text;
    EXPECT_EQ(why, b.problem) << b.text;
    EXPECT_EQ(at, b.column) << b.text;
  }
}

// These plain records exercise the archive with a string, an optional, an integer, a flag, an
// enum, nested vectors and a vector of ints.
struct Inner {
  std::string name;
  std::optional<double> clock;
};
struct Outer {
  int32_t number = 0;
  bool flag = false;
  Need need = Need::Optional;
  std::vector<Inner> inner;
  std::vector<int> pins;
};
// The same Visit serves both writing and reading, so the order of the fields listed here is the
// order of the record's bytes.
template <class Archive>
void Visit(Archive& archive, Inner& inner) {
  archive(inner.name, inner.clock);
}
template <class Archive>
void Visit(Archive& archive, Outer& outer) {
  archive(outer.number, outer.flag, outer.need, outer.inner, outer.pins);
}

TEST(DataArchive, ARecordReadsBackAsItWasWrittenAndADamagedOneIsTold) {
  // The record holds a negative number, an optional that is set and one that is empty, and an
  // Inner with an empty name, so that each of these round-trips.
  const Outer written{-44, true, Need::Required, {{"CLOCK", 50.0}, {"", std::nullopt}}, {1, 2, 40}};
  ArchiveWriter writer;
  writer(written);
  Outer read;
  ArchiveReader reader(writer.Bytes());
  reader(read);
  EXPECT_TRUE(reader.Whole());
  EXPECT_EQ(read.number, -44);
  EXPECT_TRUE(read.flag);
  EXPECT_EQ(read.need, Need::Required);
  ASSERT_EQ(read.inner.size(), 2u);
  EXPECT_EQ(read.inner[0].name, "CLOCK");
  EXPECT_EQ(read.inner[0].clock, 50.0);
  EXPECT_FALSE(read.inner[1].clock);
  EXPECT_EQ(read.pins, (std::vector<int>{1, 2, 40}));
  // Each cut is shorter than the whole record, starting from empty input and growing in steps of 7
  // bytes. Reading any of them must leave Whole false.
  for (std::size_t cut = 0; cut < writer.Bytes().size(); cut += 7) {
    Outer partial;
    ArchiveReader damaged(std::string_view(writer.Bytes()).substr(0, cut));
    damaged(partial);
    EXPECT_FALSE(damaged.Whole()) << cut;
  }
}

}  // namespace
}  // namespace brenvale

// The comparisons the golden tests fail with: two equal contents pass, and two that differ
// anywhere, even by a line end or a byte past the other's end, fail with the place where they
// part, as both have it.
#include <gtest/gtest.h>

#include <string>

#include "support/Golden.h"
#include "support/TextTools.h"

namespace brenvale {
namespace {

using test::FirstDifference;

// What a difference reads as: where, then the expected side and the actual side.
std::string Told(const std::string& where, const std::string& expected, const std::string& actual) {
  return where + ":\n  expected " + expected + "\n  actual   " + actual;
}

TEST(Differences, TheFirstDifferenceIsToldByLineOrByByte) {
  using namespace std::string_literals;
  const std::string a200(200, 'a');
  const std::string zeros(8, '\0');
  const std::string shownZeros = "00 00 00 00 00 00 00 00";
  struct Row {
    const char* what;
    std::string expected;
    std::string actual;
    std::string told;
  };
  const Row rows[] = {
      {"equal texts", "a\r\nb\r\n", "a\r\nb\r\n", ""},
      {"equal blobs", "\x2C\0\x01"s, "\x2C\0\x01"s, ""},
      {"a character", "a\nb\nabcdef\n", "a\nb\nabcXef\n",
       Told("line 3, column 4 (expected 11 bytes, actual 11)", R"("abcdef\n")", R"("abcXef\n")")},
      {"a line end", "x\r\ny\r\n", "x\ny\n",
       Told("line 1, column 2 (expected 6 bytes, actual 4)", R"("x\r\n")", R"("x\n")")},
      {"a text that ends early", "one\ntwo\n", "one\ntw",
       Told("line 2, column 3 (expected 8 bytes, actual 6)", R"("two\n")",
            R"("tw" (the text ends))")},
      {"an empty text", "", "x",
       Told("line 1, column 1 (expected 0 bytes, actual 1)", R"("" (the text ends))",
            R"("x" (the text ends))")},
      // Shown from 40 characters before the difference, and at most 120 characters.
      {"far into a long line", a200 + "\n", a200.substr(50) + "b" + a200.substr(151) + "\n",
       Told("line 1, column 151 (expected 201 bytes, actual 201)",
            "...\"" + a200.substr(110) + "\\n\"",
            "...\"" + a200.substr(160) + "b" + a200.substr(151) + "\\n\"")},
      {"early in a long line", "a\tb" + a200, "a\tc" + a200,
       Told("line 1, column 3 (expected 203 bytes, actual 203)",
            "\"a\\tb" + a200.substr(83) + "\"...", "\"a\\tc" + a200.substr(83) + "\"...")},
      {"a byte", "\x2C\0\x01\x02"s, "\x2C\0\x01\x03"s,
       Told("byte 3 (expected 4 bytes, actual 4)", "2C 00 01 [02]", "2C 00 01 [03]")},
      // Shown from 8 bytes before to 8 bytes after.
      {"a byte far into a blob", zeros + zeros + zeros, zeros + "\0\0\0\0\x7F"s + zeros + "\0\0\0"s,
       Told("byte 12 (expected 24 bytes, actual 24)",
            "... " + shownZeros + " [00] " + shownZeros + " ...",
            "... " + shownZeros + " [7F] " + shownZeros + " ...")},
      {"a blob that ends early", "\0\x01\x02"s, "\0\x01"s,
       Told("byte 2 (expected 3 bytes, actual 2)", "00 01 [02]", "00 01 [--] (the bytes end)")},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(FirstDifference(row.expected, row.actual), row.told) << row.what;
    EXPECT_EQ(static_cast<bool>(test::SameContent(row.expected, row.actual)), row.told.empty())
        << row.what;
  }
}

TEST(Differences, FilesAreComparedByNameThenByContent) {
  const test::FileContents expected = {{"a.v", "module a;\n"}, {"b.v", "module b;\n"}};
  EXPECT_TRUE(test::SameFiles(expected, expected));

  const test::FileContents renamed = {{"a.v", "module a;\n"}, {"c.v", "module b;\n"}};
  EXPECT_EQ(std::string(test::SameFiles(expected, renamed).message()),
            "missing: b.v. not expected: c.v.");

  const test::FileContents changed = {{"a.v", "module a;\n"}, {"b.v", "module c;\n"}};
  EXPECT_EQ(std::string(test::SameFiles(expected, changed).message()),
            "b.v differs at line 1, column 8 (expected 10 bytes, actual 10):\n"
            "  expected \"module b;\\n\"\n"
            "  actual   \"module c;\\n\"");
}

}  // namespace
}  // namespace brenvale

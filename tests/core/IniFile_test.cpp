// The INI editor changes one value and keeps every other byte of the file.
#include "platform/IniFile.h"

#include <gtest/gtest.h>

#include "support/TestFiles.h"

namespace brenvale {
namespace {

// Each case's before text goes through WithIniValue and must come out as after, byte for byte.
// IniValue then reads 43 back from the result, so writing and reading agree on which line holds
// the key.
TEST(IniFile, SettingAValueKeepsEveryOtherByte) {
  // These lines lie outside the edited section or before it: a comment, another section, a key
  // with a blank in it, a value with backslashes and an empty line. Every case that includes them
  // expects them unchanged.
  const std::string other =
      "; the user's own notes\r\n"
      "[Tools]\r\n"
      "Key With Space=1\r\n"
      "Path=C:\\Tools\\x\r\n"
      "\r\n";
  struct Case {
    const char* name;
    std::string before;
    std::string after;
  };
  // When the key exists, the value is changed where it stands, keeping the blanks around "=" and
  // the file's own spelling of the names. Otherwise a line is inserted after the section's last
  // entry and before the blank line, or a new section goes at the end. A missing final line end is
  // supplied, a commented key does not count, and only the first of two like-named sections is
  // edited.
  const std::vector<Case> cases = {
      {"a value changed in place", other + "[Brenvale]\r\nZeta=1\r\nMainBoard = 44 \r\nAlpha=2\r\n",
       other + "[Brenvale]\r\nZeta=1\r\nMainBoard = 43 \r\nAlpha=2\r\n"},
      {"a key added after the section's last entry",
       "[Brenvale]\r\nOther=1\r\n\r\n[Tools]\r\nA=1\r\n",
       "[Brenvale]\r\nOther=1\r\nMainBoard=43\r\n\r\n[Tools]\r\nA=1\r\n"},
      {"a section added at the end", other, other + "[Brenvale]\r\nMainBoard=43\r\n"},
      {"names compared without case", "[brenvale]\nmainboard=44\n", "[brenvale]\nmainboard=43\n"},
      {"a last line without its line end", "[Brenvale]\nA=1", "[Brenvale]\nA=1\nMainBoard=43\n"},
      {"a commented key is not the key", "[Brenvale]\n;MainBoard=44\n",
       "[Brenvale]\n;MainBoard=44\nMainBoard=43\n"},
      {"only the first such section", "[Brenvale]\nA=1\n[Brenvale]\nMainBoard=44\n",
       "[Brenvale]\nA=1\nMainBoard=43\n[Brenvale]\nMainBoard=44\n"},
  };
  for (const Case& c : cases) {
    // The streamed case name labels the failing case.
    EXPECT_EQ(WithIniValue(c.before, "Brenvale", "MainBoard", "43"), c.after) << c.name;
    EXPECT_EQ(IniValue(c.after, "Brenvale", "MainBoard"), "43") << c.name;
  }
}

// Only the value's own characters change: the blanks around it and a comment after it stay,
// and so do the line ends of every kind and a byte-order mark, before which no section is
// missed.
TEST(IniFile, AValueIsReplacedByItsCharactersOnly) {
  // These bytes are kept at the head of the text. The cases check that a section header right
  // after them is still found.
  const std::string bom = "\xef\xbb\xbf";
#ifdef _WIN32
  // The expected line end when the text has none to copy from; only the case with the mark alone
  // uses it.
  const std::string platformEnd = "\r\n";
#else
  const std::string platformEnd = "\n";
#endif
  struct Case {
    const char* name;
    std::string before;
    std::string after;
  };
  // Each case shows a rule. A ";" or "#" starts a comment only after a blank, so "44;x" is
  // replaced whole. An empty value is filled in, placed after the "=" and any blank that follows
  // it. In a file with CR line ends, inserted lines also end in CR.
  const std::vector<Case> cases = {
      {"blanks and a comment", "[Brenvale]\nMainBoard = 44   ; note\n",
       "[Brenvale]\nMainBoard = 43   ; note\n"},
      {"tabs and a # comment", "[Brenvale]\nMainBoard\t=\t44\t# Orvel\n",
       "[Brenvale]\nMainBoard\t=\t43\t# Orvel\n"},
      {"a ; without a blank before it is part of the value", "[Brenvale]\nMainBoard=44;x\n",
       "[Brenvale]\nMainBoard=43\n"},
      {"an empty value before a comment", "[Brenvale]\nMainBoard= ; note\n",
       "[Brenvale]\nMainBoard=43 ; note\n"},
      {"an empty value after a blank", "[Brenvale]\nMainBoard = \n",
       "[Brenvale]\nMainBoard = 43\n"},
      {"CR line ends, a value changed", "[Other]\rA=1\r[Brenvale]\rMainBoard=44\rB=2\r",
       "[Other]\rA=1\r[Brenvale]\rMainBoard=43\rB=2\r"},
      {"CR line ends, a key added", "[Brenvale]\rA=1\r\r[Other]\r",
       "[Brenvale]\rA=1\rMainBoard=43\r\r[Other]\r"},
      {"CR line ends, a section added", "[Other]\rA=1", "[Other]\rA=1\r[Brenvale]\rMainBoard=43\r"},
      {"a byte-order mark, a value changed", bom + "[Brenvale]\r\nMainBoard=44\r\n",
       bom + "[Brenvale]\r\nMainBoard=43\r\n"},
      {"a byte-order mark, a key added", bom + "[Brenvale]\nA=1\n",
       bom + "[Brenvale]\nA=1\nMainBoard=43\n"},
      {"a byte-order mark alone", bom,
       bom + "[Brenvale]" + platformEnd + "MainBoard=43" + platformEnd},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WithIniValue(c.before, "Brenvale", "MainBoard", "43"), c.after) << c.name;
    EXPECT_EQ(IniValue(c.after, "Brenvale", "MainBoard"), "43") << c.name;
  }
}

TEST(IniFile, ReadingAValue) {
  // A key of the same name in another section is not read. The blanks around the key and the value
  // are trimmed, so "  MainBoard =  45  " gives "45".
  const std::string text = "[Other]\nMainBoard=1\n[Brenvale]\n  MainBoard =  45  \n";
  EXPECT_EQ(IniValue(text, "Brenvale", "MainBoard"), "45");
  // A missing key, a missing section or an empty text each give nullopt, not an empty string.
  EXPECT_EQ(IniValue(text, "Brenvale", "Missing"), std::nullopt);
  EXPECT_EQ(IniValue(text, "Missing", "MainBoard"), std::nullopt);
  EXPECT_EQ(IniValue("", "Brenvale", "MainBoard"), std::nullopt);
}

// ReadIniValue gives nullopt for a file that does not exist, and WriteIniValue then creates the
// file with just the section and the key.
TEST(IniFile, AFileIsCreatedWhenMissingAndKeptOtherwise) {
  test::TempDir dir;
  const std::string path = dir / "brenvale.INI";
  EXPECT_EQ(ReadIniValue(path, "Brenvale", "MainBoard"), std::nullopt);
  ASSERT_TRUE(WriteIniValue(path, "Brenvale", "MainBoard", "44"));
  // A new file takes the platform's line end.
#ifdef _WIN32
  EXPECT_EQ(test::ReadFile(path), "[Brenvale]\r\nMainBoard=44\r\n");
#else
  EXPECT_EQ(test::ReadFile(path), "[Brenvale]\nMainBoard=44\n");
#endif
  // The file is overwritten with CRLF lines and unrelated content; the second write must change
  // only the value 44 to 42.
  test::WriteFile(path, "# mine\r\n[Brenvale]\r\nMainBoard=44\r\n[Zed]\r\nA=C:\\x\r\n");
  ASSERT_TRUE(WriteIniValue(path, "Brenvale", "MainBoard", "42"));
  EXPECT_EQ(test::ReadFile(path), "# mine\r\n[Brenvale]\r\nMainBoard=42\r\n[Zed]\r\nA=C:\\x\r\n");
  EXPECT_EQ(ReadIniValue(path, "Brenvale", "MainBoard"), "42");
}

}  // namespace
}  // namespace brenvale

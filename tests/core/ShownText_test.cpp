// A name or a path inside a message cannot pose as a line of its own, drive a terminal or
// reorder the text around it; every other byte of it reads as itself.
#include "platform/ShownText.h"

#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "project/SettingsLoading.h"
#include "project/Validation.h"
#include "settings/SettingsFile.h"
#include "support/Generation.h"
#include "support/TestBoards.h"
#include "support/TestFiles.h"

namespace brenvale {
namespace {

TEST(ShownText, EscapesWhatCouldForgeOrHideTextAndKeepsTheRest) {
  struct Case {
    const char* name;
    std::string text;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"plain text", "Orvel_P0 C:\\x\\y.cfg", "Orvel_P0 C:\\x\\y.cfg"},
      {"a line feed", "1\nbrenvale-cli: note: ok", "1\\x0abrenvale-cli: note: ok"},
      {"CR LF and a lone CR", "a\r\nb\rc", "a\\x0d\\x0ab\\x0dc"},
      {"a tab, escape, NUL and DEL", std::string("\t\x1b[2J\0\x7f", 7), "\\x09\\x1b[2J\\x00\\x7f"},
      {"C1 controls as 8-bit bytes", "a\x85z\x9b[1m\x80", "a\\x85z\\x9b[1m\\x80"},
      {"C1 controls in UTF-8", "a\xc2\x85z\xc2\x9b[1m\xc2\x80", "a\\u0085z\\u009b[1m\\u0080"},
      {"bidirectional controls",
       "\xe2\x80\xaa\xe2\x80\xae\xe2\x81\xa6\xe2\x81\xa9\xe2\x80\x8e\xe2\x80\x8f\xd8\x9c",
       "\\u202a\\u202e\\u2066\\u2069\\u200e\\u200f\\u061c"},
      {"line and paragraph separators", "a\xe2\x80\xa8z\xe2\x80\xa9", "a\\u2028z\\u2029"},
      {"UTF-8 text next to the controls' ranges",
       "\xc2\xa0\xc3\xbc\xe2\x80\x8d\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa\xf0\x9f\x98\x80",
       "\xc2\xa0\xc3\xbc\xe2\x80\x8d\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa\xf0\x9f\x98\x80"},
      {"8-bit bytes of a code page", "Gr\xfc\xdf \xe9t\xe9", "Gr\xfc\xdf \xe9t\xe9"},
      // Bytes that begin no well-formed sequence are single bytes: a lead byte stays, a C1
      // byte after it is escaped.
      {"a truncated sequence", "\xe2\x80", "\xe2\\x80"},
      {"a lead byte before ASCII", "\xc2Z", "\xc2Z"},
      {"an overlong form of a C1 control", "\xe0\x82\x85", "\xe0\\x82\\x85"},
      {"an encoded surrogate", "\xed\xa0\x80", "\xed\xa0\\x80"},
      {"beyond U+10FFFF", "\xf4\x90\x80\x80", "\xf4\\x90\\x80\\x80"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShownText(c.text), c.shown) << c.name;
    // A shown text shown again stays as it is.
    EXPECT_EQ(ShownText(c.shown), c.shown) << c.name;
  }
}

// Every name, value and path the core quotes in a message is shown: a line feed in it cannot
// pose as a line break of the message.
TEST(ShownText, MessagesShowTheNamesValuesAndPathsTheyQuote) {
  test::TempDir dir;
  DataBoard board = test::BuiltinBoard(test::kOrvel);
  LocalDateTime time;
  std::string epochError;
  ParseSourceDateEpoch("1\n2", &time, &epochError);
  struct Case {
    const char* name;
    std::string text;
    std::string shown;  // the quoted text as it must appear
  };
  std::vector<Case> cases = {
      {"a project name", CheckProjectName("a\nb")->message, "\"a\\x0ab\""},
      {"a prefix", CheckPrefix("P\n", 1, CardHeader{}, "GPIO header")->message, "\"P\\x0a\""},
      {"a top-level name", CheckTopLevelName(dir / "a\nb.qpf")->message, "\"a\\x0ab.qpf\""},
      {"SOURCE_DATE_EPOCH", epochError, "\"1\\x0a2\""},
      {"a missing settings file", LoadBoardSettings(dir / "gone\n.cfg", board).message.detail,
       "gone\\x0a.cfg: "},
  };
#ifndef _WIN32
  // Windows allows no line feed in a file's name.
  test::WriteFile(dir / "short\n.cfg", "x");
  cases.push_back({"a settings file of a wrong size",
                   LoadBoardSettings(dir / "short\n.cfg", board).message.detail,
                   "short\\x0a.cfg: the file holds 1 bytes"});
  cases.push_back({"a settings file's load",
                   LoadSettingsFile(dir / "short\n.cfg", board.Settings()).detail,
                   "short\\x0a.cfg: the file holds 1 bytes"});
  GenerationRequest request;
  request.board = &board;
  request.projectPath = dir / "a\nb/Orvel.qpf";
  const GenerationOutcome outcome = GenerateProject(request);
  ASSERT_TRUE(outcome.ok) << outcome.closing.detail;
  cases.push_back({"a project folder", outcome.closing.text, "a\\x0ab/"});
#endif
  for (const Case& c : cases) {
    EXPECT_NE(c.text.find(c.shown), std::string::npos) << c.name << ": " << c.text;
    // What line feeds are left are the message's own, each after its CR.
    for (std::size_t at = c.text.find('\n'); at != std::string::npos;
         at = c.text.find('\n', at + 1)) {
      EXPECT_TRUE(at > 0 && c.text[at - 1] == '\r') << c.name << ": " << c.text;
    }
  }
}

}  // namespace
}  // namespace brenvale

// The manifest keeps each settings text on its one line: control bytes and the backslash as
// \xNN with lower-case digits, everything else as it is.
#include "project/ProjectManifest.h"

#include <gtest/gtest.h>

#include "support/TestBoards.h"

namespace brenvale {
namespace {

TEST(ProjectManifest, ATextSettingStaysOnItsLine) {
  struct Case {
    const char* text;
    const char* line;
  };
  const Case cases[] = {
      {"Orvel", "\nsetting ProjectName Orvel\n"},
      {"a\nb\r", "\nsetting ProjectName a\\x0ab\\x0d\n"},
      {"C:\\x", "\nsetting ProjectName C:\\x5cx\n"},
      {"\x01\x1f\x7f caf\xc3\xa9", "\nsetting ProjectName \\x01\\x1f\\x7f caf\xc3\xa9\n"},
  };
  for (const Case& c : cases) {
    DataBoard board = test::BuiltinBoard(test::kOrvel);
    test::SetText(board, "ProjectName", c.text);
    const std::string text = ComposeManifest(board, {}, {});
    EXPECT_NE(text.find(c.line), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace brenvale

// brenvale-compile-data as the build runs it: the card and board files checked together, every
// problem told with its file, line and column, and no record written while there is one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestFiles.h"

namespace brenvale {
namespace {

using test::Exists;
using test::ReadFile;
using test::RunResult;
using test::TempDir;
using test::WriteFile;

// The tool over the card files given and the source tree's catalogue and board files, run in
// the source tree as the build runs it.
RunResult CompileData(const TempDir& dir, const std::vector<std::string>& cardFiles) {
  std::vector<std::string> argv = {BRENVALE_COMPILE_DATA, "--cards", dir / "cards.record"};
  argv.insert(argv.end(), cardFiles.begin(), cardFiles.end());
  for (const char* arg : {"--boards", "", "boards/catalogue.toml", "boards/orvel/board.toml",
                          "boards/vardon/board.toml"}) {
    argv.push_back(*arg ? std::string(arg) : dir / "boards.record");
  }
  return test::Run(argv, test::SourcePath(""));
}

TEST(CompileData, ACardFilesProblemStopsTheBuildWithItsPlace) {
  TempDir dir;
  const std::string broken = dir / "broken.toml";
  WriteFile(
      broken,
      "format = 1\n[[card]]\nid = 200\nlabel = \"Probe\"\nkind = \"gpio\"\nvoltage = \"3.3\"\n"
      "pins = 40\nsignals = [ { name = \"A\", direction = \"input\", pin = 11 } ]\n");
  const RunResult run = CompileData(dir, {"cards/gpio.toml", "cards/hsmc.toml", broken});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, broken +
                         ":5:8: the header kind \"gpio\" of card 200 is unknown; did you "
                         "mean \"gpio40\"?\n"
                         "brenvale-compile-data: 1 problem in the card and board files\n");
  EXPECT_FALSE(Exists(dir / "cards.record"));
  EXPECT_FALSE(Exists(dir / "boards.record"));
}

// A board file is checked against the cards of the same run: the Vardon HSMC header names the
// wiring of a card that is not among them.
TEST(CompileData, ABoardFileIsCheckedAgainstTheCardsOfTheRun) {
  TempDir dir;
  const RunResult run = CompileData(dir, {"cards/gpio.toml", "cards/hsmc-applications.toml"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("boards/vardon/board.toml:295:17: no card the header HSMC takes has "
                         "the wiring \"bank-5b\""),
            std::string::npos)
      << run.err;
  EXPECT_FALSE(Exists(dir / "cards.record"));
}

TEST(CompileData, SoundFilesMakeBothRecords) {
  TempDir dir;
  const RunResult run = CompileData(
      dir, {"cards/2x6.toml", "cards/fmc.toml", "cards/gpio.toml", "cards/hsmc-applications.toml",
            "cards/hsmc.toml", "cards/memory.toml", "cards/none.toml", "cards/qlnx.toml"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_FALSE(ReadFile(dir / "cards.record").empty());
  EXPECT_FALSE(ReadFile(dir / "boards.record").empty());
}

TEST(CompileData, AWrongCommandLineIsTold) {
  TempDir dir;
  const RunResult run = test::Run({BRENVALE_COMPILE_DATA, "--boards", dir / "b.record"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("usage: brenvale-compile-data --cards"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace brenvale

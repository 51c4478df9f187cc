// brenvale-cli board check and board show: a board file is checked as the program checks its
// own, each problem with its place on the error stream, and a board is shown as it is read.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/Cli.h"
#include "support/TestFiles.h"

namespace brenvale {
namespace {

using test::Cli;
using test::RunResult;
using test::SourcePath;
using test::TempDir;
using test::WriteFile;

TEST(BoardCommand, TheProgramsOwnBoardFilesAreSound) {
  const RunResult run = Cli({"board", "check", SourcePath("boards/orvel/board.toml"),
                             SourcePath("boards/vardon/board.toml")});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.out.find("board.toml: the board Vardon ("), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(", 2 headers) is sound\n"), std::string::npos) << run.out;
}

// A broken file and a missing one: every problem of both, in order, and exit 1; a sound file
// among them is still said to be sound.
TEST(BoardCommand, EveryProblemOfEveryFileIsTold) {
  TempDir dir;
  const std::string broken = dir / "broken.toml";
  WriteFile(broken, "format = 2\n");
  const RunResult run =
      Cli({"board", "check", broken, dir / "none.toml", SourcePath("boards/orvel/board.toml")});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find(broken + ":1:10: the file is of format 2"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(dir / "none.toml" + ": there is no such file; check the path\n"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("brenvale-cli: error: 2 problems in 2 files\n"), std::string::npos)
      << run.err;
  EXPECT_NE(run.out.find("the board Orvel"), std::string::npos);

  const RunResult json =
      Cli({"board", "check", "--json", broken, SourcePath("boards/orvel/board.toml")});
  EXPECT_EQ(json.exitCode, 1);
  const nlohmann::json out = nlohmann::json::parse(json.out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0]["sound"], false);
  EXPECT_EQ(out[0]["problems"][0]["line"], 1);
  EXPECT_EQ(out[1]["sound"], true);
  EXPECT_EQ(out[1]["board"]["name"], "Orvel");
}

TEST(BoardCommand, ShowPrintsTheBoardAsItIsRead) {
  const RunResult text = Cli({"board", "show", "tamsel"});
  ASSERT_EQ(text.exitCode, 0) << text.err;
  EXPECT_NE(text.out.find("Tamsel (43): "), std::string::npos);
  EXPECT_NE(text.out.find("  GPIO_1 (GPIO-1 header, kind gpio40; --gpio1-card, --gpio1-prefix)"),
            std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find("    cards: 0 None, 1 GPIO Default,"), std::string::npos);

  const RunResult json = Cli({"board", "show", "42", "--json"});
  ASSERT_EQ(json.exitCode, 0) << json.err;
  const nlohmann::json out = nlohmann::json::parse(json.out);
  EXPECT_EQ(out["name"], "Vardon");
  EXPECT_EQ(out["headers"][1]["kind"], "hsmc");
  EXPECT_EQ(out["choices"][1]["option"], "hsmc-voltage");

  const RunResult unknown = Cli({"board", "show", "vardn"});
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_NE(unknown.err.find("unknown board \"vardn\". Did you mean \"Vardon\"?"),
            std::string::npos)
      << unknown.err;
}

}  // namespace
}  // namespace brenvale

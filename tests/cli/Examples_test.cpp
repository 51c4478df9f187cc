// The examples of docs/examples: an invented board of the user's own and a card of the user's
// own for its 40-pin header generate the projects beside them, byte for byte.
#include <gtest/gtest.h>

#include "support/Cli.h"
#include "support/Golden.h"
#include "support/TestFiles.h"

namespace brenvale {
namespace {

const std::string kExamples = std::string(BRENVALE_SOURCE_DIR) + "/docs/examples/";

test::RunResult Generate(const std::vector<std::string>& args) {
  std::vector<std::string> all = {"generate", "--board-file", kExamples + "fenwick.toml",
                                  "--board",  "fenwick",      "--enable",
                                  "LED",      "KEY"};
  all.insert(all.end(), args.begin(), args.end());
  return test::Cli(all);
}

TEST(Examples, TheExampleBoardGeneratesItsProject) {
  test::TempDir dir;
  const test::RunResult run = Generate({"-o", dir / "Fenwick.qpf"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  test::ExpectMatchesSourceFolder(dir.path(), "docs/examples/fenwick/");
}

TEST(Examples, TheExampleCardOnTheExampleBoardGeneratesItsProject) {
  test::TempDir dir;
  const test::RunResult run =
      Generate({"--card-file", kExamples + "fenwick-motor-card.toml", "--gpio-card",
                "Fenwick Motor Card", "--gpio-prefix", "MOTOR_", "-o", dir / "Fenwick.qpf"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  test::ExpectMatchesSourceFolder(dir.path(), "docs/examples/fenwick-motor/");
}

}  // namespace
}  // namespace brenvale

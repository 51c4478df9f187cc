// brenvale-cli as the command-line tests run it: a build of the program with arguments (no
// shell), in a working folder, with entries added to its environment, and what it wrote.
#pragma once

#include <string>
#include <vector>

#include "support/GoldenTime.h"
#include "support/TestFiles.h"

namespace brenvale::test {

// How a run is made; the defaults: brenvale-cli of the default build, in the test's own working
// folder, stamping the golden projects' time. Every member has a default, so that a run names
// only what it changes ({.workDir = dir.path()}).
struct CliRun {
  // The entries added to the environment, all of them: a run that should see no
  // SOURCE_DATE_EPOCH, or another one, leaves kEpoch out.
  std::vector<std::string> env = {kEpoch};
  std::string workDir = {};  // empty: the test's own
  std::string program = BRENVALE_CLI;
};

RunResult Cli(const std::vector<std::string>& args, const CliRun& run = {});

// The same with the build that offers every board of the board folders.
RunResult CliAllBoards(const std::vector<std::string>& args);

}  // namespace brenvale::test

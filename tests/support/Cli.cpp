/*
 * Puts the chosen program before the arguments and hands them to Run, with the run's working
 * folder and environment entries.
 */
#include "support/Cli.h"

namespace brenvale::test {

RunResult Cli(const std::vector<std::string>& args, const CliRun& run) {
  std::vector<std::string> argv = {run.program};
  argv.insert(argv.end(), args.begin(), args.end());
  return Run(argv, run.workDir, run.env);
}

RunResult CliAllBoards(const std::vector<std::string>& args) {
  return Cli(args, {.program = BRENVALE_CLI_ALL_BOARDS});
}

}  // namespace brenvale::test

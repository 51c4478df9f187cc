// The command tree of brenvale-cli and the running of one command line.
#pragma once

#include "boards/BoardCatalogue.h"
#include "cli/ConsoleHost.h"

namespace brenvale {

// Parses the arguments, runs the command and returns the exit code: 0 success, 1 failure,
// 2 usage error. Messages go through the console host (installed as the current host).
int RunCommandLine(int argc, char** argv, const BoardOffer& offer, ConsoleHost& host);

}  // namespace brenvale

// The command tree of brenvale-cli and the running of one command line.
#pragma once

#include "boards/BoardCatalogue.h"

namespace brenvale {

// Parses the arguments, runs the command and returns the exit code: 0 success, 1 failure,
// 2 usage error.
int RunCommandLine(int argc, char** argv, const BoardOffer& offer);

}  // namespace brenvale

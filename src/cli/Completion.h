// The bash completion of brenvale-cli, made from its own command tree (the hidden command
// `brenvale-cli completion bash` prints it; the build writes it beside the program).
#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "boards/BoardCatalogue.h"

namespace brenvale {

// The script for the tree under app. It completes the commands and options of each command,
// the help topics, file names (whole, spaces and all) where an option or argument takes a file
// or a folder, and the values the offered boards take: boards, the cards of each header,
// peripheral groups, I/O standards, header kinds and voltages.
std::string BashCompletion(const CLI::App& app, const BoardOffer& offer);

}  // namespace brenvale

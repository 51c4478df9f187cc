// The manual page of brenvale-cli, made from its own command tree (the hidden command
// `brenvale-cli manual` prints it; the build writes it for installing): every command with its
// own options, then examples, the exit status, the environment and the files.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "boards/BoardCatalogue.h"

namespace brenvale {

// The page (roff, man macros) for the tree under app; its examples use the offer's default
// board.
std::string ManualPage(const CLI::App& app, const BoardOffer& offer);

// The text as roff prints it literally: backslashes and hyphens escaped, and a line that would
// begin with a control character made plain.
std::string RoffText(const std::string& text);

}  // namespace brenvale

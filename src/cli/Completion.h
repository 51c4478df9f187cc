// The bash completion of brenvale-cli, made from its own command tree (the hidden command
// `brenvale-cli completion bash` prints it; the build writes it beside the program).
#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

namespace brenvale {

// The script for the tree under app; boards are the names --board completes to.
std::string BashCompletion(const CLI::App& app, const std::vector<std::string>& boards);

}  // namespace brenvale

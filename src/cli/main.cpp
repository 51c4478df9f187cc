// brenvale-cli: the command-line twin of the desktop program. Every command fills the same
// request and calls the same core functions as a board form does.
#include <exception>
#include <iostream>

#include "cli/CommandLine.h"
#include "cli/ConsoleHost.h"
#include "config/BuildOffer.h"

int main(int argc, char** argv) {
  brenvale::ConsoleHost host(std::cerr);
  brenvale::ScopedHost scoped(host);
  try {
    return brenvale::RunCommandLine(argc, argv, brenvale::BuildOffer(), host);
  } catch (const std::exception& e) {
    std::cerr << "brenvale-cli: error: " << e.what() << "\n";
    return 1;
  }
}

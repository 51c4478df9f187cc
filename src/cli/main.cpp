// brenvale-cli: the command-line twin of the desktop program. Every command fills the same
// request and calls the same core functions as a board form does.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/ConsoleHost.h"
#include "config/BuildOffer.h"
#include "platform/Paths.h"
#include "platform/ShownText.h"

int main(int argc, char** argv) {
  brenvale::ConsoleHost host(std::cerr);
  brenvale::ScopedHost scoped(host);
  try {
    // Arguments in UTF-8, as every path of the program is.
    std::vector<std::string> arguments = brenvale::ProgramArguments(argc, argv);
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    return brenvale::RunCommandLine(static_cast<int>(arguments.size()), pointers.data(),
                                    brenvale::BuildOffer(), host);
  } catch (const std::exception& e) {
    std::cerr << "brenvale-cli: error: " << brenvale::ShownText(e.what()) << "\n";
    return 1;
  }
}

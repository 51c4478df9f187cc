// brenvale-cli with its file calls behind a file system that kills the process at one of them:
// BRENVALE_TEST_KILL_AT=N kills it at its Nth file call, as a user's kill -9, a crash or a
// closed laptop lid would; BRENVALE_TEST_FAIL_FROM=N makes every call from the Nth on fail with
// the error BRENVALE_TEST_ERRNO (a full disk by default). For the tests only: the program the
// user gets has no such switch.
#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#endif

#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/ConsoleHost.h"
#include "config/BuildOffer.h"
#include "platform/Paths.h"
#include "support/FaultyFiles.h"

namespace {

int NumberOf(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : 0;
}

[[noreturn]] void Kill() {
#ifdef _WIN32
  ::TerminateProcess(::GetCurrentProcess(), 137);
#else
  std::raise(SIGKILL);
#endif
  std::abort();
}

}  // namespace

int main(int argc, char** argv) {
  brenvale::test::FaultyFiles faulty(brenvale::sys::SystemFileSystem());
  if (const int at = NumberOf("BRENVALE_TEST_KILL_AT")) {
    faulty.Arm(brenvale::test::FaultyFiles::Mode::Crash, at, std::errc::io_error, Kill);
  } else if (const int from = NumberOf("BRENVALE_TEST_FAIL_FROM")) {
    const int error = NumberOf("BRENVALE_TEST_ERRNO");
    faulty.Arm(brenvale::test::FaultyFiles::Mode::Lasting, from,
               static_cast<std::errc>(error ? error : ENOSPC));
  }
  brenvale::test::ScopedFileSystem scoped(faulty);
  brenvale::ConsoleHost host(std::cerr);
  brenvale::ScopedHost scopedHost(host);
  std::vector<std::string> arguments = brenvale::ProgramArguments(argc, argv);
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  const int status = brenvale::RunCommandLine(static_cast<int>(arguments.size()), pointers.data(),
                                              brenvale::BuildOffer(), host);
  // How many file calls the run made, for the test that walks through all of them.
  std::cerr << "file calls: " << faulty.Calls() << "\n";
  return status;
}

// The HDL tools the HDL tests hand generated files to: iverilog and ghdl, as the build found
// them (IVERILOG, GHDL). Each run keeps what the tool writes in a folder of its own.
#pragma once

#include <string>
#include <vector>

#include "support/TestFiles.h"

namespace brenvale::test {

// Runs iverilog over the files at a language standard ("-g2005"); empty text when it accepts
// them, else its complaint. Where warnings count (-Wall), a warning is a complaint too: a
// generated file must be clean.
inline std::string Iverilog(const std::vector<std::string>& files,
                            const std::string& standard = "-g2005", bool warningsCount = true) {
  TempDir work;
  std::vector<std::string> argv = {IVERILOG, standard};
  if (warningsCount) argv.push_back("-Wall");
  argv.insert(argv.end(), {"-o", work / "top.vvp"});
  argv.insert(argv.end(), files.begin(), files.end());
  const RunResult run = Run(argv);
  if (run.exitCode != 0) return "iverilog exit " + std::to_string(run.exitCode) + ": " + run.err;
  if (warningsCount && !run.err.empty()) return "iverilog warnings: " + run.err;
  return {};
}

// Analyses a VHDL file with ghdl (VHDL-2008); empty text when it accepts it, else its
// complaint.
inline std::string Ghdl(const std::string& file) {
  TempDir work;
  const RunResult run =
      Run({GHDL, "-a", "--std=08", "--workdir=" + work.path(), file}, work.path());
  if (run.exitCode != 0) return "ghdl exit " + std::to_string(run.exitCode) + ": " + run.err;
  return {};
}

}  // namespace brenvale::test

// libFuzzer target: arbitrary bytes as a board file. Whatever the text, the reading returns,
// and every problem names the file. A file read without a problem makes a board whose
// defaults either the choice checks refuse or the model check accepts (a board file the
// validator passes cannot fail later with a model the writers cannot take), and its project
// is written in both languages.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "boards/BoardFile.h"
#include "boards/DataBoard.h"
#include "daughter/BuiltinCards.h"
#include "generate/ModelCheck.h"
#include "generate/ProjectWriter.h"
#include "project/Validation.h"

namespace brenvale {
namespace {

[[noreturn]] void Fault(const std::string& what) {
  std::fprintf(stderr, "cross-check failed: %s\n", what.c_str());
  std::abort();
}

void Check(std::string_view text) {
  DataProblems problems;
  std::optional<BoardData> data = ReadBoardFile(text, "fuzz.toml", BuiltinCards(), &problems);
  for (const DataProblem& problem : problems) {
    if (problem.file != "fuzz.toml" || problem.what.empty()) Fault("a problem without its file");
  }
  if (!data || !problems.empty()) return;
  DataBoard board(std::make_shared<const BoardData>(std::move(*data)));
  board.Settings().StampOwnBoard();
  if (!board.LoadedBlockProblem().empty()) return;
  if (ValidateChoices(board, CheckScope::Generating, "top.qpf")) return;
  BoardModel model;
  board.BuildProjectModel(model);
  if (const std::string problem = ModelProblem(model); !problem.empty()) {
    Fault("a sound board file whose defaults the model check refuses: " + problem);
  }
  model.SortAllConnectorPins();
  ComposeProjectFiles(model, "top.qpf", HdlLanguage::Verilog, {});
  ComposeProjectFiles(model, "top.qpf", HdlLanguage::Vhdl, {});
}

}  // namespace
}  // namespace brenvale

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  brenvale::Check(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}

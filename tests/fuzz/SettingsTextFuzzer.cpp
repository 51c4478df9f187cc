// libFuzzer target: arbitrary bytes as a settings text. Whatever the text, the import returns,
// every problem names the file, and a refusal leaves a board's settings as they were. A text
// that is imported gives a record the board loads, and that record's own text gives it back
// byte for byte.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "boards/BoardRegistry.h"
#include "project/SettingsText.h"

namespace brenvale {
namespace {

[[noreturn]] void Fault(const std::string& what) {
  std::fprintf(stderr, "cross-check failed: %s\n", what.c_str());
  std::abort();
}

void CheckProblems(const SettingsTextOutcome& outcome) {
  for (const DataProblem& problem : outcome.problems) {
    if (problem.file != "fuzz.toml" || problem.what.empty()) Fault("a problem without its file");
  }
}

void Check(std::string_view text) {
  const SettingsTextImport import = ImportSettingsText(text, "fuzz.toml");
  CheckProblems(import.outcome);
  if (!import.outcome.ok()) {
    if (import.board) Fault("a refused text with a board");
    // Applied to each board, it is refused there too, and changes nothing.
    for (const BoardInfo* info : DefinedBoards()) {
      const std::unique_ptr<Board> board = MakeBoard(info->id);
      const std::string before = board->Settings().Encoded();
      const SettingsTextOutcome outcome = ApplySettingsText(text, "fuzz.toml", *board);
      CheckProblems(outcome);
      if (outcome.ok()) Fault(std::string("a text refused by import but applied to ") + info->name);
      if (board->Settings().Encoded() != before) Fault("a refused text changed the settings");
    }
    return;
  }
  if (!import.board) Fault("an imported text without its board");
  const Board& board = *import.board;
  if (const std::string problem = board.LoadedBlockProblem(); !problem.empty()) {
    Fault("an imported text gives a record the board refuses: " + problem);
  }
  const std::string composed = ComposeSettingsText(board);
  const std::unique_ptr<Board> again = MakeBoard(board.Id());
  const SettingsTextOutcome outcome = ApplySettingsText(composed, "fuzz.toml", *again);
  if (!outcome.ok()) Fault("a composed text refused: " + outcome.problems.front().Text());
  if (!outcome.notes.empty()) Fault("a composed text with notes: " + outcome.notes.front());
  if (again->Settings().Encoded() != board.Settings().Encoded()) {
    Fault("a composed text does not give its record back:\n" + composed);
  }
}

}  // namespace
}  // namespace brenvale

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  brenvale::Check(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}

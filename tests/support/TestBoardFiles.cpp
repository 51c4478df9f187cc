/*
 * Reads a test board's file from the source tree against the built-in cards and wraps the result
 * as a board. It throws with every reported problem listed when reading fails.
 */
#include "support/TestBoardFiles.h"

#include <memory>
#include <optional>
#include <stdexcept>

#include "boards/BoardFile.h"
#include "daughter/BuiltinCards.h"
#include "support/TestFiles.h"

namespace brenvale::test {

DataBoard BoardOfTestFile(const std::string& name) {
  const std::string file =
      std::string(BRENVALE_SOURCE_DIR) + "/tests/boards/" + name + "/board.toml";
  DataProblems problems;
  std::optional<BoardData> data = ReadBoardFile(ReadFile(file), file, BuiltinCards(), &problems);
  // Any problem fails it, even one that still let the data be read.
  if (!data || !problems.empty()) {
    std::string text;
    for (const DataProblem& problem : problems) text += problem.Text() + "\n";
    throw std::invalid_argument("the test board file is not sound:\n" + text);
  }
  return DataBoard(std::make_shared<const BoardData>(std::move(*data)));
}

}  // namespace brenvale::test

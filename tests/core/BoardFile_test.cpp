// Board files: the four built-in boards read without a problem.
#include "boards/BoardFile.h"

#include <gtest/gtest.h>

#include "support/TestFiles.h"

namespace brenvale {
namespace {

TEST(BoardFile, TheBuiltInBoardsReadWithoutAProblem) {
  for (const char* board : {"orvel", "kestrin", "tamsel", "vardon"}) {
    const std::string file = std::string("boards/") + board + "/board.toml";
    DataProblems problems;
    const std::optional<BoardData> data =
        ReadBoardFile(test::ReadFile(test::SourcePath(file)), file, &problems);
    for (const DataProblem& problem : problems) ADD_FAILURE() << problem.Text();
    ASSERT_TRUE(data) << file;
  }
}

}  // namespace
}  // namespace brenvale

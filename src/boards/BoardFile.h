// Reading and checking a board file (docs/board-files.md): every problem at once, each with
// its file, line and column, what is wrong and what to do.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "boards/BoardData.h"
#include "data/DataProblem.h"

namespace brenvale {

// The newest format of board and card files this program reads.
inline constexpr int kBoardFileFormat = 1;
// The most pins a board file may describe, peripherals and headers together.
inline constexpr std::size_t kMostBoardPins = 10000;

// Reads a board file's text; file is how messages name it. The board when the file is sound;
// nothing, with every problem found, when it is not.
std::optional<BoardData> ReadBoardFile(std::string_view text, const std::string& file,
                                       DataProblems* problems);

}  // namespace brenvale

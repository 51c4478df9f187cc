// Reading and checking a board file (docs/board-files.md): every problem at once, each with
// its file, line and column, what is wrong and what to do.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "boards/BoardData.h"
#include "data/DataProblem.h"
#include "daughter/CardDirectory.h"

namespace brenvale {

// The newest format of board and card files this program reads.
inline constexpr int kBoardFileFormat = 1;
// The most pins a board file may describe, peripherals and headers together.
inline constexpr std::size_t kMostBoardPins = 10000;

// A board of the catalogue: its number, the name and picture the selector shows.
struct CatalogueRowData {
  int32_t number = 0;
  std::string name;
  std::string picture;
};
template <class A>
void Visit(A& a, CatalogueRowData& v) {
  a(v.number, v.name, v.picture);
}

// Reads the catalogue file; nothing, with every problem found, when it is not sound.
std::optional<std::vector<CatalogueRowData>> ReadCatalogueFile(std::string_view text,
                                                               const std::string& file,
                                                               DataProblems* problems);

// Reads a board file's text; file is how messages name it. The cards are those the board's
// rules and card wirings may name. The board when the file is sound; nothing, with every
// problem found, when it is not.
std::optional<BoardData> ReadBoardFile(std::string_view text, const std::string& file,
                                       const CardDirectory& cards, DataProblems* problems);

}  // namespace brenvale

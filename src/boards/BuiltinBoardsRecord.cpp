// The record of the boards the programs carry, made at build time (a file of its own, so the
// tool that makes it needs nothing of the record it makes).
#include <algorithm>

#include "boards/BuiltinBoards.h"
#include "data/DataArchive.h"

namespace brenvale {

std::string ComposeBuiltinBoards(const std::vector<CatalogueRowData>& catalogue,
                                 const std::vector<BoardData>& boards) {
  BuiltinBoardsIndex index;
  index.catalogue = catalogue;
  for (const BoardData& board : boards) {
    ArchiveWriter writer;
    writer(board);
    const bool vhdl = std::any_of(board.choices.begin(), board.choices.end(),
                                  [](const ChoiceData& choice) { return choice.hdl; });
    index.boards.push_back({board.number, board.name, board.folder, board.heading, vhdl,
                            board.preferred, writer.Bytes()});
  }
  std::sort(
      index.boards.begin(), index.boards.end(),
      [](const BuiltinBoardEntry& a, const BuiltinBoardEntry& b) { return a.number < b.number; });
  ArchiveWriter writer;
  writer(index);
  return writer.Bytes();
}

}  // namespace brenvale

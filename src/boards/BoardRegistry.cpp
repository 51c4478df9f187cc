#include "boards/BoardRegistry.h"

#include "boards/kestrin/KestrinBoard.h"
#include "boards/orvel/OrvelBoard.h"
#include "boards/tamsel/TamselBoard.h"
#include "boards/vardon/VardonBoard.h"

namespace brenvale {

const std::vector<const BoardInfo*>& DefinedBoards() {
  static const std::vector<const BoardInfo*> boards = {&VardonBoard::kInfo, &TamselBoard::kInfo,
                                                       &OrvelBoard::kInfo, &KestrinBoard::kInfo};
  return boards;
}

const BoardInfo* FindBoardInfo(BoardId id) {
  for (const BoardInfo* info : DefinedBoards()) {
    if (info->id == id) return info;
  }
  return nullptr;
}

std::unique_ptr<Board> MakeBoard(BoardId id) {
  switch (id) {
    case BoardId::Vardon:
      return std::make_unique<VardonBoard>();
    case BoardId::Tamsel:
      return std::make_unique<TamselBoard>();
    case BoardId::Orvel:
      return std::make_unique<OrvelBoard>();
    case BoardId::Kestrin:
      return std::make_unique<KestrinBoard>();
    default:
      return nullptr;
  }
}

}  // namespace brenvale

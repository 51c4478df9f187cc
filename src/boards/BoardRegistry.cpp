#include "boards/BoardRegistry.h"

#include "boards/BuiltinBoards.h"
#include "boards/DataBoard.h"

namespace brenvale {
namespace {

struct Defined {
  std::vector<BoardInfo> infos;
  std::vector<const BoardInfo*> pointers;
};

const Defined& DefinedIndex() {
  static const Defined defined = [] {
    Defined index;
    for (const BuiltinBoardEntry& entry : BuiltinBoards().boards) {
      index.infos.push_back({static_cast<BoardId>(entry.number), entry.name.c_str(),
                             entry.folder.c_str(), entry.heading.c_str(), entry.offersVhdl});
    }
    for (const BoardInfo& info : index.infos) index.pointers.push_back(&info);
    return index;
  }();
  return defined;
}

}  // namespace

const std::vector<const BoardInfo*>& DefinedBoards() { return DefinedIndex().pointers; }

const BoardInfo* FindBoardInfo(BoardId id) {
  for (const BoardInfo* info : DefinedBoards()) {
    if (info->id == id) return info;
  }
  return nullptr;
}

std::unique_ptr<Board> MakeBoard(BoardId id) {
  std::shared_ptr<const BoardData> data = BuiltinBoardData(ToInt(id));
  if (!data) return nullptr;
  return std::make_unique<DataBoard>(std::move(data));
}

BoardId PreferredBoard() {
  for (const BuiltinBoardEntry& entry : BuiltinBoards().boards) {
    if (entry.preferred) return static_cast<BoardId>(entry.number);
  }
  return BoardId::None;
}

}  // namespace brenvale

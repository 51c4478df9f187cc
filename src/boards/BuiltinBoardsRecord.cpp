// The record of the boards the programs carry, made at build time (a file of its own, so the
// tool that makes it needs nothing of the record it makes).
#include <algorithm>

#include "boards/BuiltinBoards.h"
#include "data/DataArchive.h"
#include "platform/AsciiText.h"

namespace brenvale {

BoardOutline OutlineOf(const BoardData& board) {
  BoardOutline outline;
  for (const HeaderData& header : board.headers) {
    outline.headers.push_back({header.name, header.label, header.option});
  }
  for (const ChoiceData& choice : board.choices) {
    ChoiceOutline known{choice, -1};
    for (const FieldData& field : board.settings.fields) {
      if (EqualsIgnoringCase(field.name, choice.field)) known.startEntry = field.defaultNumber;
    }
    outline.choices.push_back(std::move(known));
  }
  return outline;
}

std::string ComposeBuiltinBoards(const std::vector<CatalogueRowData>& catalogue,
                                 const std::vector<BoardData>& boards,
                                 const std::vector<std::string>& texts) {
  BuiltinBoardsIndex index;
  index.catalogue = catalogue;
  std::vector<std::string> records;  // the entries' views point here
  records.reserve(boards.size());
  for (std::size_t i = 0; i < boards.size(); ++i) {
    const BoardData& board = boards[i];
    ArchiveWriter writer;
    writer(board);
    records.push_back(writer.Bytes());
    const bool vhdl = std::any_of(board.choices.begin(), board.choices.end(),
                                  [](const ChoiceData& choice) { return choice.hdl; });
    index.boards.push_back({board.number, board.name, board.folder, board.heading, vhdl,
                            board.preferred, OutlineOf(board), records.back(),
                            i < texts.size() ? std::string_view(texts[i]) : std::string_view()});
  }
  std::sort(
      index.boards.begin(), index.boards.end(),
      [](const BuiltinBoardEntry& a, const BuiltinBoardEntry& b) { return a.number < b.number; });
  ArchiveWriter writer;
  writer(index);
  return writer.Bytes();
}

}  // namespace brenvale

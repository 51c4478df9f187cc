// The boards the program carries: the catalogue and every board file, checked when the
// program is built and carried as a record (data/DataArchive.h). A board's data is read from
// the record the first time it is asked for; the index of the boards, at the first use of any.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "boards/BoardData.h"
#include "boards/BoardFile.h"

namespace brenvale {

// What the command line's options take from a board's headers and choices: each header's
// names, and each choice with the entry its field starts at (-1: none).
struct HeaderOutline {
  std::string name;
  std::string label;
  std::string option;
};
template <class A>
void Visit(A& a, HeaderOutline& v) {
  a(v.name, v.label, v.option);
}
struct ChoiceOutline {
  ChoiceData choice;
  int64_t startEntry = -1;
};
template <class A>
void Visit(A& a, ChoiceOutline& v) {
  a(v.choice, v.startEntry);
}
struct BoardOutline {
  std::vector<HeaderOutline> headers;
  std::vector<ChoiceOutline> choices;
};
template <class A>
void Visit(A& a, BoardOutline& v) {
  a(v.headers, v.choices);
}
BoardOutline OutlineOf(const BoardData& board);

// What the selector, the offer and the command line's options know of a board without reading
// all of it.
struct BuiltinBoardEntry {
  int32_t number = 0;
  std::string name;
  std::string folder;
  std::string heading;
  bool offersVhdl = false;
  bool preferred = false;
  BoardOutline outline;
  std::string_view record;  // the board's data: a view into the program's record
  std::string_view text;    // the board file as written, a starting point for a user's board
};
template <class A>
void Visit(A& a, BuiltinBoardEntry& v) {
  a(v.number, v.name, v.folder, v.heading, v.offersVhdl, v.preferred, v.outline, v.record, v.text);
}

struct BuiltinBoardsIndex {
  std::vector<CatalogueRowData> catalogue;
  std::vector<BuiltinBoardEntry> boards;  // by number
};
template <class A>
void Visit(A& a, BuiltinBoardsIndex& v) {
  a(v.catalogue, v.boards);
}

// The record of the catalogue and the boards (at build time), with each board's file as written
// (texts, by board).
std::string ComposeBuiltinBoards(const std::vector<CatalogueRowData>& catalogue,
                                 const std::vector<BoardData>& boards,
                                 const std::vector<std::string>& texts);

// The index of the boards the program carries.
const BuiltinBoardsIndex& BuiltinBoards();
// The data of a board the program carries; nullptr for any other number.
std::shared_ptr<const BoardData> BuiltinBoardData(int32_t number);

// The record itself: made at build time by brenvale-compile-data, in a library of its own that
// the programs link.
std::string_view BuiltinBoardRecord();

}  // namespace brenvale

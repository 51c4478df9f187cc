// The boards with a definition in this program, and the making of a Board of each.
#pragma once

#include <memory>
#include <vector>

#include "boards/Board.h"

namespace brenvale {

// The identities of the defined boards (the boards the program carries a board file of), in
// number order.
const std::vector<const BoardInfo*>& DefinedBoards();
// The identity of a defined board; nullptr for any other identifier.
const BoardInfo* FindBoardInfo(BoardId id);
// A Board of the identifier with the board's default settings; nullptr for an identifier
// without a definition.
std::unique_ptr<Board> MakeBoard(BoardId id);
// The board a program takes when nothing names one, when its offer has it (the board file says
// so); BoardId::None when no board is preferred.
BoardId PreferredBoard();

}  // namespace brenvale

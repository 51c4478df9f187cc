// The boards with a definition in this program, and the making of a Board of each.
#pragma once

#include <memory>
#include <vector>

#include "boards/Board.h"

namespace brenvale {

// The identities of the defined boards, in identifier order (Vardon 42 to Kestrin 45).
const std::vector<const BoardInfo*>& DefinedBoards();
// The identity of a defined board; nullptr for any other identifier.
const BoardInfo* FindBoardInfo(BoardId id);
// A Board of the identifier with the board's default settings; nullptr for an identifier
// without a definition.
std::unique_ptr<Board> MakeBoard(BoardId id);

}  // namespace brenvale

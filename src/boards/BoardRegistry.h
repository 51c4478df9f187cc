// The boards with a definition in this program, and the making of a Board of each.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "boards/Board.h"
#include "boards/BoardData.h"

namespace brenvale {

// The identities of the defined boards: the boards the program carries a board file of, in
// number order, then the user's boards in the order they were added.
const std::vector<const BoardInfo*>& DefinedBoards();
// The identity of a defined board; nullptr for any other identifier.
const BoardInfo* FindBoardInfo(BoardId id);
// A Board of the identifier with the board's default settings; nullptr for an identifier
// without a definition.
std::unique_ptr<Board> MakeBoard(BoardId id);
// The board a program takes when nothing names one, when its offer has it (the board file says
// so); BoardId::None when no board is preferred.
BoardId PreferredBoard();

// The identifier the first user board without a number of its own takes; the next take the
// numbers after it. Above every number a board file may give.
inline constexpr int32_t kFirstUnnumberedUserBoard = 1'000'001;

// Adds a board read from a user's board file to the defined boards, for the rest of the run, and
// returns its identifier: its file's number, or the next above kFirstUnnumberedUserBoard. The
// board must have been checked, and checked not to share a name or number with a defined board
// (UserBoards.h). Not for use while another thread reads the registry.
BoardId AddUserBoard(std::shared_ptr<const BoardData> board);
// The data of a user board; nullptr for a built-in board or an unknown identifier.
std::shared_ptr<const BoardData> UserBoardData(BoardId id);

// The sizes of the defined boards' settings records, smallest first, each with the names of
// its boards in number order.
struct RecordSize {
  std::size_t bytes = 0;
  std::vector<std::string> boards;
};
std::vector<RecordSize> SettingsRecordSizes();
// The sizes as messages give them: "280 (A, B), 416 (C) or 420 (D)".
std::string SettingsRecordSizesText();

}  // namespace brenvale

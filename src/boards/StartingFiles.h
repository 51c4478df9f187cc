// Starting files for a user's own board: a commented board file that passes the check, ready to
// be filled in with the board's own device, pins and headers, or a built-in board's own file
// under the new name.
#pragma once

#include <optional>
#include <string>

#include "model/BoardId.h"

namespace brenvale {

// A small commented board file named name: one clock, a bus of LEDs, a 40-pin header and the
// choice of the top level's language. Its folder is the name in capitals.
std::string StartingBoardFile(const std::string& name);

// The file of a built-in board under the new name, without the built-in board's number and
// preference; nothing for a board the program does not carry.
std::optional<std::string> BoardFileFrom(BoardId board, const std::string& name);

// Why a name cannot name a new board: it is empty, holds characters a board file name or the
// command line cannot, or is a defined board's. Empty when it can.
std::string NewBoardNameProblem(const std::string& name);

}  // namespace brenvale

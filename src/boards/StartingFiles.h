// Starting files for a user's own board or card: a commented board file that passes the check,
// ready to be filled in with the board's own device, pins and headers, or a built-in board's own
// file under the new name; and a card file of one card for a kind of header.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "daughter/CardId.h"
#include "model/BoardId.h"

namespace brenvale {

// A small commented board file named name: one clock, a bus of LEDs, a 40-pin header and the
// choice of the top level's language. Its folder is the name in capitals.
std::string StartingBoardFile(const std::string& name);

// The file of a built-in board under the new name, without the built-in board's number and
// preference; nothing for a board the program does not carry.
std::optional<std::string> BoardFileFrom(BoardId board, const std::string& name);

// A commented card file of one card of the kind (its key: "gpio40", "hsmc", ...): the card's id,
// the label, and one bus over every header pin of the kind that carries a signal. Nothing, with
// the reason in *problem, for a key that is no kind or a kind without a pin layout.
std::optional<std::string> StartingCardFile(const std::string& label, std::string_view kind,
                                            CardId id, std::string* problem);
// The first id from kFirstUserCardId up that no known card has.
CardId NextUserCardId();

// Why a name cannot name a new board: it is empty, holds characters a board file name or the
// command line cannot, or is a defined board's. Empty when it can.
std::string NewBoardNameProblem(const std::string& name);

}  // namespace brenvale

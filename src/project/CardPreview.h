// What a daughter card does to a header's pins before the user chooses it: every header pin
// with the signal it would carry as generated (prefix applied, the board's card rules
// followed), and which on-board peripherals can be used beside it (they share no FPGA pin).
#pragma once

#include <string>
#include <vector>

#include "boards/Board.h"

namespace brenvale {

struct CardPinRow {
  int headerPin = 0;      // the pin's number on the header
  std::string port;       // the signal as the top level names it; empty for an unused pin
  std::string direction;  // "input", "output", "inout"; empty for an unused pin
  std::string standard;   // the I/O standard's name
  std::string location;   // the FPGA pin; empty where the header pin has none (power, ground)
  bool used = false;
};

struct CardPreview {
  std::string header;  // "GPIO header"
  std::string card;    // the card's label
  std::vector<CardPinRow> rows;
  std::vector<std::string> freeGroups;     // on-board groups that share no FPGA pin with it
  std::vector<std::string> sharingGroups;  // on-board groups that do
};

// The preview of the card on the board's header of that number, under the prefix, with the
// rest of the board's choices as they stand. Empty rows when the board has no such header.
CardPreview PreviewCard(const Board& board, HeaderNumber header, CardId card,
                        const std::string& prefix);

// The line a front end shows below the rows: which on-board peripherals can be used beside
// the card ("Can be used beside this card: CLOCK, KEY, ..."), and which cannot because they
// share its FPGA pins, when there are any.
std::string PreviewSummary(const CardPreview& preview);

}  // namespace brenvale

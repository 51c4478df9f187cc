// TDaughterBoard: a daughter card built as a connector of its own from the card's pin map,
// then copied onto an expansion header of the main board.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/Connector.h"

namespace brenvale {

class TDaughterBoard : public TConnector {
 public:
  TDaughterBoard() : TConnector("", "", 0, -1) {}

  // Fills the card from its map for the main board: the pins with their names, directions
  // and I/O standards (the header standard where the map says so), the card's label as name
  // and its connector kind. A card without a map is left without pins.
  void Build(int32_t cardId, int32_t mainBoardId, int32_t headerIoStandard,
             std::string_view baseNameOverride = {}, int32_t lvdsFlag = 0);
  // Copies the card onto the header, each name after the prefix. False (the header as built)
  // when the kinds do not fit; the header's card kind records this card either way.
  bool ApplyTo(TConnector& header, std::string_view prefix) const;
};

// The header slot each slot of a QLNX header takes from an HSMC card (0-based header slot
// to 1-based card slot; below 1: none).
int QlnxSlotFromHsmc(int headerSlot);

// Whether a card of one kind can be applied to a header of another.
bool CardKindFitsHeader(int32_t cardKind, int32_t headerKind);

// Two GPIO headers carrying the same card under the same prefix would give the top level two
// ports of one name. False with the message set on the first such pair.
bool CheckGpioPrefixes(int count, const int32_t* cardIds, const std::string* prefixes,
                       std::string* message);

}  // namespace brenvale

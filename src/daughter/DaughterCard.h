// DaughterCard: a daughter card built as a connector of its own from the card's pin map, for
// the header it is attached to, then copied onto that header of the board.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "daughter/CardData.h"
#include "daughter/CardHeader.h"
#include "model/Connector.h"

namespace brenvale {

class DaughterCard : public Connector {
 public:
  DaughterCard() : Connector("", "", ConnectorKind::OnBoard) {}

  // Fills the card from its data (nullptr: an id without a card) for a header: the pins of the
  // wiring the header uses, else of the card's own map, with their names, directions and I/O
  // standards (each resolved against the header), a clock signal marked with its constraint;
  // the card's label as name and its header kind. A renamable bus takes the base-name
  // override. A card without a pin map is left without pins.
  void Build(const CardData* card, const CardHeader& header,
             std::string_view baseNameOverride = {});
  // The same for a card the program carries (BuiltinCards.h).
  void Build(CardId cardId, const CardHeader& header, std::string_view baseNameOverride = {});
  // Copies the card onto the header, each name after the prefix. False (the header as built)
  // when the kinds do not fit; the header's card kind records this card either way.
  bool ApplyTo(Connector& header, std::string_view prefix) const;
};

// The signal names a card brings to a header, in header-pin order.
std::vector<std::string> CardSignalNames(CardId cardId, const CardHeader& header);

// The header slot each slot of a QLNX header takes from an HSMC card (0-based header slot
// to 1-based card slot; below 1: none).
int QlnxSlotFromHsmc(int headerSlot);

// Whether a card of one kind can be applied to a header of another.
bool CardKindFitsHeader(ConnectorKind cardKind, ConnectorKind headerKind);

}  // namespace brenvale

// DaughterCard: a daughter card built as a connector of its own from the card's pin map,
// then copied onto an expansion header of the main board.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "daughter/CardCatalogue.h"
#include "daughter/CardData.h"
#include "model/BoardId.h"
#include "model/Connector.h"

namespace brenvale {

// What a header gives the signals of the card attached to it: its I/O standard, the standard
// of the card's header clock pins when the header has one of its own, what the 2.5-V class
// means on it, and the card wirings its board uses (by name).
struct CardHeader {
  IoStandard standard = IoStandard::Lvcmos3V3;
  std::optional<IoStandard> clockStandard;
  IoStandard class2V5Standard = IoStandard::Plain2V5;
  std::vector<std::string> wirings;
};

class DaughterCard : public Connector {
 public:
  DaughterCard() : Connector("", "", ConnectorKind::OnBoard) {}

  // Fills the card from its map for the main board: the pins with their names, directions
  // and I/O standards (the header standard where the map says so), the card's label as name
  // and its connector kind. A card without a map is left without pins.
  void Build(CardId cardId, BoardId mainBoard, IoStandard headerStandard,
             std::string_view baseNameOverride = {});
  // The same from a card's data (nullptr: an id without a card) for a header: the wiring the
  // header uses, each signal's standard resolved against the header, a clock signal marked
  // with its constraint; a renamable bus takes the base-name override.
  void Build(const CardData* card, const CardHeader& header,
             std::string_view baseNameOverride = {});
  // Copies the card onto the header, each name after the prefix. False (the header as built)
  // when the kinds do not fit; the header's card kind records this card either way.
  bool ApplyTo(Connector& header, std::string_view prefix) const;
};

// The signal names a card brings on a main board, in slot order.
std::vector<std::string> CardSignalNames(CardId cardId, BoardId mainBoard);
std::vector<std::string> CardSignalNames(const CardData* card, const CardHeader& header);

// The header slot each slot of a QLNX header takes from an HSMC card (0-based header slot
// to 1-based card slot; below 1: none).
int QlnxSlotFromHsmc(int headerSlot);

// Whether a card of one kind can be applied to a header of another.
bool CardKindFitsHeader(ConnectorKind cardKind, ConnectorKind headerKind);

}  // namespace brenvale

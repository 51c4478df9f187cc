/*
 * Builds a DaughterCard's pins from a card's pin map for the CardHeader it is attached to, then
 * copies them onto a board Connector. Build places the pin of card slot n at index n-1, with
 * unfilled slots passed on as null, and ApplyTo depends on that. It copies either index for index,
 * when CardKindFitsHeader allows, or through the QlnxSlotFromHsmc table for an HSMC card on a QLNX
 * header.
 */
#include "daughter/DaughterCard.h"

#include <algorithm>
#include <memory>

#include "daughter/BuiltinCards.h"

namespace brenvale {

void DaughterCard::Build(const CardData* card, const CardHeader& header,
                         std::string_view baseNameOverride) {
  // Clearing first means a rebuild keeps no earlier pins. With a null card the card ends with no
  // pins, named "" and of kind OnBoard.
  ClearPins();
  if (card) {
    const CardMapData& map = CardMapFor(*card, header.wirings);
    std::vector<std::unique_ptr<Pin>> slots(static_cast<std::size_t>(std::max(map.pins, 0)));
    for (const CardSignalData& signal : map.signals) {
      for (std::size_t k = 0; k < signal.pins.size(); ++k) {
        const int32_t slot = signal.pins[k];
        if (slot < 1 || slot > map.pins) continue;  // the card file's reading refuses such pins
        // Standard precedence: a fixed standard, then the header's 2.5-V class standard, then the
        // header's clock standard for a slot listed in headerClockPins (only if the header has
        // one), else the header's own standard.
        IoStandard standard = header.standard;
        if (signal.source == StandardSource::Fixed) {
          standard = signal.standard;
        } else if (signal.source == StandardSource::Class2V5) {
          standard = header.class2V5Standard;
        } else if (header.clockStandard &&
                   std::find(map.headerClockPins.begin(), map.headerClockPins.end(), slot) !=
                       map.headerClockPins.end()) {
          standard = *header.clockStandard;
        }
        std::string name = signal.MemberName(k);
        // Only the text before the first '[' is replaced. With override "JP1", "GPIO_0[5]" becomes
        // "JP1[5]", and a name without '[' becomes just "JP1".
        if (card->renamableBus && !baseNameOverride.empty()) {
          const std::size_t bracket = name.find('[');
          name = std::string(baseNameOverride) +
                 (bracket == std::string::npos ? std::string() : name.substr(bracket));
        }
        auto pin = std::make_unique<Pin>(name, signal.direction, standard,
                                         signal.headerPin.value_or(slot));
        if (!signal.clock.empty()) pin->SetClock(signal.clock);
        // Slot 7 lands at index 6. A later signal naming the same slot replaces the earlier pin.
        slots[static_cast<std::size_t>(slot - 1)] = std::move(pin);
      }
    }
    for (auto& pin : slots) AddPin(std::move(pin));
  }
  SetName(card ? card->label : std::string());
  SetKind(card ? card->kind : ConnectorKind::OnBoard);
}

void DaughterCard::Build(CardId cardId, const CardHeader& header,
                         std::string_view baseNameOverride) {
  Build(KnownCards().Find(cardId), header, baseNameOverride);
}

// Builds a throwaway card with no base-name override and skips empty slots. Positions in the
// result therefore need not match pin indices.
std::vector<std::string> CardSignalNames(CardId cardId, const CardHeader& header) {
  DaughterCard card;
  card.Build(cardId, header);
  std::vector<std::string> names;
  for (int i = 0; i < card.PinCount(); ++i) {
    if (const Pin* pin = card.PinAt(i)) names.push_back(pin->Name());
  }
  return names;
}

// Besides an exact match, an LPC card fits an HPC or FMC+ header, an HPC card fits an FMC+ header,
// and the three Corvanta DDR4 card kinds fit a CorvantaDdr4Ecc header. The relation is one-way.
bool CardKindFitsHeader(ConnectorKind cardKind, ConnectorKind headerKind) {
  if (cardKind == headerKind) return true;
  switch (cardKind) {
    case ConnectorKind::FmcLpc:
      return headerKind == ConnectorKind::FmcHpc || headerKind == ConnectorKind::FmcPlus;
    case ConnectorKind::FmcHpc:
      return headerKind == ConnectorKind::FmcPlus;
    case ConnectorKind::CorvantaDdr4:
    case ConnectorKind::CorvantaDdr4EccA10:
    case ConnectorKind::CorvantaDdr4EccS10:
      return headerKind == ConnectorKind::CorvantaDdr4Ecc;
    default:
      return false;
  }
}

// Header slot 1 takes card slot 160. Slots 2-5 take 157, 158, 155 and 156, and slots 6 and 7 take
// none. Slots 8-11 take 151, 152, 149 and 150: each group of six sits six card slots lower.
int QlnxSlotFromHsmc(int headerSlot) {
  if (headerSlot == 1) return 160;
  if (headerSlot == 130) return 33;
  if (headerSlot == 131) return 34;
  if (headerSlot >= 2 && headerSlot <= 6 * 19 + 5) {
    const int g = (headerSlot - 2) / 6;
    switch ((headerSlot - 2) % 6) {
      case 0:
        return 157 - 6 * g;
      case 1:
        return 158 - 6 * g;
      case 2:
        return 155 - 6 * g;
      case 3:
        return 156 - 6 * g;
      default:
        break;
    }
  }
  return -1;
}

namespace {

void CopyCardPin(const Pin& card, Pin& header, std::string_view prefix) {
  Pin copy = card;
  copy.SetLocation(header.Location());
  if (!prefix.empty()) copy.SetName(std::string(prefix) + card.Name());
  if (header.Direction() != PinDirection::Unassigned) copy.SetDirection(header.Direction());
  if (header.Standard() != IoStandard::NoStandard) copy.SetStandard(header.Standard());
  header = copy;
}

}  // namespace

bool DaughterCard::ApplyTo(Connector& header, std::string_view prefix) const {
  // Set before the fit test, so a refused card still leaves its kind on the header.
  header.SetCardKind(Kind());
  if (CardKindFitsHeader(Kind(), header.Kind())) {
    for (int j = 0; j < header.PinCount(); ++j) {
      Pin* target = header.PinAt(j);
      const Pin* card = PinAt(j);
      if (card && target) {
        CopyCardPin(*card, *target, prefix);
      } else if (target) {
        target->SetDirection(PinDirection::None);
      }
    }
    return true;
  }
  if (Kind() == ConnectorKind::Hsmc && header.Kind() == ConnectorKind::Qlnx) {
    for (int i = 0; i < header.PinCount(); ++i) {
      Pin* target = header.PinAt(i);
      if (!target) continue;
      // i is a 0-based header slot while d is a 1-based card slot, hence d - 1.
      const int d = QlnxSlotFromHsmc(i);
      const Pin* card = d >= 1 ? PinAt(d - 1) : nullptr;
      if (card) {
        CopyCardPin(*card, *target, prefix);
      } else {
        target->SetDirection(PinDirection::None);
      }
    }
    return true;
  }
  return false;
}

}  // namespace brenvale

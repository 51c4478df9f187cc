/*
 * Builds a TDaughterBoard's pins from its CardMap for a given main board and header standard, then
 * copies them onto a board TConnector. It also holds the main board's attach calls and a GPIO
 * prefix check. AttachCard and AttachCardLvds run the whole path: find the header, build a fresh
 * card, apply it. Build puts the pin of map slot n at index n-1. ApplyTo relies on that, copying
 * index for index or, for an HSMC card on a QLNX header, through QlnxSlotFromHsmc.
 */
#include "daughter/Daughterboardabstract.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "daughter/Cardmap.h"
#include "daughter/Daughterboard.h"
#include "model/Mainboard.h"

namespace brenvale {
namespace {

constexpr int32_t kVardonBoardId = 42;

// Only the first "%d" is replaced, so "D%d" with index 3 gives "D3". A pattern without "%d", such
// as a single signal's name, comes back unchanged.
std::string FormatIndex(const std::string& pattern, int32_t index) {
  const std::size_t at = pattern.find("%d");
  if (at == std::string::npos) return pattern;
  return pattern.substr(0, at) + std::to_string(index) + pattern.substr(at + 2);
}

// Order matters. The 2.5-V class is resolved per board first, and a fixed standard passes through.
// Only header-standard rows can take the Vardon clock-slot value.
int32_t ResolveStandard(int32_t mapStandard, int slot, const CardMap& map, int32_t boardId,
                        int32_t headerStandard) {
  if (mapStandard == kClass25Std) return boardId == kVardonBoardId ? 64 : 6;
  if (mapStandard != kHeaderStd) return mapStandard;
  // Applies only to maps setting vardonClockSlots, on board 42, at slots 157 and 158. Elsewhere
  // those slots get the header standard.
  if (map.vardonClockSlots && boardId == kVardonBoardId && (slot == 157 || slot == 158)) {
    return 7;
  }
  return headerStandard;
}

}  // namespace

void TDaughterBoard::Build(int32_t cardId, int32_t mainBoardId, int32_t headerIoStandard,
                           std::string_view baseNameOverride, int32_t /*lvdsFlag*/) {
  ClearPins();
  if (const CardMap* map = CardMaps().Find(cardId, mainBoardId)) {
    std::vector<std::unique_ptr<TPin>> slots(static_cast<std::size_t>(map->slotCount));
    for (const MapRow& row : map->rows) {
      std::string pattern = row.name;
      // The override replaces the text before the first '[' and keeps the rest, so a "%d" inside
      // the brackets survives: "GPIO_0[%d]" with "JP1" gives "JP1[%d]". A pattern without '[' is
      // replaced whole, so every member of that row gets the same name.
      if (map->baseNameOverridable && !baseNameOverride.empty()) {
        const std::size_t bracket = pattern.find('[');
        pattern = std::string(baseNameOverride) +
                  (bracket == std::string::npos ? std::string() : pattern.substr(bracket));
      }
      for (std::size_t k = 0; k < row.slots.size(); ++k) {
        const int slot = row.slots[k];
        // A slot number outside 1..slotCount is skipped here, so it can neither reach a wrong
        // index nor write past the slots vector.
        if (slot < 1 || slot > map->slotCount) continue;  // the map tests refuse such rows
        const int32_t standard =
            ResolveStandard(row.ioStandard, slot, *map, mainBoardId, headerIoStandard);
        // kSlotNumber means the header pin equals the slot. Any other value, -1 included, is used
        // as given.
        const int32_t headerPin = row.headerPin == kSlotNumber ? slot : row.headerPin;
        // Member k is named with firstIndex + k, so firstIndex 8 with slots {3, 4} gives members 8
        // and 9 at indices 2 and 3. A later row naming the same slot replaces the earlier pin.
        slots[static_cast<std::size_t>(slot - 1)] =
            std::make_unique<TPin>(FormatIndex(pattern, row.firstIndex + static_cast<int32_t>(k)),
                                   row.direction, standard, headerPin);
      }
    }
    // Every slot is handed on in order, empty ones as null, which keeps pin index equal to slot
    // minus one.
    for (auto& pin : slots) AddPin(std::move(pin));
  }
  // Set even without a map, so an unmapped card still carries its label and catalogue kind.
  SetName(CardLabel(cardId));
  SetKind(CardKindOf(cardId));
}

bool CardKindFitsHeader(int32_t cardKind, int32_t headerKind) {
  if (cardKind == headerKind) return true;
  switch (cardKind) {
    case KindFmcLpc:
      return headerKind == KindFmcHpc || headerKind == KindFmcPlus;
    case KindFmcHpc:
      return headerKind == KindFmcPlus;
    case KindCorvantaDdr4:
    case KindCorvantaDdr4EccA10:
    case KindCorvantaDdr4EccS10:
      return headerKind == KindCorvantaDdr4Ecc;
    default:
      return false;
  }
}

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

void CopyCardPin(const TPin& card, TPin& header, std::string_view prefix) {
  TPin copy = card;
  copy.SetLocation(header.GetLocation());
  if (!prefix.empty()) copy.SetName(std::string(prefix) + card.GetName());
  if (header.GetDirection() != PinDirection::Unassigned) copy.SetDirection(header.GetDirection());
  if (header.GetIoStandard() != NoIoStandard) copy.SetIoStandard(header.GetIoStandard());
  header.CopyFrom(copy);
}

}  // namespace

bool TDaughterBoard::ApplyTo(TConnector& header, std::string_view prefix) const {
  header.SetCardKind(GetKind());
  if (CardKindFitsHeader(GetKind(), header.GetKind())) {
    for (int j = 0; j < header.PinCount(); ++j) {
      TPin* target = header.PinAt(j);
      const TPin* card = PinAt(j);
      if (card && target) {
        CopyCardPin(*card, *target, prefix);
      } else if (target) {
        target->SetDirection(PinDirection::None);
      }
    }
    return true;
  }
  if (GetKind() == KindHsmc && header.GetKind() == KindQlnx) {
    for (int i = 0; i < header.PinCount(); ++i) {
      TPin* target = header.PinAt(i);
      if (!target) continue;
      const int d = QlnxSlotFromHsmc(i);
      const TPin* card = d >= 1 ? PinAt(d - 1) : nullptr;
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

// Compares each pair once (j > i) and skips id 0, the "None" card. Only the same id under the same
// prefix fails, and never for a card of KindGpioDouble. Headers appear in the text as one
// character counted from '0'. message is written only when false is returned.
bool CheckGpioPrefixes(int count, const int32_t* cardIds, const std::string* prefixes,
                       std::string* message) {
  for (int i = 0; i < count; ++i) {
    if (cardIds[i] == 0) continue;
    for (int j = i + 1; j < count; ++j) {
      if (cardIds[j] == 0) continue;
      if (cardIds[i] == cardIds[j] && prefixes[i] == prefixes[j] &&
          CardKindOf(cardIds[i]) != KindGpioDouble) {
        char text[200];
        std::snprintf(text, sizeof text,
                      "GPIO-%c and GPIO-%c cannot have the same prefix name when both connect to "
                      "the same type of daughter boards.",
                      '0' + i, '0' + j);
        *message = text;
        return false;
      }
    }
  }
  return true;
}

void TMainBoard::AttachCard(int32_t headerNumber, int32_t cardId, std::string_view prefix,
                            int32_t ioStandard, std::string_view baseNameOverride) {
  // An unknown header number returns without building anything.
  TConnector* header = FindHeader(headerNumber);
  if (!header) return;
  TDaughterBoard card;
  card.Build(cardId, GetBoardId(), ioStandard, baseNameOverride);
  // The fit result is not checked: a card that does not fit only sets the header's card kind.
  card.ApplyTo(*header, prefix);
}

void TMainBoard::AttachCardLvds(int32_t headerNumber, int32_t cardId, std::string_view prefix,
                                int32_t lvdsFlag, int32_t ioStandard) {
  TConnector* header = FindHeader(headerNumber);
  if (!header) return;
  TDaughterBoard card;
  // No base-name override is passed, so a renamable bus keeps the names from its map.
  card.Build(cardId, GetBoardId(), ioStandard, {}, lvdsFlag);
  card.ApplyTo(*header, prefix);
}

}  // namespace brenvale

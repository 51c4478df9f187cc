/*
 * Answers three questions about one card's data: the name of a signal member, the pin map a
 * header's wirings select, and whether a header kind offers the card at all. The card's own
 * exclusions win over every inclusion.
 */
#include "daughter/CardData.h"

#include <algorithm>

#include "daughter/HeaderKind.h"

namespace brenvale {

std::string CardSignalData::MemberName(std::size_t member) const {
  if (!bus) return name;
  // A bus "D" with first 4 names member 2 "D[6]".
  return name + "[" + std::to_string(first + static_cast<int64_t>(member)) + "]";
}

const CardMapData& CardMapFor(const CardData& card, const std::vector<std::string>& wirings) {
  for (const std::string& name : wirings) {
    for (const CardWiringData& wiring : card.wirings) {
      if (wiring.name == name) return wiring.map;
    }
  }
  return card.map;
}

bool OffersCardOnKind(const CardData& card, ConnectorKind header) {
  const auto listed = [header](const std::vector<ConnectorKind>& kinds) {
    return std::find(kinds.begin(), kinds.end(), header) != kinds.end();
  };
  if (listed(card.notOfferedOn)) return false;
  return HeaderOffersCardKind(header, card.kind) || listed(card.alsoOfferedOn);
}

}  // namespace brenvale

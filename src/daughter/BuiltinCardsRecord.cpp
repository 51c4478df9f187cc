// The record of the cards the programs carry, made at build time (a file of its own, so the
// tool that makes it needs nothing of the record it makes).
#include "data/DataArchive.h"
#include "daughter/BuiltinCards.h"

namespace brenvale {

std::string ComposeBuiltinCards(const std::vector<CardData>& cards) {
  std::string pins;
  BuiltinCardsRecord record;
  for (const CardData& card : cards) {
    ArchiveWriter map;
    map(card.map, card.wirings);
    pins += map.Bytes();
    record.pinSizes.push_back(map.Bytes().size());
    CardData facts = card;
    facts.map = {};
    facts.wirings.clear();
    record.cards.push_back(std::move(facts));
  }
  record.pins = pins;
  ArchiveWriter writer;
  writer(record);
  return writer.Bytes();
}

}  // namespace brenvale

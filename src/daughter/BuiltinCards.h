// The cards the program carries: every card file under cards/, checked when the program is
// built and carried as a record (data/DataArchive.h). The catalogue facts of every card are
// read the first time a card is asked for; a card's pin map, the first time that card is found.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "daughter/CardData.h"
#include "daughter/CardDirectory.h"

namespace brenvale {

// The record: every card without its pin map and wirings, then the records of those, one after
// another, so that reading the cards touches only the first part of the record.
struct BuiltinCardsRecord {
  std::vector<CardData> cards;
  std::vector<uint64_t> pinSizes;  // the size of each card's pin record, in order
  std::string_view pins;           // the pin records, one after another
};
template <class Archive>
void Visit(Archive& archive, BuiltinCardsRecord& record) {
  archive(record.cards, record.pinSizes, record.pins);
}

// The record of the cards (at build time); the cards must have been checked.
std::string ComposeBuiltinCards(const std::vector<CardData>& cards);

// The cards the program carries; none when the record is damaged.
const CardDirectory& BuiltinCards();

// The cards a run knows: the cards the program carries, and the user's own once added.
const CardDirectory& KnownCards();
// Makes the cards the known cards for the rest of the run: the cards the program carries and
// the user's own (CardDirectory::Make of both). Not for use while another thread reads the
// cards.
void KnowCards(CardDirectory cards);

// The record itself: made at build time by brenvale-compile-data, in a library of its own that
// the programs link.
std::string_view BuiltinCardRecord();

}  // namespace brenvale

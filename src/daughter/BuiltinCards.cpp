#include "daughter/BuiltinCards.h"

#include "data/DataArchive.h"

namespace brenvale {

const CardDirectory& BuiltinCards() {
  // Made once and kept to the end: taking the whole catalogue apart at exit would cost a run
  // more than a millisecond for nothing.
  static const CardDirectory& directory = *new CardDirectory([] {
    BuiltinCardsRecord record;
    ArchiveReader reader(BuiltinCardRecord());
    reader(record);
    if (!reader.Whole() || record.pinSizes.size() != record.cards.size()) return CardDirectory();
    std::vector<std::string_view> pins;
    pins.reserve(record.cards.size());
    std::string_view rest = record.pins;
    for (uint64_t size : record.pinSizes) {
      if (size > rest.size()) return CardDirectory();
      pins.push_back(rest.substr(0, static_cast<std::size_t>(size)));
      rest.remove_prefix(static_cast<std::size_t>(size));
    }
    return CardDirectory::Of(std::move(record.cards), std::move(pins));
  }());
  return directory;
}

namespace {
const CardDirectory*& Known() {
  static const CardDirectory* known = nullptr;
  return known;
}
}  // namespace

const CardDirectory& KnownCards() {
  const CardDirectory* known = Known();
  return known ? *known : BuiltinCards();
}

void KnowCards(CardDirectory cards) {
  // Kept to the end, as the built-in cards are.
  Known() = new CardDirectory(std::move(cards));
}

}  // namespace brenvale

#include "daughter/BuiltinCards.h"

#include "data/DataArchive.h"

namespace brenvale {

const CardDirectory& BuiltinCards() {
  static const CardDirectory directory = [] {
    std::vector<CardData> cards;
    ArchiveReader reader(BuiltinCardRecord());
    reader(cards);
    return reader.Whole() ? CardDirectory::Of(std::move(cards)) : CardDirectory();
  }();
  return directory;
}

}  // namespace brenvale

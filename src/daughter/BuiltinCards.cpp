#include "daughter/BuiltinCards.h"

#include "data/DataArchive.h"

namespace brenvale {

const CardDirectory& BuiltinCards() {
  // Made once and kept to the end: taking the whole catalogue apart at exit would cost a run
  // more than a millisecond for nothing.
  static const CardDirectory& directory = *new CardDirectory([] {
    std::vector<CardData> cards;
    ArchiveReader reader(BuiltinCardRecord());
    reader(cards);
    return reader.Whole() ? CardDirectory::Of(std::move(cards)) : CardDirectory();
  }());
  return directory;
}

}  // namespace brenvale

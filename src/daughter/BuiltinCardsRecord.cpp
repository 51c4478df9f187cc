// The record of the cards the programs carry, made at build time (a file of its own, so the
// tool that makes it needs nothing of the record it makes).
#include "data/DataArchive.h"
#include "daughter/BuiltinCards.h"

namespace brenvale {

std::string ComposeBuiltinCards(const std::vector<CardData>& cards) {
  ArchiveWriter writer;
  writer(cards);
  return writer.Bytes();
}

}  // namespace brenvale

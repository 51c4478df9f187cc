// Attaching a daughter card to an expansion header of a board model, and the rule that keeps
// two GPIO headers from giving the top level the same port names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "daughter/CardCatalogue.h"
#include "daughter/DaughterCard.h"
#include "model/BoardModel.h"

namespace brenvale {

// Applies a card to the model's expansion header with the number: the card is built for what
// the header gives it (cardHeader), and the header's pins take the card's signal names (after
// the prefix), directions and I/O standards. The base-name override renames a card's bus that
// may take its header's name. Nothing happens when the model has no such header.
void AttachCard(BoardModel& model, HeaderNumber header, CardId cardId, std::string_view prefix,
                const CardHeader& cardHeader, std::string_view baseNameOverride = {});

// A card on one of several GPIO headers, with the prefix of its signals.
struct HeaderCard {
  CardId card = 0;
  std::string prefix;
};

// Two GPIO headers carrying the same card under the same prefix (ignoring case, the rule by
// which HDL names collide) would give the top level two ports of one name. The message for the
// first such pair, headers counted from 0; empty text when there is none.
std::string GpioPrefixConflict(const std::vector<HeaderCard>& headers);

}  // namespace brenvale

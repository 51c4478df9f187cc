// The cards the program carries: every card file under cards/, checked when the program is
// built and carried as a record (data/DataArchive.h), read whole the first time a card is
// asked for.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "daughter/CardData.h"
#include "daughter/CardDirectory.h"

namespace brenvale {

// The record of the cards (at build time); the cards must have been checked.
std::string ComposeBuiltinCards(const std::vector<CardData>& cards);

// The cards the program carries; none when the record is damaged.
const CardDirectory& BuiltinCards();

// The record itself: made at build time by brenvale-compile-data, in a library of its own that
// the programs link.
std::string_view BuiltinCardRecord();

}  // namespace brenvale

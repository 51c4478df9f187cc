// The options of generate that the boards' data gives: for each header a card and a prefix
// option (--gpio-card, --gpio-prefix), for each choice an option taking an entry's key
// (--hsmc-voltage 3.3), and for an entry with a flag of its own that flag (--vhdl). Every
// defined board contributes, so an option of a board this build does not offer is still known
// (and hidden), and says why it does not apply.
#pragma once

#include <string>
#include <vector>

#include "boards/BoardCatalogue.h"

namespace brenvale {

struct BoardOption {
  enum class Sets { Card, Prefix, Choice, Entry };
  Sets sets = Sets::Card;
  std::string name;    // "--gpio-card"
  std::string target;  // the header's or the choice's option word: "gpio", "hsmc-voltage"
  std::string key;     // an Entry option's entry: "vhdl"
  std::string help;    // with its notes, in parentheses
  std::vector<std::string> notes;    // what the help adds: "default: ..."
  std::string typeName;              // "CARD", "PREFIX", "VALUE"; empty for a flag
  std::vector<std::string> boards;   // the defined boards that have it, by name
  std::vector<std::string> offered;  // those of them this build offers
};

// The options in the boards' order: each board's headers, then its choices and their flags.
// An option whose name a board before gave another meaning is left out (the generic --card,
// --prefix and --choice still reach what it would have set).
std::vector<BoardOption> BoardOptions(const BoardOffer& offer);

}  // namespace brenvale

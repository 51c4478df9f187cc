// What a header gives the card attached to it, apart from the cards' data: the boards'
// interface, which the desktop program's forms include, needs nothing more of a card.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/IoStandard.h"

namespace brenvale {

// What a header gives the signals of the card attached to it, as its board file says: its I/O
// standard, the standard of the card's header clock pins when the header has one of its own,
// what the 2.5-V class means on it, and the card wirings its board uses (by name). Every member
// has its default, so that {standard} is a header that names nothing else.
struct CardHeader {
  IoStandard standard = IoStandard::Lvcmos3V3;
  std::optional<IoStandard> clockStandard = std::nullopt;
  IoStandard class2V5Standard = IoStandard::Plain2V5;
  std::vector<std::string> wirings = {};
};

}  // namespace brenvale

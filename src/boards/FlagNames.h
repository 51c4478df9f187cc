// The names by which a user may name a board's flags, headers and choices. A peripheral flag:
// its settings field, its caption on the form and the groups it brings into the generated
// files; all compared ignoring case, spaces, underscores and
// hyphens.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "boards/Board.h"

namespace brenvale {

struct FlagNames {
  std::string field;                // the settings field
  std::string caption;              // the form's check box
  std::vector<std::string> groups;  // the groups it brings in on its own
};

// Every flag of the board with its names, in the block's order.
std::vector<FlagNames> FlagNamesOf(const Board& board);

// The settings field a name means. A group that several flags bring in is meant by the flag
// that brings it in alone (a shared "I2C for HDMI and ADC" group is the ADC's); nothing for a
// name no flag has.
std::optional<std::string> FindFlag(const Board& board, std::string_view name);

// Every name a flag may be given by, for listing and suggestions.
std::vector<std::string> AllFlagNames(const Board& board);

// A header of the board by its option word ("gpio1"), its name ("GPIO_1") or its label
// ("GPIO-1 header"), compared as flags are; nothing for a name no header has.
std::optional<HeaderChoice> FindHeader(const Board& board, std::string_view name);
// Every name a header may be given by: its option word (or its name when it has none).
std::vector<std::string> HeaderNames(const Board& board);

// A one-of choice of the board by its option word, its settings field or its label.
std::optional<ChoiceList> FindChoice(const Board& board, std::string_view name);
std::vector<std::string> ChoiceNames(const Board& board);
// The entry of a choice with the key (any case); -1 for none.
int32_t FindEntry(const ChoiceList& choice, std::string_view key);

}  // namespace brenvale

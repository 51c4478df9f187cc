// The names by which a user may name a peripheral flag of a board: its settings field
// ("HdmiTx"), its caption on the form ("HDMI Out") and the groups it brings into the generated
// files ("HDMI OUT"), compared ignoring case, spaces, underscores and hyphens.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "boards/Board.h"

namespace brenvale {

struct FlagNames {
  std::string field;                // the settings field: "HdmiTx"
  std::string caption;              // the form's check box: "HDMI Out"
  std::vector<std::string> groups;  // the groups it brings in on its own: "HDMI OUT"
};

// Every flag of the board with its names, in the block's order.
std::vector<FlagNames> FlagNamesOf(const Board& board);

// The settings field a name means. A group that several flags bring in is meant by the flag
// that brings it in alone (Kestrin's "I2C for HDMI and ADC" is the ADC's); nothing for a
// name no flag has.
std::optional<std::string> FindFlag(const Board& board, std::string_view name);

// Every name a flag may be given by, for listing and suggestions.
std::vector<std::string> AllFlagNames(const Board& board);

}  // namespace brenvale

// The text form of a board's settings: a TOML text that names what the settings record holds by
// the board file's words (the ticked peripherals, each header's card and prefix, each choice's
// entry), to keep in version control and read in a diff. Applying the text of a record to the
// board's defaults gives the record back byte for byte, but for its padding.
//
//   # Brenvale settings of a board: brenvale-cli settings import reads it back.
//   format = 1
//   board = "Alder"
//   board-file = "sha256:<the SHA-256 of the board file the settings were made with>"
//   project = "blink"
//   peripherals = ["CLOCK", "LED"]
//
//   [headers.GPIO]
//   card = "GPIO Default"
//   prefix = "P0_"
//
//   [choices]
//   FileType = "vhdl"
//
//   [fields]
//   Spare = 3
//
// [fields] holds the settings fields that are none of the others, by their number or text; a
// text field that is no UTF-8, or holds more than zero bytes after its terminator, is told
// there as the list of its bytes (ProjectName = [67, 97, 102, 233]).
// When the board file is no longer the one the text names, what the board no longer has is
// left out with a note, and the rest is applied.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "boards/Board.h"
#include "data/DataProblem.h"

namespace brenvale {

// The newest format of settings texts this program reads and the one it writes.
inline constexpr int kSettingsTextFormat = 1;

// The text of the board's settings as its record stands.
std::string ComposeSettingsText(const Board& board);

struct SettingsTextOutcome {
  // Why the text cannot be applied; the board's settings are as they were then.
  DataProblems problems;
  // What the text names that the board's file no longer has, each left out.
  std::vector<std::string> notes;
  bool ok() const { return problems.empty(); }
};

// Applies the text to the board's settings; file is how problems name the text. What the text
// does not name stays as the board holds it, but a peripheral left out of "peripherals" is
// unticked, and a header the text names without a prefix gets an empty one.
SettingsTextOutcome ApplySettingsText(std::string_view text, const std::string& file, Board& board);

struct SettingsTextImport {
  std::unique_ptr<Board> board;  // the defined board the text names, with the text applied
  SettingsTextOutcome outcome;   // when it has problems, board is nullptr
};

// The board the text names, among the defined boards, with its defaults and then the text.
SettingsTextImport ImportSettingsText(std::string_view text, const std::string& file);

}  // namespace brenvale

// Reading a card file: the TOML text of one card or a family of cards (docs/board-files.md),
// checked whole. Every problem is reported at once, each with the file, line and column, what
// is wrong and what to do, and the closest name for a misspelt key, kind, voltage, direction
// or I/O standard. The same reading serves the built-in card files, checked when the program
// is built, and a user's own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataProblem.h"
#include "data/DataTable.h"
#include "daughter/CardData.h"

namespace brenvale {

// The card-file format this program reads; a file of a newer one is refused.
inline constexpr int64_t kCardFileFormat = 1;
// How much one card file may describe: header pins of all its signals together, and cards.
inline constexpr int32_t kMaxCardFilePins = 10000;
inline constexpr int32_t kMaxCardFileCards = 1000;
// The longest signal name a card may give: a prefix goes before it.
inline constexpr std::size_t kMaxCardSignalName = 100;
// The largest card id.
inline constexpr int64_t kMaxCardFileId = 32767;

struct CardFileReading {
  std::vector<CardData> cards;  // the cards read; use them only without problems
  DataProblems problems;
};

// Reads the text of a card file; file is how messages name it.
CardFileReading ReadCardFile(std::string_view text, const std::string& file,
                             const DataLimits& limits = {});

}  // namespace brenvale

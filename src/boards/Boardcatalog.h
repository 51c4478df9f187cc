// Main boards by identifier: the catalogue of display names and pictures, the display names
// of the pin report, and the enable predicate of this build.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brenvale {

using MainBoardId = int32_t;

inline constexpr MainBoardId kBoardVardon = 42;
inline constexpr MainBoardId kBoardTamsel = 43;
inline constexpr MainBoardId kBoardOrvel = 44;
inline constexpr MainBoardId kBoardKestrin = 45;

struct BoardCatalogRow {
  MainBoardId id;
  const char* displayName;
  const char* picture;  // picture resource name
};

// The selector's catalogue: rows for 1 to 28, 30 to 41, 43 to 45, 50, 100 and 101.
const std::vector<BoardCatalogRow>& BoardCatalog();
const BoardCatalogRow* FindCatalogRow(MainBoardId id);

// The board name of the pin report's heading; empty for an identifier without a row.
std::string BoardDisplayNameOf(MainBoardId id);

// True for the boards this build offers (the BRENVALE_ENABLED_BOARDS setting).
bool IsMainBoardEnabled(MainBoardId id);
// The admitted identifiers in ascending order.
std::vector<MainBoardId> EnabledBoards();

}  // namespace brenvale

// Main boards by number. 0 is no board; catalogued boards have numbers 1 to 101. Settings
// files and the board model carry the number; the boards the program can build are those with
// a board file, and their numbers come from the data (boards/catalogue.toml and the board
// files), never from code.
#pragma once

#include <cstdint>

namespace brenvale {

enum class BoardId : int32_t {
  None = 0,
};

constexpr int32_t ToInt(BoardId id) { return static_cast<int32_t>(id); }

}  // namespace brenvale

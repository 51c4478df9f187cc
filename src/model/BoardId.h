// Main boards by number. 0 is no board; catalogued boards have numbers 1 to 101. Settings
// files and the board model carry the number; four boards have a definition in this program.
#pragma once

#include <cstdint>

namespace brenvale {

enum class BoardId : int32_t {
  None = 0,
  Vardon = 42,
  Tamsel = 43,
  Orvel = 44,
  Kestrin = 45,
};

constexpr int32_t ToInt(BoardId id) { return static_cast<int32_t>(id); }

}  // namespace brenvale

// Signal names as bus members: "BASE[index]" is member index of the bus BASE, and every
// member of one bus becomes a single vector port of the top level.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brenvale {

// Whether the name holds both a "[" and a "]".
bool IsBusName(std::string_view name);
// The decimal index between the first "[" and the first "]"; -1 without both brackets, and
// for a name whose index text is no decimal integer (the model check refuses such names
// before anything reads them).
int32_t BusIndex(std::string_view name);
// The text before the first "["; empty without one.
std::string BusBaseName(std::string_view name);
// The name of the port a pin name gives: the text before the first "[", or the whole name.
std::string_view PortBaseName(std::string_view name);

// A pin name split into its port base name and bus index ("D[3]" -> "D", 3). A name without
// "[" before "]" is a scalar: its whole text, index -1.
struct SplitName {
  std::string base;
  int32_t index = -1;
  bool isBus = false;
};
SplitName SplitPinName(std::string_view name);

// A pin name is a plain name without brackets, or a bus member BASE[n] with a non-empty base
// and a decimal index, the closing bracket last.
bool IsWellFormedPinName(std::string_view name);

}  // namespace brenvale

// What card files, board files and the card catalogue share: a card's number, and the I/O
// voltages cards need and headers offer cards at.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brenvale {

using CardId = int32_t;  // 0 is no card ("None")

enum class VoltageClass : int32_t {
  Volt1V5 = 1,
  Volt1V8 = 2,
  Volt2V5 = 3,
  Volt3V0 = 4,
  Volt3V3 = 5,
};
// Every voltage class, lowest first.
const std::vector<VoltageClass>& VoltageClasses();
// "1.5 V", "1.8 V", "2.5 V", "3.0 V", "3.3 V".
std::string_view VoltageClassName(VoltageClass voltageClass);
// How files and the command line name a voltage class: "1.5", "1.8", "2.5", "3.0", "3.3".
std::string VoltageKey(VoltageClass voltageClass);

}  // namespace brenvale

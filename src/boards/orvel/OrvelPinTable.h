// The Orvel board's wiring: its peripheral groups and its GPIO header, as tables.
#pragma once

#include <string>
#include <vector>

#include "boards/PinTable.h"

namespace brenvale {

// The groups, in the order the definition adds them: CLOCK, KEY, LED, SW, UART, SDCARD,
// Gigabit Ethernet, PMOD_0, PMOD_1, HDMI OUT, SDRAM.
const std::vector<GroupTable>& OrvelGroupTables();
// The FPGA pin of each GPIO_D header pin 1 to 40 ("-" for a pin without FPGA pin).
const std::vector<std::string>& OrvelGpioHeaderLocations();

}  // namespace brenvale

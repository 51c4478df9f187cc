// The Kestrin board's wiring: its peripheral groups and its GPIO header, as tables.
#pragma once

#include <string>
#include <vector>

#include "boards/PinTable.h"

namespace brenvale {

// The groups, in the order the definition adds them: CLOCK, KEY, LED, SW, UART, Seg7,
// the I2C bus of HDMI and ADC, HDMI Out, SDRAM.
const std::vector<GroupTable>& KestrinGroupTables();
// The FPGA pin of each GPIO_D header pin 1 to 40 ("-" for a pin without FPGA pin).
const std::vector<std::string>& KestrinGpioHeaderLocations();

}  // namespace brenvale

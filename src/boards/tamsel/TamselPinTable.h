// The Tamsel board's wiring: its peripheral groups and its two GPIO headers, as tables.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "boards/PinTable.h"

namespace brenvale {

// The groups, in the order the definition adds them. The FAN group is listed with
// FAN_ALERT_n alone, as it is built when the HDMI output is on.
const std::vector<GroupTable>& TamselGroupTables();
// The index of the FAN group in that list.
inline constexpr std::size_t kTamselFanGroup = 6;
// The HDMI I2C pins that the FAN group holds when the HDMI output is off.
const std::vector<PinRow>& TamselFanHdmiI2cRows();
// The FPGA pin of each GPIO_0 / GPIO_1 header pin 1 to 40 ("-" for a pin without FPGA pin).
const std::vector<std::string>& TamselGpio0HeaderLocations();
const std::vector<std::string>& TamselGpio1HeaderLocations();

}  // namespace brenvale

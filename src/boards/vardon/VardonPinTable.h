// The Vardon board's wiring: its peripheral groups, its GPIO header and its HSMC header, as
// tables.
#pragma once

#include <string>
#include <vector>

#include "boards/PinTable.h"

namespace brenvale {

// The groups, in the order the definition adds them.
const std::vector<GroupTable>& VardonGroupTables();
// The FPGA pin of each GPIO header pin 1 to 40 and of each HSMC header pin 1 to 160 ("-" for
// a pin without FPGA pin).
const std::vector<std::string>& VardonGpioHeaderLocations();
const std::vector<std::string>& VardonHsmcHeaderLocations();

}  // namespace brenvale

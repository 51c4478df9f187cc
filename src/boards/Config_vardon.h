// The Vardon board (42): fills a model from the board's settings block.
#pragma once

#include <string>
#include <vector>

#include "boards/Boardtable.h"
#include "model/Mainboard.h"
#include "settings/Configvardon.h"

namespace brenvale {

void BuildBoardVardon(TMainBoard& model, const TConfigVardon& settings);

// The board's tables, in the order the definition adds them.
const std::vector<GroupTable>& VardonGroupTables();
// The FPGA pin of each GPIO header pin 1 to 40 and of each HSMC header pin 1 to 160 ("-" for
// a pin without FPGA pin).
const std::vector<std::string>& VardonGpioHeaderLocations();
const std::vector<std::string>& VardonHsmcHeaderLocations();

}  // namespace brenvale

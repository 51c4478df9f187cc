// The Orvel board (44): fills a model from the board's settings block.
#pragma once

#include <string>
#include <vector>

#include "boards/Boardtable.h"
#include "model/Mainboard.h"
#include "settings/Configorvel.h"

namespace brenvale {

void BuildBoardOrvel(TMainBoard& model, const TConfigOrvel& settings);

// The board's tables, in the order the definition adds them.
const std::vector<GroupTable>& OrvelGroupTables();
// The FPGA pin of each GPIO_D header pin 1 to 40 ("-" for a pin without FPGA pin).
const std::vector<std::string>& OrvelGpioHeaderLocations();

}  // namespace brenvale

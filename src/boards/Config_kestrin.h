// The Kestrin board (45): fills a model from the board's settings block.
#pragma once

#include <string>
#include <vector>

#include "boards/Boardtable.h"
#include "model/Mainboard.h"
#include "settings/Configkestrin.h"

namespace brenvale {

void BuildBoardKestrin(TMainBoard& model, const TConfigKestrin& settings);

// The board's tables, in the order the definition adds them.
const std::vector<GroupTable>& KestrinGroupTables();
// The FPGA pin of each GPIO_D header pin 1 to 40 ("-" for a pin without FPGA pin).
const std::vector<std::string>& KestrinGpioHeaderLocations();

}  // namespace brenvale

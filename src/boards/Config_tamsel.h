// The Tamsel board (43): fills a model from the board's settings block.
#pragma once

#include <string>
#include <vector>

#include "boards/Boardtable.h"
#include "model/Mainboard.h"
#include "settings/Configtamsel.h"

namespace brenvale {

void BuildBoardTamsel(TMainBoard& model, const TConfigTamsel& settings);

// The board's tables, in the order the definition adds them. The FAN group is listed with
// FAN_ALERT_n alone, as it is built when the HDMI output is on.
const std::vector<GroupTable>& TamselGroupTables();
// The HDMI I2C pins that the FAN group holds when the HDMI output is off.
const std::vector<PinRow>& TamselFanHdmiI2cRows();
// The FPGA pin of each GPIO_0 / GPIO_1 header pin 1 to 40 ("-" for a pin without FPGA pin).
const std::vector<std::string>& TamselGpio0HeaderLocations();
const std::vector<std::string>& TamselGpio1HeaderLocations();

}  // namespace brenvale

#include "generate/SupportModules.h"

#include "platform/Resources.h"

namespace brenvale {

std::vector<SupportModule> SupportModulesFor(BoardId board) {
  static const SupportModule kPll[] = {{"EXT_PLL_CTRL.v", "EXT_PLL_CTRL_VERILOG"}};
  static const SupportModule kSupport[] = {
      {"si570_controller.v", "SI570_CONTROLLER_VERILOG"},
      {"clock_divider.v", "CLOCK_DIVIDER_VERILOG"},
      {"edge_detector.v", "EDGE_DETECTOR_VERILOG"},
      {"i2c_bus_controller.v", "I2C_BUS_CONTROLLER_VERILOG"},
      {"i2c_controller.v", "I2C_CONTROLLER_VERILOG"},
      {"i2c_reg_controller.v", "I2C_REG_CONTROLLER_VERILOG"},
      {"initial_config.v", "INITIAL_CONFIG_VERILOG"},
  };
  static const SupportModule kClockChip[] = {{"CDCM6100x_Config.v", "cdcm6100x_config_verilog"}};
  // Catalogue boards without a definition that carry a programmable clock: an external PLL
  // (32, 33), an Si570 oscillator (34, 35) or a CDCM6100x clock generator (35).
  const int32_t id = ToInt(board);
  std::vector<SupportModule> modules;
  if (id == 32 || id == 33) modules.insert(modules.end(), std::begin(kPll), std::end(kPll));
  if (id == 34 || id == 35) {
    modules.insert(modules.end(), std::begin(kSupport), std::end(kSupport));
  }
  if (id == 35) modules.insert(modules.end(), std::begin(kClockChip), std::end(kClockChip));
  return modules;
}

bool SupportModuleText(const SupportModule& module, std::string* text) {
  const std::string_view* data = FindResource(module.resourceName);
  if (!data) return false;
  *text = std::string(*data);
  return true;
}

}  // namespace brenvale

/*
 * Presents a TamselSettings block through the board interface. Headers and PrefixConflict read the
 * two GPIO cards and prefixes. BuildModel turns the peripheral flags into pin groups and both
 * 40-pin headers, and AttachCards then attaches a card to each header. Notices asks for Altera IP
 * when a memory or HPS flag is set. BothHeadersDefault is the shared test for card 1 with empty
 * prefixes on both headers; PrefixConflict skips that case and AttachCards gives it fixed base
 * names.
 */
#include "boards/tamsel/TamselBoard.h"

#include "boards/tamsel/TamselPinTable.h"
#include "daughter/CardAttachment.h"

namespace brenvale {

const BoardInfo TamselBoard::kInfo = {BoardId::Tamsel, "Tamsel", "TAMSEL", "Tamsel", false};

std::vector<HeaderChoice> TamselBoard::Headers() const {
  const TamselSettings& s = Block();
  return {{"GPIO-0 header", "Gpio0Card", "PrefixGpio0", HeaderNumber::Gpio0, s.Gpio0Card,
           s.PrefixGpio0.str(), GpioHeaderCards(), "", ""},
          {"GPIO-1 header", "Gpio1Card", "PrefixGpio1", HeaderNumber::Gpio1, s.Gpio1Card,
           s.PrefixGpio1.str(), GpioHeaderCards(), "", ""}};
}

bool TamselBoard::BothHeadersDefault() const {
  const TamselSettings& s = Block();
  return s.Gpio0Card == 1 && s.Gpio1Card == 1 && s.PrefixGpio0.str().empty() &&
         s.PrefixGpio1.str().empty();
}

std::string TamselBoard::PrefixConflict() const {
  if (BothHeadersDefault()) return {};
  const TamselSettings& s = Block();
  return GpioPrefixConflict({{s.Gpio0Card, s.PrefixGpio0.str()}, {s.Gpio1Card, s.PrefixGpio1.str()}});
}

void TamselBoard::BuildModel(BoardModel& model) const {
  const TamselSettings& s = Block();
  StartBoardModel(model, kInfo.id, kInfo.displayName,
                  {"Agilex 5", "A5EB013BB23BE4S", "VPBGA", 672, "4"},
                  ConfigurationSchemeBlock(
                      {scheme::kConfDone, scheme::kHpsColdReset, scheme::kActiveSerialX4,
                       scheme::kSerialClock100, scheme::kInitClock,
                       "set_global_assignment -name PWRMGT_VOLTAGE_OUTPUT_FORMAT \"LINEAR FORMAT\"",
                       "set_global_assignment -name PWRMGT_LINEAR_FORMAT_N \"-12\"",
                       "set_global_assignment -name BOARD default"}));

  // The HPS needs the LPDDR4A group as well, so either flag builds it, once. Without the HDMI
  // output its I2C bus still serves the fan controller, so the FAN group takes over the two
  // bus pins.
  std::vector<GroupTable> groups = TamselGroupTables();
  if (!s.HdmiTx) {
    // Edits only the local copy taken above, so the shared table from TamselGroupTables stays as
    // it is. kTamselFanGroup (6) must match FAN's place in that list.
    std::vector<PinRow>& fan = groups[kTamselFanGroup].rows;
    // Both calls return the same static vector, so begin and end belong to one range.
    fan.insert(fan.end(), TamselFanHdmiI2cRows().begin(), TamselFanHdmiI2cRows().end());
  }
  // One flag per group, in table order: CLOCK, KEY, LED, SW, UART, ADC, FAN, HDMI OUT, MIPI CAM,
  // LPDDR4A, LPDDR4B, SDRAM, HPS. Reordering either side pairs flags with the wrong groups.
  AddFlaggedGroups(model, groups,
                   {s.OSC != 0, s.Button != 0, s.LED != 0, s.Switch != 0, s.UART != 0, s.ADC != 0,
                    s.FAN != 0, s.HdmiTx != 0, s.MIPI != 0, s.LPDDR4A != 0 || s.HPS != 0,
                    s.LPDDR4B != 0, s.SDRAM != 0, s.HPS != 0});
  AddGpioHeader(model, "GPIO_0", HeaderNumber::Gpio0, s.Gpio0Card, TamselGpio0HeaderLocations());
  AddGpioHeader(model, "GPIO_1", HeaderNumber::Gpio1, s.Gpio1Card, TamselGpio1HeaderLocations());
}

void TamselBoard::AttachCards(BoardModel& model) {
  const TamselSettings& s = Block();
  if (BothHeadersDefault()) {
    AttachGpioCard(model, HeaderNumber::Gpio0, 1, "", "GPIO_0");
    AttachGpioCard(model, HeaderNumber::Gpio1, 1, "", "GPIO_1");
    return;
  }
  AttachGpioCard(model, HeaderNumber::Gpio0, s.Gpio0Card, s.PrefixGpio0.str());
  AttachGpioCard(model, HeaderNumber::Gpio1, s.Gpio1Card, s.PrefixGpio1.str());
}


std::vector<Message> TamselBoard::Notices() const {
  const TamselSettings& s = Block();
  // With none of the three flags set there is nothing to ask for, and the list stays empty.
  if (!s.LPDDR4A && !s.LPDDR4B && !s.HPS) return {};
  // LPDDR4A with HPS gives "LPDDR4 and HPS". LPDDR4B with HPS gives "LPDDR4", since the second
  // test comes first. HPS alone gives "HPS".
  const std::string subject = s.LPDDR4A && s.HPS         ? "LPDDR4 and HPS"
                              : (s.LPDDR4A || s.LPDDR4B) ? "LPDDR4"
                                                         : "HPS";
  return {{MessageIcon::Information,
           SystemWarning(subject, "please add the Altera " + subject + " IP to your design.\r\n"),
           {}}};
}

}  // namespace brenvale

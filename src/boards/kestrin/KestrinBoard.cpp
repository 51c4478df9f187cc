#include "boards/kestrin/KestrinBoard.h"

#include "boards/kestrin/KestrinPinTable.h"

namespace brenvale {

const BoardInfo KestrinBoard::kInfo = {BoardId::Kestrin, "Kestrin", "KESTRIN", "Kestrin", false};

std::vector<HeaderChoice> KestrinBoard::Headers() const {
  const KestrinSettings& s = Block();
  return {{"GPIO header", "Gpio0Card", "PrefixGpio0", HeaderNumber::Gpio0, s.Gpio0Card,
           s.PrefixGpio0.str(), GpioHeaderCards(), "", ""}};
}

void KestrinBoard::BuildModel(BoardModel& model) const {
  const KestrinSettings& s = Block();
  StartBoardModel(model, kInfo.id, kInfo.displayName, {"Agilex 3", "A3CZ135BB18AE7S", "VPBGA", 0, ""},
                  ConfigurationSchemeBlock({scheme::kConfDone, scheme::kInitDone,
                                            scheme::kActiveSerialX4, scheme::kSerialClock100,
                                            scheme::kInitClock}));
  // The ADC has no pins of its own on this board: it shares the I2C bus of the HDMI output,
  // so either flag brings in that group, once.
  AddFlaggedGroups(model, KestrinGroupTables(),
                   {s.OSC != 0, s.Button != 0, s.LED != 0, s.Switch != 0, s.UART != 0,
                    s.HEX != 0, s.ADC != 0 || s.HdmiTx != 0, s.HdmiTx != 0, s.SDRAM != 0});
  AddGpioHeader(model, "GPIO_D", HeaderNumber::Gpio0, s.Gpio0Card, KestrinGpioHeaderLocations());
}

void KestrinBoard::AttachCards(BoardModel& model) {
  AttachGpioCard(model, HeaderNumber::Gpio0, Block().Gpio0Card, Block().PrefixGpio0.str());
}

}  // namespace brenvale

/*
 * Describes the Orvel board: BuildModel sets up the Agilex 3 device and its configuration scheme,
 * adds each of eleven pin groups whose flag is set, then adds the GPIO_D header with the card in
 * Gpio0Card. Headers offers that one header for a card choice, and AttachCards attaches the chosen
 * card with its prefix.
 */
#include "boards/orvel/OrvelBoard.h"

#include "boards/orvel/OrvelPinTable.h"

namespace brenvale {

const BoardInfo OrvelBoard::kInfo = {BoardId::Orvel, "Orvel", "ORVEL", "Orvel", false};

std::vector<HeaderChoice> OrvelBoard::Headers() const {
  const OrvelSettings& s = Block();
  return {{"GPIO header", "Gpio0Card", "PrefixGpio0", HeaderNumber::Gpio0, s.Gpio0Card,
           s.PrefixGpio0.str(), GpioHeaderCards(), "", ""}};
}

void OrvelBoard::BuildModel(BoardModel& model) const {
  const OrvelSettings& s = Block();
  StartBoardModel(model, kInfo.id, kInfo.displayName, {"Agilex 3", "A3CZ135BB18AE7S", "VPBGA", 0, ""},
                  ConfigurationSchemeBlock({scheme::kConfDone, scheme::kInitDone,
                                            scheme::kActiveSerialX4, scheme::kSerialClock100,
                                            scheme::kInitClock}));
  // Group order differs from the order of the flags in the block.
  AddFlaggedGroups(model, OrvelGroupTables(),
                   {s.OSC != 0, s.Button != 0, s.LED != 0, s.Switch != 0, s.UART != 0,
                    s.SDCARD != 0, s.Ethernet != 0, s.PMOD_0 != 0, s.PMOD_1 != 0, s.HdmiTx != 0,
                    s.SDRAM != 0});
  // A card's pins map to FPGA pins through the order of OrvelGpioHeaderLocations.
  AddGpioHeader(model, "GPIO_D", HeaderNumber::Gpio0, s.Gpio0Card, OrvelGpioHeaderLocations());
}

void OrvelBoard::AttachCards(BoardModel& model) {
  // Uses the card number and prefix held in the block at the time of the call.
  AttachGpioCard(model, HeaderNumber::Gpio0, Block().Gpio0Card, Block().PrefixGpio0.str());
}

}  // namespace brenvale

// The Orvel board as its board file defines it.
#include <gtest/gtest.h>

#include "support/BoardFixtures.h"
#include "support/TestBoards.h"

namespace brenvale {
namespace {

using test::kOrvel;
using test::SetFlag;
using test::SetNumber;

// The Orvel board with a record of zeros: no group ticked, no card.
DataBoard Bare() {
  // The built-in Orvel board with its record zeroed, so every flag and number reads 0.
  DataBoard board = test::BuiltinBoard(kOrvel);
  test::ZeroBlock(board);
  return board;
}

// The unchanged record yields all eleven on-board groups in the order listed, then the header
// last. Gpio0Card set to 1 gives the caption ending "GPIO Default".
TEST(OrvelBoard, EveryGroupInItsOrderWithTheHeaderLast) {
  DataBoard board = test::BuiltinBoard(kOrvel);
  SetNumber(board, "Gpio0Card", 1);
  BoardModel model;
  board.BuildModel(model);
  EXPECT_EQ(model.Board(), kOrvel);
  EXPECT_EQ(model.Device().family, "Agilex 3");
  EXPECT_EQ(model.Device().device, "A3CZ135BB18AE7S");
  EXPECT_EQ(model.Device().package, "VPBGA");
  // The board fills in only family, device and package; the pin count stays 0 and the speed grade
  // empty.
  EXPECT_EQ(model.Device().pinCount, 0);
  EXPECT_EQ(model.Device().speedGrade, "");
  EXPECT_EQ(
      test::ConnectorNames(model),
      (std::vector<std::string>{"CLOCK", "KEY", "LED", "SW", "UART", "SDCARD", "Gigabit Ethernet",
                                "PMOD_0", "PMOD_1", "HDMI OUT", "SDRAM", "GPIO_D"}));
  // Used pins per on-board group, in connector order; they sum to 142.
  const std::vector<int> pins = {4, 2, 4, 2, 2, 6, 15, 8, 8, 34, 57};
  int onBoard = 0;
  for (std::size_t g = 0; g < pins.size(); ++g) {
    EXPECT_EQ(model.ConnectorAt(static_cast<int>(g))->UsedPinCount(), pins[g]) << g;
    onBoard += pins[g];
  }
  EXPECT_EQ(onBoard, 142);
  const Connector& header = *model.ConnectorAt(11);
  EXPECT_EQ(header.Caption(), "GPIO connect to GPIO Default");
  EXPECT_EQ(header.Kind(), ConnectorKind::Gpio);
  EXPECT_TRUE(header.IsHeader());
  EXPECT_EQ(header.Number(), HeaderNumber::Gpio0);
  // Of 40 slots, four are empty (10, 11, 28, 29), leaving 36. Slot 0 is counted as used although
  // it has no name, because an unassigned pin counts as used.
  EXPECT_EQ(header.PinCount(), 40);
  EXPECT_EQ(header.UsedPinCount(), 36);
  for (int slot : {10, 11, 28, 29}) EXPECT_EQ(header.PinAt(slot), nullptr) << slot;
  EXPECT_EQ(header.PinAt(0)->Name(), "");
  EXPECT_EQ(header.PinAt(0)->Direction(), PinDirection::Unassigned);
  EXPECT_EQ(header.PinAt(0)->Standard(), IoStandard::NoStandard);
  EXPECT_EQ(header.PinAt(0)->Location(), "B3");
}

TEST(OrvelBoard, FlagsSelectGroups) {
  DataBoard board = Bare();
  BoardModel model;
  // With every flag 0 and no card, no connector is built, yet the device is still set.
  board.BuildModel(model);  // all flags 0, no card
  EXPECT_EQ(model.ConnectorCount(), 0);
  EXPECT_EQ(model.Device().device, "A3CZ135BB18AE7S");

  SetFlag(board, "PMOD_1", true);
  board.BuildModel(model);
  // Building twice gives one PMOD_1, so BuildModel replaces the model's connectors rather than
  // appending.
  board.BuildModel(model);  // a second run leaves one copy
  ASSERT_EQ(model.ConnectorCount(), 1);
  const Connector& pmod = *model.ConnectorAt(0);
  EXPECT_EQ(pmod.Name(), "PMOD_1");
  ASSERT_EQ(pmod.PinCount(), 8);
  // The pins take the names from the board file, which differ from the connector name.
  EXPECT_EQ(pmod.PinAt(0)->Name(), "ZRK1_D[0]");
  EXPECT_EQ(pmod.PinAt(7)->Name(), "ZRK1_D[7]");
  EXPECT_EQ(pmod.PinAt(7)->Location(), "AK2");
}

TEST(OrvelBoard, FourFiftyMegahertzClocks) {
  DataBoard board = Bare();
  // The OSC flag alone gives the CLOCK group: four pins named CLOCK0_50 to CLOCK3_50, each marked
  // as a 50.0 MHz clock.
  SetFlag(board, "OSC", true);
  BoardModel model;
  board.BuildModel(model);
  const Connector& clock = *model.ConnectorAt(0);
  ASSERT_EQ(clock.PinCount(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(clock.PinAt(i)->Name(), "CLOCK" + std::to_string(i) + "_50");
    EXPECT_TRUE(clock.PinAt(i)->IsClock());
    EXPECT_EQ(clock.PinAt(i)->ClockText(), "50.0 MHz");
  }
  EXPECT_EQ(clock.PinAt(0)->Standard(), IoStandard::Std1V2);
}

TEST(OrvelBoard, CardWithoutLabelStillBuildsTheHeader) {
  DataBoard board = Bare();
  // A card number with no label leaves the caption ending after "to "; the header is still built.
  SetNumber(board, "Gpio0Card", 71);
  BoardModel model;
  board.BuildModel(model);
  ASSERT_EQ(model.ConnectorCount(), 1);
  EXPECT_EQ(model.ConnectorAt(0)->Caption(), "GPIO connect to ");
}

// The configuration block comes from a bare board, so no flag is needed to produce it. It starts
// with a CRLF and ends with a blank line.
TEST(OrvelBoard, ConfigurationSchemeInFull) {
  BoardModel model;
  Bare().BuildModel(model);
  const std::string rule = "#============================================================\r\n";
  EXPECT_EQ(model.SettingsFileBlock(),
            "\r\n" + rule + "# Configuration scheme/pin \r\n" + rule +
                "set_global_assignment -name USE_CONF_DONE SDM_IO16\r\n"
                "set_global_assignment -name USE_INIT_DONE SDM_IO13\r\n"
                "set_global_assignment -name STRATIXV_CONFIGURATION_SCHEME \"ACTIVE SERIAL X4\"\r\n"
                "set_global_assignment -name ACTIVE_SERIAL_CLOCK AS_FREQ_100MHZ\r\n"
                "set_global_assignment -name DEVICE_INITIALIZATION_CLOCK OSC_CLK_1_125MHZ\r\n"
                "\r\n");
}

}  // namespace
}  // namespace brenvale

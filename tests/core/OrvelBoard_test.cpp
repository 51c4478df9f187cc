// The Orvel board definition.
#include <gtest/gtest.h>

#include "boards/Config_orvel.h"
#include "daughter/Daughterboard.h"

namespace brenvale {
namespace {

std::vector<std::string> GroupNames(const TMainBoard& model) {
  std::vector<std::string> names;
  for (int c = 0; c < model.ConnectorCount(); ++c) names.push_back(model.ConnectorAt(c)->GetName());
  return names;
}

TEST(OrvelBoard, EveryGroupInItsOrderWithTheHeaderLast) {
  TConfigOrvel config;
  config.SetDefaultSettings();
  config.Settings.Gpio0Card = 1;
  TMainBoard model;
  BuildBoardOrvel(model, config);
  EXPECT_EQ(model.GetBoardId(), 44);
  EXPECT_EQ(model.GetFamily(), "Agilex 3");
  EXPECT_EQ(model.GetDevice(), "A3CZ135BB18AE7S");
  EXPECT_EQ(model.GetPackage(), "VPBGA");
  EXPECT_EQ(model.GetPinCount(), 0);
  EXPECT_EQ(model.GetSpeedGradeText(), "");
  EXPECT_EQ(GroupNames(model), (std::vector<std::string>{"CLOCK", "KEY", "LED", "SW", "UART",
                                                         "SDCARD", "Gigabit Ethernet", "PMOD_0",
                                                         "PMOD_1", "HDMI OUT", "SDRAM", "GPIO_D"}));
  const std::vector<int> pins = {4, 2, 4, 2, 2, 6, 15, 8, 8, 34, 57};
  int onBoard = 0;
  for (std::size_t g = 0; g < pins.size(); ++g) {
    EXPECT_EQ(model.ConnectorAt(static_cast<int>(g))->UsedPinCount(), pins[g]) << g;
    onBoard += pins[g];
  }
  EXPECT_EQ(onBoard, 142);
  const TConnector& header = *model.ConnectorAt(11);
  EXPECT_EQ(header.GetCaption(), "GPIO connect to GPIO Default");
  EXPECT_EQ(header.GetKind(), KindGpio);
  EXPECT_EQ(header.GetHeader(), 1);
  EXPECT_EQ(header.GetHeaderNumber(), 16);
  EXPECT_EQ(header.PinCount(), 40);
  EXPECT_EQ(header.UsedPinCount(), 36);
  for (int slot : {10, 11, 28, 29}) EXPECT_EQ(header.PinAt(slot), nullptr) << slot;
  EXPECT_EQ(header.PinAt(0)->GetName(), "");
  EXPECT_EQ(header.PinAt(0)->GetDirection(), Unassigned);
  EXPECT_EQ(header.PinAt(0)->GetIoStandard(), NoIoStandard);
  EXPECT_EQ(header.PinAt(0)->GetLocation(), "B3");
}

TEST(OrvelBoard, FlagsSelectGroups) {
  TConfigOrvel config;
  TMainBoard model;
  BuildBoardOrvel(model, config);  // all flags 0, no card
  EXPECT_EQ(model.ConnectorCount(), 0);
  EXPECT_EQ(model.GetDevice(), "A3CZ135BB18AE7S");

  config.Settings.PMOD_1 = 1;
  BuildBoardOrvel(model, config);
  BuildBoardOrvel(model, config);  // a second run leaves one copy
  ASSERT_EQ(model.ConnectorCount(), 1);
  const TConnector& pmod = *model.ConnectorAt(0);
  EXPECT_EQ(pmod.GetName(), "PMOD_1");
  ASSERT_EQ(pmod.PinCount(), 8);
  EXPECT_EQ(pmod.PinAt(0)->GetName(), "ZRK1_D[0]");
  EXPECT_EQ(pmod.PinAt(7)->GetName(), "ZRK1_D[7]");
  EXPECT_EQ(pmod.PinAt(7)->GetLocation(), "AK2");
}

TEST(OrvelBoard, FourFiftyMegahertzClocks) {
  TConfigOrvel config;
  config.Settings.OSC = 1;
  TMainBoard model;
  BuildBoardOrvel(model, config);
  const TConnector& clock = *model.ConnectorAt(0);
  ASSERT_EQ(clock.PinCount(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(clock.PinAt(i)->GetName(), "CLOCK" + std::to_string(i) + "_50");
    EXPECT_EQ(clock.PinAt(i)->GetClockRole(), 1);
    EXPECT_EQ(clock.PinAt(i)->GetClockText(), "50.0 MHz");
  }
  EXPECT_EQ(clock.PinAt(0)->GetIoStandard(), 40);
}

TEST(OrvelBoard, CardWithoutLabelStillBuildsTheHeader) {
  TConfigOrvel config;
  config.Settings.Gpio0Card = 71;
  TMainBoard model;
  BuildBoardOrvel(model, config);
  ASSERT_EQ(model.ConnectorCount(), 1);
  EXPECT_EQ(model.ConnectorAt(0)->GetCaption(), "GPIO connect to ");
}

}  // namespace
}  // namespace brenvale

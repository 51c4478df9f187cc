/*
 * Checks that ComposeTimingConstraints writes a create_clock line for each pin with a non-empty
 * clock text, in the order the pins were added and whatever the pin's direction. It also checks
 * that pins whose clock is empty or never set are left out, and that the Create Clock banner is
 * written even for an empty model.
 */
#include "generate/TimingWriter.h"

#include <gtest/gtest.h>

#include <memory>

namespace brenvale {
namespace {

TEST(TimingWriter, ClockConstraintsForEveryMarkedPinWhateverItsDirection) {
  BoardModel model;
  auto group = std::make_unique<Connector>("C", "", ConnectorKind::OnBoard);
  auto pin = [](const char* name, PinDirection direction, const char* clock) {
    auto made = std::make_unique<Pin>(name, "A1", direction, IoStandard::Lvcmos3V3);
    // A null clock leaves SetClock uncalled, unlike the empty text given for CLK_NOTEXT.
    if (clock) made->SetClock(clock);
    return made;
  };
  group->AddPin(pin("CLK_A", PinDirection::Input, "50.0 MHz"));
  group->AddPin(pin("CLK_UNUSED", PinDirection::None, "25.0 MHz"));
  group->AddPin(pin("CLK_NOTEXT", PinDirection::Input, ""));
  group->AddPin(pin("CLK_PLAIN", PinDirection::Input, nullptr));
  model.AddConnector(std::move(group));
  const std::string sdc = ComposeTimingConstraints(model);
  // Both lines must be adjacent and followed by an empty CRLF line, so no line for a skipped pin
  // can fall between them.
  EXPECT_NE(sdc.find("create_clock -period \"50.0 MHz\" [get_ports CLK_A]\r\n"
                     "create_clock -period \"25.0 MHz\" [get_ports CLK_UNUSED]\r\n\r\n"),
            std::string::npos);
  EXPECT_EQ(sdc.find("CLK_NOTEXT"), std::string::npos);
  EXPECT_EQ(sdc.find("CLK_PLAIN"), std::string::npos);

  const std::string banner =
      "#**************************************************************\r\n"
      "# Create Clock\r\n"
      "#**************************************************************\r\n";
  // With no pins, the banner is followed directly by an empty line and then another line of
  // asterisks.
  EXPECT_NE(ComposeTimingConstraints(BoardModel()).find(banner + "\r\n" + "#****"),
            std::string::npos);
}

}  // namespace
}  // namespace brenvale

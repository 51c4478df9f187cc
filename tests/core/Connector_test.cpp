/*
 * Tests a connector's pin slots: how SortPins orders them, what PinCount and UsedPinCount count,
 * how PinAt treats slots it cannot return, and the names KindName gives to raw kind values.
 * ConnectorOf builds a connector from a list of names and SlotNames reads the slot names back, so
 * each expected list can be compared directly with the result.
 */
#include "model/Connector.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/BoardFixtures.h"

namespace brenvale {
namespace {

using test::ConnectorOf;
using test::SlotNames;

// Bus indices compare as numbers, so GPIO_D[10] follows GPIO_D[2] even though '1' sorts before '2'
// byte by byte. The "-" in {"B", "-", "A"} stays at index 1; a plain byte sort would have moved it
// to the front.
TEST(Connector, SortPinsGroupsBusesByNumericIndexAndKeepsEmptySlots) {
  struct Case {
    std::vector<std::string> in;
    std::vector<std::string> out;
  };
  const std::vector<Case> cases = {
      {{"GPIO_D[10]", "GPIO_D[2]", "KEY[0]", "GPIO_D[1]"},
       {"GPIO_D[1]", "GPIO_D[2]", "GPIO_D[10]", "KEY[0]"}},
      {{"B", "-", "A"}, {"A", "-", "B"}},
      {{"SD_CLK", "SD_DATA[0]", "SD_DATA[1]", "SD_DATA[2]", "SD_DATA[3]", "SD_CMD"},
       {"SD_CLK", "SD_CMD", "SD_DATA[0]", "SD_DATA[1]", "SD_DATA[2]", "SD_DATA[3]"}},
      // Byte order: upper case before lower case, a prefix before its extensions.
      {{"led", "LED", "LEDR", "LE"}, {"LE", "LED", "LEDR", "led"}},
      {{"-", "-"}, {"-", "-"}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    auto connector = ConnectorOf(c.in);
    connector->SortPins();
    EXPECT_EQ(SlotNames(*connector), c.out);
  }
}

// Sorting moves each pin together with its header number. D[0] came from header pin 2, so slot 0
// reports 2 after the sort.
TEST(Connector, SortedPinsKeepTheirHeaderPinNumbers) {
  Connector header("GPIO_D", "", ConnectorKind::Gpio);
  header.AddPin(std::make_unique<Pin>("D[1]", PinDirection::InOut, IoStandard::Lvcmos3V3, 1));
  header.AddPin(std::make_unique<Pin>("D[0]", PinDirection::InOut, IoStandard::Lvcmos3V3, 2));
  header.SortPins();
  EXPECT_EQ(header.PinAt(0)->Name(), "D[0]");
  EXPECT_EQ(header.PinAt(0)->HeaderPin(), 2);
}

// Of the four slots, the null one and the PinDirection::None pin are not counted as used. The
// nameless Unassigned pin and "B" are, which gives 2. PinAt returns nullptr for the null slot and
// for indices -1 and 4, which lie outside the slots.
TEST(Connector, UsedPinCountSkipsEmptySlotsAndUnusedPinsButCountsPlaceholders) {
  Connector connector("C", "", ConnectorKind::OnBoard);
  connector.AddPin(nullptr);
  connector.AddPin(std::make_unique<Pin>("A", PinDirection::None, IoStandard::Lvcmos3V3, 1));
  connector.AddPin(std::make_unique<Pin>("", PinDirection::Unassigned, IoStandard::NoStandard, 2));
  connector.AddPin(std::make_unique<Pin>("B", PinDirection::Output, IoStandard::Lvcmos3V3, 3));
  EXPECT_EQ(connector.PinCount(), 4);
  EXPECT_EQ(connector.UsedPinCount(), 2);
  EXPECT_EQ(connector.PinAt(0), nullptr);
  EXPECT_EQ(connector.PinAt(4), nullptr);
  EXPECT_EQ(connector.PinAt(-1), nullptr);
}

// Values with no name (0, 16, -1) give an empty string, and two different values (3 and 4) share
// the name "GPIO".
TEST(Connector, KindNames) {
  struct Case {
    int32_t kind;
    const char* name;
  };
  for (const Case& c :
       {Case{0, ""}, Case{1, "HSMC"}, Case{3, "GPIO"}, Case{4, "GPIO"}, Case{9, "FMC LPC"},
        Case{10, "FMC Plus"}, Case{11, "ZRK 2x6"},
        Case{13, "CORVNATA DDR4 SODIMM  Interface with ECC"}, Case{16, ""}, Case{-1, ""}}) {
    EXPECT_EQ(KindName(static_cast<ConnectorKind>(c.kind)), c.name) << c.kind;
  }
}

}  // namespace
}  // namespace brenvale

#include "model/Pin.h"

#include <gtest/gtest.h>

#include <set>

#include "support/Recordinghost.h"

namespace brenvale {
namespace {

TEST(Pin, DefaultPinIsAnUnusedLvttlPinAtHeaderPinZero) {
  const TPin pin;
  EXPECT_FALSE(pin.IsUsed());
  EXPECT_EQ(pin.IoStandardName(), "3.3-V LVTTL");
  EXPECT_EQ(pin.HeaderPinText(), "0");
  EXPECT_EQ(pin.GetClockRole(), 0);
}

TEST(Pin, BoardPinWithoutFrequencyBecomesAClockOnlyWhenMarked) {
  TPin pin("CLOCK0_50", "K43", Input, 40, 0.0);
  EXPECT_EQ(pin.GetHeaderPin(), -1);
  EXPECT_EQ(pin.GetClockRole(), 0);
  EXPECT_EQ(pin.GetClockText(), "");
  pin.SetClockRole(1);
  pin.SetClockText("50.0 MHz");
  EXPECT_EQ(pin.GetClockRole(), 1);
  EXPECT_EQ(pin.GetClockText(), "50.0 MHz");
}

TEST(Pin, FrequencyIsPrintedWithFiveDecimals) {
  struct Case {
    double mhz;
    int role;
    const char* text;
  };
  for (const Case& c : {Case{150.0, 1, "150.00000 MHz"}, Case{166.666, 1, "166.66600 MHz"},
                        Case{0.0, 0, ""}, Case{-5.0, 0, ""}}) {
    const TPin pin("X", "A1", Input, 7, c.mhz);
    EXPECT_EQ(pin.GetClockRole(), c.role) << c.mhz;
    EXPECT_EQ(pin.GetClockText(), c.text) << c.mhz;
  }
}

TEST(Pin, IoStandardTableHasSeventyNamesAndBeepsOutsideIt) {
  test::RecordingHost host;
  ScopedHost scoped(host);
  std::set<std::string> distinct;
  for (int i = 0; i < kIoStandardCount; ++i) {
    ASSERT_FALSE(TPin::IoStandardName(i).empty()) << i;
    distinct.insert(TPin::IoStandardName(i));
  }
  EXPECT_EQ(distinct.size(), 69u);  // 28 and 51 share "SSTL-15"
  EXPECT_EQ(host.beeps, 0);
  EXPECT_EQ(TPin::IoStandardName(28), "SSTL-15");
  EXPECT_EQ(TPin::IoStandardName(51), "SSTL-15");
  EXPECT_EQ(TPin::IoStandardName(62), "1.2V True Differential Signaling");
  EXPECT_EQ(TPin::IoStandardName(67), "DIFFERENTIAL 1.1-V LVSTL");
  EXPECT_EQ(TPin::IoStandardName(68), "1.1V TRUE DIFFERENTIAL SIGNALING");
  EXPECT_EQ(TPin::IoStandardName(69), "1.8-V");
  for (int outside : {70, NoIoStandard, -1}) EXPECT_EQ(TPin::IoStandardName(outside), "");
  EXPECT_EQ(host.beeps, 3);
}

TEST(Pin, DirectionTextHasNoWordForUnassignedOrNone) {
  struct Case {
    int32_t direction;
    const char* text;
    bool used;
  };
  for (const Case& c :
       {Case{None, "", false}, Case{InOut, "inout ", true}, Case{Input, "input ", true},
        Case{Output, "output", true}, Case{Unassigned, "", true}}) {
    TPin pin("X", Unassigned, 7, 1);
    pin.SetDirection(c.direction);
    EXPECT_EQ(pin.DirectionText(), c.text) << c.direction;
    EXPECT_EQ(pin.IsUsed(), c.used) << c.direction;
  }
}

TEST(Pin, BusFunctionsReadTheFirstBrackets) {
  struct Case {
    const char* name;
    bool bus;
    int32_t index;
    const char* base;
  };
  for (const Case& c :
       {Case{"KEY[1]", true, 1, "KEY"}, Case{"SW", false, -1, ""},
        Case{"NET_TX_DATA[2]", true, 2, "NET_TX_DATA"}, Case{"CLOCK0_50", false, -1, ""},
        Case{"D[10]", true, 10, "D"}, Case{"A]x[", true, -1, "A]x"}, Case{"[3]", true, 3, ""}}) {
    EXPECT_EQ(TPin::IsBusName(c.name), c.bus) << c.name;
    EXPECT_EQ(TPin::BusIndex(c.name), c.index) << c.name;
    EXPECT_EQ(TPin::BusBaseName(c.name), c.base) << c.name;
  }
  int32_t index = 0;
  EXPECT_FALSE(TPin::TryBusIndex("D[x]", &index));
  EXPECT_FALSE(TPin::TryBusIndex("D]3[", &index));
}

TEST(Pin, CopyFromCopiesEveryField) {
  TPin source("GPIO_D[3]", Output, 64, 4);
  source.SetLocation("B11");
  source.SetClockRole(1);
  source.SetClockText("50.0 MHz");
  TPin target;
  target.CopyFrom(source);
  EXPECT_EQ(target.GetName(), "GPIO_D[3]");
  EXPECT_EQ(target.GetLocation(), "B11");
  EXPECT_EQ(target.GetDirection(), Output);
  EXPECT_EQ(target.GetIoStandard(), 64);
  EXPECT_EQ(target.GetHeaderPin(), 4);
  EXPECT_EQ(target.GetClockRole(), 1);
  EXPECT_EQ(target.GetClockText(), "50.0 MHz");
}

}  // namespace
}  // namespace brenvale

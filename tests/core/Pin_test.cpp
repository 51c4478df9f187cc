#include "model/Pin.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace brenvale {
namespace {

TEST(Pin, DefaultPinIsAnUnusedLvttlPinAtHeaderPinZero) {
  const Pin pin;
  EXPECT_FALSE(pin.IsUsed());
  EXPECT_EQ(IoStandardName(pin.Standard()), "3.3-V LVTTL");
  EXPECT_EQ(pin.HeaderPin(), 0);
  EXPECT_FALSE(pin.IsClock());
}

TEST(Pin, BoardPinWithoutFrequencyBecomesAClockOnlyWhenMarked) {
  Pin pin("CLOCK0_50", "K43", PinDirection::Input, IoStandard::Std1V2, 0.0);
  EXPECT_EQ(pin.HeaderPin(), -1);
  EXPECT_FALSE(pin.IsClock());
  EXPECT_EQ(pin.ClockText(), "");
  pin.SetClock("50.0 MHz");
  EXPECT_TRUE(pin.IsClock());
  EXPECT_EQ(pin.ClockText(), "50.0 MHz");
}

// The fifth decimal is rounded from the double's exact value: a tie (a binary fraction that ends
// in 5 at the sixth decimal) goes to the even digit, and a decimal tie written in the board
// file goes the way its nearest double lies.
TEST(Pin, FrequencyIsPrintedWithFiveDecimals) {
  struct Case {
    double mhz;
    bool clock;
    const char* text;
  };
  for (const Case& c : {
           Case{150.0, true, "150.00000 MHz"},
           Case{166.666, true, "166.66600 MHz"},
           Case{0.0, false, ""},
           Case{-5.0, false, ""},
           Case{1.015625, true, "1.01562 MHz"},  // exact ties
           Case{1.046875, true, "1.04688 MHz"},
           Case{0.000005, true, "0.00001 MHz"},    // the double lies above the tie
           Case{12.345675, true, "12.34567 MHz"},  // below it
           Case{999999.999995, true, "999999.99999 MHz"},
           Case{999999.999996, true, "1000000.00000 MHz"},  // the carry runs through
           Case{9.999995, true, "10.00000 MHz"},
           Case{0.000004, true, "0.00000 MHz"},
       }) {
    const Pin pin("X", "A1", PinDirection::Input, IoStandard::Lvcmos3V3, c.mhz);
    EXPECT_EQ(pin.IsClock(), c.clock) << c.mhz;
    EXPECT_EQ(pin.ClockText(), c.text) << c.mhz;
  }
}

// Outside the table there is no name: the model check refuses a used pin with such a
// standard before any file could carry an empty name.
TEST(Pin, IoStandardTableHasSeventyNamesAndNoneOutsideIt) {
  std::set<std::string_view> distinct;
  for (int i = 0; i < kIoStandardCount; ++i) {
    const IoStandard standard = static_cast<IoStandard>(i);
    ASSERT_TRUE(IsNamedIoStandard(standard)) << i;
    ASSERT_FALSE(IoStandardName(standard).empty()) << i;
    distinct.insert(IoStandardName(standard));
  }
  EXPECT_EQ(distinct.size(), 69u);  // 28 and 51 share "SSTL-15"
  EXPECT_EQ(IoStandardName(IoStandard::Sstl15), "SSTL-15");
  EXPECT_EQ(IoStandardName(IoStandard::Sstl15Second), "SSTL-15");
  EXPECT_EQ(IoStandardName(IoStandard::TrueDiff1V2), "1.2V True Differential Signaling");
  EXPECT_EQ(IoStandardName(IoStandard::DiffLvstl1V1), "DIFFERENTIAL 1.1-V LVSTL");
  EXPECT_EQ(IoStandardName(IoStandard::TrueDiff1V1), "1.1V TRUE DIFFERENTIAL SIGNALING");
  EXPECT_EQ(IoStandardName(IoStandard::Std1V8), "1.8-V");
  for (int outside : {70, ToInt(IoStandard::NoStandard), -1}) {
    const IoStandard standard = static_cast<IoStandard>(outside);
    EXPECT_FALSE(IsNamedIoStandard(standard)) << outside;
    EXPECT_EQ(IoStandardName(standard), "") << outside;
  }
}

TEST(Pin, DirectionTextHasNoWordForUnassignedOrNone) {
  struct Case {
    PinDirection direction;
    const char* text;
    bool used;
  };
  for (const Case& c :
       {Case{PinDirection::None, "", false}, Case{PinDirection::InOut, "inout ", true},
        Case{PinDirection::Input, "input ", true}, Case{PinDirection::Output, "output", true},
        Case{PinDirection::Unassigned, "", true}}) {
    Pin pin("X", PinDirection::Unassigned, IoStandard::Lvcmos3V3, 1);
    pin.SetDirection(c.direction);
    EXPECT_EQ(DirectionText(pin.Direction()), c.text) << static_cast<int>(c.direction);
    EXPECT_EQ(pin.IsUsed(), c.used) << static_cast<int>(c.direction);
  }
}

TEST(Pin, CopyCopiesEveryField) {
  Pin source("GPIO_D[3]", PinDirection::Output, IoStandard::Lvcmos2V5, 4);
  source.SetLocation("B11");
  source.SetClock("50.0 MHz");
  Pin target;
  target = source;
  EXPECT_EQ(target.Name(), "GPIO_D[3]");
  EXPECT_EQ(target.Location(), "B11");
  EXPECT_EQ(target.Direction(), PinDirection::Output);
  EXPECT_EQ(target.Standard(), IoStandard::Lvcmos2V5);
  EXPECT_EQ(target.HeaderPin(), 4);
  EXPECT_TRUE(target.IsClock());
  EXPECT_EQ(target.ClockText(), "50.0 MHz");
}

}  // namespace
}  // namespace brenvale

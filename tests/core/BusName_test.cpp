#include "model/BusName.h"

#include <gtest/gtest.h>

namespace brenvale {
namespace {

TEST(BusName, BusFunctionsReadTheFirstBrackets) {
  struct Case {
    const char* name;
    bool bus;
    int32_t index;
    const char* base;
  };
  for (const Case& c :
       {Case{"KEY[1]", true, 1, "KEY"}, Case{"SW", false, -1, ""},
        Case{"NET_TX_DATA[2]", true, 2, "NET_TX_DATA"}, Case{"CLOCK0_50", false, -1, ""},
        Case{"D[10]", true, 10, "D"}, Case{"A]x[", true, -1, "A]x"}, Case{"[3]", true, 3, ""},
        // An index that is no decimal integer reads as -1.
        Case{"D[x]", true, -1, "D"}, Case{"D]3[", true, -1, "D]3"}}) {
    EXPECT_EQ(IsBusName(c.name), c.bus) << c.name;
    EXPECT_EQ(BusIndex(c.name), c.index) << c.name;
    EXPECT_EQ(BusBaseName(c.name), c.base) << c.name;
  }
}

// The port assembler and the model check split names this way: a "]" before the "[" makes a
// scalar of the whole text, so such a name can never be taken for a member of another bus.
TEST(BusName, SplitPinNameAndWellFormedNames) {
  struct Case {
    const char* name;
    const char* base;
    int32_t index;
    bool bus;
    bool wellFormed;
  };
  for (const Case& c : {Case{"KEY[1]", "KEY", 1, true, true}, Case{"SW", "SW", -1, false, true},
                        Case{"D]0[", "D]0[", -1, false, false}, Case{"D[x]", "D", -1, true, false},
                        Case{"D[0]x", "D", 0, true, false}, Case{"[0]", "", 0, true, false},
                        Case{"D[-1]", "D", -1, true, false}, Case{"D[1][2]", "D", 1, true, false},
                        Case{"D[", "D[", -1, false, false}, Case{"D[]", "D", -1, true, false},
                        Case{"", "", -1, false, true}}) {
    const SplitName split = SplitPinName(c.name);
    EXPECT_EQ(split.base, c.base) << c.name;
    EXPECT_EQ(split.index, c.index) << c.name;
    EXPECT_EQ(split.isBus, c.bus) << c.name;
    EXPECT_EQ(IsWellFormedPinName(c.name), c.wellFormed) << c.name;
  }
}

}  // namespace
}  // namespace brenvale

#include <gtest/gtest.h>

#include <set>

#include "daughter/Daughterboard.h"

namespace brenvale {
namespace {

TEST(Catalogue, OfferAndTransceiverFlagsAreExactlyTheListedIds) {
  const std::set<int32_t> notOffered = {4,  16, 24, 25, 30, 34, 43, 44, 45,
                                        46, 50, 51, 53, 56, 60, 64, 65, 70};
  const std::set<int32_t> transceivers = {3,  21, 22, 23, 26, 37, 40, 41, 44,
                                          46, 47, 48, 50, 51, 93, 95, 96};
  for (int32_t id = -2; id <= 130; ++id) {
    EXPECT_EQ(CardOffered(id), notOffered.count(id) == 0) << id;
    EXPECT_EQ(CardNeedsTransceivers(id), transceivers.count(id) == 1) << id;
  }
}

TEST(Catalogue, IdsWithoutLabelHaveNoKindAndNoPicture) {
  for (int32_t id : {71, 72, 73, 77, 89, 97, 99, 120}) {
    EXPECT_EQ(CardLabel(id), "") << id;
    EXPECT_EQ(CardKindOf(id), 0) << id;
    EXPECT_EQ(CardPictureName(id), "") << id;
  }
  for (int32_t id : {0, 9, 38, 39}) EXPECT_EQ(CardPictureName(id), "") << id;
  EXPECT_EQ(CardLabel(0), "None");
  EXPECT_EQ(CardLabel(10), CardLabel(11));
  EXPECT_NE(CardKindOf(10), CardKindOf(11));
  EXPECT_EQ(CardPictureName(24), CardPictureName(25));
}

TEST(Catalogue, VoltageClasses) {
  struct Case {
    int32_t id;
    int32_t voltageClass;
  };
  for (const Case& c :
       {Case{94, 4}, Case{97, 4}, Case{98, 4}, Case{86, 2}, Case{91, 2}, Case{95, 2}, Case{87, 1},
        Case{92, 1}, Case{96, 1}, Case{54, 2}, Case{1, 5}, Case{0, 3}, Case{71, 3}, Case{120, 3}}) {
    EXPECT_EQ(CardVoltageClass(c.id), c.voltageClass) << c.id;
  }
}

TEST(Catalogue, VoltageFits) {
  struct Case {
    int32_t id;
    int32_t voltageClass;
    bool fits;
  };
  for (const Case& c :
       {Case{54, 3, false}, Case{54, 2, true}, Case{40, 3, true}, Case{40, 1, true},
        Case{1, 3, false}, Case{1, 5, true}, Case{49, 4, false}, Case{49, 5, true},
        Case{52, 1, true}, Case{78, 1, false}, Case{78, 2, true}, Case{17, 5, false}}) {
    EXPECT_EQ(CardVoltageFits(c.id, c.voltageClass), c.fits) << c.id << " at " << c.voltageClass;
  }
  EXPECT_TRUE(IsAnyVoltageCard(17));
  EXPECT_FALSE(IsAnyVoltageCard(2));
}

}  // namespace
}  // namespace brenvale

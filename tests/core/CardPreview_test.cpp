// The card preview shows a header's pins as they would be generated.
#include "project/CardPreview.h"

#include <gtest/gtest.h>

#include "support/TestBoards.h"

namespace brenvale {
namespace {

TEST(CardPreview, GpioDefaultUnderAPrefixOnOrvel) {
  DataBoard board = test::BuiltinBoard(test::kOrvel);
  const CardPreview preview = PreviewCard(board, HeaderNumber::Gpio0, 1, "P0_");
  EXPECT_EQ(preview.header, "GPIO header");
  EXPECT_EQ(preview.card, "GPIO Default");
  ASSERT_EQ(preview.rows.size(), 40u);
  const CardPinRow& first = preview.rows[0];
  EXPECT_EQ(first.headerPin, 1);
  EXPECT_EQ(first.port, "P0_GPIO_D[0]");
  EXPECT_EQ(first.direction, "inout");
  EXPECT_EQ(first.standard, "3.3-V LVCMOS");
  EXPECT_EQ(first.location, "B3");
  // Pins 11 and 12 carry power: no signal and no FPGA pin.
  EXPECT_FALSE(preview.rows[10].used);
  EXPECT_EQ(preview.rows[10].location, "");
  int used = 0;
  for (const CardPinRow& row : preview.rows) used += row.used;
  EXPECT_EQ(used, 36);
  EXPECT_EQ(preview.freeGroups.size(), 11u);
  EXPECT_TRUE(preview.sharingGroups.empty());
  EXPECT_EQ(PreviewSummary(preview).rfind("Can be used beside this card: CLOCK, KEY, LED", 0), 0u);
  // The board's own choices are not changed by a preview.
  EXPECT_EQ(test::Number(board, "Gpio0Card"), 0);
}

TEST(CardPreview, ACardLeavesTheHeaderPinsItDoesNotUseUnused) {
  DataBoard board = test::BuiltinBoard(test::kOrvel);
  const CardPreview preview = PreviewCard(board, HeaderNumber::Gpio0, 12, "");
  ASSERT_EQ(preview.rows.size(), 40u);
  EXPECT_EQ(preview.rows[0].port, "CAM_PIXCLK");
  EXPECT_FALSE(preview.rows[2].used);  // the camera card leaves pin 3 unconnected
  EXPECT_EQ(preview.rows[2].location, "D18");
  EXPECT_TRUE(PreviewCard(board, HeaderNumber::Gpio0, 0, "").rows.empty());
  EXPECT_TRUE(PreviewCard(board, HeaderNumber::Hsmc, 2, "").rows.empty());
}

TEST(CardPreview, TheBoardsCardRulesApply) {
  DataBoard board = test::BuiltinBoard(test::kTamsel);
  test::SetNumber(board, "Gpio1Card", 1);
  // Both headers on GPIO Default without prefixes take the names GPIO_0 and GPIO_1.
  EXPECT_EQ(PreviewCard(board, HeaderNumber::Gpio0, 1, "").rows[0].port, "GPIO_0[0]");
  EXPECT_EQ(PreviewCard(board, HeaderNumber::Gpio0, 1, "X_").rows[0].port, "X_GPIO_D[0]");
}

// The summary says plainly which peripherals can be used beside the card, and which cannot.
TEST(CardPreview, TheSummarySaysWhatCanBeUsedBesideTheCard) {
  struct Case {
    std::vector<std::string> free, sharing;
    const char* summary;
  };
  const Case cases[] = {
      {{"CLOCK", "LED"}, {}, "Can be used beside this card: CLOCK, LED."},
      {{"CLOCK"},
       {"SDRAM", "HDMI OUT"},
       "Can be used beside this card: CLOCK. Cannot be used with it, as they share its FPGA "
       "pins: SDRAM, HDMI OUT."},
      {{},
       {"SDRAM"},
       "No on-board peripheral can be used beside this card. Cannot be used with it, as they "
       "share its FPGA pins: SDRAM."},
      {{}, {}, "No on-board peripheral can be used beside this card."},
  };
  for (const Case& c : cases) {
    CardPreview preview;
    preview.freeGroups = c.free;
    preview.sharingGroups = c.sharing;
    EXPECT_EQ(PreviewSummary(preview), c.summary);
  }
}

}  // namespace
}  // namespace brenvale

// Daughter cards on headers: building a card, applying it to a header with a prefix, and the
// prefix conflict of two GPIO headers.
#include <gtest/gtest.h>

#include "boards/Config_orvel.h"
#include "daughter/Daughterboardabstract.h"
#include "model/Mainboard.h"

namespace brenvale {
namespace {

std::unique_ptr<TMainBoard> OrvelWithCard(int32_t card) {
  TConfigOrvel config;
  config.SetDefaultSettings();
  config.Settings.Gpio0Card = card;
  auto model = std::make_unique<TMainBoard>();
  BuildBoardOrvel(*model, config);
  return model;
}

TEST(Attach, GpioDefaultWithPrefixNamesEveryHeaderPinAndKeepsLocations) {
  auto model = OrvelWithCard(1);
  model->AttachCard(16, 1, "P0_", 7);
  const TConnector& header = *model->FindHeader(16);
  EXPECT_EQ(header.GetCardKind(), KindGpio);
  int named = 0;
  for (int slot = 0; slot < 40; ++slot) {
    const TPin* pin = header.PinAt(slot);
    const std::string expectedLocation = OrvelGpioHeaderLocations()[slot];
    if (expectedLocation == "-") {
      EXPECT_EQ(pin, nullptr) << slot;
      continue;
    }
    ASSERT_NE(pin, nullptr) << slot;
    EXPECT_EQ(pin->GetLocation(), expectedLocation);
    EXPECT_EQ(pin->GetDirection(), InOut);
    EXPECT_EQ(pin->GetIoStandard(), 7);
    EXPECT_EQ(pin->GetHeaderPin(), slot + 1);
    EXPECT_EQ(pin->GetName(), "P0_GPIO_D[" + std::to_string(named++) + "]");
  }
  EXPECT_EQ(named, 36);
}

TEST(Attach, EmptyPrefixAndBaseNameOverride) {
  struct Case {
    const char* prefix;
    const char* override;
    const char* first;
    const char* last;
  };
  for (const Case& c :
       {Case{"", "", "GPIO_D[0]", "GPIO_D[35]"}, Case{"", "GPIO_1", "GPIO_1[0]", "GPIO_1[35]"},
        Case{"X_", "GPIO_0", "X_GPIO_0[0]", "X_GPIO_0[35]"}}) {
    auto model = OrvelWithCard(1);
    model->AttachCard(16, 1, c.prefix, 7, c.override);
    const TConnector& header = *model->FindHeader(16);
    EXPECT_EQ(header.PinAt(0)->GetName(), c.first);
    EXPECT_EQ(header.PinAt(39)->GetName(), c.last);
  }
}

TEST(Attach, CardOfAnotherKindLeavesThePlaceholders) {
  auto model = OrvelWithCard(1);
  TDaughterBoard card;
  card.Build(17, 44, 7);
  EXPECT_EQ(card.GetKind(), KindHsmc);
  TConnector& header = *model->FindHeader(16);
  EXPECT_FALSE(card.ApplyTo(header, "P_"));
  EXPECT_EQ(header.GetCardKind(), KindHsmc);
  EXPECT_EQ(header.PinAt(0)->GetDirection(), Unassigned);
  EXPECT_EQ(header.PinAt(0)->GetIoStandard(), NoIoStandard);
  EXPECT_EQ(header.PinAt(0)->GetName(), "");
}

TEST(Attach, CardWithoutMapChangesOnlyTheCardKind) {
  TDaughterBoard none;
  none.Build(0, 44, 7);
  EXPECT_EQ(none.PinCount(), 0);
  EXPECT_EQ(none.GetKind(), 0);
  EXPECT_EQ(none.GetName(), "None");
  auto model = OrvelWithCard(1);
  TConnector& header = *model->FindHeader(16);
  header.SetCardKind(3);
  EXPECT_FALSE(none.ApplyTo(header, ""));
  EXPECT_EQ(header.GetCardKind(), 0);
  EXPECT_EQ(header.PinAt(0)->GetDirection(), Unassigned);
}

TEST(Attach, UnknownHeaderNumberAttachesNothing) {
  auto model = OrvelWithCard(1);
  model->AttachCard(17, 1, "P_", 7);
  EXPECT_EQ(model->FindHeader(16)->PinAt(0)->GetName(), "");
  EXPECT_EQ(model->FindHeader(16)->GetCardKind(), 0);
}

TEST(Attach, HeaderPinsTheCardLeavesEmptyBecomeUnused) {
  TConnector header("H", "", KindZrk2x6, -1);
  for (int i = 0; i < 8; ++i) {
    header.AddPin(std::make_unique<TPin>("", "L" + std::to_string(i), Unassigned, NoIoStandard, 0));
  }
  header.AddPin(std::make_unique<TPin>("", "L8", Unassigned, NoIoStandard, 0));  // beyond the card
  TDaughterBoard card;
  card.Build(74, 44, 7);
  ASSERT_TRUE(card.ApplyTo(header, ""));
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(header.PinAt(i)->GetName(), "GPIO[" + std::to_string(i) + "]");
    EXPECT_EQ(header.PinAt(i)->GetIoStandard(), 8);
    EXPECT_EQ(header.PinAt(i)->GetHeaderPin(), i + 1);
  }
  EXPECT_EQ(header.PinAt(8)->GetDirection(), None);
}

TEST(Attach, FixedDirectionAndStandardOfAHeaderPinWin) {
  TConnector header("H", "", KindZrk2x6, -1);
  header.AddPin(std::make_unique<TPin>("", "A1", Output, 50, 0));
  TDaughterBoard card;
  card.Build(75, 44, 7);  // slot 1 is BTS_UART_RX, an output at 8
  card.ApplyTo(header, "");
  EXPECT_EQ(header.PinAt(0)->GetName(), "BTS_UART_RX");
  EXPECT_EQ(header.PinAt(0)->GetDirection(), Output);
  EXPECT_EQ(header.PinAt(0)->GetIoStandard(), 50);
}

TEST(Attach, QlnxSlotTableMapsHsmcSlots) {
  struct Case {
    int headerSlot;
    int cardSlot;
  };
  for (const Case& c :
       {Case{0, -1},   Case{1, 160},  Case{2, 157},  Case{3, 158},  Case{4, 155},
        Case{5, 156},  Case{6, -1},   Case{7, -1},   Case{8, 151},  Case{11, 150},
        Case{116, 43}, Case{117, 44}, Case{118, 41}, Case{119, 42}, Case{120, -1},
        Case{129, -1}, Case{130, 33}, Case{131, 34}, Case{132, -1}, Case{179, -1}}) {
    EXPECT_EQ(QlnxSlotFromHsmc(c.headerSlot), c.cardSlot) << c.headerSlot;
  }
}

TEST(Attach, HsmcCardOnAQlnxHeaderGoesThroughTheSlotTable) {
  TConnector header("Q", "", KindQlnx, -1);
  for (int i = 0; i < 180; ++i) {
    header.AddPin(std::make_unique<TPin>("", "L" + std::to_string(i), Unassigned, NoIoStandard, 0));
  }
  TDaughterBoard card;
  card.Build(2, 42, 64);  // the Vardon HSMC Default: I2C on 33 and 34, B5B_D on 157 and 158
  ASSERT_TRUE(card.ApplyTo(header, "Q_"));
  EXPECT_EQ(header.PinAt(130)->GetName(), "Q_I2C_SDA");
  EXPECT_EQ(header.PinAt(131)->GetName(), "Q_I2C_SCL");
  EXPECT_EQ(header.PinAt(2)->GetName(), "Q_B5B_D[0]");
  EXPECT_EQ(header.PinAt(3)->GetName(), "Q_B5B_D[1]");
  EXPECT_EQ(header.PinAt(2)->GetLocation(), "L2");
  EXPECT_EQ(header.PinAt(0)->GetDirection(), None);
  EXPECT_EQ(header.PinAt(1)->GetDirection(), None);  // card slot 160 is empty
}

TEST(Attach, KindPairsThatFit) {
  struct Case {
    int32_t card;
    int32_t header;
    bool fits;
  };
  for (const Case& c :
       {Case{3, 3, true}, Case{9, 8, true}, Case{9, 10, true}, Case{8, 10, true}, Case{8, 9, false},
        Case{12, 13, true}, Case{14, 13, true}, Case{15, 13, true}, Case{13, 12, false},
        Case{1, 2, false}, Case{3, 4, false}}) {
    EXPECT_EQ(CardKindFitsHeader(c.card, c.header), c.fits) << c.card << " on " << c.header;
  }
}

TEST(Attach, GpioPrefixConflicts) {
  struct Case {
    int32_t cards[2];
    std::string prefixes[2];
    bool ok;
  };
  const Case cases[] = {
      {{1, 1}, {"A_", "A_"}, false},  {{1, 1}, {"A_", "a_"}, true}, {{1, 1}, {"", ""}, false},
      {{1, 12}, {"", ""}, true},      {{0, 1}, {"", ""}, true},     {{1, 0}, {"", ""}, true},
      {{11, 11}, {"M_", "M_"}, true},
  };
  for (const Case& c : cases) {
    std::string message = "untouched";
    EXPECT_EQ(CheckGpioPrefixes(2, c.cards, c.prefixes, &message), c.ok);
    EXPECT_EQ(message, c.ok ? "untouched"
                            : "GPIO-0 and GPIO-1 cannot have the same prefix name when both "
                              "connect to the same type of daughter boards.");
  }
  const int32_t one[] = {1};
  const std::string prefix[] = {""};
  std::string message;
  EXPECT_TRUE(CheckGpioPrefixes(1, one, prefix, &message));
}

}  // namespace
}  // namespace brenvale

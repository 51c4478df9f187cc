// Daughter cards on headers: building a card, applying it to a header with a prefix, and the
// prefix conflict of GPIO headers.
#include "daughter/CardAttachment.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "daughter/DaughterCard.h"
#include "support/TestBoards.h"

namespace brenvale {
namespace {

// Header standard passed to every card in this file; the tests check that pins take it unless the
// card or the header pin fixes another.
constexpr IoStandard kLvcmos33 = IoStandard::Lvcmos3V3;

// The Orvel definition with the card's GPIO header, no card attached yet.
std::unique_ptr<BoardModel> OrvelWithCard(CardId card) {
  // The card number goes into the board data before BuildModel reads it. The returned model has
  // the card's header with placeholder pins only, and each test attaches or applies the card
  // itself.
  DataBoard board = test::BuiltinBoard(test::kOrvel);
  test::SetNumber(board, "Gpio0Card", card);
  auto model = std::make_unique<BoardModel>();
  board.BuildModel(*model);
  return model;
}

// A header of the kind with one placeholder slot per location.
std::unique_ptr<Connector> Placeholders(ConnectorKind kind, int count) {
  // Every placeholder has an empty name, an Unassigned direction, NoStandard and the location
  // "L<i>" (for example "L2" for i = 2), so a test can see which of these a card overwrites and
  // which it keeps.
  auto header = std::make_unique<Connector>("H", "", kind);
  for (int i = 0; i < count; ++i) {
    header->AddPin(std::make_unique<Pin>("", "L" + std::to_string(i), PinDirection::Unassigned,
                                         IoStandard::NoStandard));
  }
  return header;
}

// Slots whose board location is "-" hold no pin. The bus index counts only the pins that exist, so
// the 40 slots give GPIO_D[0] to GPIO_D[35], while HeaderPin keeps the 1-based slot.
TEST(CardAttachment, GpioDefaultWithPrefixNamesEveryHeaderPinAndKeepsLocations) {
  auto model = OrvelWithCard(1);
  AttachCard(*model, HeaderNumber::Gpio0, 1, "P0_", {kLvcmos33});
  const Connector& header = *model->FindHeader(HeaderNumber::Gpio0);
  const DataBoard orvel = test::BuiltinBoard(test::kOrvel);
  const std::vector<std::string>& locations = orvel.Data().headers.at(0).locations;
  ASSERT_EQ(locations.size(), 40u);
  EXPECT_EQ(header.CardKind(), ConnectorKind::Gpio);
  int named = 0;
  for (int slot = 0; slot < 40; ++slot) {
    const Pin* pin = header.PinAt(slot);
    const std::string& expectedLocation = locations[static_cast<std::size_t>(slot)];
    if (expectedLocation == "-") {
      EXPECT_EQ(pin, nullptr) << slot;
      continue;
    }
    ASSERT_NE(pin, nullptr) << slot;
    EXPECT_EQ(pin->Location(), expectedLocation);
    EXPECT_EQ(pin->Direction(), PinDirection::InOut);
    EXPECT_EQ(pin->Standard(), kLvcmos33);
    EXPECT_EQ(pin->HeaderPin(), slot + 1);
    // The post-increment numbers pins in slot order but skips the "-" slots, so after the first
    // such slot the index runs behind slot + 1.
    EXPECT_EQ(pin->Name(), "P0_GPIO_D[" + std::to_string(named++) + "]");
  }
  EXPECT_EQ(named, 36);
}

// A name is prefix + base + "[index]", where an empty override keeps the default base GPIO_D. Slot
// 39, the last one, holds index 35 in every case.
TEST(CardAttachment, EmptyPrefixAndBaseNameOverride) {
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
    AttachCard(*model, HeaderNumber::Gpio0, 1, c.prefix, {kLvcmos33}, c.override);
    const Connector& header = *model->FindHeader(HeaderNumber::Gpio0);
    EXPECT_EQ(header.PinAt(0)->Name(), c.first);
    EXPECT_EQ(header.PinAt(39)->Name(), c.last);
  }
}

// Card 17 builds as an HSMC card, so ApplyTo refuses the GPIO header and returns false. The header
// still takes the card's kind, but its placeholder pins keep their direction, standard and empty
// name.
TEST(CardAttachment, CardOfAnotherKindLeavesThePlaceholders) {
  auto model = OrvelWithCard(1);
  DaughterCard card;
  card.Build(17, CardHeader{kLvcmos33});
  EXPECT_EQ(card.Kind(), ConnectorKind::Hsmc);
  Connector& header = *model->FindHeader(HeaderNumber::Gpio0);
  EXPECT_FALSE(card.ApplyTo(header, "P_"));
  EXPECT_EQ(header.CardKind(), ConnectorKind::Hsmc);
  EXPECT_EQ(header.PinAt(0)->Direction(), PinDirection::Unassigned);
  EXPECT_EQ(header.PinAt(0)->Standard(), IoStandard::NoStandard);
  EXPECT_EQ(header.PinAt(0)->Name(), "");
}

// Card 0 builds with no pins, the name "None" and the OnBoard kind. Applying it returns false, yet
// it still resets a kind set beforehand (Gpio here) back to OnBoard and leaves the pins alone.
TEST(CardAttachment, CardWithoutMapChangesOnlyTheCardKind) {
  DaughterCard none;
  none.Build(0, CardHeader{kLvcmos33});
  EXPECT_EQ(none.PinCount(), 0);
  EXPECT_EQ(none.Kind(), ConnectorKind::OnBoard);
  EXPECT_EQ(none.Name(), "None");
  auto model = OrvelWithCard(1);
  Connector& header = *model->FindHeader(HeaderNumber::Gpio0);
  header.SetCardKind(ConnectorKind::Gpio);
  EXPECT_FALSE(none.ApplyTo(header, ""));
  EXPECT_EQ(header.CardKind(), ConnectorKind::OnBoard);
  EXPECT_EQ(header.PinAt(0)->Direction(), PinDirection::Unassigned);
}

// The card is built for Gpio0 but attached at Gpio1, so Gpio0 must keep its empty names and its
// OnBoard kind.
TEST(CardAttachment, UnknownHeaderNumberAttachesNothing) {
  auto model = OrvelWithCard(1);
  AttachCard(*model, HeaderNumber::Gpio1, 1, "P_", {kLvcmos33});
  EXPECT_EQ(model->FindHeader(HeaderNumber::Gpio0)->PinAt(0)->Name(), "");
  EXPECT_EQ(model->FindHeader(HeaderNumber::Gpio0)->CardKind(), ConnectorKind::OnBoard);
}

TEST(CardAttachment, HeaderPinsTheCardLeavesEmptyBecomeUnused) {
  // Card 74 fills slots 0 to 7. It names them GPIO[i] at its own 3.3-V LVTTL rather than the
  // header's 3.3-V LVCMOS, and the ninth slot it leaves out becomes None instead of staying
  // Unassigned.
  auto header = Placeholders(ConnectorKind::Zrk2x6, 9);  // one slot beyond the card
  DaughterCard card;
  card.Build(74, CardHeader{kLvcmos33});
  ASSERT_TRUE(card.ApplyTo(*header, ""));
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(header->PinAt(i)->Name(), "GPIO[" + std::to_string(i) + "]");
    EXPECT_EQ(header->PinAt(i)->Standard(), IoStandard::Lvttl3V3);
    EXPECT_EQ(header->PinAt(i)->HeaderPin(), i + 1);
  }
  EXPECT_EQ(header->PinAt(8)->Direction(), PinDirection::None);
}

// The header pin comes with its own Output direction and Schmitt standard. The card supplies only
// the name, so the header's fixed direction and standard survive ApplyTo.
TEST(CardAttachment, FixedDirectionAndStandardOfAHeaderPinWin) {
  Connector header("H", "", ConnectorKind::Zrk2x6);
  header.AddPin(std::make_unique<Pin>("", "A1", PinDirection::Output, IoStandard::Schmitt3V3));
  DaughterCard card;
  card.Build(75, CardHeader{kLvcmos33});  // slot 1 is BTS_UART_RX, an output at 3.3-V LVTTL
  card.ApplyTo(header, "");
  EXPECT_EQ(header.PinAt(0)->Name(), "BTS_UART_RX");
  EXPECT_EQ(header.PinAt(0)->Direction(), PinDirection::Output);
  EXPECT_EQ(header.PinAt(0)->Standard(), IoStandard::Schmitt3V3);
}

TEST(CardAttachment, QlnxSlotTableMapsHsmcSlots) {
  struct Case {
    int headerSlot;
    int cardSlot;
  };
  // Header slots are 0-based, and -1 means the header slot takes no card pin. Neighbouring header
  // slots land on neighbouring card slots, for example 2→157 and 3→158, or 116→43 and 117→44.
  for (const Case& c :
       {Case{0, -1},   Case{1, 160},  Case{2, 157},  Case{3, 158},  Case{4, 155},
        Case{5, 156},  Case{6, -1},   Case{7, -1},   Case{8, 151},  Case{11, 150},
        Case{116, 43}, Case{117, 44}, Case{118, 41}, Case{119, 42}, Case{120, -1},
        Case{129, -1}, Case{130, 33}, Case{131, 34}, Case{132, -1}, Case{179, -1}}) {
    EXPECT_EQ(QlnxSlotFromHsmc(c.headerSlot), c.cardSlot) << c.headerSlot;
  }
}

TEST(CardAttachment, HsmcCardOnAQlnxHeaderGoesThroughTheSlotTable) {
  // Through the table, card pins 33 and 34 land on header slots 130 and 131, and card pins 157 and
  // 158 on slots 2 and 3. Slot 0 maps to -1 and slot 1 to the empty card pin 160, so both become
  // None. Placeholder locations are kept.
  auto header = Placeholders(ConnectorKind::Qlnx, 180);
  DaughterCard card;
  // The HSMC Default as a header that names its wiring "bank-5b" takes it: I2C on 33 and 34,
  // B5B_D on 157 and 158.
  card.Build(2, CardHeader{IoStandard::Lvcmos2V5, {}, IoStandard::Plain2V5, {"bank-5b"}});
  ASSERT_TRUE(card.ApplyTo(*header, "Q_"));
  EXPECT_EQ(header->PinAt(130)->Name(), "Q_I2C_SDA");
  EXPECT_EQ(header->PinAt(131)->Name(), "Q_I2C_SCL");
  EXPECT_EQ(header->PinAt(2)->Name(), "Q_B5B_D[0]");
  EXPECT_EQ(header->PinAt(3)->Name(), "Q_B5B_D[1]");
  EXPECT_EQ(header->PinAt(2)->Location(), "L2");
  EXPECT_EQ(header->PinAt(0)->Direction(), PinDirection::None);
  EXPECT_EQ(header->PinAt(1)->Direction(), PinDirection::None);  // card slot 160 is empty
}

TEST(CardAttachment, KindPairsThatFit) {
  struct Case {
    int32_t card;
    int32_t header;
    bool fits;
  };
  // The kinds are raw enum values. Fitting is not symmetric: 9 on 8 fits but 8 on 9 does not, and
  // 12 on 13 fits but 13 on 12 does not. Equal kinds fit in the case shown (3 on 3).
  for (const Case& c :
       {Case{3, 3, true}, Case{9, 8, true}, Case{9, 10, true}, Case{8, 10, true}, Case{8, 9, false},
        Case{12, 13, true}, Case{14, 13, true}, Case{15, 13, true}, Case{13, 12, false},
        Case{1, 2, false}, Case{3, 4, false}}) {
    EXPECT_EQ(CardKindFitsHeader(static_cast<ConnectorKind>(c.card),
                                 static_cast<ConnectorKind>(c.header)),
              c.fits)
        << c.card << " on " << c.header;
  }
}

// Prefixes are compared without case: "A_" and "a_" give the same ports to HDL tools.
TEST(CardAttachment, GpioPrefixConflicts) {
  // The message names the two headers of the clashing pair, numbered from GPIO-0.
  const std::string kFirstPair =
      "GPIO-0 and GPIO-1 cannot have the same prefix name when both connect to the same type of "
      "daughter boards.";
  struct Case {
    std::vector<HeaderCard> headers;
    std::string message;  // empty: no conflict
  };
  // Each entry is a {card, prefix} per header. A conflict needs equal card ids and prefixes equal
  // without case. Card 0 on either side, different ids, and card 11 on both give none. In the last
  // case the second and third headers clash, so the message names GPIO-1 and GPIO-2.
  const std::vector<Case> cases = {
      {{{1, "A_"}, {1, "A_"}}, kFirstPair},
      {{{1, "A_"}, {1, "a_"}}, kFirstPair},
      {{{1, ""}, {1, ""}}, kFirstPair},
      {{{1, ""}, {12, ""}}, ""},
      {{{0, ""}, {1, ""}}, ""},
      {{{1, ""}, {0, ""}}, ""},
      {{{0, ""}, {0, ""}}, ""},
      {{{11, "M_"}, {11, "M_"}}, ""},  // a card spanning both headers
      {{{1, ""}}, ""},
      {{{1, "A_"}, {12, ""}, {12, "a"}}, ""},
      {{{1, "A_"}, {12, "B_"}, {12, "b_"}},
       "GPIO-1 and GPIO-2 cannot have the same prefix name when both connect to the same type of "
       "daughter boards."},
  };
  for (const Case& c : cases) {
    // On failure, only the first header's card and prefix are printed to tell the cases apart.
    EXPECT_EQ(GpioPrefixConflict(c.headers), c.message)
        << c.headers.front().card << " \"" << c.headers.front().prefix << "\"";
  }
}

}  // namespace
}  // namespace brenvale

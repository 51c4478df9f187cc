// Every card's pin map, as the program carries it from the card files, against the family
// table: header pins, pin count, direction counts, I/O-standard counts on a header that names
// nothing but its standard and on one that also names a clock standard and a 2.5-V class
// standard, and names that every HDL tool takes.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "boards/FlagNames.h"
#include "daughter/BuiltinCards.h"
#include "daughter/DaughterCard.h"
#include "model/BusName.h"
#include "support/BoardFixtures.h"
#include "support/TestBoards.h"

namespace brenvale {
namespace {

// One expected description per card with a pin map; the parameterized tests build the card and
// compare it against these fields. slots is the card's PinCount, which counts empty slots too,
// while pins, inputs, outputs and inouts count only filled slots. header counts pins that follow
// the header's own standard, and fixed lists {standard index, pin count} pairs whose standard does
// not depend on the header.
struct FamilyRow {
  CardId id;
  // Compared with ToInt of the built card's Kind().
  int32_t kind;
  int slots;
  int pins;
  int inputs, outputs, inouts;
  int header;                              // pins at the header standard
  int class25;                             // pins at the 2.5-V class standard
  std::vector<std::pair<int, int>> fixed;  // {index, count}
  // Entries are slot numbers counted from 1, the same as header pin numbers; these pins are
  // included in header and move to the clock standard only when the header names one.
  std::vector<int> clockPins;              // header pins at a header's clock standard
  int noHeaderPin;                         // pins whose header pin number is -1
  int namedUnused;                         // pins with direction None
  // Checked against the union of every board's offered header lists.
  bool onList;                             // offered on a header of the four boards
};

// Gives googletest a short label for a row in failure output instead of a byte dump of the struct.
void PrintTo(const FamilyRow& row, std::ostream* os) { *os << "card " << row.id; }

// clang-format off
const std::vector<FamilyRow> kFamily = {
    {1, 3, 40, 36, 0, 0, 36, 36, 0, {}, {}, 0, 0, true},
    {2, 1, 160, 117, 22, 22, 73, 0, 0, {{6, 85}, {36, 32}}, {}, 0, 0, true},
    {3, 1, 160, 117, 22, 22, 73, 0, 0, {{6, 85}, {36, 32}}, {}, 0, 0, false},
    {4, 1, 160, 62, 28, 29, 5, 0, 0, {{6, 8}, {21, 38}, {36, 16}}, {}, 0, 0, false},
    {6, 1, 160, 77, 32, 39, 6, 75, 2, {}, {157}, 0, 0, true},
    {7, 1, 160, 62, 32, 27, 3, 60, 2, {}, {}, 2, 0, true},
    {8, 1, 160, 84, 36, 37, 11, 82, 2, {}, {157, 158}, 0, 0, true},
    {10, 1, 160, 71, 32, 38, 1, 69, 2, {}, {157, 158}, 0, 0, true},
    {11, 4, 80, 70, 32, 38, 0, 70, 0, {}, {}, 0, 0, false},
    {12, 3, 40, 21, 16, 4, 1, 21, 0, {}, {}, 0, 0, true},
    {13, 3, 40, 36, 3, 32, 1, 36, 0, {}, {}, 0, 0, true},
    {14, 1, 160, 84, 26, 50, 8, 82, 2, {}, {157, 158}, 0, 0, true},
    {15, 2, 180, 129, 54, 65, 10, 0, 0, {{8, 129}}, {}, 0, 0, false},
    {16, 2, 160, 117, 0, 0, 117, 0, 0, {{8, 117}}, {}, 0, 0, false},
    {17, 1, 160, 72, 0, 0, 72, 72, 0, {}, {157, 158}, 0, 0, true},
    {18, 1, 160, 81, 1, 0, 80, 81, 0, {}, {157, 158}, 0, 0, true},
    {19, 1, 160, 83, 1, 0, 82, 83, 0, {}, {157, 158}, 0, 0, true},
    {20, 2, 160, 77, 32, 39, 6, 0, 0, {{6, 77}}, {}, 0, 0, false},
    {21, 1, 160, 83, 37, 34, 12, 0, 0, {{6, 63}, {21, 10}, {36, 10}}, {}, 0, 0, false},
    {22, 1, 160, 52, 13, 39, 0, 0, 0, {{6, 42}, {21, 2}, {35, 8}}, {}, 0, 0, false},
    {23, 1, 160, 85, 33, 51, 1, 0, 2, {{6, 49}, {21, 2}, {36, 32}}, {}, 0, 0, false},
    {24, 3, 40, 19, 5, 6, 8, 0, 0, {{8, 19}}, {}, 0, 0, false},
    {25, 3, 40, 35, 2, 1, 32, 0, 0, {{8, 35}}, {}, 0, 0, false},
    {26, 1, 160, 15, 8, 7, 0, 0, 0, {{6, 3}, {21, 4}, {36, 8}}, {}, 0, 0, false},
    {27, 1, 160, 83, 9, 19, 55, 81, 2, {}, {}, 0, 0, true},
    {28, 1, 160, 83, 5, 6, 72, 81, 2, {}, {157}, 0, 0, true},
    {29, 1, 160, 48, 19, 28, 1, 48, 0, {}, {157}, 0, 0, true},
    {30, 3, 40, 33, 5, 27, 1, 0, 0, {{8, 33}}, {}, 0, 0, false},
    {31, 1, 160, 64, 1, 60, 3, 62, 2, {}, {157}, 0, 0, true},
    {32, 1, 160, 67, 53, 6, 8, 65, 2, {}, {}, 0, 0, true},
    {33, 1, 160, 82, 66, 16, 0, 82, 0, {}, {157, 158}, 0, 0, true},
    {34, 3, 40, 21, 6, 10, 5, 0, 0, {{8, 21}}, {}, 0, 0, false},
    {35, 1, 160, 30, 20, 9, 1, 0, 0, {{6, 25}, {21, 5}}, {}, 0, 0, true},
    {36, 1, 160, 54, 25, 28, 1, 54, 0, {}, {157}, 0, 0, true},
    {37, 1, 160, 99, 9, 8, 82, 83, 0, {{36, 16}}, {157, 158}, 0, 0, false},
    {40, 8, 400, 194, 14, 14, 166, 170, 0, {{21, 2}, {36, 20}, {60, 2}}, {}, 0, 0, false},
    {41, 9, 400, 78, 4, 1, 73, 73, 0, {{21, 1}, {36, 2}, {60, 2}}, {}, 0, 0, false},
    {42, 10, 560, 234, 34, 30, 170, 174, 0, {{21, 6}, {36, 48}, {60, 6}}, {}, 0, 0, false},
    {43, 8, 400, 138, 66, 67, 5, 0, 0, {{6, 138}}, {}, 0, 0, false},
    {44, 8, 400, 204, 100, 99, 5, 0, 0, {{6, 138}, {21, 2}, {35, 64}}, {}, 0, 0, false},
    {45, 9, 400, 76, 36, 36, 4, 0, 0, {{6, 76}}, {}, 0, 0, false},
    {46, 9, 400, 81, 39, 38, 4, 0, 0, {{6, 76}, {21, 1}, {35, 4}}, {}, 0, 0, false},
    {47, 9, 400, 34, 11, 13, 10, 22, 0, {{21, 5}, {36, 7}}, {}, 0, 0, false},
    {48, 8, 400, 75, 33, 34, 8, 62, 0, {{21, 5}, {59, 8}}, {}, 0, 0, false},
    {49, 9, 400, 127, 62, 57, 8, 127, 0, {}, {}, 0, 0, false},
    {50, 8, 400, 93, 42, 37, 14, 0, 0, {{6, 45}, {21, 8}, {36, 40}}, {}, 0, 0, false},
    {51, 8, 400, 27, 15, 3, 9, 0, 0, {{6, 15}, {21, 4}, {36, 8}}, {}, 0, 0, false},
    {52, 9, 400, 148, 80, 62, 6, 0, 0, {{6, 124}, {21, 24}}, {}, 0, 0, false},
    {53, 8, 400, 97, 16, 27, 54, 0, 0, {{6, 77}, {36, 20}}, {}, 0, 0, false},
    {54, 8, 400, 87, 65, 18, 4, 0, 0, {{3, 85}, {31, 2}}, {}, 0, 0, false},
    {55, 3, 40, 30, 1, 28, 1, 30, 0, {}, {}, 0, 0, true},
    {56, 1, 160, 84, 41, 41, 2, 0, 2, {{6, 6}, {21, 76}}, {}, 0, 0, false},
    {57, 1, 160, 72, 16, 3, 38, 72, 0, {}, {157, 158}, 0, 15, true},
    {58, 1, 160, 72, 16, 3, 38, 72, 0, {}, {157, 158}, 0, 15, true},
    {59, 1, 160, 72, 32, 6, 4, 72, 0, {}, {157, 158}, 0, 30, true},
    {60, 1, 160, 69, 21, 44, 4, 69, 0, {}, {157}, 0, 0, false},
    {61, 1, 160, 74, 20, 43, 11, 74, 0, {}, {157}, 0, 0, true},
    {62, 3, 40, 28, 3, 25, 0, 28, 0, {}, {}, 0, 0, true},
    {63, 3, 40, 30, 1, 28, 1, 30, 0, {}, {}, 0, 0, true},
    {64, 3, 40, 32, 3, 13, 16, 0, 0, {{8, 32}}, {}, 0, 0, false},
    {65, 3, 40, 36, 10, 13, 13, 0, 0, {{8, 36}}, {}, 0, 0, false},
    {66, 3, 40, 30, 2, 2, 26, 30, 0, {}, {}, 0, 0, true},
    {67, 3, 40, 34, 9, 10, 15, 34, 0, {}, {}, 0, 0, true},
    {68, 3, 40, 36, 10, 11, 15, 36, 0, {}, {}, 0, 0, true},
    {69, 3, 40, 36, 7, 6, 23, 36, 0, {}, {}, 0, 0, true},
    {70, 3, 40, 16, 0, 0, 16, 0, 0, {{8, 16}}, {}, 0, 0, false},
    {74, 11, 8, 8, 0, 0, 8, 0, 0, {{8, 8}}, {}, 0, 0, false},
    {75, 11, 8, 8, 3, 3, 2, 0, 0, {{8, 8}}, {}, 0, 0, false},
    {76, 3, 40, 22, 13, 5, 4, 22, 0, {}, {}, 0, 0, true},
    {78, 9, 400, 68, 14, 40, 14, 68, 0, {}, {}, 0, 0, false},
    {85, 3, 40, 36, 0, 0, 36, 36, 0, {}, {}, 0, 0, false},
    {86, 3, 40, 36, 0, 0, 36, 36, 0, {}, {}, 0, 0, false},
    {87, 3, 40, 36, 0, 0, 36, 36, 0, {}, {}, 0, 0, false},
    {88, 8, 400, 160, 6, 2, 152, 160, 0, {}, {}, 0, 0, false},
    {90, 1, 160, 117, 22, 22, 73, 0, 0, {{8, 85}, {36, 32}}, {}, 0, 0, false},
    {91, 1, 160, 117, 22, 22, 73, 0, 0, {{3, 85}, {36, 32}}, {}, 0, 0, false},
    {92, 1, 160, 117, 22, 22, 73, 0, 0, {{0, 85}, {36, 32}}, {}, 0, 0, false},
    {93, 1, 160, 117, 22, 22, 73, 0, 0, {{8, 85}, {36, 32}}, {}, 0, 0, false},
    {94, 1, 160, 117, 22, 22, 73, 0, 0, {{36, 32}, {39, 85}}, {}, 0, 0, false},
    {95, 1, 160, 117, 22, 22, 73, 0, 0, {{3, 85}, {36, 32}}, {}, 0, 0, false},
    {96, 1, 160, 117, 22, 22, 73, 0, 0, {{0, 85}, {36, 32}}, {}, 0, 0, false},
    {98, 1, 160, 117, 22, 22, 73, 0, 0, {{36, 32}, {39, 85}}, {}, 0, 0, false},
};
// clang-format on

// The names of every on-board signal of the four boards; a card signal never equals one, so
// that a card attached with an empty prefix gives a top level that HDL tools accept.
const std::set<std::string>& OnBoardPortNames() {
  // Built once, on first call, and shared by every test instance; each defined board's model is
  // built with test::EveryGroup so that every group's connector pins are present.
  static const std::set<std::string> names = [] {
    std::set<std::string> all;
    for (const BoardInfo* info : DefinedBoards()) {
      BoardModel model;
      test::EveryGroup(info->id)->BuildModel(model);
      for (int c = 0; c < model.ConnectorCount(); ++c) {
        for (const std::string& name : test::PinNames(*model.ConnectorAt(c))) {
          // Unnamed pins are skipped; each name is reduced to the uppercased base from
          // SplitPinName, the same form the name test looks up, so the comparison ignores letter
          // case.
          if (!name.empty()) all.insert(ToUpperAscii(SplitPinName(name).base));
        }
      }
    }
    return all;
  }();
  return names;
}

// One header variant under which a card is built.
struct Case {
  bool namesClockAndClass;  // the header names a clock standard (3.3-V LVCMOS) and a 2.5-V
                            // class standard (2.5-V LVCMOS) besides its standard
  int32_t headerStandard;
};

// Without namesClockAndClass the header carries only its standard, cast from the raw index, and
// its clock and class standards keep whatever CardHeader gives them by default.
CardHeader HeaderOf(const Case& c) {
  CardHeader header{static_cast<IoStandard>(c.headerStandard)};
  if (c.namesClockAndClass) {
    header.clockStandard = IoStandard::Lvcmos3V3;
    header.class2V5Standard = IoStandard::Lvcmos2V5;
  }
  return header;
}

// Parameterized over kFamily, one instance per row.
class CardMapFamily : public ::testing::TestWithParam<FamilyRow> {};

// Builds the card six times and checks every count and standard split in the row under each header
// variant.
TEST_P(CardMapFamily, MatchesItsRowOnEveryKindOfHeaderAndHeaderStandard) {
  const FamilyRow& row = GetParam();
  // Standards 7 and 64 are the indices the expected map uses for the clock and class standards, so
  // these cases put header, clock and class pins under one key and test that the counts merge.
  for (const Case c : {Case{false, 7}, Case{false, 63}, Case{false, 64}, Case{true, 7},
                       Case{true, 63}, Case{true, 64}}) {
    // Tags every failure in this iteration with the card and the header variant.
    SCOPED_TRACE("card " + std::to_string(row.id) + (c.namesClockAndClass ? " with" : " without") +
                 " the header's clock and class standards at header standard " +
                 std::to_string(c.headerStandard));
    DaughterCard card;
    card.Build(row.id, HeaderOf(c));
    EXPECT_EQ(ToInt(card.Kind()), row.kind);
    EXPECT_EQ(card.Name(), CardLabel(row.id));
    // A wrong slot count ends the whole test and skips the remaining header variants, because the
    // loop below would walk a different slot range.
    ASSERT_EQ(card.PinCount(), row.slots);

    int pins = 0, in = 0, out = 0, inout = 0, unused = 0, noHeaderPin = 0;
    std::map<int32_t, int> standards;
    for (int s = 0; s < card.PinCount(); ++s) {
      const Pin* pin = card.PinAt(s);
      // Null slots are empty header positions; they count toward slots only.
      if (!pin) continue;
      ++pins;
      switch (pin->Direction()) {
        case PinDirection::Input:
          ++in;
          break;
        case PinDirection::Output:
          ++out;
          break;
        case PinDirection::InOut:
          ++inout;
          break;
        case PinDirection::None:
          ++unused;
          break;
        default:
          // Catches any direction value outside the four that the row counts.
          ADD_FAILURE() << pin->Name() << " has direction " << static_cast<int>(pin->Direction());
      }
      // Counted for every filled slot, including pins with direction None, so the counts in
      // standards must add up to row.pins.
      ++standards[ToInt(pin->Standard())];
      // A pin either has no header pin (-1) or sits in the slot its header pin names, counted from
      // 1: slot index 0 holds header pin 1.
      if (pin->HeaderPin() == -1) {
        ++noHeaderPin;
      } else {
        EXPECT_EQ(pin->HeaderPin(), s + 1) << pin->Name();
      }
      // Building a card on its own assigns no location.
      EXPECT_TRUE(pin->Location().empty());
    }
    EXPECT_EQ(pins, row.pins);
    EXPECT_EQ(in, row.inputs);
    EXPECT_EQ(out, row.outputs);
    EXPECT_EQ(inout, row.inouts);
    EXPECT_EQ(unused, row.namedUnused);
    EXPECT_EQ(noHeaderPin, row.noHeaderPin);

    // Rebuilt from the row for this variant. For card 8 (header 82, class25 2, clock pins 157 and
    // 158) at standard 63 without clock and class standards, this gives {63: 82, 6: 2}. With them
    // it gives {63: 80, 7: 2, 64: 2}, and at standard 7 with them the 80 and the 2 merge into {7:
    // 82, 64: 2}.
    std::map<int32_t, int> expected;
    const int moved = c.namesClockAndClass ? static_cast<int>(row.clockPins.size()) : 0;
    // The guards keep zero-count keys out of expected, because standards only holds keys that some
    // pin has, and map equality would fail on a zero entry.
    if (row.header - moved > 0) expected[c.headerStandard] += row.header - moved;
    if (moved > 0) expected[7] += moved;
    // Class pins are expected at 6 when the header names no class standard, and at 64 when
    // HeaderOf sets Lvcmos2V5.
    if (row.class25 > 0) expected[c.namesClockAndClass ? 64 : 6] += row.class25;
    for (const auto& [index, count] : row.fixed) expected[index] += count;
    EXPECT_EQ(standards, expected);
    if (c.namesClockAndClass) {
      // clockPins count from 1, hence slot - 1; the ASSERT stops the test before a null pin would
      // be dereferenced.
      for (int slot : row.clockPins) {
        ASSERT_NE(card.PinAt(slot - 1), nullptr) << "slot " << slot;
        EXPECT_EQ(card.PinAt(slot - 1)->Standard(), IoStandard::Lvcmos3V3) << "slot " << slot;
      }
    }
  }
}

// Checks names once, on a header that names only Lvcmos3V3.
TEST_P(CardMapFamily, NamesAreUniqueValidPortsThatNoBoardUses) {
  const FamilyRow& row = GetParam();
  DaughterCard card;
  card.Build(row.id, CardHeader{IoStandard::Lvcmos3V3});
  std::set<std::string> names;
  test::PortsOfPins ports;
  // These cards skip the on-board-name check; every other check still applies to them.
  const bool given = row.id == 1 || row.id == 74 || row.id == 75 || (row.id >= 85 && row.id <= 87);
  for (int s = 0; s < card.PinCount(); ++s) {
    const Pin* pin = card.PinAt(s);
    if (!pin) continue;
    const std::string& name = pin->Name();
    // Names are compared uppercased, so two names that differ only in letter case count as a
    // duplicate.
    EXPECT_TRUE(names.insert(ToUpperAscii(name)).second) << name << " occurs twice";
    EXPECT_LE(name.size(), 100u) << name;  // room for a prefix
    // ExpectPortName reports its own failures and returns the split form used below.
    const SplitName split = test::ExpectPortName(name);
    if (!given) {
      EXPECT_EQ(OnBoardPortNames().count(ToUpperAscii(split.base)), 0u)
          << name << " is also an on-board signal";
    }
    // Pins with direction None still get the name checks above but are left out of ports.
    if (pin->Direction() == PinDirection::None) continue;
    ports.Add(name, split, pin->Direction());
  }
}

// Yields test names such as Card40; the ids in kFamily are distinct, and googletest needs distinct
// names.
std::string RowName(const ::testing::TestParamInfo<FamilyRow>& info) {
  return "Card" + std::to_string(info.param.id);
}

INSTANTIATE_TEST_SUITE_P(All, CardMapFamily, ::testing::ValuesIn(kFamily), RowName);

// Compares sets of ids, so both a card that has a map but no row and a row for a card without a
// map fail. A card counts as mapped only when its map has at least one pin.
TEST(CardMapFamily, EveryCardWithAPinMapHasARowAndEveryRowAMap) {
  std::set<CardId> inTable;
  for (const FamilyRow& row : kFamily) inTable.insert(row.id);
  std::set<CardId> mapped;
  for (const CardData& card : BuiltinCards().Cards()) {
    if (card.map.pins > 0) mapped.insert(card.id);
  }
  EXPECT_EQ(mapped, inTable);
}

// The table's last column against the header lists of the four boards at every choice.
TEST(CardMapFamily, TheOnListColumnIsWhatTheHeadersOffer) {
  // Union of offered card ids over every board, header and voltage choice.
  std::set<CardId> offered;
  for (const BoardInfo* info : DefinedBoards()) {
    const std::unique_ptr<Board> board = MakeBoard(info->id);
    // Only the Vardon board has its HsmcVoltage choice set; other boards read the same headers
    // three times, which leaves the union unchanged.
    for (int32_t voltage : {0, 1, 2}) {
      if (info->id == test::kVardon) {
        ASSERT_TRUE(board->SetChoice("HsmcVoltage", voltage));
      }
      for (const HeaderChoice& header : board->Headers()) {
        offered.insert(header.offered.begin(), header.offered.end());
      }
    }
  }
  for (const FamilyRow& row : kFamily) {
    // A row's onList must be true exactly when some board offers the card.
    EXPECT_EQ(offered.count(row.id) == 1, row.onList) << "card " << row.id;
  }
}

// The Vardon board file names the wiring "bank-5b" on its HSMC header, with a clock standard
// of its own: the HSMC Default card is attached as the board wires it.
TEST(CardMapFamily, TheVardonHsmcDefaultIsWiredAsTheBoardDocumentsIt) {
  // Card 2 is built from the header the board itself declares, not from one of the test's header
  // variants.
  const std::unique_ptr<Board> vardon = MakeBoard(test::kVardon);
  ASSERT_NE(vardon, nullptr);
  const std::optional<HeaderChoice> hsmc = FindHeader(*vardon, "HSMC");
  ASSERT_TRUE(hsmc.has_value());
  DaughterCard card;
  card.Build(2, hsmc->cardHeader);
  ASSERT_EQ(card.PinCount(), 160);
  // Keyed by slot counted from 1, so bySlot[33] is card.PinAt(32).
  std::map<int, std::string> bySlot;
  for (int s = 0; s < 160; ++s) {
    if (const Pin* pin = card.PinAt(s)) bySlot[s + 1] = pin->Name();
  }
  // With this header, 84 of the 160 slots are filled.
  EXPECT_EQ(bySlot.size(), 84u);
  EXPECT_EQ(bySlot[33], "I2C_SDA");
  EXPECT_EQ(bySlot[34], "I2C_SCL");
  // PinAt(32) is slot 33, the I2C_SDA pin.
  EXPECT_EQ(card.PinAt(32)->Standard(), IoStandard::Lvcmos2V5);
  // The D bus runs from slot 41 to slot 152, and only its ends are checked here; its last five
  // members sit at scattered slots.
  EXPECT_EQ(bySlot[41], "D[0]");
  EXPECT_EQ(bySlot[92], "D[35]");
  EXPECT_EQ(bySlot[101], "D[36]");
  EXPECT_EQ(bySlot[152], "D[71]");
  EXPECT_EQ(bySlot[39], "D[72]");
  EXPECT_EQ(bySlot[95], "D[73]");
  EXPECT_EQ(bySlot[97], "D[74]");
  EXPECT_EQ(bySlot[98], "D[75]");
  EXPECT_EQ(bySlot[155], "D[76]");
  EXPECT_EQ(bySlot[40], "CLKIN[0]");
  EXPECT_EQ(bySlot[96], "CLKIN[1]");
  EXPECT_EQ(bySlot[156], "CLKIN[2]");
  // PinAt(155) is slot 156, CLKIN[2].
  EXPECT_EQ(card.PinAt(155)->Direction(), PinDirection::Input);
  // Slots 157 and 158 are the slots that the family table lists as clock pins for many cards; here
  // they carry the B5B_D signals.
  EXPECT_EQ(bySlot[157], "B5B_D[0]");
  EXPECT_EQ(bySlot[158], "B5B_D[1]");
  // The header standard, not the clock rule.
  EXPECT_EQ(card.PinAt(156)->Standard(), IoStandard::Lvcmos2V5);
}

}  // namespace
}  // namespace brenvale

/*
 * Checks the catalogue's per-id answers: which cards are offered or need transceivers, labels,
 * kinds, pictures and voltage classes. It also checks the voltages BuiltinCards offers a card at,
 * and the ordered card list each header kind offers with and without restricted cards at a voltage
 * class. Kinds and voltage classes are written as raw enum numbers and cast. It then checks that
 * the card record built into the program equals the directory read from the source tree's card
 * files, and that CardDirectory::Of reads each card's pin map from its own archive record.
 */
#include "daughter/CardCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "core/SourceCards.h"
#include "data/DataArchive.h"
#include "daughter/BuiltinCards.h"

namespace brenvale {
namespace {

// Lets the case tables hold voltage classes as plain integers.
VoltageClass Class(int32_t value) { return static_cast<VoltageClass>(value); }

TEST(CardCatalogue, OfferAndTransceiverFlagsAreExactlyTheListedIds) {
  const std::set<CardId> notOffered = {4,  16, 24, 25, 30, 34, 43, 44, 45,
                                       46, 50, 51, 53, 56, 60, 64, 65, 70};
  const std::set<CardId> transceivers = {3,  21, 22, 23, 26, 37, 40, 41, 44,
                                         46, 47, 48, 50, 51, 93, 95, 96};
  // The range runs past both ends of the listed ids, so every id outside notOffered, negative ones
  // included, must count as offered, and only the listed ids may need transceivers.
  for (CardId id = -2; id <= 130; ++id) {
    EXPECT_EQ(CardOffered(id), notOffered.count(id) == 0) << id;
    EXPECT_EQ(CardNeedsTransceivers(id), transceivers.count(id) == 1) << id;
  }
}

TEST(CardCatalogue, IdsWithoutLabelHaveNoKindAndNoPicture) {
  // An id with no label falls back to OnBoard and no picture. Ids 0, 9, 38 and 39 also have no
  // picture. Labels and pictures need not be unique: 10 and 11 share a label but differ in kind.
  for (CardId id : {71, 72, 73, 77, 89, 97, 99, 120}) {
    EXPECT_EQ(CardLabel(id), "") << id;
    EXPECT_EQ(CardKindOf(id), ConnectorKind::OnBoard) << id;
    EXPECT_EQ(CardPictureName(id), "") << id;
  }
  for (CardId id : {0, 9, 38, 39}) EXPECT_EQ(CardPictureName(id), "") << id;
  EXPECT_EQ(CardLabel(0), "None");
  EXPECT_EQ(CardLabel(10), CardLabel(11));
  EXPECT_NE(CardKindOf(10), CardKindOf(11));
  EXPECT_EQ(CardPictureName(24), CardPictureName(25));
}

TEST(CardCatalogue, VoltageClasses) {
  struct Case {
    CardId id;
    int32_t voltageClass;
  };
  // Ids without a label do not share one class: 71 and 120 give 3, as id 0 does, while 97 gives 4.
  for (const Case& c :
       {Case{94, 4}, Case{97, 4}, Case{98, 4}, Case{86, 2}, Case{91, 2}, Case{95, 2}, Case{87, 1},
        Case{92, 1}, Case{96, 1}, Case{54, 2}, Case{1, 5}, Case{0, 3}, Case{71, 3}, Case{120, 3}}) {
    EXPECT_EQ(CardVoltageClass(c.id), Class(c.voltageClass)) << c.id;
  }
}

// The voltages a header that offers cards by voltage offers a card at: every voltage for an FMC
// card unless its file names some, the card's own for the others unless its file names more.
TEST(CardCatalogue, TheVoltagesACardIsOfferedAt) {
  struct Case {
    CardId id;
    int32_t voltageClass;
    bool offered;
  };
  for (const Case& c : {Case{54, 3, false}, Case{54, 2, true}, Case{40, 3, true}, Case{40, 1, true},
                        Case{1, 3, false}, Case{1, 5, true}, Case{49, 4, false}, Case{49, 5, true},
                        Case{52, 1, true}, Case{78, 1, false}, Case{78, 2, true}, Case{17, 5, true},
                        Case{17, 1, true}, Case{2, 5, false}, Case{71, 3, true}}) {
    // A class is offered when it appears in the card's voltage list. For example, card 54 is
    // offered at its own class 2 but not at 3, while card 40 is listed at both 3 and 1.
    const std::vector<VoltageClass> voltages = BuiltinCards().Voltages(c.id);
    EXPECT_EQ(std::find(voltages.begin(), voltages.end(), Class(c.voltageClass)) != voltages.end(),
              c.offered)
        << c.id << " at " << c.voltageClass;
  }
}

TEST(CardCatalogue, CardListsOfTheHeaders) {
  struct Case {
    int32_t kind;
    bool restricted;
    int32_t voltage;
    std::vector<CardId> cards;
  };
  // Lists are compared in order, and 0 comes first in each. For kind 1 at class 3, the restricted
  // list adds 3, 21, 22, 23, 26 and 37, all of them transceiver ids from the first test.
  const std::vector<Case> cases = {
      {3, false, 5, {0, 1, 12, 13, 55, 62, 63, 66, 67, 68, 69, 76}},
      {1, false, 3, {0, 2, 6, 7, 8, 10, 14, 17, 18, 19, 27, 28, 29, 31, 32, 33, 35, 36, 61}},
      {1, false, 5, {0, 17, 57, 58, 59}},
      {1, false, 2, {0, 17}},
      {1, true, 3, {0,  2,  3,  6,  7,  8,  10, 14, 17, 18, 19, 21, 22,
                    23, 26, 27, 28, 29, 31, 32, 33, 35, 36, 37, 61}},
      {3, false, 3, {0, 85}},
      {4, false, 5, {0, 1, 11, 12, 13, 55, 62, 63, 66, 67, 68, 69, 76, 85, 86, 87}},
      {2, false, 3, {0, 5, 6, 7, 8, 15, 20}},
      {9, false, 2, {0, 49, 52, 78}},
      {11, false, 3, {0, 74, 75}},
      {14, false, 3, {0, 79, 80, 81}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OfferedCards(static_cast<ConnectorKind>(c.kind), c.restricted, Class(c.voltage)),
              c.cards)
        << "kind " << c.kind << " class " << c.voltage;
  }
}

// The record the programs carry holds the card files of the source tree, card for card.
TEST(CardCatalogue, TheProgramCarriesTheCardFiles) {
  const test::SourceCards source = test::ReadSourceCards();
  // Each problem in reading the source tree's card files is its own failure. The program's
  // built-in record must then equal the directory card for card, and CardIds must count the same
  // cards.
  for (const DataProblem& problem : source.problems) ADD_FAILURE() << problem.Text();
  EXPECT_EQ(BuiltinCards().Cards(), source.directory.Cards());
  EXPECT_EQ(CardIds().size(), source.directory.Cards().size());
}

// A card's pin map is read when the card is first found; a pin record cut short gives that card
// no pin map and leaves the others whole.
TEST(CardCatalogue, ACardsPinMapIsReadWhenFoundAndADamagedOneIsLeftEmpty) {
  // Only whole's map and wirings are archived. Cut copies whole and changes just its id and label,
  // so cut differs from whole only in those fields and in the record it is given.
  CardData whole;
  whole.id = 2;
  whole.label = "Whole";
  whole.map.pins = 40;
  CardSignalData led;
  led.name = "LED";
  led.pins = {3};
  whole.map.signals.push_back(led);
  CardData cut = whole;
  cut.id = 1;
  cut.label = "Cut";
  ArchiveWriter writer;
  writer(whole.map, whole.wirings);
  const std::string record = writer.Bytes();
  // Dropping the last 3 bytes makes the record end early.
  const std::string shortened = record.substr(0, record.size() - 3);

  // Maps are cleared first, so any map the directory holds must come from a record. The records go
  // in the order of the facts: whole gets the full record, cut the shortened one.
  std::vector<CardData> facts = {whole, cut};
  for (CardData& card : facts) card.map = {};
  const CardDirectory directory =
      CardDirectory::Of(facts, {std::string_view(record), std::string_view(shortened)});
  // The facts list 2 before 1, yet Ids answers {1, 2}.
  EXPECT_EQ(directory.Ids(), (std::vector<CardId>{1, 2}));
  EXPECT_EQ(directory.Label(1), "Cut");
  ASSERT_NE(directory.Find(2), nullptr);
  // Card 2 compares equal to the original whole, pin map included, as read back from its record.
  EXPECT_EQ(*directory.Find(2), whole);
  ASSERT_NE(directory.Find(1), nullptr);
  // The cut record leaves card 1 with a default map but keeps its label, and card 2 stays whole.
  EXPECT_EQ(directory.Find(1)->map, CardMapData{});
  EXPECT_EQ(directory.Find(1)->label, "Cut");
}

}  // namespace
}  // namespace brenvale

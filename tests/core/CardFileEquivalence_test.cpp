// The card files of the source tree against the C++ card tables they replace, everything the
// program derives from a card compared for every id and each of the four boards: the
// catalogue's answers, the cards every header kind offers, and the pins a card is built with
// at every header standard. This test goes with those tables: once the programs read the
// cards from the files alone, there is nothing left to compare.
//
// The boards' headers give their cards what the card files leave to them. The Vardon board's
// headers name a clock standard (3.3-V LVCMOS), a 2.5-V class standard (2.5-V LVCMOS) and the
// wiring "bank-5b"; the other boards' headers name none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SourceCards.h"
#include "daughter/CardCatalogue.h"
#include "daughter/DaughterCard.h"
#include "daughter/HeaderKind.h"

namespace brenvale {
namespace {

const test::SourceCards& Cards() {
  static const test::SourceCards cards = test::ReadSourceCards();
  return cards;
}

CardHeader HeaderOf(BoardId board, IoStandard standard) {
  CardHeader header;
  header.standard = standard;
  if (board == BoardId::Vardon) {
    header.clockStandard = IoStandard::Lvcmos3V3;
    header.class2V5Standard = IoStandard::Lvcmos2V5;
    header.wirings = {"bank-5b"};
  }
  return header;
}

constexpr BoardId kBoards[] = {BoardId::Vardon, BoardId::Tamsel, BoardId::Orvel, BoardId::Kestrin};

TEST(CardFileEquivalence, TheFilesReadWithoutAProblem) {
  for (const DataProblem& problem : Cards().problems) ADD_FAILURE() << problem.Text();
  EXPECT_FALSE(Cards().directory.Cards().empty());
}

TEST(CardFileEquivalence, TheCatalogueAnswersAlike) {
  const CardDirectory& directory = Cards().directory;
  for (CardId id = -2; id <= kLastCardId + 20; ++id) {
    SCOPED_TRACE("card " + std::to_string(id));
    EXPECT_EQ(directory.Label(id), CardLabel(id));
    EXPECT_EQ(directory.KindOf(id), CardKindOf(id));
    EXPECT_EQ(directory.Voltage(id), CardVoltageClass(id));
    EXPECT_EQ(directory.Offered(id), CardOffered(id));
    EXPECT_EQ(directory.NeedsTransceivers(id), CardNeedsTransceivers(id));
    EXPECT_EQ(directory.PictureName(id), CardPictureName(id));
    // A card is offered at a voltage where it takes any voltage or the voltage fits it.
    const std::vector<VoltageClass> voltages = directory.Voltages(id);
    for (VoltageClass voltage : VoltageClasses()) {
      const bool listed = std::find(voltages.begin(), voltages.end(), voltage) != voltages.end();
      EXPECT_EQ(listed, IsAnyVoltageCard(id) || CardVoltageFits(id, voltage))
          << VoltageClassName(voltage);
    }
  }
}

TEST(CardFileEquivalence, EveryHeaderKindOffersTheSameCards) {
  for (const HeaderKindInfo& kind : HeaderKinds()) {
    for (bool restricted : {false, true}) {
      for (VoltageClass voltage : VoltageClasses()) {
        EXPECT_EQ(Cards().directory.OfferedCards(kind.kind, restricted, voltage),
                  OfferedCards(kind.kind, restricted, voltage))
            << KindKey(kind.kind) << (restricted ? " with" : " without") << " restricted cards at "
            << VoltageClassName(voltage);
      }
    }
  }
}

// The two builds of a card, slot by slot.
void ExpectSameCard(const DaughterCard& today, const DaughterCard& fromFile) {
  EXPECT_EQ(fromFile.Name(), today.Name());
  EXPECT_EQ(fromFile.Kind(), today.Kind());
  ASSERT_EQ(fromFile.PinCount(), today.PinCount());
  for (int slot = 0; slot < today.PinCount(); ++slot) {
    const Pin* a = today.PinAt(slot);
    const Pin* b = fromFile.PinAt(slot);
    ASSERT_EQ(a == nullptr, b == nullptr) << "slot " << slot + 1;
    if (!a) continue;
    EXPECT_EQ(b->Name(), a->Name()) << "slot " << slot + 1;
    EXPECT_EQ(b->Direction(), a->Direction()) << a->Name();
    EXPECT_EQ(b->Standard(), a->Standard()) << a->Name();
    EXPECT_EQ(b->HeaderPin(), a->HeaderPin()) << a->Name();
    EXPECT_EQ(b->Location(), a->Location()) << a->Name();
    EXPECT_EQ(b->IsClock(), a->IsClock()) << a->Name();
    EXPECT_EQ(b->ClockText(), a->ClockText()) << a->Name();
  }
}

TEST(CardFileEquivalence, EveryCardIsBuiltAlikeOnEveryBoardAtEveryHeaderStandard) {
  std::vector<IoStandard> standards;
  for (int32_t i = 0; i < kIoStandardCount; ++i) standards.push_back(static_cast<IoStandard>(i));
  standards.push_back(IoStandard::NoStandard);
  for (CardId id = -1; id <= kLastCardId + 1; ++id) {
    for (BoardId board : kBoards) {
      for (IoStandard standard : standards) {
        SCOPED_TRACE("card " + std::to_string(id) + " on board " + std::to_string(ToInt(board)) +
                     " at standard " + std::to_string(ToInt(standard)));
        DaughterCard today;
        today.Build(id, board, standard);
        DaughterCard fromFile;
        fromFile.Build(Cards().directory.Find(id), HeaderOf(board, standard));
        ExpectSameCard(today, fromFile);
        if (HasFailure()) return;
      }
    }
  }
}

TEST(CardFileEquivalence, ABusTakesItsHeadersNameAlike) {
  for (CardId id = 0; id <= kLastCardId; ++id) {
    for (BoardId board : kBoards) {
      for (const char* name : {"GPIO_0", "X"}) {
        SCOPED_TRACE("card " + std::to_string(id) + " on board " + std::to_string(ToInt(board)));
        DaughterCard today;
        today.Build(id, board, IoStandard::Lvcmos3V3, name);
        DaughterCard fromFile;
        fromFile.Build(Cards().directory.Find(id), HeaderOf(board, IoStandard::Lvcmos3V3), name);
        ExpectSameCard(today, fromFile);
        if (HasFailure()) return;
      }
    }
  }
}

TEST(CardFileEquivalence, SignalNamesAlike) {
  for (CardId id = 0; id <= kLastCardId; ++id) {
    for (BoardId board : kBoards) {
      EXPECT_EQ(CardSignalNames(Cards().directory.Find(id), HeaderOf(board, IoStandard::Lvcmos3V3)),
                CardSignalNames(id, board))
          << "card " << id << " on board " << ToInt(board);
    }
  }
}

}  // namespace
}  // namespace brenvale

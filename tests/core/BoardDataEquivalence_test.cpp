// While the board files take over from the boards written in C++: a board read from its file
// behaves as its C++ twin for every choice a user can make, down to the bytes of the project.
#include <gtest/gtest.h>

#include <random>

#include "boards/BoardFile.h"
#include "boards/BoardRegistry.h"
#include "boards/DataBoard.h"
#include "daughter/BuiltinCards.h"
#include "generate/ProjectWriter.h"
#include "support/TestFiles.h"

namespace brenvale {
namespace {

// Parses boards/<name>/board.toml from the source tree against the built-in cards and wraps the
// result as shared const data, the form DataBoard takes.
std::shared_ptr<const BoardData> Read(const char* name) {
  const std::string file = std::string("boards/") + name + "/board.toml";
  DataProblems problems;
  std::optional<BoardData> data =
      ReadBoardFile(test::ReadFile(test::SourcePath(file)), file, BuiltinCards(), &problems);
  EXPECT_TRUE(data) << file;
  return std::make_shared<const BoardData>(std::move(*data));
}

// Flattens each header choice into one pipe-separated line ending in its offered card ids, so two
// header lists compare as strings and a mismatch prints readably.
std::string Describe(const std::vector<HeaderChoice>& headers) {
  std::string text;
  for (const HeaderChoice& h : headers) {
    text += h.label + "|" + h.cardField + "|" + h.prefixField + "|" +
            std::to_string(static_cast<int>(h.number)) + "|" + std::to_string(h.card) + "|" +
            h.prefix + "|";
    for (CardId card : h.offered) text += std::to_string(card) + ",";
    text += "\n";
  }
  return text;
}

// Each message becomes its icon number followed by its text.
std::string Describe(const std::vector<Message>& messages) {
  std::string text;
  for (const Message& m : messages)
    text += std::to_string(static_cast<int>(m.icon)) + m.text + "\n";
  return text;
}

// Pins are sorted and the path, language and time value are fixed, so the concatenated paths and
// bytes depend only on the board's settings; the language follows WritesVhdl.
std::string Project(Board& board) {
  BoardModel model;
  board.BuildProjectModel(model);
  model.SortAllConnectorPins();
  std::string text;
  for (const GeneratedFile& file : ComposeProjectFiles(
           model, "/p/t.qpf", board.WritesVhdl() ? HdlLanguage::Vhdl : HdlLanguage::Verilog,
           {2026, 12, 12, 9, 5, 7})) {
    text += file.path + "\n" + file.bytes;
  }
  return text;
}

TEST(BoardDataEquivalence, EveryBoardBehavesAsItsTwinForRandomChoices) {
  const std::pair<const char*, BoardId> boards[] = {{"orvel", BoardId::Orvel},
                                                    {"kestrin", BoardId::Kestrin},
                                                    {"tamsel", BoardId::Tamsel},
                                                    {"vardon", BoardId::Vardon}};
  // A fixed seed makes every failing round reproducible.
  std::mt19937 random(12345);
  for (const auto& [name, id] : boards) {
    const std::shared_ptr<const BoardData> data = Read(name);
    const std::unique_ptr<Board> twin = MakeBoard(id);
    DataBoard board(data);
    EXPECT_EQ(board.Info().id, twin->Info().id);
    EXPECT_STREQ(board.Info().name, twin->Info().name);
    EXPECT_STREQ(board.Info().folder, twin->Info().folder);
    EXPECT_STREQ(board.Info().displayName, twin->Info().displayName);
    EXPECT_EQ(board.Info().offersVhdl, twin->Info().offersVhdl);
    EXPECT_EQ(board.Settings().Encoded(), twin->Settings().Encoded()) << name << ": the defaults";
    for (int round = 0; round < 400; ++round) {
      // Each round clones the unchanged twin and data board, so rounds never build on each other.
      std::unique_ptr<Board> a = twin->Clone();
      std::unique_ptr<Board> b = board.Clone();
      for (const FieldValue& field : a->Settings().Fields()) {
        // Flags are set with even odds; text fields other than ProjectName get one of six
        // prefixes, with the empty one twice as likely.
        const auto pick = random() % 100;
        if (field.type == FieldType::Flag) {
          a->Settings().SetFlag(field.name, pick < 50);
        } else if (field.type == FieldType::Text && field.name != "ProjectName") {
          const char* prefixes[] = {"", "", "P_", "A_", "a_", "HSMC_"};
          a->Settings().SetText(field.name, prefixes[pick % 6]);
        }
      }
      for (const ChoiceList& choice : a->Choices()) {
        // Entry runs from 0 to the list size; one time in ten it is stored raw, so the size itself
        // lands one past the last entry, otherwise it wraps into range through SetChoice, so with
        // three entries a 3 becomes 0.
        const int32_t entry = static_cast<int32_t>(random() % (choice.entries.size() + 1));
        if (random() % 10 == 0) {
          a->Settings().SetNumber(choice.field, entry);  // now and then outside the list
        } else {
          a->SetChoice(choice.field, entry % static_cast<int32_t>(choice.entries.size()));
        }
      }
      for (const HeaderChoice& header : a->Headers()) {
        if (header.offered.empty()) continue;
        // Card fields receive only cards that their header offers.
        a->Settings().SetNumber(header.cardField, header.offered[random() % header.offered.size()]);
      }
      // The data board takes the C++ board's block verbatim, so both are judged on identical
      // settings.
      b->Settings().Decode(a->Settings().Encoded());
      const std::string context = std::string(name) + " round " + std::to_string(round);
      ASSERT_EQ(Describe(b->Headers()), Describe(a->Headers())) << context;
      ASSERT_EQ(b->LockedFlags(), a->LockedFlags()) << context;
      ASSERT_EQ(b->ChoiceProblem(), a->ChoiceProblem()) << context;
      ASSERT_EQ(b->PrefixConflict(), a->PrefixConflict()) << context;
      ASSERT_EQ(b->LoadedBlockProblem(), a->LoadedBlockProblem()) << context;
      // Notices, language and project are compared only for a valid choice set, and the project
      // only without a prefix or loaded-block problem; re-encoding after Project checks that the
      // rules changed both blocks alike.
      if (!a->ChoiceProblem().empty()) continue;
      ASSERT_EQ(b->WritesVhdl(), a->WritesVhdl()) << context;
      ASSERT_EQ(Describe(b->Notices()), Describe(a->Notices())) << context;
      if (a->PrefixConflict().empty() && a->LoadedBlockProblem().empty()) {
        ASSERT_EQ(Project(*b), Project(*a)) << context;
        ASSERT_EQ(b->Settings().Encoded(), a->Settings().Encoded())
            << context << ": after the rules";
      }
      // Each choice set as the form and the command line set it.
      for (const ChoiceList& choice : a->Choices()) {
        // Entries from -1 to the list size probe both ends outside the range; the return value and
        // the resulting block must match.
        for (int32_t entry = -1; entry <= static_cast<int32_t>(choice.entries.size()); ++entry) {
          std::unique_ptr<Board> c = a->Clone();
          std::unique_ptr<Board> d = b->Clone();
          ASSERT_EQ(d->SetChoice(choice.field, entry), c->SetChoice(choice.field, entry))
              << context;
          ASSERT_EQ(d->Settings().Encoded(), c->Settings().Encoded())
              << context << " " << choice.field << "=" << entry;
        }
      }
    }
  }
}

}  // namespace
}  // namespace brenvale

// The rules particular to a board: how it attaches its cards, its choices and the flags they
// hold, the prefix conflict of two GPIO headers, and the notices after a generation.
#include <gtest/gtest.h>

#include "project/Validation.h"
#include "support/BoardFixtures.h"
#include "support/TestBoards.h"
#include "support/TestFiles.h"

namespace brenvale {
namespace {

using test::BuiltinBoard;
using test::Generate;
using test::kKestrin;
using test::kOrvel;
using test::kTamsel;
using test::kVardon;
using test::Number;
using test::ReadFile;
using test::SetFlag;
using test::SetNumber;
using test::SetText;
using test::TempDir;
using test::Text;
using test::Why;

// Entries 0, 1 and 2 are 3.3 V, 2.5 V and 1.8 V, the order VardonChoiceLists checks. Each entry
// must produce the matching LVCMOS standard in the written .qsf file.
TEST(BoardRules, VardonHsmcStandardFollowsTheVoltage) {
  struct Case {
    int32_t entry;
    CardId card;
    const char* standard;
  };
  for (const Case& c :
       {Case{0, 17, "3.3-V LVCMOS"}, Case{1, 17, "2.5-V LVCMOS"}, Case{2, 17, "1.8-V LVCMOS"}}) {
    TempDir out;
    DataBoard board = BuiltinBoard(kVardon);
    // Zeroing clears every field, so the board id and project name are stored again before
    // generating.
    test::ZeroBlock(board);
    SetNumber(board, "BoardId", ToInt(kVardon));
    SetText(board, "ProjectName", "v");
    SetNumber(board, "HsmcVoltage", c.entry);
    SetNumber(board, "HsmcCard", c.card);
    const GenerationOutcome outcome = Generate(board, out / "v.qpf");
    ASSERT_TRUE(outcome.ok) << Why(outcome);
    const std::string qsf = ReadFile(out / "v.qsf");
    // Slot 41 carries a header-standard pin of the breakout adaptor.
    EXPECT_NE(qsf.find(std::string("IO_STANDARD \"") + c.standard + "\""), std::string::npos)
        << c.entry;
    // The clock slots 157 and 158 of this card are 3.3-V LVCMOS on Vardon whatever the voltage.
    EXPECT_NE(qsf.find("PIN_BF107"), std::string::npos);
  }
}

// The value 3 is stored through Settings directly, because SetChoice refuses it (see
// VardonChoicesOutsideTheirListsChangeNothing).
TEST(BoardRules, AVardonBlockWithAnImpossibleVoltageWritesNothing) {
  TempDir dir;
  const std::unique_ptr<Board> board = test::EveryGroup(kVardon);
  board->Settings().SetNumber("HsmcVoltage", 3);
  board->Settings().SetNumber("HsmcCard", 2);
  const GenerationOutcome outcome = Generate(*board, dir / "v.qpf");
  EXPECT_FALSE(outcome.ok);
  ASSERT_TRUE(outcome.refusal);
  EXPECT_NE(outcome.refusal->message.find("HsmcVoltage holds 3"), std::string::npos)
      << outcome.refusal->message;
  // The refusal comes before any file is written, so the output directory stays empty.
  EXPECT_TRUE(test::ListDir(dir.path()).empty());
  const std::string problem = board->LoadedBlockProblem();
  EXPECT_NE(problem.find("HsmcVoltage holds 3"), std::string::npos) << problem;
  // The choice problem reports the same text as the loaded block's problem.
  EXPECT_EQ(board->ChoiceProblem(), problem);
}

// An HSMC Default card without a prefix is attached, and stored, as "HSMC_"; other cards and
// given prefixes are attached as they are.
TEST(BoardRules, VardonStoresTheHsmcDefaultPrefix) {
  struct Case {
    CardId card;
    const char* prefix;
    const char* stored;
  };
  // Cards 2 and 3 without a prefix get HSMC_. A prefix that is given is kept. Cards 17 and 0 keep
  // an empty prefix.
  for (const Case& c : {Case{2, "", "HSMC_"}, Case{3, "", "HSMC_"}, Case{2, "H2_", "H2_"},
                        Case{17, "", ""}, Case{0, "", ""}}) {
    DataBoard board = BuiltinBoard(kVardon);
    SetNumber(board, "HsmcCard", c.card);
    SetText(board, "PrefixHsmc", c.prefix);
    BoardModel model;
    // Building the model is what writes the default prefix back into the settings, and the next
    // line reads it.
    board.BuildProjectModel(model);
    EXPECT_EQ(Text(board, "PrefixHsmc"), c.stored) << c.card << " " << c.prefix;
    const Connector* hsmc = model.FindHeader(HeaderNumber::Hsmc);
    // When the model has no HSMC header, there are no pins to check.
    if (!hsmc) continue;
    int used = 0;
    for (int s = 0; s < hsmc->PinCount(); ++s) {
      const Pin* pin = hsmc->PinAt(s);
      if (!pin || !pin->IsUsed()) continue;
      ++used;
      // rfind(prefix, 0) == 0 is a starts-with test. With an empty stored prefix it always passes.
      EXPECT_EQ(pin->Name().rfind(c.stored, 0), 0u) << pin->Name();
    }
    // Ensures the loop above actually checked at least one pin.
    EXPECT_GT(used, 0) << c.card;
  }
}

// Two headers with the same card under the same prefix, compared without case, would give the
// top level one port twice; both on GPIO Default without prefixes get their own base names.
TEST(BoardRules, TamselRefusesTheSamePrefixOnTheSameCardUnlessBothAreDefault) {
  struct Case {
    CardId card0, card1;
    const char *prefix0, *prefix1;
    bool ok;
  };
  // Prefixes are compared without case, so "A_" / "a_" and "Cam" / "CAM" conflict. Two empty
  // prefixes are allowed only when both headers hold card 1. Different cards, or one empty prefix
  // beside "a_", never conflict.
  for (const Case& c :
       {Case{1, 1, "", "", true}, Case{1, 1, "A_", "A_", false}, Case{12, 12, "", "", false},
        Case{1, 12, "", "", true}, Case{1, 1, "A_", "B_", true}, Case{1, 1, "A_", "a_", false},
        Case{12, 12, "Cam", "CAM", false}, Case{1, 1, "", "a_", true}}) {
    DataBoard board = BuiltinBoard(kTamsel);
    SetNumber(board, "Gpio0Card", c.card0);
    SetNumber(board, "Gpio1Card", c.card1);
    SetText(board, "PrefixGpio0", c.prefix0);
    SetText(board, "PrefixGpio1", c.prefix1);
    const std::string label = std::to_string(c.card0) + " \"" + c.prefix0 + "\" / " +
                              std::to_string(c.card1) + " \"" + c.prefix1 + "\"";
    // PrefixConflict and ValidateChoices must give the same verdict for every case.
    EXPECT_EQ(board.PrefixConflict().empty(), c.ok) << label;
    const std::optional<Problem> problem = ValidateChoices(board, CheckScope::Saving);
    EXPECT_EQ(!problem, c.ok) << label;
    if (problem) {
      EXPECT_EQ(problem->kind, Problem::Kind::Input);
      EXPECT_EQ(problem->message.rfind("GPIO-0 and GPIO-1", 0), 0u) << problem->message;
    }
  }
}

// Card 1 and prefix "A_" on every header, including both Vardon headers, still give no conflict on
// these three boards.
TEST(BoardRules, OnlyTamselHasTwoHeadersToConflict) {
  for (BoardId id : {kOrvel, kKestrin, kVardon}) {
    const std::unique_ptr<Board> board = MakeBoard(id);
    for (const HeaderChoice& header : board->Headers()) {
      board->Settings().SetNumber(header.cardField, 1);
      board->Settings().SetText(header.prefixField, "A_");
    }
    EXPECT_EQ(board->PrefixConflict(), "") << board->Info().name;
  }
}

// A new HSMC voltage keeps the card when the voltage offers it, and otherwise leaves the header
// without a card and without its prefix.
TEST(BoardRules, VardonVoltageChoiceDropsACardTheVoltageDoesNotOffer) {
  struct Case {
    CardId card;
    int32_t from, to;
    CardId kept;
    const char* prefix;
  };
  // Card 2 is dropped when leaving 2.5 V for 3.3 V or 1.8 V. Card 17 is kept at every voltage.
  // Card 57 is dropped going from 3.3 V to 2.5 V. Choosing the current voltage again keeps card
  // 61.
  for (const Case& c :
       {Case{2, 1, 0, 0, ""}, Case{2, 1, 2, 0, ""}, Case{17, 1, 0, 17, "B_"},
        Case{17, 0, 2, 17, "B_"}, Case{57, 0, 1, 0, ""}, Case{61, 1, 1, 61, "B_"}}) {
    DataBoard board = BuiltinBoard(kVardon);
    SetNumber(board, "HsmcVoltage", c.from);
    SetNumber(board, "HsmcCard", c.card);
    SetText(board, "PrefixHsmc", "B_");
    ASSERT_TRUE(board.SetChoice("HsmcVoltage", c.to)) << c.card;
    EXPECT_EQ(Number(board, "HsmcVoltage"), c.to);
    EXPECT_EQ(Number(board, "HsmcCard"), c.kept) << c.card << " from " << c.from << " to " << c.to;
    EXPECT_EQ(Text(board, "PrefixHsmc"), c.prefix) << c.card;
    // Headers()[1] is the HSMC header, after GPIO. The card left behind, 0 included, must be among
    // those it offers.
    const std::vector<CardId> offered = board.Headers()[1].offered;
    EXPECT_NE(std::find(offered.begin(), offered.end(), Number(board, "HsmcCard")), offered.end());
  }
}

TEST(BoardRules, VardonChoicesOutsideTheirListsChangeNothing) {
  DataBoard board = BuiltinBoard(kVardon);
  SetNumber(board, "HsmcCard", 2);
  const std::string before = board.Settings().Encoded();
  for (const auto& [field, entry] :
       std::vector<std::pair<const char*, int32_t>>{{"HsmcVoltage", 3},
                                                    {"HsmcVoltage", -1},
                                                    {"FileType", 2},
                                                    {"FileType", -1},
                                                    {"GpioCard", 1},
                                                    {"Nothing", 0}}) {
    // Out-of-range entries, an unknown field and GpioCard (a card field, not a choice) are all
    // refused.
    EXPECT_FALSE(board.SetChoice(field, entry)) << field << " " << entry;
  }
  // A refused choice leaves the encoded block exactly as it was.
  EXPECT_EQ(board.Settings().Encoded(), before);
  // Field names are matched without case. FileType entry 1 is VHDL, its position in the list.
  EXPECT_TRUE(board.SetChoice("filetype", 1));
  EXPECT_TRUE(board.WritesVhdl());
  EXPECT_TRUE(board.SetChoice("HSMCVOLTAGE", 2));
  EXPECT_EQ(Number(board, "HsmcVoltage"), 2);
  EXPECT_FALSE(BuiltinBoard(kOrvel).SetChoice("FileType", 1)) << "a board without choices";
}

TEST(BoardRules, VardonChoiceLists) {
  const std::vector<ChoiceList> choices = BuiltinBoard(kVardon).Choices();
  // FileType comes before HsmcVoltage. Each entry's index is its position in its list.
  ASSERT_EQ(choices.size(), 2u);
  auto entries = [](const ChoiceList& list) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const ChoiceEntry& e : list.entries) out.emplace_back(e.text, e.key);
    return out;
  };
  EXPECT_EQ(choices[0].field, "FileType");
  EXPECT_EQ(entries(choices[0]), (std::vector<std::pair<std::string, std::string>>{
                                     {"Verilog", "verilog"}, {"VHDL", "vhdl"}}));
  EXPECT_EQ(choices[1].field, "HsmcVoltage");
  EXPECT_EQ(entries(choices[1]),
            (std::vector<std::pair<std::string, std::string>>{
                {"3.3 V", "3.3"}, {"2.5 V (Default)", "2.5"}, {"1.8 V", "1.8"}}));
  EXPECT_TRUE(BuiltinBoard(kTamsel).Choices().empty());
}

// The HPS uses the DDR4 memory: while HPS is ticked, DDR4 is held ticked.
TEST(BoardRules, VardonHoldsDdr4WhileHpsIsTicked) {
  DataBoard board = BuiltinBoard(kVardon);
  SetFlag(board, "HPS", false);
  SetFlag(board, "DDR4", false);
  // Nothing is locked while HPS is unticked, and applying the rules then leaves DDR4 at 0.
  EXPECT_TRUE(board.LockedFlags().empty());
  board.ApplyFlagRules();
  EXPECT_EQ(Number(board, "DDR4"), 0);

  SetFlag(board, "HPS", true);
  EXPECT_EQ(board.LockedFlags(), std::vector<std::string>{"DDR4"});
  // LockedFlags only reports the lock. ApplyFlagRules is what stores DDR4 as 1.
  board.ApplyFlagRules();
  EXPECT_EQ(Number(board, "DDR4"), 1);
  EXPECT_EQ(Number(board, "HPS"), 1);

  for (BoardId id : {kOrvel, kKestrin, kTamsel}) {
    EXPECT_TRUE(test::EveryGroup(id)->LockedFlags().empty()) << ToInt(id);
  }
}

TEST(BoardRules, TamselNotices) {
  struct Case {
    bool a, b, hps;
    const char* subject;  // "" for no notice
  };
  // LPDDR4A or LPDDR4B alone gives "LPDDR4". LPDDR4A with HPS gives "LPDDR4 and HPS", but LPDDR4B
  // with HPS gives only "LPDDR4". HPS alone gives "HPS".
  for (const Case& c :
       {Case{false, false, false, ""}, Case{true, false, false, "LPDDR4"},
        Case{false, true, true, "LPDDR4"}, Case{true, false, true, "LPDDR4 and HPS"},
        Case{false, false, true, "HPS"}}) {
    DataBoard board = BuiltinBoard(kTamsel);
    SetFlag(board, "LPDDR4A", c.a);
    SetFlag(board, "LPDDR4B", c.b);
    SetFlag(board, "HPS", c.hps);
    const std::vector<Message> notices = board.Notices();
    // An empty subject marks a case that expects no notice.
    if (!*c.subject) {
      EXPECT_TRUE(notices.empty());
      continue;
    }
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].icon, MessageIcon::Information);
    // Lines end in \r\n, with a space before the first \r\n.
    EXPECT_EQ(notices[0].text, std::string("===== ") + c.subject +
                                   " System warning =====\r\nTo prevent any errors while "
                                   "compiling your Quartus project, \r\nplease add the Altera " +
                                   c.subject + " IP to your design.\r\n");
  }
}

TEST(BoardRules, VardonNoticesAfterSuccess) {
  DataBoard board = BuiltinBoard(kVardon);
  test::ZeroBlock(board);
  SetNumber(board, "HsmcVoltage", 1);
  // Entry 1 (2.5 V) is the default voltage, so on its own it raises no notice.
  EXPECT_TRUE(board.Notices().empty());
  SetNumber(board, "HsmcVoltage", 0);
  SetFlag(board, "MIPI", true);
  SetFlag(board, "DDR4", true);
  // Voltage 0 adds the jumper warning first. The HPS notice then lists the ticked MIPI and DDR4 in
  // that order.
  std::vector<Message> notices = board.Notices();
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[0].icon, MessageIcon::Warning);
  EXPECT_EQ(notices[0].text,
            "You have changed the default voltage level of HSMC interface. \nPlease remember to "
            "change the jumper position on JP3 accordingly.\n\nWanring:\nThe hardware could be "
            "damaged permanently without proper setting of voltage level.");
  EXPECT_EQ(notices[1].text,
            "===== HPS System warning =====\r\nTo prevent any errors while compiling your Quartus "
            "project, \r\nplease add below Altera IP to your design.\r\n  MIPI\r\n  DDR4\r\n");
  SetFlag(board, "HPS", true);
  notices = board.Notices();
  // The last 15 characters are exactly "  MIPI\r\n  HPS\r\n", so once HPS is ticked the list ends
  // with MIPI and then HPS.
  EXPECT_EQ(notices[1].text.substr(notices[1].text.size() - 15), "  MIPI\r\n  HPS\r\n");
  EXPECT_TRUE(BuiltinBoard(kOrvel).Notices().empty());
  EXPECT_TRUE(BuiltinBoard(kKestrin).Notices().empty());
}

}  // namespace
}  // namespace brenvale

// The text form of a board's settings: the record goes to text and back byte for byte, a text
// that cannot be applied is refused with its place and leaves the board as it was, and a text
// made with another board file keeps what the board still has, with a note for the rest.
#include "project/SettingsText.h"

#include <gtest/gtest.h>

#include "boards/BoardData.h"
#include "boards/BoardRegistry.h"
#include "platform/Sha256.h"
#include "support/Golden.h"
#include "support/TestBoards.h"
#include "support/TestFiles.h"
#include "support/TextTools.h"

namespace brenvale {
namespace {

using test::Replaced;
using test::SameContent;

std::string HashOf(const char* board) {
  return Sha256Hex(
      test::ReadFile(test::SourcePath(std::string("boards/") + board + "/board.toml")));
}

// Every board as a user may leave it: every choice off its default, a card with a prefix on
// every header, the first peripheral unticked and a project name that needs escaping.
TEST(SettingsText, EveryBoardsRecordComesBackByteForByte) {
  for (const BoardInfo* info : DefinedBoards()) {
    SCOPED_TRACE(info->name);
    std::unique_ptr<Board> board = MakeBoard(info->id);
    for (const ChoiceList& choice : board->Choices()) {
      const int64_t now = board->Settings().Number(choice.field);
      ASSERT_GT(choice.entries.size(), 1u);
      board->SetChoice(choice.field, static_cast<int32_t>((now + 1) % choice.entries.size()));
    }
    int index = 0;
    for (const HeaderChoice& header : board->Headers()) {
      ASSERT_GT(header.offered.size(), 1u) << header.name;
      test::SetNumber(*board, header.cardField, header.offered.back());
      test::SetText(*board, header.prefixField, "H" + std::to_string(index++) + "_");
    }
    const std::string& first = board->Data().peripherals.front().field;
    test::SetFlag(*board, first, false);
    test::SetText(*board, "ProjectName", "say \"hi\" \\ \t\x01 caf\xc3\xa9");
    ASSERT_EQ(board->LoadedBlockProblem(), "");

    const std::string text = ComposeSettingsText(*board);
    std::unique_ptr<Board> back = MakeBoard(info->id);
    const SettingsTextOutcome outcome = ApplySettingsText(text, "s.toml", *back);
    ASSERT_TRUE(outcome.ok()) << outcome.problems.front().Text() << "\n" << text;
    EXPECT_EQ(outcome.notes, std::vector<std::string>{});
    EXPECT_TRUE(SameContent(board->Settings().Encoded(), back->Settings().Encoded())) << text;
    EXPECT_EQ(text.find("[fields]"), std::string::npos) << text;
  }
}

// A record no form writes, but a file may hold: what the board's words cannot say goes under
// [fields] and comes back as well.
TEST(SettingsText, WhatTheWordsCannotSayComesBackThroughFields) {
  std::unique_ptr<Board> board = MakeBoard(test::kVardon);
  test::SetNumber(*board, "LED", 2);       // a flag neither ticked nor unticked
  test::SetNumber(*board, "HsmcCard", 0);  // card 0 is "none"
  test::SetNumber(*board, "GpioCard", 1);
  // A name in an 8-bit code page, and a prefix with a byte after its terminator.
  test::SetText(*board, "ProjectName", "Caf\xe9");
  std::string bytes = board->Settings().Encoded();
  bytes.replace(156, 4, std::string("P_\0X", 4));
  board->Settings().Decode(bytes);

  const std::string text = ComposeSettingsText(*board);
  EXPECT_EQ(text.find("project ="), std::string::npos) << text;
  EXPECT_NE(text.find("[headers.GPIO]\ncard = \"GPIO Default\"\n\n"), std::string::npos) << text;
  EXPECT_NE(text.find("[headers.HSMC]\ncard = \"none\"\n\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n[fields]\nProjectName = [67, 97, 102, 233]\nLED = 2\n"
                      "PrefixGpio = [80, 95, 0, 88]\n"),
            std::string::npos)
      << text;
  std::unique_ptr<Board> back = MakeBoard(test::kVardon);
  ASSERT_TRUE(ApplySettingsText(text, "s.toml", *back).ok());
  EXPECT_TRUE(SameContent(board->Settings().Encoded(), back->Settings().Encoded()));
}

// A name as the text writes it: TOML's short escapes where there is one, \uXXXX with upper-case
// digits for the other control bytes, UTF-8 as it is.
TEST(SettingsText, ANameIsEscapedAsTomlWritesIt) {
  struct Case {
    const char* name;
    const char* line;
  };
  const Case cases[] = {
      {"say \"hi\" \\ now", R"(project = "say \"hi\" \\ now")"},
      {"\b\t\n\f\r", R"(project = "\b\t\n\f\r")"},
      {"a\x01\x1b\x1f\x7fz", R"(project = "a\u0001\u001B\u001F\u007Fz")"},
      {"caf\xc3\xa9", "project = \"caf\xc3\xa9\""},
  };
  for (const Case& c : cases) {
    std::unique_ptr<Board> board = MakeBoard(test::kVardon);
    test::SetText(*board, "ProjectName", c.name);
    const std::string text = ComposeSettingsText(*board);
    EXPECT_NE(text.find(std::string("\n") + c.line + "\n"), std::string::npos) << text;
  }
}

TEST(SettingsText, TheTextOfASmallCase) {
  std::unique_ptr<Board> board = MakeBoard(test::kVardon);
  for (const PeripheralData& peripheral : board->Data().peripherals) {
    test::SetNumber(*board, peripheral.field, 0);
  }
  test::SetFlag(*board, "OSC", true);
  test::SetFlag(*board, "LED", true);
  test::SetNumber(*board, "GpioCard", 1);
  test::SetText(*board, "PrefixGpio", "P0_");
  board->SetChoice("FileType", 1);
  EXPECT_EQ(ComposeSettingsText(*board),
            "# Brenvale settings of a board: brenvale-cli settings import reads it back.\n"
            "format = 1\n"
            "board = \"Vardon\"\n"
            "board-file = \"sha256:" +
                HashOf("vardon") +
                "\"\n"
                "project = \"Vardon\"\n"
                "peripherals = [\"CLOCK\", \"LED\"]\n"
                "\n"
                "[headers.GPIO]\n"
                "card = \"GPIO Default\"\n"
                "prefix = \"P0_\"\n"
                "\n"
                "[headers.HSMC]\n"
                "card = \"none\"\n"
                "\n"
                "[choices]\n"
                "FileType = \"vhdl\"\n"
                "HsmcVoltage = \"2.5\"\n");
}

TEST(SettingsText, ABrokenTextIsRefusedWithItsPlace) {
  const std::string head =
      "format = 1\nboard = \"Orvel\"\nboard-file = \"sha256:" + HashOf("orvel") + "\"\n";
  struct Case {
    std::string text;
    std::string problems;  // each problem's text on a line of its own
  };
  const std::vector<Case> cases = {
      {"format = 0\nboard = \"Orvel\"\n",
       "s.toml:1:10: the settings text is of format 0, which no Brenvale writes; write format = "
       "1\n"},
      {"format = 2\nboard = \"Orvel\"\n",
       "s.toml:1:10: the settings text is of format 2, newer than this program reads (1); use a "
       "newer Brenvale, or write the text in format 1\n"},
      {"format = \"1\"\n",
       "s.toml:1:10: \"format\" of the settings text is a text; it must be a whole number\n"},
      {"board = \"Orvel\"\n",
       "s.toml:1:1: the settings text has no \"format\"; add format = a whole number\n"},
      {"format = 1\nboard = \"Kestrin\"\n",
       "s.toml:2:9: the settings are of the board \"Kestrin\", not of Orvel; apply them to the "
       "board they name\n"},
      {"format = 1\nboard = \"Orvel\n",
       "s.toml:2:15: Error while parsing string: unescaped control characters other than TAB "
       "(U+0009) are explicitly prohibited; this is not valid TOML\n"},
      {"format = 1\nboard = \"Orvel\"\nboard-file = \"md5:12\"\n",
       "s.toml:3:14: \"board-file\" of the settings text is \"md5:12\"; it must be \"sha256:\" "
       "and 64 hexadecimal digits; export the settings again, or remove the line\n"},
      {head + "peripheral = [\"LED\"]\n",
       "s.toml:4:1: the settings text has no key \"peripheral\"; did you mean "
       "\"peripherals\"?\n"},
      {head + "peripherals = \"LED\"\n",
       "s.toml:4:15: \"peripherals\" of the settings text is a text; it must be a list in "
       "brackets\n"},
      {head + "peripherals = [\"LED\", 3, \"LEDS\"]\n",
       "s.toml:4:23: item 2 of \"peripherals\" is a whole number; it must be a text in quotes\n"
       "s.toml:4:26: the Orvel board has no peripheral \"LEDS\"; did you mean \"LED\"?\n"},
      {head + "[headers.GPIO_D]\ncard = \"GPIO Defualt\"\nprefx = \"P_\"\n",
       "s.toml:5:8: the header GPIO_D offers no card \"GPIO Defualt\"; did you mean \"GPIO "
       "Default\"?\n"
       "s.toml:6:1: the header GPIO_D has no key \"prefx\"; did you mean \"prefix\"?\n"},
      {head + "[headers.GPIO_1]\ncard = \"none\"\n",
       "s.toml:4:1: the Orvel board has no header \"GPIO_1\"; did you mean \"GPIO_D\"?\n"},
      {head + "[headers]\nGPIO_D = \"none\"\n",
       "s.toml:5:10: \"GPIO_D\" of the [headers] table is a text; it must be a table\n"},
      {head + "[headers.GPIO_D]\ncard = \"none\"\nprefix = \"" + std::string(128, 'p') + "\"\n",
       "s.toml:6:10: a prefix of 128 bytes is too long; it may have 127; shorten it\n"},
      {head + "[choices]\nFileType = \"vhdl\"\n",
       "s.toml:5:12: the Orvel board has no choice \"FileType\"; remove it\n"},
      {head + "[fields]\nOSC = 256\nProjectNam = \"x\"\n",
       "s.toml:5:7: \"OSC\" of the [fields] table is 256; it must be from 0 to 255\n"
       "s.toml:6:14: the Orvel board has no settings field \"ProjectNam\"; did you mean "
       "\"ProjectName\"?\n"},
      {head + "[fields]\nProjectName = [65, 300]\nPrefixGpio0 = 7\n",
       "s.toml:5:20: item 2 of the bytes of ProjectName is not a byte; it must be a whole number "
       "from 0 to 255\n"
       "s.toml:6:15: \"PrefixGpio0\" of the [fields] table is a whole number; it must be a text "
       "in quotes or a list of bytes\n"},
      {head + "[fields]\nGpio0Card = 2\n",
       "s.toml: the settings would be refused: the GPIO header holds card 2 (HSMC Default), "
       "which the Orvel board does not offer there; correct the settings that give it\n"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.text);
    std::unique_ptr<Board> board = MakeBoard(test::kOrvel);
    const std::string before = board->Settings().Encoded();
    const SettingsTextOutcome outcome = ApplySettingsText(row.text, "s.toml", *board);
    std::string problems;
    for (const DataProblem& problem : outcome.problems) problems += problem.Text() + "\n";
    EXPECT_EQ(problems, row.problems);
    EXPECT_TRUE(SameContent(before, board->Settings().Encoded()));
  }
}

// A Vardon text of a board file that has changed since: the names the board no longer has are
// left out, each with a note in the text's order; the rest is applied.
TEST(SettingsText, AChangedBoardFileKeepsWhatTheBoardStillHas) {
  const std::string text =
      "format = 1\n"
      "board = \"Vardon\"\n"
      "board-file = \"sha256:" +
      std::string(64, '0') +
      "\"\n"
      "project = \"Blink\"\n"
      "peripherals = [\"CLOCK\", \"Ghost\", \"LED\"]\n"
      "\n"
      "[headers.GPIO]\n"
      "card = \"Retired Card\"\n"
      "prefix = \"G_\"\n"
      "\n"
      "[headers.HSMC]\n"
      "card = \"HSMC Breakout Adaptor with Two Cameras\"\n"
      "\n"
      "[headers.GPIO_2]\n"
      "card = \"GPIO Default\"\n"
      "\n"
      "[choices]\n"
      "FileType = \"systemverilog\"\n"
      "HsmcVoltage = \"3.3\"\n"
      "Speed = \"fast\"\n"
      "\n"
      "[fields]\n"
      "Spare = 3\n";
  std::unique_ptr<Board> board = MakeBoard(test::kVardon);
  test::SetNumber(*board, "GpioCard", 1);
  test::SetText(*board, "PrefixGpio", "X_");
  const SettingsTextOutcome outcome = ApplySettingsText(text, "s.toml", *board);
  ASSERT_TRUE(outcome.ok()) << outcome.problems.front().Text();
  EXPECT_EQ(outcome.notes,
            (std::vector<std::string>{
                "the peripheral Ghost is no longer on the board; it was left out",
                "the card \"Retired Card\" is no longer offered on the header GPIO; it was left "
                "out",
                "the header GPIO_2 is no longer on the board; it was left out",
                "the entry \"systemverilog\" of the choice FileType is no longer on the board; it "
                "was left out",
                "the choice Speed is no longer on the board; it was left out",
                "the settings field Spare is no longer on the board; it was left out",
            }));
  EXPECT_EQ(test::Text(*board, "ProjectName"), "Blink");
  for (const PeripheralData& peripheral : board->Data().peripherals) {
    const bool kept = peripheral.name == "CLOCK" || peripheral.name == "LED";
    EXPECT_EQ(test::Number(*board, peripheral.field), kept ? 1 : 0) << peripheral.name;
  }
  // The header whose card is gone keeps the card and prefix it had; the other takes a card the
  // header offers only at the text's voltage.
  EXPECT_EQ(test::Number(*board, "GpioCard"), 1);
  EXPECT_EQ(test::Text(*board, "PrefixGpio"), "X_");
  EXPECT_EQ(test::Number(*board, "HsmcVoltage"), 0);
  EXPECT_EQ(test::Number(*board, "HsmcCard"), 59);
  EXPECT_EQ(test::Number(*board, "FileType"), 0);

  // The same names with the board file's own hash are mistakes of the text.
  std::unique_ptr<Board> same = MakeBoard(test::kVardon);
  const std::string defaults = same->Settings().Encoded();
  const SettingsTextOutcome refused =
      ApplySettingsText(Replaced(text, std::string(64, '0'), HashOf("vardon")), "s.toml", *same);
  EXPECT_EQ(refused.problems.size(), 6u);
  EXPECT_EQ(refused.notes, std::vector<std::string>{});
  EXPECT_TRUE(SameContent(defaults, same->Settings().Encoded()));
}

TEST(SettingsText, ImportFindsTheBoardTheTextNames) {
  const std::string text = ComposeSettingsText(*MakeBoard(test::kKestrin));
  const SettingsTextImport import = ImportSettingsText(text, "k.toml");
  ASSERT_TRUE(import.outcome.ok());
  EXPECT_EQ(import.board->Id(), test::kKestrin);

  const SettingsTextImport unknown =
      ImportSettingsText("format = 1\nboard = \"Orvell\"\n", "o.toml");
  EXPECT_EQ(unknown.board, nullptr);
  ASSERT_EQ(unknown.outcome.problems.size(), 1u);
  EXPECT_EQ(unknown.outcome.problems[0].Text(),
            "o.toml:2:9: the board \"Orvell\" is not one this program carries; did you mean "
            "\"Orvel\"?");
}

}  // namespace
}  // namespace brenvale

// Board files: the four built-in boards read without a problem; what a board file may say of
// the cards (the card wirings its headers use, the cards its rules name) is checked against
// the cards the reading is given.
#include "boards/BoardFile.h"

#include <gtest/gtest.h>

#include "core/ProblemTexts.h"
#include "daughter/BuiltinCards.h"
#include "daughter/CardFile.h"
#include "support/TestFiles.h"

namespace brenvale {
namespace {

TEST(BoardFile, TheBuiltInBoardsReadWithoutAProblem) {
  for (const char* board : {"orvel", "kestrin", "tamsel", "vardon"}) {
    const std::string file = std::string("boards/") + board + "/board.toml";
    DataProblems problems;
    const std::optional<BoardData> data =
        ReadBoardFile(test::ReadFile(test::SourcePath(file)), file, BuiltinCards(), &problems);
    for (const DataProblem& problem : problems) ADD_FAILURE() << problem.Text();
    ASSERT_TRUE(data) << file;
  }
}

// The Vardon board file with one line replaced, read against the cards given.
std::vector<std::string> VardonProblems(const std::string& line, const std::string& replacement,
                                        const CardDirectory& cards) {
  std::string text = test::ReadFile(test::SourcePath("boards/vardon/board.toml"));
  const std::size_t at = text.find(line);
  EXPECT_NE(at, std::string::npos) << line;
  if (at != std::string::npos) text.replace(at, line.size(), replacement);
  DataProblems problems;
  ReadBoardFile(text, "v.toml", cards, &problems);
  return test::Texts(problems);
}

// The cards of a card file's text.
CardDirectory CardsOf(const std::string& text) {
  CardFileReading reading = ReadCardFile("format = 1\n" + text, "c.toml");
  EXPECT_TRUE(reading.problems.empty());
  DataProblems problems;
  return CardDirectory::Make(std::move(reading.cards), problems);
}

// A card of each kind the Vardon headers take, each with a wiring of its own, and the card the
// Vardon rules name besides.
const std::string kWiredCards =
    "[[card]]\nid = 1\nlabel = \"Probe\"\nkind = \"gpio40\"\nvoltage = \"3.3\"\n"
    "pins = 40\nsignals = [ { name = \"A\", direction = \"input\", pin = 1 } ]\n"
    "[[card.wiring]]\nname = \"crossed\"\npins = 40\n"
    "signals = [ { name = \"A\", direction = \"input\", pin = 2 } ]\n"
    "[[card]]\nid = 2\nlabel = \"Wide\"\nkind = \"hsmc\"\nvoltage = \"2.5\"\n"
    "pins = 160\nsignals = [ { name = \"B\", direction = \"input\", pin = 41 } ]\n"
    "[[card.wiring]]\nname = \"bank-5b\"\npins = 160\n"
    "signals = [ { name = \"B\", direction = \"input\", pin = 42 } ]\n";
const std::string kCard3 =
    "[[card]]\nid = 3\nlabel = \"Other\"\nkind = \"hsmc\"\nvoltage = \"2.5\"\n";

TEST(BoardFile, AHeaderNamesOnlyWiringsOfTheCardsItTakes) {
  const std::string line = "card-wirings = [\"bank-5b\"]";
  struct Case {
    const char* what;
    std::string replacement;
    std::vector<std::string> problems;
  };
  const std::vector<Case> cases = {
      {"its card's wiring", line, {}},
      {"a misspelt wiring",
       "card-wirings = [\"bank-5c\"]",
       {"v.toml:295:17: no card the header HSMC takes has the wiring \"bank-5c\"; did you mean "
        "\"bank-5b\"?"}},
      {"the wiring of a card of another kind",
       "card-wirings = [\"crossed\"]",
       {"v.toml:295:17: no card the header HSMC takes has the wiring \"crossed\"; name a "
        "[[card.wiring]] of a card file, or take the name away"}},
      {"a wiring twice, and no text",
       "card-wirings = [\"bank-5b\", 5, \"bank-5b\"]",
       {"v.toml:295:28: an item of \"card-wirings\" is a whole number; each must be the name of a "
        "card wiring",
        "v.toml:295:31: the header HSMC names the wiring \"bank-5b\" twice; name it once"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VardonProblems(line, c.replacement, CardsOf(kWiredCards + kCard3)), c.problems)
        << c.what;
  }
}

TEST(BoardFile, ARuleNamesACardTheReadingIsGiven) {
  // Vardon's default HSMC prefix names the cards 2 and 3; of these cards, 3 is none.
  EXPECT_EQ(VardonProblems("card-wirings = [\"bank-5b\"]", "", CardsOf(kWiredCards)),
            std::vector<std::string>{
                "v.toml:343:13: there is no card 3; name a card of brenvale-cli cards --all"});
}

}  // namespace
}  // namespace brenvale

#include "project/Validation.h"

#include <gtest/gtest.h>

#include <functional>

#include "generate/ModelCheck.h"
#include "support/TestBoards.h"

namespace brenvale {
namespace {

// The refusal as the user would read it; empty when there is none.
std::string Shown(const std::optional<Problem>& problem) {
  return problem ? problem->message + (problem->reason.empty() ? "" : " / " + problem->reason)
                 : std::string();
}

TEST(Validation, ProjectNames) {
  struct Case {
    std::string name;
    const char* message;  // "" when accepted, else a part of the message
  };
  const std::vector<Case> cases = {
      {"Orvel", ""},
      {"blink_2", ""},
      {std::string(127, 'a'), ""},
      {"", "Project Name cannot be empty."},
      {std::string(128, 'a'), "at most 127"},
      {"a/b", "path separator"},
      {"a\\b", "path separator"},
      {"..", "path separator or \"..\""},
      {"my project", "only letters, digits and '_'"},
      {"my-project", "only letters, digits and '_'"},
      {"2fast", "begin with a letter"},
      {"_x", "begin with a letter"},
      {"a__b", "two underscores"},
      {"top_", "ends with an underscore"},
      {"entity", "reserved word"},
      {"Module", "reserved word"},
      {"caf\xc3\xa9", "a byte 195"},
  };
  for (const Case& c : cases) {
    const std::optional<Problem> problem = CheckProjectName(c.name);
    EXPECT_EQ(problem.has_value(), *c.message != '\0') << c.name;
    if (problem) {
      EXPECT_EQ(problem->kind, Problem::Kind::Input);
      EXPECT_NE(problem->message.find(c.message), std::string::npos)
          << c.name << ": " << problem->message;
    }
  }
}

TEST(Validation, Prefixes) {
  struct Case {
    std::string prefix;
    CardId card;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"", 1, ""},
      {"P0_", 1, ""},
      {"cam", 12, ""},
      {"in_", 1, ""},  // a reserved word as the start of a longer name is fine
      {"P 0", 1, "only letters, digits and '_'"},
      {"P[0]", 1, "only letters, digits and '_'"},
      {"P-", 1, "only letters, digits and '_'"},
      {"0P", 1, "begin with a letter"},
      {"_P", 1, "begin with a letter"},
      {"P__", 1, "two underscores"},
      {std::string(127, 'P'), 1, "at most 128"},
      {std::string(128, 'P'), 1, "at most 127"},
      {"P0_", 0, ""},
  };
  for (const Case& c : cases) {
    const std::optional<Problem> problem =
        CheckPrefix(c.prefix, c.card, CardHeader{}, "GPIO header");
    EXPECT_EQ(problem.has_value(), *c.message != '\0') << c.prefix;
    if (problem) {
      EXPECT_EQ(problem->kind, Problem::Kind::Input);
      EXPECT_NE(problem->message.find(c.message), std::string::npos)
          << c.prefix << ": " << problem->message;
      EXPECT_NE(problem->message.find("GPIO header"), std::string::npos) << problem->message;
    }
  }
}

// The file name gives the top-level module and entity its name, so only its base name counts:
// a folder may hold dots, the base name may not.
TEST(Validation, TopLevelNames) {
  struct Case {
    std::string path;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"/work/p/top.qpf", ""},
      {"top.qpf", ""},
      {"/work/my.folder/top.qpf", ""},
      {"/work/p/my.top.qpf", "\"my.top\""},
      {"/work/p/1top.qpf", "begin with a letter"},
      {"/work/p/my-top.qpf", "only letters, digits and '_'"},
      {"/work/p/wire.qpf", "reserved word"},
      {"/work/p/.qpf", "it is empty"},
  };
  for (const Case& c : cases) {
    const std::optional<Problem> problem = CheckTopLevelName(c.path);
    EXPECT_EQ(problem.has_value(), *c.message != '\0') << c.path;
    if (problem) {
      EXPECT_EQ(problem->kind, Problem::Kind::Input);
      EXPECT_NE(problem->message.find(c.message), std::string::npos)
          << c.path << ": " << problem->message;
      EXPECT_NE(problem->message.find("top-level name"), std::string::npos) << problem->message;
    }
  }
}

// Saving checks what a settings file must hold; the rest (the path, the offered cards, the
// choices and the model) waits for generation.
TEST(Validation, SavingChecksNamesPrefixesAndConflictsOnly) {
  struct Case {
    const char* label;
    std::function<std::unique_ptr<Board>()> make;
    const char* generating;  // a part of the refusal when generating
  };
  const std::vector<Case> cases = {
      {"card the header does not offer",
       [] {
         auto board = test::NewBoard(test::kOrvel);
         test::SetNumber(*board, "Gpio0Card", 2);
         return board;
       },
       "does not offer"},
      {"voltage entry outside the list",
       [] {
         auto board = test::NewBoard(test::kVardon);
         test::SetNumber(*board, "HsmcVoltage", 3);
         return board;
       },
       "HsmcVoltage holds 3"},
  };
  for (const Case& c : cases) {
    const std::unique_ptr<Board> board = c.make();
    EXPECT_EQ(Shown(ValidateChoices(*board, CheckScope::Saving, "/p/1top.qpf")), "") << c.label;
    const std::optional<Problem> problem = ValidateChoices(*board, CheckScope::Generating);
    ASSERT_TRUE(problem) << c.label;
    EXPECT_EQ(problem->kind, Problem::Kind::Input);
    EXPECT_NE(problem->message.find(c.generating), std::string::npos) << problem->message;
  }
}

// One board breaking every rule at once; each step mends the rule reported so far, and the next
// rule in the order shows.
TEST(Validation, RulesAreReportedInTheirOrder) {
  DataBoard board = test::BuiltinBoard(test::kTamsel);
  test::SetText(board, "ProjectName", "");
  test::SetNumber(board, "Gpio0Card", 12);
  test::SetNumber(board, "Gpio1Card", 12);
  test::SetText(board, "PrefixGpio1", "9_");
  std::string path = "/p/1top.qpf";
  struct Step {
    const char* message;
    Problem::Kind kind;
    std::function<void()> mend;
  };
  const std::vector<Step> steps = {
      {"Project Name cannot be empty.", Problem::Kind::Input,
       [&] { board.Settings().SetText("ProjectName", "blink"); }},
      {"gives the top-level name \"1top\"", Problem::Kind::Input, [&] { path = "/p/top.qpf"; }},
      {"The prefix \"9_\" of the GPIO-1 header", Problem::Kind::Input,
       [&] { test::SetText(board, "PrefixGpio1", ""); }},
      {"GPIO-0 and GPIO-1 cannot have the same prefix name", Problem::Kind::Input,
       [&] { test::SetNumber(board, "Gpio0Card", 2); }},
      {"the GPIO-0 header holds card 2 (HSMC Default)", Problem::Kind::Input,
       [&] {
         test::SetNumber(board, "Gpio0Card", 13);
         test::SetNumber(board, "Gpio1Card", 55);
       }},
      {"Failed to generate Quartus project: top.qpf.", Problem::Kind::Refused, [] {}},
  };
  for (const Step& step : steps) {
    const std::optional<Problem> problem = ValidateChoices(board, CheckScope::Generating, path);
    ASSERT_TRUE(problem) << step.message;
    EXPECT_EQ(problem->kind, step.kind) << problem->message;
    EXPECT_NE(problem->message.find(step.message), std::string::npos) << problem->message;
    step.mend();
  }
}

// Two different cards whose signal names meet pass every input rule; the model check of the
// model they make refuses them, with its reason.
TEST(Validation, GeneratingRunsTheModelCheck) {
  DataBoard board = test::BuiltinBoard(test::kTamsel);
  test::SetNumber(board, "Gpio0Card", 13);
  test::SetNumber(board, "Gpio1Card", 55);
  EXPECT_EQ(Shown(ValidateChoices(board, CheckScope::Saving)), "");

  DataBoard copy = board;
  BoardModel model;
  copy.BuildProjectModel(model);
  const std::string reason = ModelProblem(model);
  ASSERT_NE(reason.find("would both give the top level the port"), std::string::npos) << reason;

  struct Case {
    std::string path;
    const char* message;
  };
  for (const Case& c : {Case{"", "Failed to generate Quartus project: TAMSEL.qpf."},
                        Case{"/p/touch.qpf", "Failed to generate Quartus project: touch.qpf."}}) {
    const std::optional<Problem> problem = ValidateChoices(board, CheckScope::Generating, c.path);
    ASSERT_TRUE(problem) << c.path;
    EXPECT_EQ(problem->kind, Problem::Kind::Refused);
    EXPECT_EQ(problem->message, c.message);
    EXPECT_EQ(problem->reason, reason);
  }
}

// The card rules may store a decision in the block (Vardon's HSMC prefix); validating builds
// the model on a copy and leaves the user's block as it was.
TEST(Validation, ValidatingLeavesTheBlockAsItWas) {
  DataBoard board = test::BuiltinBoard(test::kVardon);
  test::SetNumber(board, "HsmcCard", 2);
  const std::string before = board.Settings().Encoded();
  EXPECT_EQ(Shown(ValidateChoices(board, CheckScope::Generating, "/p/v.qpf")), "");
  EXPECT_EQ(board.Settings().Encoded(), before);
  EXPECT_EQ(test::Text(board, "PrefixHsmc"), "");
}

// A field as it is typed: the project name and each prefix answer for themselves, a prefix
// with its own header's card, and both prefixes of a conflict answer for it. Whatever a field
// is refused for, saving is refused for too.
TEST(Validation, EachTextFieldAsItIsTyped) {
  struct Case {
    const char* what;
    std::function<std::unique_ptr<Board>()> board;
    const char* field;
    const char* message;  // "" when the field passes, else a part of the refusal
  };
  const auto orvel = [](const char* name, CardId card, const char* prefix) {
    return [=] {
      auto board = test::NewBoard(test::kOrvel);
      board->Settings().SetText("ProjectName", name);
      board->Settings().SetNumber("Gpio0Card", card);
      board->Settings().SetText("PrefixGpio0", prefix);
      return std::unique_ptr<Board>(std::move(board));
    };
  };
  const auto tamsel = [](const char* prefix0, const char* prefix1) {
    return [=] {
      auto board = test::NewBoard(test::kTamsel);
      board->Settings().SetNumber("Gpio0Card", 12);
      board->Settings().SetNumber("Gpio1Card", 12);
      board->Settings().SetText("PrefixGpio0", prefix0);
      board->Settings().SetText("PrefixGpio1", prefix1);
      return std::unique_ptr<Board>(std::move(board));
    };
  };
  const std::vector<Case> cases = {
      {"a good name", orvel("blink", 0, ""), "ProjectName", ""},
      {"an empty name", orvel("", 0, ""), "ProjectName", "Project Name cannot be empty."},
      {"a name with a space", orvel("my design", 0, ""), "ProjectName", "\"my design\""},
      {"the name does not answer for the prefix", orvel("blink", 1, "9_"), "ProjectName", ""},
      {"a good prefix", orvel("blink", 1, "P0_"), "PrefixGpio0", ""},
      {"a prefix that begins with a digit", orvel("blink", 1, "9_"), "PrefixGpio0", "begin with"},
      {"a prefix with a space, no card", orvel("blink", 0, "P 0"), "PrefixGpio0", "\"P 0\""},
      {"the prefix does not answer for the name", orvel("", 1, "P0_"), "PrefixGpio0", ""},
      {"two prefixes that differ", tamsel("A_", "B_"), "PrefixGpio1", ""},
      {"the same prefix, first", tamsel("A_", "a_"), "PrefixGpio0", "cannot have the same prefix"},
      {"the same prefix, second", tamsel("A_", "A_"), "PrefixGpio1", "cannot have the same prefix"},
      {"no such field", orvel("", 0, ""), "Gpio0Card", ""},
  };
  for (const Case& c : cases) {
    const std::unique_ptr<Board> board = c.board();
    const std::optional<Problem> problem = CheckTextField(*board, c.field);
    if (*c.message == '\0') {
      EXPECT_FALSE(problem) << c.what << ": " << Shown(problem);
      continue;
    }
    ASSERT_TRUE(problem) << c.what;
    EXPECT_EQ(problem->kind, Problem::Kind::Input) << c.what;
    EXPECT_NE(problem->message.find(c.message), std::string::npos)
        << c.what << ": " << problem->message;
    EXPECT_TRUE(ValidateChoices(*board, CheckScope::Saving)) << c.what;
  }
}

}  // namespace
}  // namespace brenvale

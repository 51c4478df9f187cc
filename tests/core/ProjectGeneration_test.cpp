// A generation, planned and written: what it refuses before touching the disk, where a file
// that cannot be written stops the run and what the user is told, and what a second run does.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/BoardFixtures.h"
#include "support/Generation.h"
#include "support/TestBoardFiles.h"
#include "support/TestBoards.h"
#include "support/TestFiles.h"

namespace brenvale {
namespace {

using test::Exists;
using test::Generate;
using test::ListDir;
using test::ReadFile;
using test::TempDir;
using test::Why;

TEST(ProjectGeneration, TheDefaultLocationAndTheClosingMessage) {
  TempDir dir;
  DataBoard board = test::BuiltinBoard(test::kOrvel);
  GenerationRequest request;
  request.board = &board;
  request.baseFolder = dir.path();
  request.now = test::kGoldenTime;
  const GenerationOutcome outcome = GenerateProject(request);
  ASSERT_TRUE(outcome.ok) << Why(outcome);
  const std::string folder = dir / test::NativePath("CodeGenerated/ORVEL/Orvel/");
  EXPECT_EQ(outcome.projectFolder, folder);
  EXPECT_EQ(outcome.projectPath, folder + "Orvel.qpf");
  EXPECT_EQ(ListDir(folder), (std::vector<std::string>{".brenvale", "Orvel.htm", "Orvel.qpf",
                                                       "Orvel.qsf", "Orvel.sdc", "Orvel.v"}));
  EXPECT_EQ(outcome.written.size(), 5u);
  EXPECT_EQ(outcome.closing.icon, MessageIcon::Information);
  EXPECT_EQ(outcome.closing.text,
            "Generate Quartus Project successfully.\r\nThe project is located in the folder:\r\n" +
                folder);
  EXPECT_FALSE(outcome.refusal);
}

// A board whose file lists support modules: the project carries them beside the top level, and
// the outcome names them among the files written.
TEST(ProjectGeneration, ABoardsSupportModulesAreWrittenWithTheProject) {
  TempDir dir;
  DataBoard board = test::BoardOfTestFile("export");
  const GenerationOutcome outcome = Generate(board, dir / "p.qpf");
  ASSERT_TRUE(outcome.ok) << Why(outcome);
  EXPECT_EQ(outcome.written.size(), 14u);
  const std::vector<std::string> files = ListDir(dir.path());
  for (const char* module : {"EXT_PLL_CTRL.v", "si570_controller.v", "CDCM6100x_Config.v"}) {
    EXPECT_NE(std::find(files.begin(), files.end(), module), files.end()) << module;
  }
  EXPECT_NE(ReadFile(dir / "clock_divider.v").find("module"), std::string::npos);
}

TEST(ProjectGeneration, SecondRunReplacesEveryFile) {
  TempDir dir;
  DataBoard board = test::BuiltinBoard(test::kOrvel);
  ASSERT_TRUE(Generate(board, dir / "p.qpf").ok);
  test::WriteFile(dir / "p.v", "stale");
  LocalDateTime later = test::kGoldenTime;
  later.minute = 6;
  ASSERT_TRUE(Generate(board, dir / "p.qpf", later).ok);
  EXPECT_NE(ReadFile(dir / "p.v"), "stale");
  EXPECT_NE(ReadFile(dir / "p.qpf").find("09:06:07 12 12, 2026"), std::string::npos);
  EXPECT_NE(ReadFile(dir / "p.qsf").find("\"09:06:07 12 12,2026\""), std::string::npos);
}

// A file that cannot be written comes back with the system's reason, then "Failed to create
// file" with the file's name, and the run changes nothing: the files of a project change all
// together or not at all. The closing message names the project and, in its detail, the file
// and why.
TEST(ProjectGeneration, AFailingFileStopsTheRunWithItsMessagesAndWritesNothing) {
  struct Case {
    const char* blocked;  // the file whose place is taken by a folder
    const char* failure;  // "" when the step fails silently
  };
  const std::vector<Case> cases = {
      {"p.qpf", "Failed to create file p.qpf"},
      {"p.qsf", "Failed to create file p.qsf"},
      {"p.v", "Failed to create file p.v"},
      {"p.sdc", "Failed to create file p.sdc"},
      {"p.htm", ""},
  };
  for (const Case& c : cases) {
    TempDir out;
    // A folder in the file's place: the file cannot be created, whoever runs the test.
    std::filesystem::create_directory(out / c.blocked);
    DataBoard board = test::BuiltinBoard(test::kOrvel);
    const GenerationOutcome outcome = Generate(board, out / "p.qpf");
    EXPECT_FALSE(outcome.ok) << c.blocked;
    EXPECT_FALSE(outcome.refusal) << c.blocked;
    EXPECT_EQ(ListDir(out.path()), std::vector<std::string>{c.blocked}) << c.blocked;
    EXPECT_TRUE(outcome.written.empty()) << c.blocked;
    EXPECT_EQ(outcome.closing.icon, MessageIcon::Error);
    EXPECT_EQ(outcome.closing.text, "Failed to generate Quartus project: p.qpf.");
    EXPECT_EQ(outcome.closing.detail.rfind(out / c.blocked + ": ", 0), 0u)
        << outcome.closing.detail;
    EXPECT_TRUE(outcome.notices.empty());
    if (*c.failure) {
      ASSERT_EQ(outcome.messages.size(), 2u) << c.blocked;
      EXPECT_EQ(outcome.messages[0].icon, MessageIcon::Error);
      EXPECT_NE(outcome.messages[0].text.find(out / c.blocked), std::string::npos)
          << outcome.messages[0].text;
      EXPECT_EQ(outcome.messages[1].text, c.failure);
      EXPECT_EQ(outcome.messages[1].icon, MessageIcon::Error);
    } else {
      EXPECT_TRUE(outcome.messages.empty()) << "the report fails silently";
    }
  }
}

// The folder is made before any file is written; when it cannot be, nothing is written and the
// refusal says where and why.
TEST(ProjectGeneration, AFolderThatCannotExistIsRefusedBeforeAnyFile) {
  TempDir dir;
  test::WriteFile(dir / "file", "x");
  DataBoard board = test::BuiltinBoard(test::kOrvel);
  const GenerationOutcome outcome = Generate(board, dir / "file/sub/p.qpf");
  EXPECT_FALSE(outcome.ok);
  ASSERT_TRUE(outcome.refusal);
  EXPECT_EQ(outcome.refusal->kind, Problem::Kind::Writing);
  EXPECT_EQ(outcome.refusal->message, "cannot create the project folder " + dir / "file/sub/");
  EXPECT_FALSE(outcome.refusal->reason.empty());
  EXPECT_EQ(outcome.closing.text, "Failed to generate Quartus project: p.qpf.");
  EXPECT_TRUE(outcome.messages.empty());
  EXPECT_TRUE(outcome.written.empty());
  EXPECT_EQ(ListDir(dir.path()), std::vector<std::string>{"file"});
}

TEST(ProjectGeneration, AFailedRunLeavesTheFilesOfAnEarlierRunIntact) {
  TempDir dir;
  DataBoard board = test::BuiltinBoard(test::kOrvel);
  ASSERT_TRUE(Generate(board, dir / "p.qpf").ok);
  const std::string oldSdc = ReadFile(dir / "p.sdc");
  const std::string oldQsf = ReadFile(dir / "p.qsf");
  std::filesystem::remove(dir / "p.v");
  std::filesystem::create_directory(dir / "p.v");
  test::SetFlag(board, "OSC", false);  // a different project
  EXPECT_FALSE(Generate(board, dir / "p.qpf").ok);
  EXPECT_EQ(ReadFile(dir / "p.qsf"), oldQsf);  // before the failing file in the run: kept
  EXPECT_EQ(ReadFile(dir / "p.sdc"), oldSdc);  // after it: untouched
}

TEST(ProjectGeneration, LongJoinedNamesAreRefusedRatherThanCut) {
  TempDir dir;
  DataBoard board = test::BuiltinBoard(test::kOrvel);
  test::SetNumber(board, "Gpio0Card", 1);
  test::SetText(board, "PrefixGpio0", std::string(120, 'P'));
  const GenerationOutcome outcome = Generate(board, dir / "p.qpf");
  EXPECT_FALSE(outcome.ok);
  ASSERT_TRUE(outcome.refusal);
  EXPECT_EQ(outcome.refusal->kind, Problem::Kind::Input);
  EXPECT_NE(outcome.refusal->message.find("at most 128"), std::string::npos)
      << outcome.refusal->message;
  EXPECT_TRUE(ListDir(dir.path()).empty());
}

// The file name gives the top-level module its name: one that no HDL accepts is refused before
// the folder is made.
TEST(ProjectGeneration, ATopLevelNameThatIsNoIdentifierWritesNothing) {
  for (const char* file : {"my.top.qpf", "1top.qpf", "my-top.qpf", "entity.qpf"}) {
    TempDir dir;
    DataBoard board = test::BuiltinBoard(test::kOrvel);
    const GenerationOutcome outcome = Generate(board, dir / "new/" + file);
    EXPECT_FALSE(outcome.ok) << file;
    ASSERT_TRUE(outcome.refusal) << file;
    EXPECT_EQ(outcome.refusal->kind, Problem::Kind::Input) << file;
    EXPECT_NE(outcome.refusal->message.find(std::string("The file name \"") + file + "\""),
              std::string::npos)
        << outcome.refusal->message;
    EXPECT_EQ(outcome.closing.text,
              std::string("Failed to generate Quartus project: ") + file + ".");
    EXPECT_TRUE(outcome.written.empty()) << file;
    EXPECT_TRUE(ListDir(dir.path()).empty()) << file << ": not even the folder";
  }
}

// Tamsel with two cards whose signals meet: every input rule passes, the model check refuses
// it, and neither the chosen folder nor the default one is made.
TEST(ProjectGeneration, AModelTheCheckRefusesLeavesNoFolderBehind) {
  TempDir dir;
  DataBoard board = test::BuiltinBoard(test::kTamsel);
  test::SetNumber(board, "Gpio0Card", 13);
  test::SetNumber(board, "Gpio1Card", 55);
  const GenerationOutcome chosen = Generate(board, dir / "t/TAMSEL.qpf");
  EXPECT_FALSE(chosen.ok);
  ASSERT_TRUE(chosen.refusal);
  EXPECT_EQ(chosen.refusal->kind, Problem::Kind::Refused);
  EXPECT_NE(chosen.refusal->reason.find("would both give the top level the port"),
            std::string::npos)
      << chosen.refusal->reason;
  EXPECT_EQ(chosen.closing.detail, chosen.refusal->reason);

  GenerationRequest request;
  request.board = &board;
  request.baseFolder = dir.path();
  const GenerationOutcome byDefault = GenerateProject(request);
  ASSERT_TRUE(byDefault.refusal);
  EXPECT_EQ(byDefault.refusal->kind, Problem::Kind::Refused);
  EXPECT_EQ(byDefault.refusal->message, "Failed to generate Quartus project: TAMSEL.qpf.");
  EXPECT_TRUE(ListDir(dir.path()).empty());
}

// A refused or failed generation has no notices to show; a successful one has the board's.
TEST(ProjectGeneration, NoticesFollowOnlyASuccess) {
  TempDir dir;
  DataBoard board = test::BuiltinBoard(test::kVardon);
  test::SetNumber(board, "HsmcVoltage", 0);
  std::filesystem::create_directories(dir / "blocked/p.qpf");
  const GenerationOutcome failed = Generate(board, dir / "blocked/p.qpf");
  EXPECT_FALSE(failed.ok);
  EXPECT_TRUE(failed.notices.empty());
  const GenerationOutcome done = Generate(board, dir / "done/p.qpf");
  ASSERT_TRUE(done.ok) << Why(done);
  EXPECT_EQ(done.notices.size(), 2u);
}

}  // namespace
}  // namespace brenvale

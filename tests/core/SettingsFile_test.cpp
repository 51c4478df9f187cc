// Settings files (.cfg): saving and loading a block, their failures with the message and the
// detail a front end shows, and default.cfg.
#include "settings/SettingsFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "boards/BoardRegistry.h"
#include "support/TestBoards.h"
#include "support/TestFiles.h"

namespace brenvale {
namespace {

using test::BuiltinBoard;
using test::Exists;
using test::kOrvel;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;
using Status = SettingsFileResult::Status;

TEST(SettingsFile, SavedFilesAreTheBlockWithItsIdAndSizeFirst) {
  struct Case {
    BoardId board;
    std::size_t size;
    const char* head;
    const char* name;
  };
  TempDir dir;
  for (const Case& c : {Case{kOrvel, 280, "2C 00 00 00 18 01 00 00 ", "Orvel"},
                        Case{test::kKestrin, 280, "2D 00 00 00 18 01 00 00 ", "Kestrin"},
                        Case{test::kTamsel, 416, "2B 00 00 00 A0 01 00 00 ", "TAMSEL"},
                        Case{test::kVardon, 420, "2A 00 00 00 A4 01 00 00 ", "Vardon"}}) {
    const std::unique_ptr<Board> board = MakeBoard(c.board);
    const std::string path = dir / (std::string(c.name) + ".cfg");
    const SettingsFileResult saved = SaveSettingsFile(path, board->Settings());
    ASSERT_TRUE(saved.ok()) << c.name << ": " << saved.message;
    EXPECT_EQ(saved.message, "");
    const std::string bytes = ReadFile(path);
    ASSERT_EQ(bytes.size(), c.size) << c.name;
    EXPECT_EQ(test::Hex(bytes, 8), c.head) << c.name;
    EXPECT_EQ(bytes.substr(8, std::string(c.name).size() + 1), std::string(c.name) + '\0');
  }
}

TEST(SettingsFile, LoadReplacesTheWholeBlockAndKeepsBytesAfterTerminators) {
  TempDir dir;
  std::string bytes = BuiltinBoard(kOrvel).Settings().Encoded();
  bytes[0] = 45;  // a Kestrin file: the same size, so the Orvel settings take it
  bytes[8] = 'K';
  bytes[20] = 'x';  // after the terminator of "Krvel"
  bytes[147] = 7;   // padding
  const std::string path = dir / "k.cfg";
  WriteFile(path, bytes);
  DataBoard loaded = BuiltinBoard(kOrvel);
  ASSERT_TRUE(LoadSettingsFile(path, loaded.Settings()).ok());
  EXPECT_EQ(test::Number(loaded, "BoardId"), 45);
  EXPECT_EQ(test::Text(loaded, "ProjectName"), "Krvel");
  ASSERT_TRUE(SaveSettingsFile(dir / "again.cfg", loaded.Settings()).ok());
  EXPECT_EQ(ReadFile(dir / "again.cfg"), bytes);
  loaded.Settings().StampOwnBoard();
  EXPECT_EQ(test::Number(loaded, "BoardId"), 44);
  EXPECT_EQ(test::Number(loaded, "Size"), 280);
}

// A missing file is no failure to tell; every other failure comes back with the message the
// user has always seen and a detail naming the file and why.
TEST(SettingsFile, LoadFailuresLeaveTheBlockUntouched) {
  struct Case {
    const char* what;
    std::string content;
    bool create;  // false: no file at all
    Status status;
    const char* message;
    const char* why;  // a part of the detail after the path
  };
  const std::vector<Case> cases = {
      {"missing file", "", false, Status::Missing, "", ""},
      {"279 bytes", std::string(279, '\0'), true, Status::WrongSize, "Invalid File Size.",
       "holds 279 bytes; a settings file of this board holds 280"},
      {"281 bytes", std::string(281, '\0'), true, Status::WrongSize, "Invalid File Size.",
       "holds 281 bytes"},
      {"empty file", "", true, Status::WrongSize, "Invalid File Size.", "holds 0 bytes"},
      {"a Tamsel file", std::string(416, '\0'), true, Status::WrongSize, "Invalid File Size.",
       "holds 416 bytes"},
  };
  TempDir dir;
  for (const Case& c : cases) {
    const std::string path = dir / "in.cfg";
    std::remove(path.c_str());
    if (c.create) WriteFile(path, c.content);
    DataBoard board = BuiltinBoard(kOrvel);
    BoardSettings& settings = board.Settings();
    const std::string before = settings.Encoded();
    const SettingsFileResult loaded = LoadSettingsFile(path, settings);
    EXPECT_FALSE(loaded.ok()) << c.what;
    EXPECT_EQ(loaded.status, c.status) << c.what;
    EXPECT_EQ(settings.Encoded(), before) << c.what;
    EXPECT_EQ(loaded.message, c.message) << c.what;
    if (*c.why) {
      EXPECT_EQ(loaded.detail.rfind(path + ": ", 0), 0u) << loaded.detail;
      EXPECT_NE(loaded.detail.find(c.why), std::string::npos) << loaded.detail;
    } else {
      EXPECT_EQ(loaded.detail, "") << c.what;
    }
  }
}

TEST(SettingsFile, LoadOfAFolderCannotOpenIt) {
  TempDir dir;
  DataBoard board = BuiltinBoard(kOrvel);
  BoardSettings& settings = board.Settings();
  const std::string before = settings.Encoded();
  EXPECT_FALSE(LoadSettingsFile(dir.path(), settings).ok());  // a folder is no settings file
  EXPECT_EQ(settings.Encoded(), before);
}

TEST(SettingsFile, SaveThatCannotCreateItsFileSaysSoAndLeavesNothingBehind) {
  TempDir dir;
  WriteFile(dir / "plain", "x");
  const DataBoard board = BuiltinBoard(kOrvel);
  const BoardSettings& settings = board.Settings();
  // A path below a regular file cannot be created, whoever runs the test.
  const std::string path = dir / "plain/s.cfg";
  const SettingsFileResult saved = SaveSettingsFile(path, settings);
  EXPECT_FALSE(saved.ok());
  EXPECT_EQ(saved.status, Status::Failed);
  EXPECT_EQ(saved.message, "Failed to create file.");
  EXPECT_EQ(saved.detail.rfind(path + ": ", 0), 0u) << saved.detail;
  EXPECT_GT(saved.detail.size(), path.size() + 2) << "the system's reason follows the path";
  EXPECT_EQ(test::ListDir(dir.path()), std::vector<std::string>{"plain"});
}

TEST(SettingsFile, SaveReplacesAnExistingFileWithoutAQuestion) {
  TempDir dir;
  const std::string path = dir / "s.cfg";
  WriteFile(path, "old content");
  ASSERT_TRUE(SaveSettingsFile(path, BuiltinBoard(kOrvel).Settings()).ok());
  EXPECT_EQ(ReadFile(path).size(), 280u);
  EXPECT_EQ(test::ListDir(dir.path()), std::vector<std::string>{"s.cfg"});
}

// default.cfg carries the last choices from one run to the next, in the folder the front end
// gives (the executable's); before the first save there is nothing to load and nothing to say.
TEST(SettingsFile, DefaultFileLivesInTheGivenFolder) {
  TempDir dir;
  const std::string path = DefaultSettingsPath(dir.path());
  EXPECT_EQ(path, dir / "default.cfg");
  DataBoard board = BuiltinBoard(kOrvel);
  const SettingsFileResult missing = LoadSettingsFile(path, board.Settings());
  EXPECT_EQ(missing.status, Status::Missing);
  EXPECT_EQ(missing.message, "");
  test::SetText(board, "ProjectName", "blink");
  ASSERT_TRUE(SaveSettingsFile(path, board.Settings()).ok());
  EXPECT_TRUE(Exists(dir / "default.cfg"));
  DataBoard other = BuiltinBoard(kOrvel);
  ASSERT_TRUE(LoadSettingsFile(path, other.Settings()).ok());
  EXPECT_EQ(test::Text(other, "ProjectName"), "blink");
}

// The settings dialogs of every front end offer .cfg files; where they start and what they
// remember is the front end's.
TEST(SettingsFile, TheDialogsOfferConfigurationFiles) {
  EXPECT_STREQ(kSettingsFilter, "Board Configuration Files (*.cfg)|*.CFG");
  EXPECT_STREQ(kSettingsExtension, "cfg");
  EXPECT_STREQ(kDefaultSettingsFile, "default.cfg");
}

}  // namespace
}  // namespace brenvale

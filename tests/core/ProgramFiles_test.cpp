// Where the program keeps its own files: next to itself in a folder its user can write to,
// in the user's folders when it is installed or its folder cannot be written; and what the
// user is told when even the user's folder cannot be written.
#include "project/ProgramFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "boards/BoardRegistry.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/UserFolders.h"
#include "support/TestBoards.h"
#include "support/TestFiles.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace brenvale {
namespace {

using test::NativePath;
using test::ScopedEnvironment;
using test::TempDir;

// A user whose folders lie in a temporary folder: HOME and XDG_CONFIG_HOME there (on Windows
// the known folders cannot be moved, and the user's own are used).
class UserFoldersIn {
 public:
  explicit UserFoldersIn(const TempDir& dir) {
    environment_.Set("HOME", (dir / "home").c_str());
    environment_.Set("XDG_CONFIG_HOME", (dir / "conf").c_str());
  }

 private:
  ScopedEnvironment environment_;
};

TEST(ProgramFiles, OnlyAProgramInItsOwnFolderKeepsItsFilesThere) {
  TempDir dir;
  UserFoldersIn user(dir);
  const std::string program = dir / NativePath("bin/");
  struct Case {
    ProgramFolderUse use;
    ProgramFiles expected;
  };
  for (const Case& c :
       {Case{ProgramFolderUse::Own, {program, program, false}},
        Case{ProgramFolderUse::Installed, {UserConfigFolder(), UserDocumentsFolder(), true}},
        Case{ProgramFolderUse::ReadOnly, {UserConfigFolder(), UserDocumentsFolder(), true}}}) {
    const ProgramFiles files = ProgramFilesFor(program, c.use);
    EXPECT_EQ(files.settingsFolder, c.expected.settingsFolder);
    EXPECT_EQ(files.projectBase, c.expected.projectBase);
    EXPECT_EQ(files.perUser, c.expected.perUser);
  }
}

TEST(ProgramFiles, TheUseOfTheProgramFolder) {
  TempDir dir;
  std::filesystem::create_directories(test::FsPath(dir / "bin"));
  EXPECT_EQ(ProgramFolderUseOf(dir / NativePath("bin/")), ProgramFolderUse::Own);
  EXPECT_EQ(ProgramFolderUseOf(dir / NativePath("missing/")), ProgramFolderUse::ReadOnly);
#ifndef _WIN32
  // Installed with its desktop entry beside bin: the user's folders, even for a user (root)
  // who could write there.
  std::filesystem::create_directories(dir / "share/applications");
  test::WriteFile(dir / "share/applications/com.corvanta.Brenvale.desktop", "[Desktop Entry]\n");
  EXPECT_EQ(ProgramFolderUseOf(dir / "bin/"), ProgramFolderUse::Installed);

  std::filesystem::create_directories(dir / "portable");
  ASSERT_EQ(::chmod((dir / "portable").c_str(), 0555), 0);
  if (::geteuid() != 0) {
    EXPECT_EQ(ProgramFolderUseOf(dir / "portable/"), ProgramFolderUse::ReadOnly);
  }
  ::chmod((dir / "portable").c_str(), 0755);
#endif
}

// The per-user settings folder is made on the first save; the next start reads the file back.
TEST(ProgramFiles, DefaultCfgAndTheIniFileInTheUsersFolder) {
  TempDir dir;
  UserFoldersIn user(dir);
  const ProgramFiles files = ProgramFilesFor(dir / NativePath("bin/"), ProgramFolderUse::ReadOnly);
#ifndef _WIN32
  ASSERT_EQ(files.settingsFolder, dir / "conf/Corvanta/Brenvale/");
  ASSERT_FALSE(DirectoryExists(files.settingsFolder));
#endif
  std::unique_ptr<Board> board = MakeBoard(test::kTamsel);
  board->Settings().SetText("ProjectName", "blink");
  ASSERT_TRUE(SaveDefaultSettings(files, *board).ok());
  const std::string ini = LastBoardFilePath(files, "brenvale");
  const BoardOffer offer({test::kOrvel, test::kTamsel});
  EXPECT_EQ(SaveLastBoard(files, ini, offer, test::kTamsel), std::nullopt);

  std::unique_ptr<Board> next = MakeBoard(test::kTamsel);
  EXPECT_EQ(LoadDefaultSettings(files, *next), std::nullopt);
  EXPECT_EQ(next->Settings().Text("ProjectName"), "blink");
  EXPECT_EQ(ReadLastBoard(ini, offer), test::kTamsel);
  EXPECT_EQ(ReadLastBoard(ini, BoardOffer({test::kKestrin})), test::kKestrin);
}

// A board the program does not offer is not recorded (and the file is left alone).
TEST(ProgramFiles, OnlyAnOfferedBoardIsRecorded) {
  TempDir dir;
  const ProgramFiles files = ProgramFilesFor(dir.path(), ProgramFolderUse::Own);
  const std::string ini = LastBoardFilePath(files, "brenvale");
  EXPECT_EQ(SaveLastBoard(files, ini, BoardOffer({test::kOrvel}), test::kVardon), std::nullopt);
  EXPECT_FALSE(test::Exists(ini));
}

#ifndef _WIN32
// A configuration folder under a regular file cannot be made, even by root: both saves say
// which folder and why, and nothing is written.
TEST(ProgramFiles, AUsersFolderThatCannotBeMadeIsReported) {
  TempDir dir;
  test::WriteFile(dir / "conf", "a file where the folder would go");
  UserFoldersIn user(dir);
  const ProgramFiles files = ProgramFilesFor(dir / "bin/", ProgramFolderUse::ReadOnly);
  const std::string folder = dir / "conf/Corvanta/Brenvale/";

  const SettingsFileResult saved = SaveDefaultSettings(files, *MakeBoard(test::kOrvel));
  EXPECT_EQ(saved.message, "Failed to create file.");
  EXPECT_EQ(saved.detail,
            folder + "default.cfg: the folder " + folder + " cannot be created: Not a directory");

  const std::optional<Message> recorded = SaveLastBoard(files, LastBoardFilePath(files, "brenvale"),
                                                        BoardOffer({test::kOrvel}), test::kOrvel);
  ASSERT_TRUE(recorded);
  EXPECT_EQ(recorded->text, "The board in use could not be recorded for the next start.");
  EXPECT_NE(recorded->detail.find("the folder " + folder + " cannot be created"), std::string::npos)
      << recorded->detail;
  EXPECT_EQ(test::ReadFile(dir / "conf"), "a file where the folder would go");
}
#endif

}  // namespace
}  // namespace brenvale

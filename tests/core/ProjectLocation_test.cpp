#include "project/ProjectLocation.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Paths.h"
#include "support/TestBoards.h"
#include "support/TestFiles.h"

namespace brenvale {
namespace {

// The project dialog proposes <base>CodeGenerated/<board folder>/<project>/<project>.qpf (with
// the platform's separator), and its folder is made before the dialog opens, so a cancelled
// dialog leaves it behind.
TEST(ProjectLocation, TheProposedLocationAndItsFolder) {
  test::TempDir dir;
  DataBoard board = test::BuiltinBoard(test::kOrvel);
  board.Settings().SetText("ProjectName", "blink");
  const ProjectLocation location = DefaultProjectLocation(board, dir.path());
  const std::string folder = dir / test::NativePath("CodeGenerated/ORVEL/blink/");
  EXPECT_EQ(location.folder, folder);
  EXPECT_EQ(location.fileName, "blink.qpf");
  EXPECT_EQ(location.Path(), folder + "blink.qpf");
  std::string reason = "untouched";
  ASSERT_TRUE(PrepareProjectFolder(location.folder, &reason));
  EXPECT_TRUE(DirectoryExists(folder));
  EXPECT_EQ(reason, "untouched");
  EXPECT_TRUE(PrepareProjectFolder(location.folder)) << "an existing folder is fine";
  EXPECT_STREQ(kProjectFilter, "Quartus Project File (*.qpf)|*.QPF");
  EXPECT_STREQ(kProjectExtension, "qpf");
}

TEST(ProjectLocation, AnEmptyBaseIsTheCurrentFolderAndEachBoardHasItsFolder) {
  using test::NativePath;
  EXPECT_EQ(DefaultProjectLocation(test::BuiltinBoard(test::kOrvel), "").Path(),
            NativePath("CodeGenerated/ORVEL/Orvel/Orvel.qpf"));
  EXPECT_EQ(DefaultProjectLocation(test::BuiltinBoard(test::kTamsel), NativePath("/b")).Path(),
            NativePath("/b/CodeGenerated/TAMSEL/TAMSEL/TAMSEL.qpf"));
  // A base given with its separator gets no second one.
  EXPECT_EQ(DefaultProjectLocation(test::BuiltinBoard(test::kTamsel), NativePath("/b/")).folder,
            NativePath("/b/CodeGenerated/TAMSEL/TAMSEL/"));
  EXPECT_TRUE(PrepareProjectFolder(""));
}

TEST(ProjectLocation, AFolderBelowAPlainFileCannotBeMade) {
  test::TempDir dir;
  test::WriteFile(dir / "plain", "x");
  std::string reason;
  EXPECT_FALSE(PrepareProjectFolder(dir / "plain/sub/", &reason));
  EXPECT_FALSE(reason.empty());
}

// A path names a project file or a folder for the project; the table covers each form a user
// types, against a folder that holds a subfolder, a project file and a plain file.
TEST(ProjectLocation, APathTheUserNamesIsAProjectFileOrAFolder) {
  using test::NativePath;
  test::TempDir dir;
  std::filesystem::create_directories(test::FsPath(dir / "old"));
  std::filesystem::create_directories(test::FsPath(dir / "v1.2"));
  test::WriteFile(dir / "top.qpf", "earlier");
  test::WriteFile(dir / "README", "x");
  const std::string sep(1, kPathSeparator);
  struct Case {
    std::string path;
    bool namedByUser;
    std::string projectPath;  // "" when refused or for the default location
    const char* problem;      // a part of the refusal; nullptr when accepted
  };
  const Case cases[] = {
      {"", false, "", nullptr},
      {"", true, "", nullptr},
      // Folders: existing (with or without the separator, with a dot in the name), or new.
      {dir / "old", false, dir / "old" + sep + "blink.qpf", nullptr},
      {dir / "old" + sep, true, dir / "old" + sep + "blink.qpf", nullptr},
      {dir / "v1.2", false, dir / "v1.2" + sep + "blink.qpf", nullptr},
      {dir / "new", true, dir / "new" + sep + "blink.qpf", nullptr},
      {dir / "new.d" + sep, false, dir / "new.d" + sep + "blink.qpf", nullptr},
      {dir / "a" + sep + "b" + sep, false, dir / "a" + sep + "b" + sep + "blink.qpf", nullptr},
      // A project file is taken as it is; a project name given as well must agree with it.
      {dir / "top.qpf", false, dir / "top.qpf", nullptr},
      {dir / "new" + sep + "top.QPF", false, dir / "new" + sep + "top.QPF", nullptr},
      {dir / "blink.qpf", true, dir / "blink.qpf", nullptr},
      {dir / "top.qpf", true, "", "contradicts the project file \"top.qpf\""},
      // Anything else is refused.
      {dir / "x.txt", false, "", "neither a project file (.qpf) nor a folder"},
      {dir / "x.qpf.txt", true, "", "neither a project file"},
      {dir / "README", false, "", "is an existing file, neither"},
  };
  for (const Case& c : cases) {
    const NamedProject named = ResolveNamedProject(c.path, "blink", c.namedByUser);
    const std::string shown = c.path + (c.namedByUser ? " with a name" : "");
    if (c.problem) {
      ASSERT_TRUE(named.problem) << shown;
      EXPECT_EQ(named.problem->kind, Problem::Kind::Input) << shown;
      EXPECT_NE(named.problem->message.find(c.problem), std::string::npos)
          << shown << ": " << named.problem->message;
      continue;
    }
    EXPECT_FALSE(named.problem) << shown << ": " << named.problem->message;
    EXPECT_EQ(named.projectPath, c.projectPath) << shown;
  }
  EXPECT_FALSE(test::Exists(dir / "new")) << "resolving makes no folder";
}

// The proposed folder is made with its missing parents, and taken away again while unused:
// only the folders it made, only while they are empty, the deepest first.
TEST(ProjectLocation, AProposedFolderTakesAwayOnlyWhatItMadeWhileEmpty) {
  using test::Exists;
  struct Case {
    const char* what;
    std::vector<std::string> before;  // folders there before
    std::size_t made;                 // how many folders the proposal makes
    std::vector<std::string> use;     // what the user put there after the folder was made
    std::vector<std::string> after;   // what is there after RemoveUnused, of p/, p/q/, p/q/r/
  };
  const std::vector<Case> cases = {
      {"nothing there before", {}, 3, {}, {}},
      {"the base there before", {"p/"}, 2, {}, {"p/"}},
      {"all there before", {"p/q/r/"}, 0, {}, {"p/", "p/q/", "p/q/r/"}},
      {"a project written into it", {}, 3, {"p/q/r/top.qpf"}, {"p/", "p/q/", "p/q/r/"}},
      {"another folder beside it", {}, 3, {"p/q/other/"}, {"p/", "p/q/"}},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    for (const std::string& folder : c.before) {
      std::filesystem::create_directories(test::FsPath(dir / folder));
    }
    ProposedFolder proposed(dir / test::NativePath("p/q/r/"));
    EXPECT_TRUE(DirectoryExists(dir / "p/q/r")) << c.what;
    EXPECT_EQ(proposed.Made().size(), c.made) << c.what;
    for (const std::string& path : c.use) {
      if (path.back() == '/') {
        std::filesystem::create_directories(test::FsPath(dir / path));
      } else {
        test::WriteFile(dir / path, "x");
      }
    }
    proposed.RemoveUnused();
    std::vector<std::string> after;
    for (const char* folder : {"p/", "p/q/", "p/q/r/"}) {
      if (Exists(dir / folder)) after.push_back(folder);
    }
    EXPECT_EQ(after, c.after) << c.what;
    EXPECT_TRUE(Exists(dir.path())) << c.what;
  }
}

}  // namespace
}  // namespace brenvale

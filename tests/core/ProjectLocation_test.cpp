#include "project/ProjectLocation.h"

#include <gtest/gtest.h>

#include "boards/orvel/OrvelBoard.h"
#include "boards/tamsel/TamselBoard.h"
#include "platform/Paths.h"
#include "support/TestFiles.h"

namespace brenvale {
namespace {

// The project dialog proposes <base>CodeGenerated/<board folder>/<project>/<project>.qpf (with
// the platform's separator), and its folder is made before the dialog opens, so a cancelled
// dialog leaves it behind.
TEST(ProjectLocation, TheProposedLocationAndItsFolder) {
  test::TempDir dir;
  OrvelBoard board;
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
  EXPECT_EQ(DefaultProjectLocation(OrvelBoard(), "").Path(),
            NativePath("CodeGenerated/ORVEL/Orvel/Orvel.qpf"));
  EXPECT_EQ(DefaultProjectLocation(TamselBoard(), NativePath("/b")).Path(),
            NativePath("/b/CodeGenerated/TAMSEL/TAMSEL/TAMSEL.qpf"));
  // A base given with its separator gets no second one.
  EXPECT_EQ(DefaultProjectLocation(TamselBoard(), NativePath("/b/")).folder,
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

}  // namespace
}  // namespace brenvale

// Runs racing another process's changes to the folder: every call of a run lands in the one
// folder it opened, however often the path to it is re-pointed, and a link planted in a
// file's place is never written through. Long file names stay within the system's 255 bytes.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "platform/Sha256.h"
#include "project/ProjectManifest.h"
#include "support/BoardFixtures.h"
#include "support/TestBoards.h"
#include "support/TestFiles.h"

namespace brenvale {
namespace {

using test::Exists;
using test::FsPath;
using test::GenerateOrvel;
using test::ListDir;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

#ifndef _WIN32

// Every file the folder's manifest names holds the bytes the manifest gives it: the folder
// holds one run's whole project (or none).
void ExpectOneRunsProject(const std::string& folder, const std::string& context) {
  if (!Exists(folder + ".brenvale/manifest")) {
    EXPECT_TRUE(ListDir(folder).empty() || ListDir(folder) == std::vector<std::string>{".brenvale"})
        << context << ": " << ::testing::PrintToString(ListDir(folder));
    return;
  }
  const std::optional<ProjectManifest> manifest =
      ParseManifest(ReadFile(folder + ".brenvale/manifest"));
  ASSERT_TRUE(manifest) << context;
  for (const auto& [name, hash] : manifest->files) {
    EXPECT_EQ(Sha256Hex(ReadFile(folder + name)), hash) << context << ": " << folder << name;
  }
}

TEST(FolderRaces, ARunLandsInTheOneFolderItOpenedWhileItsPathIsRepointed) {
  TempDir dir;
  std::filesystem::create_directories(FsPath(dir / "a"));
  std::filesystem::create_directories(FsPath(dir / "b"));
  std::filesystem::create_directory_symlink(FsPath(dir / "a"), FsPath(dir / "proj"));
  std::atomic<bool> done{false};
  std::thread repointer([&] {
    for (int i = 0; !done; ++i) {
      const std::string next = dir / "proj.next";
      std::filesystem::remove(FsPath(next));
      std::filesystem::create_directory_symlink(FsPath(dir / (i % 2 ? "a" : "b")), FsPath(next));
      std::filesystem::rename(FsPath(next), FsPath(dir / "proj"));
    }
  });
  for (int run = 0; run < 60; ++run) {
    const GenerationOutcome outcome = GenerateOrvel(dir / "proj/p.qpf", run % 2 ? "A_" : "B_");
    EXPECT_TRUE(outcome.ok) << test::Why(outcome);
  }
  done = true;
  repointer.join();
  ExpectOneRunsProject(dir / "a/", "folder a");
  ExpectOneRunsProject(dir / "b/", "folder b");
}

TEST(FolderRaces, ALinkPlantedInAFilesPlaceIsNeverWrittenThrough) {
  TempDir dir;
  WriteFile(dir / "victim", "precious");
  ASSERT_TRUE(GenerateOrvel(dir / "p/p.qpf", "A_").ok);
  std::atomic<bool> done{false};
  std::thread planter([&] {
    while (!done) {
      const std::string link = dir / "p/link.tmp";
      std::error_code ignored;
      std::filesystem::remove(FsPath(link), ignored);
      std::filesystem::create_symlink(FsPath(dir / "victim"), FsPath(link), ignored);
      std::filesystem::rename(FsPath(link), FsPath(dir / "p/p.qsf"), ignored);
    }
  });
  int refused = 0;
  for (int run = 0; run < 60; ++run) {
    const GenerationOutcome outcome = GenerateOrvel(dir / "p/p.qpf", run % 2 ? "A_" : "B_");
    if (!outcome.ok) ++refused;
  }
  done = true;
  planter.join();
  EXPECT_EQ(ReadFile(dir / "victim"), "precious");
  EXPECT_GT(refused, 0) << "the link was never in the way";
}

// A user's own link to the project folder is followed; the folder it leads to gets the files.
TEST(FolderRaces, TheUsersOwnLinkToTheProjectFolderIsFollowed) {
  TempDir dir;
  std::filesystem::create_directories(FsPath(dir / "real"));
  std::filesystem::create_directory_symlink(FsPath(dir / "real"), FsPath(dir / "mine"));
  ASSERT_TRUE(GenerateOrvel(dir / "mine/p.qpf", "A_").ok);
  EXPECT_TRUE(Exists(dir / "real/p.qsf"));
  EXPECT_TRUE(std::filesystem::is_symlink(FsPath(dir / "mine")));
}

#endif  // !_WIN32

// File names up to the system's 255 bytes: the files aside, the journal's entries and the
// backup keep every name within it, on the first run and on a regeneration that keeps an
// edited file.
TEST(FolderRaces, TheLongestFileNamesWork) {
  for (const std::size_t length : {240u, 243u, 250u, 251u}) {
    TempDir dir;
    const std::string top = "p" + std::string(length - 1, 'x');  // top + ".qpf" is length + 4
    const std::string path = dir / (top + ".qpf");
    ASSERT_TRUE(GenerateOrvel(path, "A_").ok) << length;
    WriteFile(dir / (top + ".v"), ReadFile(dir / (top + ".v")) + "// mine");
    const GenerationOutcome again = GenerateOrvel(path, "B_");
    ASSERT_TRUE(again.ok) << length << ": " << test::Why(again);
    ASSERT_EQ(again.kept.size(), 1u) << length;
    EXPECT_NE(ReadFile(again.kept[0].keptAs).find("// mine"), std::string::npos);
    EXPECT_EQ(ListDir(dir / ".brenvale/"), std::vector<std::string>{"manifest"});
  }
}

}  // namespace
}  // namespace brenvale

#include "support/Golden.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/TestFiles.h"

namespace brenvale::test {

namespace {

// The project's files in a folder: its regular files, without the folders Brenvale keeps
// beside them (its state, the backups).
std::vector<std::string> ProjectFiles(const std::string& folder) {
  std::vector<std::string> names;
  for (const std::string& name : ListDir(folder)) {
    if (!std::filesystem::is_directory(FsPath(folder + name))) names.push_back(name);
  }
  return names;
}

}  // namespace

void ExpectMatchesGolden(const std::string& folder, const std::string& golden) {
  ExpectMatchesSourceFolder(folder, "tests/golden/" + golden + "/");
}

void ExpectMatchesSourceFolder(const std::string& folder, const std::string& sourceFolder) {
  const std::string golden = sourceFolder;
  const std::string goldenDir = SourcePath(sourceFolder);
  if (const char* update = std::getenv("BRENVALE_UPDATE_GOLDEN"); update && *update == '1') {
    std::filesystem::remove_all(goldenDir);
    std::filesystem::create_directories(goldenDir);
    for (const std::string& name : ProjectFiles(folder)) {
      std::filesystem::copy_file(FsPath(folder + name), FsPath(goldenDir + name));
    }
  }
  ASSERT_EQ(ProjectFiles(folder), ListDir(goldenDir)) << golden;
  for (const std::string& name : ListDir(goldenDir)) {
    EXPECT_TRUE(ReadFile(folder + name) == ReadFile(goldenDir + name))
        << golden << "/" << name << " differs from its golden file";
  }
}

}  // namespace brenvale::test

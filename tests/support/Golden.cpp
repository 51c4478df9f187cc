#include "support/Golden.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/TestFiles.h"

namespace brenvale::test {

void ExpectMatchesGolden(const std::string& folder, const std::string& golden) {
  const std::string goldenDir = SourcePath("tests/golden/" + golden + "/");
  if (const char* update = std::getenv("BRENVALE_UPDATE_GOLDEN"); update && *update == '1') {
    std::filesystem::remove_all(goldenDir);
    std::filesystem::create_directories(goldenDir);
    for (const std::string& name : ListDir(folder)) {
      std::filesystem::copy_file(folder + name, goldenDir + name);
    }
  }
  ASSERT_EQ(ListDir(folder), ListDir(goldenDir)) << golden;
  for (const std::string& name : ListDir(goldenDir)) {
    EXPECT_TRUE(ReadFile(folder + name) == ReadFile(goldenDir + name))
        << golden << "/" << name << " differs from its golden file";
  }
}

}  // namespace brenvale::test

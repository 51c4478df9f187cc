// The layer rule: every include of src/ read against the table of what each layer may use.
// For now the suite holds a single check that the source tree is where the build says.
#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(Layering, SourceTreeIsPresent) {
  EXPECT_TRUE(std::filesystem::is_directory(std::string(BRENVALE_SOURCE_DIR) + "/src"));
}

}  // namespace

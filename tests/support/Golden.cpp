/*
 * Compares the regular files of a generated project folder with a golden folder in the source
 * tree, first by their list of names and then by content. When BRENVALE_UPDATE_GOLDEN begins with
 * '1', the golden folder is first replaced by copies of the project's files, so the comparison
 * that follows passes. SameContent and SameFiles turn FirstDifference into gtest assertion
 * results.
 */
#include "support/Golden.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/TestFiles.h"
#include "support/TextTools.h"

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
  // The trailing slash matters, because names are appended to the folder with no separator.
  ExpectMatchesSourceFolder(folder, "tests/golden/" + golden + "/");
}

void ExpectMatchesSourceFolder(const std::string& folder, const std::string& sourceFolder) {
  const std::string golden = sourceFolder;
  const std::string goldenDir = SourcePath(sourceFolder);
  if (const char* update = std::getenv("BRENVALE_UPDATE_GOLDEN"); update && *update == '1') {
    // The whole golden folder is removed first, so that files the project no longer writes leave
    // it.
    std::filesystem::remove_all(goldenDir);
    std::filesystem::create_directories(goldenDir);
    for (const std::string& name : ProjectFiles(folder)) {
      std::filesystem::copy_file(FsPath(folder + name), FsPath(goldenDir + name));
    }
  }
  // The golden side is listed whole, so any subfolder there counts as a mismatch; the assertion
  // stops before the contents are compared.
  ASSERT_EQ(ProjectFiles(folder), ListDir(goldenDir)) << golden;
  for (const std::string& name : ListDir(goldenDir)) {
    EXPECT_TRUE(SameContent(ReadFile(goldenDir + name), ReadFile(folder + name)))
        << golden << "/" << name << " differs from its golden file";
  }
}

::testing::AssertionResult SameContent(const std::string& expected, const std::string& actual) {
  // An empty difference means the two texts are equal.
  const std::string difference = FirstDifference(expected, actual);
  if (difference.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the content differs at " << difference;
}

::testing::AssertionResult SameFiles(const FileContents& expected, const FileContents& actual) {
  std::string missing;
  std::string extra;
  for (const auto& [name, content] : expected) {
    // Each name is gathered with a leading space, ready for the message.
    if (!actual.count(name)) missing += " " + name;
  }
  for (const auto& [name, content] : actual) {
    if (!expected.count(name)) extra += " " + name;
  }
  // Differences in names are reported before any content is read.
  if (!missing.empty() || !extra.empty()) {
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    if (!missing.empty()) failure << "missing:" << missing << ". ";
    if (!extra.empty()) failure << "not expected:" << extra << ".";
    return failure;
  }
  // Only the first differing file, in the map's order, is reported.
  for (const auto& [name, content] : expected) {
    const std::string difference = FirstDifference(content, actual.at(name));
    if (!difference.empty()) {
      return ::testing::AssertionFailure() << name << " differs at " << difference;
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace brenvale::test

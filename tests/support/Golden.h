// Golden files: a generated project folder compared byte for byte with tests/golden/<name>.
// With BRENVALE_UPDATE_GOLDEN=1 in the environment the golden folder is rewritten instead
// (check the new files by hand before committing them).
//
// The comparisons of whole files tell their first difference: the line (or, in a file with
// NUL bytes, the byte) where they part, as both have it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/TestFiles.h"

namespace brenvale::test {

void ExpectMatchesGolden(const std::string& folder, const std::string& golden);
// The same for a golden folder elsewhere in the source tree ("docs/examples/fenwick/").
void ExpectMatchesSourceFolder(const std::string& folder, const std::string& sourceFolder);

// Whether a file's content is the expected one, with the first difference on failure:
//   EXPECT_TRUE(SameContent(Golden(...), ReadFile(...))) << file;
::testing::AssertionResult SameContent(const std::string& expected, const std::string& actual);

// The same names with the same contents. On failure, the names only one side has, else the
// first file that differs with its first difference.
::testing::AssertionResult SameFiles(const FileContents& expected, const FileContents& actual);

}  // namespace brenvale::test

// Golden files: a generated project folder compared byte for byte with tests/golden/<name>.
// With BRENVALE_UPDATE_GOLDEN=1 in the environment the golden folder is rewritten instead
// (check the new files by hand before committing them).
#pragma once

#include <string>

namespace brenvale::test {

void ExpectMatchesGolden(const std::string& folder, const std::string& golden);
// The same for a golden folder elsewhere in the source tree ("docs/examples/fenwick/").
void ExpectMatchesSourceFolder(const std::string& folder, const std::string& sourceFolder);

}  // namespace brenvale::test

// Board files of the tests (tests/boards/<name>/board.toml): boards that show what none of the
// built-in boards has.
#pragma once

#include <string>

#include "boards/DataBoard.h"

namespace brenvale::test {

// The board of the test file with its defaults; throws with the file's problems when it is not
// sound.
DataBoard BoardOfTestFile(const std::string& name);

}  // namespace brenvale::test

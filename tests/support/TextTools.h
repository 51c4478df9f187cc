// Texts in tests: a text with a part replaced, and where two texts (or two byte blobs) first
// differ, for a failure message that shows the difference rather than two whole files.
#pragma once

#include <string>
#include <string_view>

namespace brenvale::test {

// The text with every occurrence of from replaced by to, left to right.
std::string Replaced(std::string text, const std::string& from, const std::string& to);

// Empty when the two are equal. Otherwise, for texts, the first line that differs:
//   line 12, column 5: expected "\tinput\t\tCLOCK_50,\r"
//                      actual   "\tinput\t\tCLOCK_51,\r"
// (each line as it stands, with its CR and any other control character escaped, cut around the
// difference when it is long), or where one text ends before the other. Blobs with a NUL byte
// are told by the first differing byte's offset, with the bytes around it in hexadecimal.
std::string FirstDifference(std::string_view expected, std::string_view actual);

}  // namespace brenvale::test

// Small rules about 8-bit text that several layers share: the one case-insensitive
// comparison (the rule by which HDL names collide), case folding, and decimal numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace brenvale {

// ASCII letters compared without case; every other byte compared as it is.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
// A hash under the same rule: texts equal ignoring case hash alike.
std::size_t HashIgnoringCase(std::string_view text);
std::string ToUpperAscii(std::string_view text);
std::string ToLowerAscii(std::string_view text);

// Reads a signed decimal integer filling the whole text (leading blanks and a sign allowed,
// as the runtime's integer conversion does); false for anything else.
bool ParseDecimal(std::string_view text, int32_t* value);

}  // namespace brenvale

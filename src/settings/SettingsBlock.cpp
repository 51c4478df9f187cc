/*
 * Keeps NUL-terminated text in a fixed array of kTextFieldSize bytes; str ends at the first NUL,
 * or at the array's end when IsTerminated is false.
 */
#include "settings/SettingsBlock.h"

#include <algorithm>

namespace brenvale {

std::string FixedText::str() const {
  const auto end = std::find(bytes.begin(), bytes.end(), '\0');
  return std::string(bytes.begin(), end);
}

bool FixedText::Set(std::string_view text) {
  // Refuses text of 128 or more characters, since it leaves no byte for the terminator, and text
  // holding a NUL, since str would cut it short.
  if (text.size() >= kTextFieldSize || text.find('\0') != std::string_view::npos) return false;
  bytes.fill('\0');
  std::copy(text.begin(), text.end(), bytes.begin());
  return true;
}

bool FixedText::IsTerminated() const {
  return std::find(bytes.begin(), bytes.end(), '\0') != bytes.end();
}

}  // namespace brenvale

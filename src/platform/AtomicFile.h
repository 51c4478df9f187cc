// Replacing a file in one step: the content goes to a temporary file in the same folder,
// which is then renamed over the target. A failed or interrupted write never leaves a
// truncated file behind, and an existing file stays as it was until the new one is complete.
#pragma once

#include <string>
#include <string_view>

namespace brenvale {

struct FileWriteResult {
  enum class Stage { None, Create, Write };
  Stage failedAt = Stage::None;  // None on success
  std::string error;             // the system's reason, e.g. "No space left on device"
  explicit operator bool() const { return failedAt == Stage::None; }
};

// Writes bytes to path atomically. The folder must exist.
FileWriteResult ReplaceFileAtomically(const std::string& path, std::string_view bytes);

// Reads a whole file; false with the reason in *error when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string* bytes, std::string* error);

}  // namespace brenvale

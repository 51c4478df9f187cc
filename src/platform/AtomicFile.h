// Replacing files in one step, and reading small files safely.
//
// A replacement writes every new file aside in its target's folder, syncs it, and only then
// renames it over its target; when any step of any file fails, every file already replaced is
// put back and every temporary file removed, so the folder holds either all the old files or
// all the new ones. Runs on one folder take turns (an advisory lock on the folder). Only regular
// files are replaced: a folder, device, FIFO or socket in a target's place is refused, as is a
// file its owner may not write; a replaced file keeps its mode (and owner where the process may
// set it).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brenvale {

struct FileWriteResult {
  enum class Stage {
    None,     // success
    Refused,  // the target is no regular file, or is read-only
    Create,   // the temporary file, the folder lock or the final rename failed
    Write,    // writing or syncing the new content failed
  };
  Stage failedAt = Stage::None;
  std::string failedPath;  // the target whose step failed
  std::string error;       // the system's reason, e.g. "No space left on device"
  explicit operator bool() const { return failedAt == Stage::None; }
};

struct FileContent {
  std::string path;
  std::string_view bytes;
};

// Replaces every file together (see above). The folders must exist.
FileWriteResult ReplaceFilesTogether(const std::vector<FileContent>& files);
// The same for one file.
FileWriteResult ReplaceFileAtomically(const std::string& path, std::string_view bytes);

struct FileReadResult {
  enum class Status {
    Done,
    Missing,   // nothing at the path
    NotAFile,  // a folder, FIFO, device or socket; kind names it
    TooLarge,  // a regular file larger than asked for; size tells its size
    Failed,    // it could not be opened or read; error says why
  };
  Status status = Status::Done;
  std::string bytes;
  std::string kind;
  uint64_t size = 0;
  std::string error;
};

// Reads a regular file of at most maxBytes without ever blocking or reading more: a FIFO or a
// device is named at once, a larger file is refused by its size before anything is read.
FileReadResult ReadSmallFile(const std::string& path, uint64_t maxBytes);

}  // namespace brenvale

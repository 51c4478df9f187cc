// Replacing one file in one step, and reading small files safely.
//
// A file is replaced by a new one written aside in its folder, synced, and renamed over it; a
// failure at any step leaves the old file as it was. Only regular files are replaced: a
// folder, device, FIFO, socket or symbolic link in the file's place is refused, as is a file
// its owner may not write; a replaced file keeps its mode (and owner where the process may set
// it). A project's files are replaced all together (FolderReplacement.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brenvale {

struct FileWriteResult {
  enum class Stage {
    None,     // success
    Refused,  // the target is no regular file, or is read-only
    Create,   // a folder, a file aside, the folder lock or a rename failed
    Write,    // writing or syncing the new content failed
  };
  Stage failedAt = Stage::None;
  std::string failedPath;  // the file whose step failed
  std::string error;       // the reason, e.g. "No space left on device"
  explicit operator bool() const { return failedAt == Stage::None; }
};

// Replaces the file in one step (see above). Its folder must exist.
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

// Reads a regular file of at most maxBytes without ever blocking or reading more: a FIFO, a
// socket or a device is named at once, a larger file is refused by its size before anything is
// read.
FileReadResult ReadSmallFile(const std::string& path, uint64_t maxBytes);

// Why what was read cannot be taken as a file of the kind named ("a settings file"): it does
// not exist, it is no regular file, or the system's reason; empty when it was read (a file
// larger than was asked for is read as far as asked).
std::string ReadProblem(const FileReadResult& read, std::string_view kind);

}  // namespace brenvale

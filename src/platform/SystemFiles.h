// The operating system's file calls that replacing and reading files rely on, behind one small
// interface, so that the logic above them is written once and a test can make any of them fail.
// Used inside the platform layer only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

namespace brenvale::sys {

// What is at a path, without following a final symbolic link.
struct PathInfo {
  bool exists = false;
  bool regular = false;
  bool symlink = false;
  std::string kind;  // "folder", "FIFO", "character device", ... for what is not a file
  bool ownerWritable = true;
  uint64_t size = 0;
  // Opaque to the callers: what a replacement must carry over (mode, owner).
  uint32_t mode = 0;
  uint32_t owner = 0;
  uint32_t group = 0;
};
PathInfo Inspect(const std::string& path);
// The final target of a symbolic link, made absolute; the path itself when it is none.
std::string ResolveLinks(const std::string& path);

// A new, empty, uniquely named file in a folder, open for writing.
class TempFile {
 public:
  virtual ~TempFile() = default;
  virtual const std::string& Path() const = 0;
  virtual std::error_code Write(std::string_view bytes) = 0;
  virtual std::error_code Sync() = 0;
  // Gives the file the mode and owner of what it replaces, or the mode a new file gets.
  virtual std::error_code TakeAttributes(const PathInfo* replaced) = 0;
  // Closes the file; once closed, does nothing.
  virtual std::error_code Close() = 0;
};
std::unique_ptr<TempFile> CreateTempFile(const std::string& folder, const std::string& name,
                                         std::error_code* error);

std::error_code HardLink(const std::string& existing, const std::string& link);
// Renames over an existing file in one step.
std::error_code Rename(const std::string& from, const std::string& to);
std::error_code Remove(const std::string& path);
std::error_code SyncFolder(const std::string& folder);

// An advisory lock on a folder, held until the object goes: runs on one folder take turns.
class FolderLock {
 public:
  virtual ~FolderLock() = default;
};
std::unique_ptr<FolderLock> LockFolder(const std::string& folder, std::error_code* error);

// Opens a path for reading without blocking (a FIFO or device answers at once), tells what it
// is and reads it whole when it is a regular file of at most maxBytes.
struct ReadOutcome {
  PathInfo info;  // of the opened file (after links)
  bool read = false;
  std::string bytes;
  std::error_code error;  // opening or reading failed
};
ReadOutcome ReadIfSmallRegularFile(const std::string& path, uint64_t maxBytes);

// A test seam: the faultAt-th of the following calls of this process fails with the error:
// TempFile::Write, TempFile::Sync, HardLink, Rename. 0 turns it off. Returns the number of such
// calls made since the seam was last set.
void InjectFileFault(int faultAt, std::errc error);
int FileCallsSinceInjection();
// Counts one of those calls; the injected error when it is the one to fail.
std::error_code NextCallFault();

}  // namespace brenvale::sys

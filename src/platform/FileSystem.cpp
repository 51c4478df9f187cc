// The file system in use, and Brenvale's own file errors.
#include "platform/FileSystem.h"

#include <atomic>
#include <string>

#include "platform/FileErrors.h"

namespace brenvale {
namespace {

// Gives FileError codes a category, so their messages come through std::error_code::message in the
// same way the system's do.
class FileErrorCategoryImpl final : public std::error_category {
 public:
  const char* name() const noexcept override { return "brenvale-files"; }
  std::string message(int code) const override {
    switch (static_cast<FileError>(code)) {
      case FileError::ForeignLink:
        return "it is a symbolic link that another user owns; Brenvale follows only your own "
               "links";
      case FileError::LinkInPlace:
        return "it is a symbolic link; Brenvale does not write through links";
      case FileError::NotRegular:
        return "it is not a regular file; Brenvale replaces only regular files";
      case FileError::ReadOnly:
        return "the file is read-only; Brenvale does not write over a read-only file";
      case FileError::DamagedJournal:
        return "the record of an interrupted run (.brenvale/journal) is damaged";
      case FileError::UnsafeName:
        return "the file name holds a character that cannot be recorded";
      case FileError::LockIsLink:
        return "the folder's lock file .brenvale.lock is a symbolic link; Brenvale neither locks "
               "nor deletes what a link leads to: remove the link";
    }
    // Reached by a code outside the enumeration.
    return "unknown file error";
  }
};

// Null means the operating system's file system; UseFileSystem swaps it atomically.
std::atomic<sys::FileSystem*> g_files{nullptr};

}  // namespace

const std::error_category& FileErrorCategory() {
  // One function-local static instance, because error codes compare their categories by address.
  static const FileErrorCategoryImpl category;
  return category;
}

std::error_code MakeFileError(FileError error) {
  return {static_cast<int>(error), FileErrorCategory()};
}

namespace sys {

FileSystem& Files() {
  FileSystem* files = g_files.load();
  // A file system a test has installed takes precedence over the system's.
  return files ? *files : SystemFileSystem();
}

// Returns the previous file system so that a test can put it back; the caller keeps ownership.
FileSystem* UseFileSystem(FileSystem* files) { return g_files.exchange(files); }

}  // namespace sys
}  // namespace brenvale

/*
 * Wraps folder-level file replacement and size-bounded reads in result objects.
 * ReplaceFileAtomically opens the containing folder and replaces the file in it by name.
 * ReadSmallFile maps the system outcome to a status, and ReadProblem turns that status into a
 * phrase for messages.
 */
#include "platform/AtomicFile.h"

#include "platform/FileSystem.h"
#include "platform/FolderReplacement.h"
#include "platform/Paths.h"

namespace brenvale {

FileWriteResult ReplaceFileAtomically(const std::string& path, std::string_view bytes) {
  FileWriteResult failure;
  const std::unique_ptr<LockedFolder> folder =
      LockedFolder::Open(ExtractFilePath(path), false, &failure);
  if (!folder) {
    // A folder that cannot be opened fails its file.
    if (failure.failedPath == ExtractFilePath(path)) failure.failedPath = path;
    return failure;
  }
  return folder->ReplaceFile(ExtractFileName(path), bytes);
}

FileReadResult ReadSmallFile(const std::string& path, uint64_t maxBytes) {
  FileReadResult result;
  sys::ReadOutcome read = sys::Files().ReadFile(path, maxBytes);
  // A path through a file (ENOTDIR) names no file either.
  if (read.error == std::errc::no_such_file_or_directory ||
      read.error == std::errc::not_a_directory) {
    // A missing file carries no error text.
    result.status = FileReadResult::Status::Missing;
  } else if (read.error) {
    result.status = FileReadResult::Status::Failed;
    result.error = read.error.message();
  } else if (!read.info.regular) {
    result.status = FileReadResult::Status::NotAFile;
    // Keeps the kind of the non-file for ReadProblem.
    result.kind = read.info.kind;
  } else if (!read.read) {
    // A regular file whose bytes were not read is taken to exceed maxBytes.
    result.status = FileReadResult::Status::TooLarge;
  }
  // Size and bytes are copied whatever the status.
  result.size = read.info.size;
  result.bytes = std::move(read.bytes);
  return result;
}

std::string ReadProblem(const FileReadResult& read, std::string_view kind) {
  switch (read.status) {
    case FileReadResult::Status::Missing:
      return "it does not exist";
    case FileReadResult::Status::NotAFile:
      return "it is a " + read.kind + ", not " + std::string(kind);
    case FileReadResult::Status::Failed:
      return read.error;
    case FileReadResult::Status::TooLarge:
    // Gives no phrase for these, so the caller words its own message.
    case FileReadResult::Status::Done:
      break;
  }
  return {};
}

}  // namespace brenvale

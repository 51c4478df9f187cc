#include "platform/AtomicFile.h"

#include <map>
#include <memory>

#include "platform/Paths.h"
#include "platform/SystemFiles.h"

namespace brenvale {
namespace {

using Stage = FileWriteResult::Stage;

FileWriteResult Failure(Stage stage, const std::string& path, std::string error) {
  FileWriteResult result;
  result.failedAt = stage;
  result.failedPath = path;
  result.error = std::move(error);
  return result;
}

// One file of a replacement on its way: where it goes, what it replaces, and its new content
// written aside.
struct Pending {
  std::string path;    // as the caller named it
  std::string target;  // the file actually replaced (a symbolic link's target)
  std::string_view bytes;
  sys::PathInfo replaced;
  std::unique_ptr<sys::TempFile> temp;
  std::string backup;  // a second name of the replaced file while the run may still fail
  bool installed = false;
};

// Why a target cannot be replaced; empty when it can.
std::string Refusal(const sys::PathInfo& info) {
  if (!info.exists || info.regular) {
    return info.exists && !info.ownerWritable
               ? "the file is read-only; Brenvale does not write over a read-only file"
               : "";
  }
  return "it is a " + info.kind + ", not a regular file; Brenvale replaces only regular files";
}

FileWriteResult Prepare(Pending& file) {
  file.target = file.path;
  file.replaced = sys::Inspect(file.path);
  if (file.replaced.symlink) {
    file.target = sys::ResolveLinks(file.path);
    file.replaced = sys::Inspect(file.target);
  }
  if (std::string why = Refusal(file.replaced); !why.empty()) {
    return Failure(Stage::Refused, file.path, std::move(why));
  }
  std::error_code error;
  file.temp =
      sys::CreateTempFile(ExtractFilePath(file.target), ExtractFileName(file.target), &error);
  if (!file.temp) return Failure(Stage::Create, file.path, error.message());
  if ((error = file.temp->Write(file.bytes)) ||
      (error = file.temp->TakeAttributes(file.replaced.exists ? &file.replaced : nullptr)) ||
      (error = file.temp->Sync()) || (error = file.temp->Close())) {
    return Failure(Stage::Write, file.path, error.message());
  }
  return {};
}

// Puts the new file in place, keeping the replaced one under a second name until the run
// ends.
FileWriteResult Install(Pending& file) {
  std::error_code error;
  if (file.replaced.exists) {
    file.backup = file.temp->Path() + ".old";
    if ((error = sys::HardLink(file.target, file.backup))) {
      file.backup.clear();
      return Failure(Stage::Create, file.path, error.message());
    }
  }
  if ((error = sys::Rename(file.temp->Path(), file.target))) {
    return Failure(Stage::Create, file.path, error.message());
  }
  file.installed = true;
  return {};
}

// After a failure: every installed file back to what it replaced, every temporary name gone.
void RollBack(std::vector<Pending>& files) {
  for (Pending& file : files) {
    if (file.installed) {
      if (!file.backup.empty()) {
        if (!sys::Rename(file.backup, file.target)) file.backup.clear();
      } else {
        sys::Remove(file.target);
      }
    }
    if (file.temp && !file.installed) {
      file.temp->Close();  // Windows removes no file that is still open
      sys::Remove(file.temp->Path());
    }
    if (!file.backup.empty()) sys::Remove(file.backup);
  }
}

}  // namespace

FileWriteResult ReplaceFilesTogether(const std::vector<FileContent>& contents) {
  std::vector<Pending> files;
  for (const FileContent& content : contents) {
    Pending& file = files.emplace_back();
    file.path = content.path;
    file.bytes = content.bytes;
  }

  // One lock per folder, taken in a fixed order, held until the run ends. A folder that
  // cannot be opened fails its first file.
  std::map<std::string, std::pair<std::string, std::unique_ptr<sys::FolderLock>>> locks;
  for (const Pending& file : files) {
    locks.emplace(ExtractFilePath(file.path), std::make_pair(file.path, nullptr));
  }
  for (auto& [folder, lock] : locks) {
    std::error_code error;
    lock.second = sys::LockFolder(folder, &error);
    if (!lock.second) return Failure(Stage::Create, lock.first, error.message());
  }

  FileWriteResult result;
  for (Pending& file : files) {
    if (!(result = Prepare(file))) break;
  }
  for (Pending& file : files) {
    if (!result) break;
    result = Install(file);
  }
  if (!result) {
    RollBack(files);
    return result;
  }
  for (const auto& [folder, lock] : locks) sys::SyncFolder(folder);
  for (const Pending& file : files) {
    if (!file.backup.empty()) sys::Remove(file.backup);
  }
  return result;
}

FileWriteResult ReplaceFileAtomically(const std::string& path, std::string_view bytes) {
  return ReplaceFilesTogether({{path, bytes}});
}

FileReadResult ReadSmallFile(const std::string& path, uint64_t maxBytes) {
  FileReadResult result;
  sys::ReadOutcome read = sys::ReadIfSmallRegularFile(path, maxBytes);
  // A path through a file (ENOTDIR) names no file either.
  if (read.error == std::errc::no_such_file_or_directory ||
      read.error == std::errc::not_a_directory) {
    result.status = FileReadResult::Status::Missing;
  } else if (read.error) {
    result.status = FileReadResult::Status::Failed;
    result.error = read.error.message();
  } else if (!read.info.regular) {
    result.status = FileReadResult::Status::NotAFile;
    result.kind = read.info.kind;
  } else if (!read.read) {
    result.status = FileReadResult::Status::TooLarge;
  }
  result.size = read.info.size;
  result.bytes = std::move(read.bytes);
  return result;
}

}  // namespace brenvale

// The file calls of FileSystem.h on Windows. Every call is the wide-character (UTF-16) one,
// and the program's 8-bit paths are read as UTF-8, so that any folder name works.
//
// Windows has no calls relative to an open folder: an open folder keeps a handle that lets no
// one rename or delete the folder while it is open, and names its entries by path below it.
// The POSIX notions map as follows: a file's "mode" is its attribute bits (hidden, system,
// archive, ...), read-only is FILE_ATTRIBUTE_READONLY, a file renamed over another keeps the
// other's attributes (its security is the folder's, as a new file's); a symbolic link or a
// junction is opened as itself, never followed, wherever a name is written; the folder lock is
// a byte lock (LockFileEx) on a hidden file of the folder that is deleted when its last handle
// closes.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <utility>

#include "platform/FileErrors.h"
#include "platform/FileSystem.h"

namespace brenvale::sys {
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr LONG kStatusDeletePending = static_cast<LONG>(0xC0000056L);
// The name of the lock file of a folder.
constexpr char kLockFileName[] = ".brenvale.lock";

std::wstring Wide(const std::string& text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
  return wide;
}

std::string Utf8(std::wstring_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length =
      ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data(), length, nullptr, nullptr);
  return utf8;
}

std::error_code LastError() { return {static_cast<int>(::GetLastError()), std::system_category()}; }

// A handle, closed when the object goes.
class Handle {
 public:
  explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
  Handle(Handle&& other) noexcept : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}
  Handle& operator=(Handle&&) = delete;
  ~Handle() { Close(); }
  HANDLE get() const { return handle_; }
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
  bool Close() {
    if (!valid()) return true;
    return ::CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE)) != 0;
  }

 private:
  HANDLE handle_;
};

// Opens what is at a path for its attributes only: folders too, and a final symbolic link
// itself unless followLinks.
Handle OpenForInfo(const std::string& path, bool followLinks) {
  DWORD flags = FILE_FLAG_BACKUP_SEMANTICS;
  if (!followLinks) flags |= FILE_FLAG_OPEN_REPARSE_POINT;
  return Handle(::CreateFileW(Wide(path).c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr,
                              OPEN_EXISTING, flags, nullptr));
}

bool IsLinkTag(DWORD tag) {
  // Symbolic links, junctions, and every other tag that names another file (as the links of
  // other systems do).
  return tag == IO_REPARSE_TAG_SYMLINK || tag == IO_REPARSE_TAG_MOUNT_POINT ||
         IsReparseTagNameSurrogate(tag);
}

// What the attribute bits tell: a folder, a link (symbolic link or junction; other reparse
// points, such as a cloud file's, are plain files), read-only.
PathInfo InfoOfAttributes(DWORD attributes, DWORD reparseTag, uint64_t size) {
  PathInfo info;
  info.exists = true;
  info.symlink = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 && IsLinkTag(reparseTag);
  if (info.symlink) {
    info.kind = "symbolic link";
  } else if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    info.kind = "folder";
  } else {
    info.regular = true;
  }
  info.ownerWritable = (attributes & FILE_ATTRIBUTE_READONLY) == 0;
  info.size = size;
  info.mode = attributes;
  return info;
}

// What an open handle is: a file on a disk, or a device or pipe (a name such as NUL or COM1).
PathInfo InfoOf(HANDLE handle) {
  PathInfo info;
  const DWORD type = ::GetFileType(handle);
  if (type == FILE_TYPE_CHAR || type == FILE_TYPE_PIPE) {
    info.exists = true;
    info.kind = type == FILE_TYPE_CHAR ? "character device" : "pipe";
    return info;
  }
  BY_HANDLE_FILE_INFORMATION data{};
  if (!::GetFileInformationByHandle(handle, &data)) {
    info.exists = true;
    info.kind = "special file";
    return info;
  }
  FILE_ATTRIBUTE_TAG_INFO tag{};
  if ((data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    ::GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &tag, sizeof tag);
  }
  const uint64_t size = (uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow;
  return InfoOfAttributes(data.dwFileAttributes, tag.ReparseTag, size);
}

// The attribute bits a replacement carries over. Read-only is never among them, since a
// read-only target is refused; the archive bit is always set, as on any file just written.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

class WindowsFile final : public WritableFile {
 public:
  explicit WindowsFile(Handle file) : file_(std::move(file)) {}
  std::error_code Write(std::string_view bytes) override {
    while (!bytes.empty()) {
      const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
      DWORD written = 0;
      if (!::WriteFile(file_.get(), bytes.data(), chunk, &written, nullptr)) return LastError();
      bytes.remove_prefix(written);
    }
    return {};
  }
  std::error_code Sync() override {
    return ::FlushFileBuffers(file_.get()) ? std::error_code() : LastError();
  }
  std::error_code TakeAttributes(const PathInfo* replaced) override {
    // A new file has the attributes and the security a new file of its folder gets.
    if (!replaced) return {};
    FILE_BASIC_INFO basic{};  // times of zero are left as they are
    basic.FileAttributes = (replaced->mode & kKeptAttributes) | FILE_ATTRIBUTE_ARCHIVE;
    return ::SetFileInformationByHandle(file_.get(), FileBasicInfo, &basic, sizeof basic)
               ? std::error_code()
               : LastError();
  }
  std::error_code Close() override { return file_.Close() ? std::error_code() : LastError(); }

 private:
  Handle file_;
};

// The lock of a folder: a byte lock on its lock file, which is marked for deletion as the lock
// goes (so that it goes with its last handle).
class WindowsFolderLock final : public FolderLock {
 public:
  explicit WindowsFolderLock(Handle file) : file_(std::move(file)) {}
  ~WindowsFolderLock() override {
    FILE_DISPOSITION_INFO remove{};
    remove.DeleteFile = TRUE;
    ::SetFileInformationByHandle(file_.get(), FileDispositionInfo, &remove, sizeof remove);
    OVERLAPPED at{};
    ::UnlockFileEx(file_.get(), 0, 1, 0, &at);
  }

 private:
  Handle file_;
};

// The full path of what a handle is open on, as the system names it ("\\?\" and the
// UNC form taken off); empty when the system does not tell.
std::wstring FinalPath(HANDLE handle) {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        ::GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()),
                                    FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0) return {};
    const bool fits = length < path.size();
    path.resize(length);
    if (fits) break;
  }
  if (path.rfind(LR"(\\?\UNC\)", 0) == 0) return L"\\" + path.substr(7);
  if (path.rfind(LR"(\\?\)", 0) == 0) return path.substr(4);
  return path;
}

// Whether the last CreateFileW failed because the file is being deleted: another run's lock
// file, gone once its last handle closes.
bool OpenFailedOnDeletePending() {
  using LastNtStatus = LONG(WINAPI*)();
  static const auto lastStatus = reinterpret_cast<LastNtStatus>(reinterpret_cast<void*>(
      ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "RtlGetLastNtStatus")));
  return ::GetLastError() == ERROR_ACCESS_DENIED && lastStatus &&
         lastStatus() == kStatusDeletePending;
}

bool DeletePending(HANDLE file) {
  FILE_STANDARD_INFO standard{};
  return ::GetFileInformationByHandleEx(file, FileStandardInfo, &standard, sizeof standard) &&
         standard.DeletePending;
}

bool IsMissing(DWORD code) {
  return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND || code == ERROR_INVALID_NAME;
}

// What is at a path, a final link itself. Something that cannot be opened (in use without
// sharing, or not to be read) is still told by its folder entry.
// Whether an open handle is on the file at the expected path: a link the system does not show
// as one (a host's link under Wine) opens the file it leads to, whose path is another.
bool IsAt(HANDLE handle, const std::wstring& expected) {
  if (expected.empty()) return true;
  const std::wstring final = FinalPath(handle);
  return final.empty() ||
         ::CompareStringOrdinal(final.c_str(), -1, expected.c_str(), -1, TRUE) == CSTR_EQUAL;
}

// What an open handle is, a file opened through a link the system does not show as one
// named a symbolic link.
PathInfo InfoAt(HANDLE handle, const std::wstring& expected) {
  PathInfo info = InfoOf(handle);
  if (info.regular && !IsAt(handle, expected)) {
    info.regular = false;
    info.symlink = true;
    info.kind = "symbolic link";
  }
  return info;
}

PathInfo InspectPath(const std::string& path, const std::wstring& expected = {}) {
  Handle handle = OpenForInfo(path, false);
  if (handle.valid()) return InfoAt(handle.get(), expected);
  const DWORD code = ::GetLastError();
  PathInfo info;
  // A wildcard names no file.
  if (IsMissing(code) || path.find_first_of("*?") != std::string::npos) return info;
  WIN32_FIND_DATAW found{};
  const HANDLE search = ::FindFirstFileW(Wide(path).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) {
    if (!IsMissing(::GetLastError())) info.error = {static_cast<int>(code), std::system_category()};
    return info;
  }
  ::FindClose(search);
  const uint64_t size = (uint64_t{found.nFileSizeHigh} << 32) | found.nFileSizeLow;
  return InfoOfAttributes(found.dwFileAttributes, found.dwReserved0, size);
}

// Reads an open handle whole when it is a regular file of at most maxBytes.
ReadOutcome ReadHandle(HANDLE file, uint64_t maxBytes) {
  ReadOutcome outcome;
  outcome.info = InfoOf(file);
  if (!outcome.info.regular || outcome.info.size > maxBytes) return outcome;
  outcome.bytes.resize(static_cast<std::size_t>(outcome.info.size));
  std::size_t got = 0;
  while (got < outcome.bytes.size()) {
    const DWORD chunk =
        static_cast<DWORD>(std::min<std::size_t>(outcome.bytes.size() - got, 1u << 30));
    DWORD read = 0;
    if (!::ReadFile(file, outcome.bytes.data() + got, chunk, &read, nullptr)) {
      outcome.error = LastError();
      break;
    }
    if (read == 0) {  // the file shrank under the reader
      outcome.error = std::make_error_code(std::errc::io_error);
      break;
    }
    got += read;
  }
  outcome.read = !outcome.error;
  if (!outcome.read) outcome.bytes.clear();
  return outcome;
}

ReadOutcome ReadPath(const std::string& path, uint64_t maxBytes, bool followLinks,
                     const std::wstring& expected = {}) {
  DWORD flags = FILE_FLAG_BACKUP_SEMANTICS;
  if (!followLinks) flags |= FILE_FLAG_OPEN_REPARSE_POINT;
  Handle file(::CreateFileW(Wide(path).c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                            flags, nullptr));
  if (!file.valid()) {
    ReadOutcome outcome;
    outcome.error = LastError();
    if (IsMissing(::GetLastError())) {
      outcome.error = std::make_error_code(std::errc::no_such_file_or_directory);
    }
    return outcome;
  }
  if (!followLinks && !IsAt(file.get(), expected)) {
    ReadOutcome link;
    link.info = InfoAt(file.get(), expected);
    return link;
  }
  return ReadHandle(file.get(), maxBytes);
}

std::unique_ptr<FolderLock> LockFolderAt(HANDLE folder, const std::string& folderPath,
                                         std::error_code* error) {
  // Every run opens the folder's lock file and waits for its byte lock. The file is marked for
  // deletion as a run lets the lock go, and goes with its last handle, even when a run is
  // killed (only a crash of the whole system leaves one, which the next run simply takes
  // over). A run that finds the file on its way out waits until it is gone and makes a new
  // one, so two runs never hold locks on different files. What is opened must be the folder's
  // own lock file, not what a link in its place leads to (which would be locked, then
  // deleted): the path the system gives the open file must be the folder's and the name's.
  const std::wstring path = Wide(folderPath + kLockFileName);
  const std::wstring expected = FinalPath(folder) + L"\\" + Wide(kLockFileName);
  for (;;) {
    Handle file(::CreateFileW(
        path.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, kShareAll, nullptr, OPEN_ALWAYS,
        FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file.valid()) {
      if (OpenFailedOnDeletePending()) {
        ::Sleep(1);
        continue;
      }
      *error = LastError();
      return nullptr;
    }
    const PathInfo info = InfoOf(file.get());
    if (!info.regular || ::CompareStringOrdinal(FinalPath(file.get()).c_str(), -1, expected.c_str(),
                                                -1, TRUE) != CSTR_EQUAL) {
      *error = info.symlink || info.regular ? MakeFileError(FileError::LockIsLink)
                                            : MakeFileError(FileError::NotRegular);
      return nullptr;
    }
    OVERLAPPED at{};
    if (!::LockFileEx(file.get(), LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &at)) {
      // A file system without byte locks: the runs cannot be serialised, but each still
      // replaces its files in one step.
      const DWORD code = ::GetLastError();
      if (code == ERROR_NOT_SUPPORTED || code == ERROR_INVALID_FUNCTION) {
        return std::make_unique<WindowsFolderLock>(std::move(file));
      }
      *error = LastError();
      return nullptr;
    }
    if (DeletePending(file.get())) continue;
    return std::make_unique<WindowsFolderLock>(std::move(file));
  }
}

// A folder's handle that lets others read and write in the folder, but neither rename nor
// delete it while it is open.
Handle OpenFolderHandle(const std::string& path, bool followLinks) {
  DWORD flags = FILE_FLAG_BACKUP_SEMANTICS;
  if (!followLinks) flags |= FILE_FLAG_OPEN_REPARSE_POINT;
  return Handle(::CreateFileW(Wide(path.empty() ? "." : path).c_str(), FILE_LIST_DIRECTORY,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, flags,
                              nullptr));
}

class WindowsFolder final : public Folder {
 public:
  WindowsFolder(Handle handle, std::string path)
      : handle_(std::move(handle)), path_(std::move(path)), finalPath_(FinalPath(handle_.get())) {}

  const std::string& Path() const override { return path_; }

  PathInfo Inspect(const std::string& name) override {
    return InspectPath(At(name), Expected(name));
  }

  ReadOutcome Read(const std::string& name, uint64_t maxBytes) override {
    return ReadPath(At(name), maxBytes, false, Expected(name));
  }

  std::unique_ptr<WritableFile> Create(const std::string& name, std::error_code* error) override {
    Handle file(::CreateFileW(Wide(At(name)).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
      *error = ::GetLastError() == ERROR_FILE_EXISTS || ::GetLastError() == ERROR_ALREADY_EXISTS
                   ? std::make_error_code(std::errc::file_exists)
                   : LastError();
      return nullptr;
    }
    return std::make_unique<WindowsFile>(std::move(file));
  }

  std::error_code MakeFolder(const std::string& name) override {
    if (::CreateDirectoryW(Wide(At(name)).c_str(), nullptr)) return {};
    return ::GetLastError() == ERROR_ALREADY_EXISTS ? std::make_error_code(std::errc::file_exists)
                                                    : LastError();
  }

  std::unique_ptr<Folder> OpenFolder(const std::string& name, std::error_code* error) override {
    const std::string path = At(name);
    Handle handle = OpenFolderHandle(path, false);
    if (!handle.valid()) {
      *error = IsMissing(::GetLastError())
                   ? std::make_error_code(std::errc::no_such_file_or_directory)
                   : LastError();
      return nullptr;
    }
    const PathInfo info = InfoOf(handle.get());
    if (info.symlink || info.kind != "folder") {
      *error = info.symlink ? MakeFileError(FileError::LinkInPlace)
                            : std::make_error_code(std::errc::not_a_directory);
      return nullptr;
    }
    return std::make_unique<WindowsFolder>(std::move(handle), path + '\\');
  }

  std::error_code Rename(const std::string& from, Folder& to, const std::string& toName) override {
    const std::wstring source = Wide(At(from));
    const std::wstring target = Wide(static_cast<WindowsFolder&>(to).At(toName));
    // A plain rename over the entry: whatever the name held, a link too, is replaced as it
    // stands, and nothing is written through it. (ReplaceFileW would keep the replaced file's
    // security descriptor, but writes to what a link leads to where the link is not shown as
    // one.) The new file has the security a new file of its folder gets.
    return ::MoveFileExW(source.c_str(), target.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               ? std::error_code()
               : LastError();
  }

  std::error_code Remove(const std::string& name) override {
    return ::DeleteFileW(Wide(At(name)).c_str()) ? std::error_code() : LastError();
  }

  std::error_code RemoveFolder(const std::string& name) override {
    return ::RemoveDirectoryW(Wide(At(name)).c_str()) ? std::error_code() : LastError();
  }

  std::error_code Sync() override {
    // Flushing a folder needs write access to it; where it is not granted, or the file system
    // cannot flush a folder, the files themselves are flushed and their renames written
    // through.
    Handle handle(::CreateFileW(Wide(path_.empty() ? "." : path_).c_str(), GENERIC_WRITE, kShareAll,
                                nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!handle.valid() || !::FlushFileBuffers(handle.get())) {
      const DWORD code = ::GetLastError();
      if (code == ERROR_ACCESS_DENIED || code == ERROR_INVALID_FUNCTION ||
          code == ERROR_INVALID_PARAMETER) {
        return {};
      }
      return LastError();
    }
    return {};
  }

  std::error_code List(std::vector<std::string>* names) override {
    names->clear();
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(Wide(At("*")).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
      return ::GetLastError() == ERROR_FILE_NOT_FOUND ? std::error_code() : LastError();
    }
    do {
      const std::string name = Utf8(found.cFileName);
      if (name != "." && name != "..") names->push_back(name);
    } while (::FindNextFileW(search, &found));
    const DWORD code = ::GetLastError();
    ::FindClose(search);
    return code == ERROR_NO_MORE_FILES
               ? std::error_code()
               : std::error_code(static_cast<int>(code), std::system_category());
  }

  std::unique_ptr<FolderLock> Lock(std::error_code* error) override {
    return LockFolderAt(handle_.get(), path_, error);
  }

 private:
  std::string At(const std::string& name) const { return path_ + name; }
  // The path the system gives an entry of the folder; empty when it does not tell.
  std::wstring Expected(const std::string& name) const {
    return finalPath_.empty() ? std::wstring() : finalPath_ + L"\\" + Wide(name);
  }

  Handle handle_;
  std::string path_;
  std::wstring finalPath_;
};

class WindowsFileSystem final : public FileSystem {
 public:
  std::unique_ptr<Folder> OpenFolder(const std::string& path, std::error_code* error) override {
    Handle handle = OpenFolderHandle(path, true);
    if (!handle.valid()) {
      *error = IsMissing(::GetLastError())
                   ? std::make_error_code(std::errc::no_such_file_or_directory)
                   : LastError();
      return nullptr;
    }
    if (InfoOf(handle.get()).kind != "folder") {
      *error = std::make_error_code(std::errc::not_a_directory);
      return nullptr;
    }
    std::string shown = path;
    if (!shown.empty() && shown.back() != '\\' && shown.back() != '/') shown += '\\';
    return std::make_unique<WindowsFolder>(std::move(handle), std::move(shown));
  }

  ReadOutcome ReadFile(const std::string& path, uint64_t maxBytes) override {
    return ReadPath(path, maxBytes, true);
  }
};

}  // namespace

FileSystem& SystemFileSystem() {
  static WindowsFileSystem files;
  return files;
}

}  // namespace brenvale::sys

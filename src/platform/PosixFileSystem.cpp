// The file calls of FileSystem.h on POSIX systems: every call relative to an open folder
// (openat, renameat, unlinkat, mkdirat), none following a link in an entry's place.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/FileErrors.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"

namespace brenvale::sys {
namespace {

// Reads errno, so it must be called before any other call can change errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

// Only called for entries that are not regular files; anything left over after these tests is a
// "special file".
const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "folder";
  if (S_ISFIFO(mode)) return "FIFO";
  if (S_ISCHR(mode)) return "character device";
  if (S_ISBLK(mode)) return "block device";
  if (S_ISSOCK(mode)) return "socket";
  if (S_ISLNK(mode)) return "symbolic link";
  return "special file";
}

PathInfo InfoOf(const struct stat& st) {
  PathInfo info;
  info.exists = true;
  info.regular = S_ISREG(st.st_mode);
  info.symlink = S_ISLNK(st.st_mode);
  if (!info.regular) info.kind = KindOf(st.st_mode);
  info.ownerWritable = (st.st_mode & S_IWUSR) != 0;
  info.size = static_cast<uint64_t>(st.st_size);
  // Keeps the permission bits together with the set-user-ID, set-group-ID and sticky bits, and
  // drops the file type.
  info.mode = st.st_mode & 07777;
  info.owner = st.st_uid;
  info.group = st.st_gid;
  return info;
}

// The mask can only be read by setting it, so it is set to 0 and put back at once. With a mask of
// 022 the result is 0644.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Reads what an open descriptor is, and the file whole when it is a regular one of at most
// maxBytes.
ReadOutcome ReadOpen(int fd, uint64_t maxBytes) {
  ReadOutcome outcome;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    outcome.error = LastError();
    return outcome;
  }
  outcome.info = InfoOf(st);
  // A non-regular or oversized entry comes back with its info, with read false and no error.
  if (!outcome.info.regular || outcome.info.size > maxBytes) return outcome;
  // An empty file skips the loop and counts as read, with no bytes.
  outcome.bytes.resize(static_cast<std::size_t>(outcome.info.size));
  std::size_t got = 0;
  while (got < outcome.bytes.size()) {
    const ssize_t n = ::read(fd, outcome.bytes.data() + got, outcome.bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // The file shrank under the reader, or the device failed.
      outcome.error = n < 0 ? LastError() : std::make_error_code(std::errc::io_error);
      break;
    }
    got += static_cast<std::size_t>(n);
  }
  // A read counts only when every byte of the size reported by fstat arrived; on error the partial
  // bytes are dropped.
  outcome.read = !outcome.error;
  if (!outcome.read) outcome.bytes.clear();
  return outcome;
}

// A failed open: a socket (which cannot be opened) or a link in the way still tells what it
// is, from its folder entry.
ReadOutcome FailedOpen(const struct stat* entry) {
  ReadOutcome outcome;
  const int error = errno;
  // On ENXIO or ELOOP a non-regular entry is described without an error. A regular entry, and
  // every other errno, keeps the open's error.
  if (entry && (error == ENXIO || error == ELOOP)) {
    outcome.info = InfoOf(*entry);
    if (!outcome.info.regular) return outcome;
  }
  outcome.error = {error, std::generic_category()};
  return outcome;
}

// Owns the descriptor from Create until Close or destruction.
class PosixFile final : public WritableFile {
 public:
  explicit PosixFile(int fd) : fd_(fd) {}
  ~PosixFile() override {
    if (fd_ >= 0) ::close(fd_);
  }
  std::error_code Write(std::string_view bytes) override {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    // write may take only part of the bytes, so it loops until all are written, retrying calls cut
    // short by a signal.
    while (left > 0) {
      const ssize_t n = ::write(fd_, data, left);
      if (n < 0) {
        if (errno == EINTR) continue;
        return LastError();
      }
      data += n;
      left -= static_cast<std::size_t>(n);
    }
    return {};
  }
  std::error_code TakeAttributes(const PathInfo* replaced) override {
    // With no replaced file, the mode comes from the umask. Otherwise the owner and group are set
    // first, since changing the owner can clear set-ID bits, and fchmod then sets the full mode.
    // EPERM from fchown is tolerated because an unprivileged process cannot give a file away.
    if (!replaced) return ::fchmod(fd_, NewFileMode()) == 0 ? std::error_code() : LastError();
    // The owner and group where the process may set them; the mode in any case.
    if (::fchown(fd_, replaced->owner, replaced->group) != 0 && errno != EPERM) {
      return LastError();
    }
    return ::fchmod(fd_, static_cast<mode_t>(replaced->mode)) == 0 ? std::error_code()
                                                                   : LastError();
  }
  std::error_code Sync() override { return ::fsync(fd_) == 0 ? std::error_code() : LastError(); }
  std::error_code Close() override {
    if (fd_ < 0) return {};
    const int fd = fd_;
    // The descriptor is given up before close, so neither a failed close nor the destructor closes
    // it a second time.
    fd_ = -1;
    return ::close(fd) == 0 ? std::error_code() : LastError();
  }

 private:
  int fd_;
};

// The lock lasts as long as this object. When the file system has no locks, Lock still hands one
// out that holds nothing.
class PosixLock final : public FolderLock {
 public:
  explicit PosixLock(int fd) : fd_(fd) {}
  ~PosixLock() override {
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
  }

 private:
  int fd_;
};

class PosixFolder final : public Folder {
 public:
  // path holds the folder's text with a trailing separator, or is empty for the current folder;
  // children extend it.
  PosixFolder(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  ~PosixFolder() override { ::close(fd_); }

  const std::string& Path() const override { return path_; }

  PathInfo Inspect(const std::string& name) override {
    struct stat st {};
    if (::fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return InfoOf(st);
    PathInfo info;
    // A missing entry, or a path through a non-folder, is reported as not existing without an
    // error.
    if (errno != ENOENT && errno != ENOTDIR) info.error = LastError();
    return info;
  }

  ReadOutcome Read(const std::string& name, uint64_t maxBytes) override {
    // O_NOFOLLOW refuses a link in the entry's place. O_NONBLOCK keeps a FIFO from waiting for a
    // writer, and O_NOCTTY keeps a terminal from becoming the controlling one.
    const int fd =
        ::openat(fd_, name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW);
    if (fd < 0) {
      // errno is saved around fstatat and put back, because FailedOpen reads the open's errno.
      const int error = errno;
      struct stat st {};
      const bool entry = ::fstatat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
      errno = error;
      return FailedOpen(entry ? &st : nullptr);
    }
    ReadOutcome outcome = ReadOpen(fd, maxBytes);
    ::close(fd);
    return outcome;
  }

  std::unique_ptr<WritableFile> Create(const std::string& name, std::error_code* error) override {
    const int fd =
        ::openat(fd_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
      *error = LastError();
      return nullptr;
    }
    return std::make_unique<PosixFile>(fd);
  }

  std::error_code MakeFolder(const std::string& name) override {
    return ::mkdirat(fd_, name.c_str(), 0777) == 0 ? std::error_code() : LastError();
  }

  std::unique_ptr<Folder> OpenFolder(const std::string& name, std::error_code* error) override {
    const int fd = ::openat(fd_, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
      *error = LastError();
      return nullptr;
    }
    // The child's text is the parent's plus the name and a separator: "out/" and "rtl" give
    // "out/rtl/".
    return std::make_unique<PosixFolder>(fd, path_ + name + kPathSeparator);
  }

  std::error_code Rename(const std::string& from, Folder& to, const std::string& toName) override {
    // The target folder must be a PosixFolder, since its descriptor is taken by a static cast.
    const int toFd = static_cast<PosixFolder&>(to).fd_;
    return ::renameat(fd_, from.c_str(), toFd, toName.c_str()) == 0 ? std::error_code()
                                                                    : LastError();
  }

  std::error_code Remove(const std::string& name) override {
    // Flag 0 removes only non-folder entries; RemoveFolder's flag removes only an empty folder.
    return ::unlinkat(fd_, name.c_str(), 0) == 0 ? std::error_code() : LastError();
  }

  std::error_code RemoveFolder(const std::string& name) override {
    return ::unlinkat(fd_, name.c_str(), AT_REMOVEDIR) == 0 ? std::error_code() : LastError();
  }

  std::error_code Sync() override {
    if (::fsync(fd_) == 0) return {};
    // Some file systems cannot sync a folder; they make its entries durable on their own.
    return errno == EINVAL ? std::error_code() : LastError();
  }

  std::error_code List(std::vector<std::string>* names) override {
    // A descriptor of its own, so that the listing starts at the folder's first entry.
    const int fd = ::openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return LastError();
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
      const std::error_code error = LastError();
      ::close(fd);
      return error;
    }
    // After fdopendir succeeds, the DIR owns the descriptor and closedir closes it; before that,
    // the descriptor is closed by hand.
    names->clear();
    // readdir returns null both at the end and on error, so errno is cleared first to tell the two
    // apart. Names come in the system's order, unsorted.
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names->push_back(name);
    }
    const std::error_code error = errno ? LastError() : std::error_code();
    ::closedir(dir);
    return error;
  }

  std::unique_ptr<FolderLock> Lock(std::error_code* error) override {
    // The lock is taken on a new descriptor for the same folder and is held until the returned
    // object is destroyed.
    const int fd = ::openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
      *error = LastError();
      return nullptr;
    }
    while (::flock(fd, LOCK_EX) != 0) {
      if (errno == EINTR) continue;
      // A file system without locks: the runs cannot be serialised, but each still
      // replaces its files in one step.
      if (errno == ENOLCK || errno == EOPNOTSUPP) break;
      *error = LastError();
      ::close(fd);
      return nullptr;
    }
    return std::make_unique<PosixLock>(fd);
  }

 private:
  int fd_;
  std::string path_;
};

class PosixFileSystem final : public FileSystem {
 public:
  std::unique_ptr<Folder> OpenFolder(const std::string& path, std::error_code* error) override {
    // An empty path opens the current folder, and its Path() stays empty.
    const char* name = path.empty() ? "." : path.c_str();
    int fd = ::open(name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // Opening a link with O_NOFOLLOW and O_DIRECTORY fails with ELOOP or ENOTDIR, depending on the
    // system.
    if (fd < 0 && (errno == ELOOP || errno == ENOTDIR)) {
      const int openError = errno;
      // The user's own link (or the administrator's) is followed, once; another user's is not.
      struct stat st {};
      if (::lstat(name, &st) == 0 && S_ISLNK(st.st_mode)) {
        // Only links owned by the effective user or by root are followed; any other owner gives
        // ForeignLink.
        if (st.st_uid != ::geteuid() && st.st_uid != 0) {
          *error = MakeFileError(FileError::ForeignLink);
          return nullptr;
        }
        // Opened a second time, now following the link; a failure here falls to the error below.
        fd = ::open(name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      } else {
        // Not a link, so the error reported is the first open's, not lstat's.
        errno = openError;
      }
    }
    if (fd < 0) {
      *error = LastError();
      return nullptr;
    }
    return std::make_unique<PosixFolder>(
        fd, path.empty() ? std::string() : WithTrailingSeparator(path));
  }

  ReadOutcome ReadFile(const std::string& path, uint64_t maxBytes) override {
    // Unlike Folder::Read, this follows links, and the fallback uses stat, which follows them too.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
      const int error = errno;
      struct stat st {};
      const bool entry = ::stat(path.c_str(), &st) == 0;
      errno = error;
      return FailedOpen(entry ? &st : nullptr);
    }
    ReadOutcome outcome = ReadOpen(fd, maxBytes);
    ::close(fd);
    return outcome;
  }
};

}  // namespace

FileSystem& SystemFileSystem() {
  // One instance for the whole process, built on the first call.
  static PosixFileSystem files;
  return files;
}

}  // namespace brenvale::sys

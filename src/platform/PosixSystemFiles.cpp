// The file calls of SystemFiles.h on POSIX systems.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/Paths.h"
#include "platform/SystemFiles.h"

namespace brenvale::sys {
namespace {

// Must run right after the failing call, before errno changes.
std::error_code LastError() { return {errno, std::generic_category()}; }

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
  info.mode = st.st_mode & 07777;
  info.owner = st.st_uid;
  info.group = st.st_gid;
  return info;
}

// Reads the mask by replacing it and restores it at once; a mask of 027 gives 0640.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// path_ is the name mkstemp chose, so the caller can rename or link the file into its place.
class PosixTempFile final : public TempFile {
 public:
  PosixTempFile(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}
  ~PosixTempFile() override {
    if (fd_ >= 0) ::close(fd_);
  }
  const std::string& Path() const override { return path_; }
  std::error_code Write(std::string_view bytes) override {
    // A code from NextCallFault is returned before any system call is made.
    if (std::error_code fault = NextCallFault()) return fault;
    const char* data = bytes.data();
    std::size_t left = bytes.size();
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
  std::error_code Sync() override {
    if (std::error_code fault = NextCallFault()) return fault;
    return ::fsync(fd_) == 0 ? std::error_code() : LastError();
  }
  std::error_code TakeAttributes(const PathInfo* replaced) override {
    // Without a replaced file the mode comes from the umask. Otherwise the owner and group are
    // copied first, EPERM tolerated, and then the replaced file's mode.
    if (!replaced) return ::fchmod(fd_, NewFileMode()) == 0 ? std::error_code() : LastError();
    // The owner and group where the process may set them; the mode in any case.
    if (::fchown(fd_, replaced->owner, replaced->group) != 0 && errno != EPERM) {
      return LastError();
    }
    return ::fchmod(fd_, static_cast<mode_t>(replaced->mode)) == 0 ? std::error_code()
                                                                    : LastError();
  }
  // fd_ is cleared before close so the destructor never closes the descriptor again.
  std::error_code Close() override {
    if (fd_ < 0) return {};
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? std::error_code() : LastError();
  }

 private:
  std::string path_;
  int fd_;
};

// Holds the exclusive flock until destroyed. On a file system without locks, it holds an open
// descriptor only.
class PosixFolderLock final : public FolderLock {
 public:
  explicit PosixFolderLock(int fd) : fd_(fd) {}
  ~PosixFolderLock() override {
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
  }

 private:
  int fd_;
};

}  // namespace

PathInfo Inspect(const std::string& path) {
  struct stat st{};
  // lstat describes a link itself; any failure gives a default PathInfo with no error recorded.
  if (::lstat(path.c_str(), &st) != 0) return {};
  return InfoOf(st);
}

std::string ResolveLinks(const std::string& path) {
  std::error_code ec;
  // Resolves the links in the part of the path that exists and keeps the rest as written; on error
  // the path is returned unchanged.
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, ec);
  return ec ? path : resolved.string();
}

std::unique_ptr<TempFile> CreateTempFile(const std::string& folder, const std::string& name,
                                         std::error_code* error) {
  // folder must be empty or end in a separator, as nothing is inserted between the two. "out/" and
  // "top.v" give "out/.top.v.XXXXXX", and the leading dot makes FolderEntries skip it.
  std::string pattern = folder + "." + name + ".XXXXXX";
  // mkstemp replaces the six X in place and creates the file exclusively, so pattern ends up
  // holding the real name.
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) {
    *error = LastError();
    return nullptr;
  }
  ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  // mkstemp takes no flags, so close-on-exec is set afterwards.
  return std::make_unique<PosixTempFile>(std::move(pattern), fd);
}

std::error_code HardLink(const std::string& existing, const std::string& link) {
  if (std::error_code fault = NextCallFault()) return fault;
  // link fails when the new name already exists, so an existing file is never replaced this way.
  return ::link(existing.c_str(), link.c_str()) == 0 ? std::error_code() : LastError();
}

std::error_code Rename(const std::string& from, const std::string& to) {
  if (std::error_code fault = NextCallFault()) return fault;
  // rename replaces an existing target in one step within one file system.
  return ::rename(from.c_str(), to.c_str()) == 0 ? std::error_code() : LastError();
}

std::error_code Remove(const std::string& path) {
  return ::unlink(path.c_str()) == 0 ? std::error_code() : LastError();
}

std::error_code SyncFolder(const std::string& folder) {
  // An empty folder means the current one.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return LastError();
  const int result = ::fsync(fd);
  const std::error_code error = result == 0 ? std::error_code() : LastError();
  ::close(fd);
  // Some file systems cannot sync a folder; the files themselves are synced.
  return error == std::errc::invalid_argument ? std::error_code() : error;
}

std::unique_ptr<FolderLock> LockFolder(const std::string& folder, std::error_code* error) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    *error = LastError();
    return nullptr;
  }
  // Waits for the exclusive lock, retrying when a signal cuts the wait short.
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    // A file system without locks: the runs cannot be serialised, but each still replaces
    // its files in one step.
    if (errno == ENOLCK || errno == EOPNOTSUPP) break;
    *error = LastError();
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<PosixFolderLock>(fd);
}

ReadOutcome ReadIfSmallRegularFile(const std::string& path, uint64_t maxBytes) {
  ReadOutcome outcome;
  // This follows links, and the fstat below describes what the link points to.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    outcome.error = LastError();
    // A socket (or a device without its driver) cannot be opened at all: say what it is.
    struct stat st{};
    // Only ENXIO is turned into a description, and only when stat finds a non-regular entry; every
    // other open failure keeps its error.
    if (outcome.error == std::errc::no_such_device_or_address && ::stat(path.c_str(), &st) == 0 &&
        !S_ISREG(st.st_mode)) {
      outcome.error.clear();
      outcome.info = InfoOf(st);
    }
    return outcome;
  }
  struct stat st{};
  if (::fstat(fd, &st) != 0) {
    outcome.error = LastError();
    ::close(fd);
    return outcome;
  }
  outcome.info = InfoOf(st);
  // A non-regular or oversized file leaves read false with no error, so callers look at info to
  // learn why.
  if (outcome.info.regular && outcome.info.size <= maxBytes) {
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
    // A file that shrank before all its bytes arrived gives io_error, and its partial bytes are
    // dropped.
    outcome.read = !outcome.error;
    if (!outcome.read) outcome.bytes.clear();
  }
  ::close(fd);
  return outcome;
}

}  // namespace brenvale::sys

#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/Paths.h"

namespace brenvale {
namespace {

FileWriteResult Fail(FileWriteResult::Stage stage, int err) {
  FileWriteResult result;
  result.failedAt = stage;
  result.error = std::strerror(err);
  return result;
}

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

FileWriteResult ReplaceFileAtomically(const std::string& path, std::string_view bytes) {
  const std::string folder = ExtractFilePath(path);
  std::string temp = folder + "." + ExtractFileName(path) + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return Fail(FileWriteResult::Stage::Create, errno);

  auto abandon = [&](FileWriteResult::Stage stage, int err) {
    ::close(fd);
    ::unlink(temp.c_str());
    return Fail(stage, err);
  };

  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return abandon(FileWriteResult::Stage::Write, errno);
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  if (::fchmod(fd, NewFileMode()) != 0) return abandon(FileWriteResult::Stage::Write, errno);
  if (::fsync(fd) != 0) return abandon(FileWriteResult::Stage::Write, errno);
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    return Fail(FileWriteResult::Stage::Write, err);
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    return Fail(FileWriteResult::Stage::Create, err);
  }
  return {};
}

bool ReadWholeFile(const std::string& path, std::string* bytes, std::string* error) {
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = std::strerror(errno ? errno : ENOENT);
    return false;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) {
    if (error) *error = "read error";
    return false;
  }
  *bytes = buffer.str();
  return true;
}

}  // namespace brenvale

// Files and folders for tests: a fresh temporary folder per test, whole-file reads, and a
// process runner for the command line. Paths are UTF-8, as the program's are.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace brenvale::test {

// A new empty folder, removed with its content when the object goes.
class TempDir {
 public:
  TempDir();
  // On a file system in memory where the system has one (its syncs cost nothing), for tests
  // that write many projects and test no disk: the usual temporary folder otherwise.
  struct InMemory {};
  explicit TempDir(InMemory);
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  // The folder with a trailing separator.
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + name; }

 private:
  std::string path_;
};

// A UTF-8 path for std::filesystem (which would read a plain string in the ANSI code page on
// Windows).
std::filesystem::path FsPath(const std::string& path);
// The path with each "/" turned into the platform's separator: how the program itself writes
// a path it composes.
std::string NativePath(std::string path);

std::string ReadFile(const std::string& path);
// Files by name with their content.
using FileContents = std::map<std::string, std::string>;
// Every regular file directly in a folder (a project's own files, without the folders Brenvale
// keeps beside them).
FileContents FilesIn(const std::string& folder);
// The first count bytes in hexadecimal, each followed by a blank: "2C 00 01 ".
std::string Hex(const std::string& bytes, std::size_t count);
void WriteFile(const std::string& path, const std::string& bytes);
bool Exists(const std::string& path);
// The names of the entries of a folder, sorted.
std::vector<std::string> ListDir(const std::string& path);

struct RunResult {
  int exitCode = -1;
  // What the program wrote; on Windows, whose text streams end lines with CR LF, with each
  // CR LF read as one LF.
  std::string out;
  std::string err;
};
// Runs a program with arguments (no shell), in a working folder, with extra environment
// entries "NAME=value".
RunResult Run(const std::vector<std::string>& argv, const std::string& workDir = "",
              const std::vector<std::string>& env = {});

// Sets or unsets environment variables for one test and puts back what was there.
class ScopedEnvironment {
 public:
  ScopedEnvironment() = default;
  ~ScopedEnvironment();
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
  // nullptr unsets the variable.
  void Set(const std::string& name, const char* value);

 private:
  std::map<std::string, std::optional<std::string> > saved_;
};

// Makes a symbolic link; false when the system made none (Windows asks for a privilege or
// developer mode). Under Wine, whose own call makes none, the host makes a link of its own,
// which Windows programs there see as the file it leads to.
bool MakeSymlink(const std::string& target, const std::string& link);
// Whether a symbolic link is at the path (under Wine, a link of the host's too).
bool IsSymlink(const std::string& path);

#ifndef _WIN32
// A Unix socket bound at a path, a special file that no program may take for a regular one;
// closed when the object goes.
class BoundSocket {
 public:
  explicit BoundSocket(const std::string& path);
  ~BoundSocket();
  BoundSocket(const BoundSocket&) = delete;
  BoundSocket& operator=(const BoundSocket&) = delete;
  // Empty when the socket is bound; else why not.
  const std::string& Error() const { return error_; }

 private:
  int socket_ = -1;
  std::string error_;
};
#endif

// The source tree's folder for test data.
std::string SourcePath(const std::string& relative);

}  // namespace brenvale::test

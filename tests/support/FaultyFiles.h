// A file system that fails on purpose, in front of another (the system's, or a simulated one):
// one call fails, every call fails from one on (a full disk, a failing device, a folder made
// read-only), or the process "crashes" at one call: a hook runs (a snapshot of a simulated
// file system, or a real kill), and from then on every call fails without any effect. Calls
// are counted from the moment the file system is armed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <system_error>

#include "platform/FileSystem.h"

namespace brenvale::test {

class FaultyFiles final : public sys::FileSystem {
 public:
  enum class Mode { Off, Once, Lasting, Crash };

  explicit FaultyFiles(sys::FileSystem& inner);

  // Arms the file system: the call with the number atCall (1 for the next call) is the first
  // to fail.
  void Arm(Mode mode, int atCall, std::errc error = std::errc::io_error,
           std::function<void()> onCrash = {});
  void Disarm() { mode_ = Mode::Off; }
  int Calls() const { return calls_; }
  bool Crashed() const { return crashed_; }

  // Counts a call; the error it fails with, when it is to fail.
  std::error_code Next();
  sys::FileSystem& Inner() { return inner_; }

  std::unique_ptr<sys::Folder> OpenFolder(const std::string& path, std::error_code* error) override;
  sys::ReadOutcome ReadFile(const std::string& path, uint64_t maxBytes) override;

 private:
  sys::FileSystem& inner_;
  Mode mode_ = Mode::Off;
  int atCall_ = 0;
  int calls_ = 0;
  std::errc error_ = std::errc::io_error;
  std::function<void()> onCrash_;
  bool crashed_ = false;
};

// Puts a file system in the system's place for one scope.
class ScopedFileSystem {
 public:
  explicit ScopedFileSystem(sys::FileSystem& files) : previous_(sys::UseFileSystem(&files)) {}
  ~ScopedFileSystem() { sys::UseFileSystem(previous_); }
  ScopedFileSystem(const ScopedFileSystem&) = delete;
  ScopedFileSystem& operator=(const ScopedFileSystem&) = delete;

 private:
  sys::FileSystem* previous_;
};

}  // namespace brenvale::test

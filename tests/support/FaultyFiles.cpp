/*
 * Wraps every folder and file that the inner file system hands out in a wrapper that asks the one
 * FaultyFiles object, through Next, before forwarding each counted call; a call that Next fails
 * never reaches the inner object. OpenFolder on the file system or on a folder, and Create on a
 * folder, wrap their results too, so every descendant shares one count. Arm resets that count and
 * chooses the mode, and Next decides call by call whether to fail.
 */
#include "support/FaultyFiles.h"

namespace brenvale::test {
namespace {

// Forwards each counted call to the wrapped file unless the shared counter fails it first.
class FaultyFile final : public sys::WritableFile {
 public:
  FaultyFile(std::unique_ptr<sys::WritableFile> inner, FaultyFiles& files)
      : inner_(std::move(inner)), files_(files) {}
  std::error_code Write(std::string_view bytes) override {
    if (std::error_code fault = files_.Next()) return fault;
    return inner_->Write(bytes);
  }
  std::error_code TakeAttributes(const sys::PathInfo* replaced) override {
    if (std::error_code fault = files_.Next()) return fault;
    return inner_->TakeAttributes(replaced);
  }
  std::error_code Sync() override {
    if (std::error_code fault = files_.Next()) return fault;
    return inner_->Sync();
  }
  std::error_code Close() override {
    // A failed close still lets the file go, as the system's does.
    const std::error_code fault = files_.Next();
    // The inner close runs even when this call faults; the counted fault is reported in preference
    // to the inner error.
    const std::error_code error = inner_->Close();
    return fault ? fault : error;
  }

 private:
  std::unique_ptr<sys::WritableFile> inner_;
  FaultyFiles& files_;
};

// Forwards folder calls to the wrapped folder; every call but Path counts as one file call.
class FaultyFolder final : public sys::Folder {
 public:
  FaultyFolder(std::unique_ptr<sys::Folder> inner, FaultyFiles& files)
      : inner_(std::move(inner)), files_(files) {}

  // Path reaches no file and is not counted.
  const std::string& Path() const override { return inner_->Path(); }

  sys::PathInfo Inspect(const std::string& name) override {
    if (std::error_code fault = files_.Next()) {
      // On a fault the result carries only the error, with every other member at its default.
      sys::PathInfo failed;
      failed.error = fault;
      return failed;
    }
    return inner_->Inspect(name);
  }
  sys::ReadOutcome Read(const std::string& name, uint64_t maxBytes) override {
    if (std::error_code fault = files_.Next()) {
      sys::ReadOutcome failed;
      failed.error = fault;
      return failed;
    }
    return inner_->Read(name, maxBytes);
  }
  std::unique_ptr<sys::WritableFile> Create(const std::string& name,
                                            std::error_code* error) override {
    // The assignment sets the caller's error to the fault, or clears it, before the inner call may
    // set it again.
    if ((*error = files_.Next())) return nullptr;
    std::unique_ptr<sys::WritableFile> file = inner_->Create(name, error);
    // The new file is wrapped so that its writes, syncs and close are counted as well.
    return file ? std::make_unique<FaultyFile>(std::move(file), files_) : nullptr;
  }
  std::error_code MakeFolder(const std::string& name) override {
    if (std::error_code fault = files_.Next()) return fault;
    return inner_->MakeFolder(name);
  }
  std::unique_ptr<sys::Folder> OpenFolder(const std::string& name,
                                          std::error_code* error) override {
    if ((*error = files_.Next())) return nullptr;
    std::unique_ptr<sys::Folder> folder = inner_->OpenFolder(name, error);
    return folder ? std::make_unique<FaultyFolder>(std::move(folder), files_) : nullptr;
  }
  std::error_code Rename(const std::string& from, sys::Folder& to,
                         const std::string& toName) override {
    if (std::error_code fault = files_.Next()) return fault;
    // The destination must itself be a FaultyFolder, since it is cast to reach its inner folder;
    // the inner rename sees only unwrapped folders.
    return inner_->Rename(from, *static_cast<FaultyFolder&>(to).inner_, toName);
  }
  std::error_code Remove(const std::string& name) override {
    if (std::error_code fault = files_.Next()) return fault;
    return inner_->Remove(name);
  }
  std::error_code RemoveFolder(const std::string& name) override {
    if (std::error_code fault = files_.Next()) return fault;
    return inner_->RemoveFolder(name);
  }
  std::error_code Sync() override {
    if (std::error_code fault = files_.Next()) return fault;
    return inner_->Sync();
  }
  std::error_code List(std::vector<std::string>* names) override {
    if (std::error_code fault = files_.Next()) return fault;
    return inner_->List(names);
  }
  std::unique_ptr<sys::FolderLock> Lock(std::error_code* error) override {
    if ((*error = files_.Next())) return nullptr;
    // The lock comes back unwrapped, so nothing done through it is counted.
    return inner_->Lock(error);
  }

 private:
  std::unique_ptr<sys::Folder> inner_;
  FaultyFiles& files_;
};

}  // namespace

// The inner file system is held by reference and must outlive this one; it starts Off, so no call
// fails until Arm.
FaultyFiles::FaultyFiles(sys::FileSystem& inner) : inner_(inner) {}

// For example, Arm(Once, 3) fails only the third call after it; Arm(Lasting, 3) fails the third
// and every later one.
void FaultyFiles::Arm(Mode mode, int atCall, std::errc error, std::function<void()> onCrash) {
  mode_ = mode;
  atCall_ = atCall;
  calls_ = 0;
  error_ = error;
  onCrash_ = std::move(onCrash);
  crashed_ = false;
}

std::error_code FaultyFiles::Next() {
  // The call is counted before any check, so Calls includes calls made while Off and after a
  // crash.
  const int call = ++calls_;
  const std::error_code fault = std::make_error_code(error_);
  // After a crash every call fails with io_error, whatever error Arm chose, and the hook does not
  // run again.
  if (crashed_) return std::make_error_code(std::errc::io_error);
  switch (mode_) {
    case Mode::Off:
      return {};
    case Mode::Once:
      return call == atCall_ ? fault : std::error_code();
    case Mode::Lasting:
      return call >= atCall_ ? fault : std::error_code();
    case Mode::Crash:
      if (call < atCall_) return {};
      // Crash ignores the chosen error: the crashing call and every later one fail with io_error.
      crashed_ = true;
      if (onCrash_) onCrash_();
      return std::make_error_code(std::errc::io_error);
  }
  return {};
}

// The opening call is counted itself, then the folder is wrapped so that its calls share this
// count.
std::unique_ptr<sys::Folder> FaultyFiles::OpenFolder(const std::string& path,
                                                     std::error_code* error) {
  if ((*error = Next())) return nullptr;
  std::unique_ptr<sys::Folder> folder = inner_.OpenFolder(path, error);
  return folder ? std::make_unique<FaultyFolder>(std::move(folder), *this) : nullptr;
}

// A whole-file read is one counted call, with only the error set when it fails.
sys::ReadOutcome FaultyFiles::ReadFile(const std::string& path, uint64_t maxBytes) {
  if (std::error_code fault = Next()) {
    sys::ReadOutcome failed;
    failed.error = fault;
    return failed;
  }
  return inner_.ReadFile(path, maxBytes);
}

}  // namespace brenvale::test

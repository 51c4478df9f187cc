// The host: every platform service the core relies on (message boxes, the beep, the
// executable's folder, the local time, file dialogs) reaches the core through this one
// interface. The GUI installs a Qt implementation, the command line a console one, tests a
// recording fake. The core never includes a toolkit header.
#pragma once

#include <string>

namespace brenvale {

enum class MessageIcon { Error, Warning, Information };

// Broken-down local date and time, as the file writers stamp it.
struct LocalDateTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// The state of one file-dialog component. A form owns one open and one save dialog; each use
// sets the filter, the default extension and the initial folder, and the chosen file name
// stays in the component for its next use.
struct FileDialog {
  enum class Mode { Open, Save };
  Mode mode = Mode::Open;
  std::string filter;  // "Description (*.ext)|*.EXT"
  int filterIndex = 1;
  std::string defaultExt;  // without the dot
  std::string fileName;    // in: proposed name; out: the chosen full path
  std::string initialDir;
};

class Host {
 public:
  virtual ~Host() = default;

  // A modal message box with a single OK button.
  virtual void ShowMessage(const std::string& text, MessageIcon icon) = 0;
  // The application's standard error display, used for the text of an error that
  // interrupted a file operation.
  virtual void ShowException(const std::string& text) = 0;
  virtual void Beep() = 0;
  // The folder of the running executable, with its trailing path separator.
  virtual std::string ExecutableDir() = 0;
  virtual LocalDateTime Now() = 0;
  // Runs the dialog; true when the user confirmed, with dialog.fileName set to the chosen
  // full path. The default extension is appended to a name typed without one.
  virtual bool RunFileDialog(FileDialog& dialog) = 0;
};

// The installed host. Until one is installed a silent host answers (no messages, no dialogs,
// the epoch as time, the current folder as executable folder).
Host& CurrentHost();
// Installs a host (not owned); nullptr restores the silent one. Returns the previous host.
Host* SetHost(Host* host);

// Installs a host for the lifetime of the guard.
class ScopedHost {
 public:
  explicit ScopedHost(Host& host) : previous_(SetHost(&host)) {}
  ~ScopedHost() { SetHost(previous_); }
  ScopedHost(const ScopedHost&) = delete;
  ScopedHost& operator=(const ScopedHost&) = delete;

 private:
  Host* previous_;
};

// Shorthands used throughout the core.
inline void ShowError(const std::string& text) {
  CurrentHost().ShowMessage(text, MessageIcon::Error);
}

}  // namespace brenvale

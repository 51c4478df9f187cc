// The host: the platform services a front end relies on (message boxes, the beep, the
// executable's folder, the local time, file dialogs), behind one interface. The desktop program
// installs a Qt implementation, the command line a console one, tests a recording fake. The
// core never calls it: core operations return what happened, and the front end shows it here.
#pragma once

#include <string>

#include "platform/Clock.h"
#include "platform/Message.h"

namespace brenvale {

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
  // A save dialog asks before an existing file is chosen; a caller that asks on its own (it
  // lists every file it will replace) turns that off.
  bool confirmOverwrite = true;
};

class Host {
 public:
  virtual ~Host() = default;

  // A modal message box with a single OK button; the detail, when there is one, is shown
  // below the main text.
  virtual void Show(const Message& message) = 0;
  virtual void Beep() = 0;
  // The folder of the running executable, with its trailing path separator.
  virtual std::string ExecutableDir() = 0;
  virtual LocalDateTime Now() = 0;
  // Runs the dialog; true when the user confirmed, with dialog.fileName set to the chosen
  // full path. The default extension is appended to a name typed without one.
  virtual bool RunFileDialog(FileDialog& dialog) = 0;
  // A modal question with Yes and No buttons; true for Yes.
  virtual bool Confirm(const Message& question) = 0;

  // Shorthands.
  void ShowMessage(const std::string& text, MessageIcon icon, const std::string& detail = {}) {
    Show({icon, text, detail, false});
  }
  // Shows each message in order, with its beep first where it asks for one.
  template <class Messages>
  void ShowAll(const Messages& messages) {
    for (const Message& message : messages) {
      if (message.beep) Beep();
      Show(message);
    }
  }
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

}  // namespace brenvale

// The host of the command line: messages go to the error stream with the program's name and
// their kind, the clock honours SOURCE_DATE_EPOCH, and no dialog can be shown.
#pragma once

#include <iosfwd>
#include <string>

#include "platform/Host.h"

namespace brenvale {

class ConsoleHost final : public Host {
 public:
  explicit ConsoleHost(std::ostream& err);

  // "brenvale-cli: error: <text> (<detail>)" (warning:, note: by the icon): the text's own
  // line breaks kept (ConsoleText), the detail (a file and the system's reason) shown whole.
  void Show(const Message& message) override;
  void Beep() override {}
  std::string ExecutableDir() override;
  // The time of generated files: GenerationTime(), else the local time.
  LocalDateTime Now() override;
  bool RunFileDialog(FileDialog&) override { return false; }
  // The command line asks nothing: what a command does is what its options say.
  bool Confirm(const Message&) override { return true; }
  // Quiet: notes (information messages) are not printed; warnings and errors still are.
  void SetQuiet(bool quiet) { quiet_ = quiet; }

 private:
  std::ostream& err_;
  bool quiet_ = false;
};

// The time stamped into generated files: SOURCE_DATE_EPOCH (seconds since 1970, read as UTC)
// when it is set, else the local time. False, with the reason, for a value that is set but
// malformed or out of range, as reproducible builds expect.
bool GenerationTime(LocalDateTime* time, std::string* error);

// A message's text as a terminal shows it: the message's own line breaks (CR LF, and the line
// feeds of the texts that use them alone) as plain line feeds, and everything else as
// ShownText shows it, so no lone CR, escape sequence or bidirectional control reaches the
// terminal. The names and paths inside a message are shown (ShownText) where the message is
// made, so none of their line feeds is left to pass as a line break here.
std::string ConsoleText(const std::string& text);

}  // namespace brenvale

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

  // "brenvale-cli: error: <text> <detail>" (warning:, note: by the icon), one line a line.
  void Show(const Message& message) override;
  void Beep() override {}
  std::string ExecutableDir() override;
  // SOURCE_DATE_EPOCH (seconds since 1970, read as UTC) when set, else the local time.
  LocalDateTime Now() override;
  bool RunFileDialog(FileDialog&) override { return false; }

 private:
  std::ostream& err_;
};

// CR LF and lone CR line breaks of a message as plain line feeds.
std::string ConsoleText(const std::string& text);

}  // namespace brenvale

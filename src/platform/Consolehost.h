// The host of the command line: messages go to the error stream, the clock honours
// SOURCE_DATE_EPOCH, and no dialog can be shown.
#pragma once

#include <iosfwd>
#include <string>

#include "platform/Host.h"

namespace brenvale {

class ConsoleHost final : public Host {
 public:
  explicit ConsoleHost(std::ostream& err);

  void ShowMessage(const std::string& text, MessageIcon icon) override;
  void ShowException(const std::string& text) override;
  void Beep() override {}
  std::string ExecutableDir() override;
  // SOURCE_DATE_EPOCH (seconds since 1970, read as UTC) when set, else the local time.
  LocalDateTime Now() override;
  bool RunFileDialog(FileDialog&) override { return false; }

 private:
  std::ostream& err_;
};

// Converts seconds since 1970 to a broken-down time, in UTC or local time.
LocalDateTime DateTimeFromEpoch(long long seconds, bool utc);

// CR LF and lone CR line breaks of a message as plain line feeds.
std::string ConsoleText(const std::string& text);

}  // namespace brenvale

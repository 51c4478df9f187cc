#include "cli/ConsoleHost.h"

#include <cerrno>
#include <cstdlib>
#include <ostream>

#include "platform/Paths.h"

namespace brenvale {

ConsoleHost::ConsoleHost(std::ostream& err) : err_(err) {}

std::string ConsoleText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

void ConsoleHost::Show(const Message& message) {
  const char* tag = message.icon == MessageIcon::Error     ? "error: "
                    : message.icon == MessageIcon::Warning ? "warning: "
                                                           : "note: ";
  std::string text = ConsoleText(message.text);
  if (!message.detail.empty()) text += " (" + ConsoleText(message.detail) + ")";
  err_ << "brenvale-cli: " << tag << text << '\n';
}

std::string ConsoleHost::ExecutableDir() { return ExecutableFolder(); }

LocalDateTime ConsoleHost::Now() {
  if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch && *epoch) {
    char* end = nullptr;
    errno = 0;
    const long long seconds = std::strtoll(epoch, &end, 10);
    if (errno == 0 && end && *end == '\0' && seconds >= 0) return DateTimeFromEpoch(seconds, true);
  }
  return CurrentLocalTime();
}

}  // namespace brenvale

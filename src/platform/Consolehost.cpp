/*
 * Implements the command-line host: each message goes to the stream given at construction, with a
 * "brenvale-cli:" prefix and a severity tag, after ConsoleText has turned its line breaks into
 * line feeds. Now uses SOURCE_DATE_EPOCH as UTC when it is a whole non-negative number, and the
 * local clock otherwise.
 */
#include "platform/Consolehost.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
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
      // CR LF becomes one line feed, so "a\r\nb" and "a\rb" both give "a\nb".
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

void ConsoleHost::ShowMessage(const std::string& text, MessageIcon icon) {
  const char* tag = icon == MessageIcon::Error     ? "error: "
                    : icon == MessageIcon::Warning ? "warning: "
                                                   : "note: ";
  err_ << "brenvale-cli: " << tag << ConsoleText(text) << '\n';
}

void ConsoleHost::ShowException(const std::string& text) {
  err_ << "brenvale-cli: error: " << ConsoleText(text) << '\n';
}

std::string ConsoleHost::ExecutableDir() {
  char buffer[4096];
  // readlink does not terminate the buffer, so the returned length builds the string; on failure
  // the current folder is used.
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return std::string(".") + kPathSeparator;
  return ExtractFilePath(std::string(buffer, static_cast<std::size_t>(n)));
}

LocalDateTime DateTimeFromEpoch(long long seconds, bool utc) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm parts{};
  if (utc) {
    gmtime_r(&t, &parts);
  } else {
    localtime_r(&t, &parts);
  }
  LocalDateTime now;
  now.year = parts.tm_year + 1900;
  now.month = parts.tm_mon + 1;
  now.day = parts.tm_mday;
  now.hour = parts.tm_hour;
  now.minute = parts.tm_min;
  now.second = parts.tm_sec;
  return now;
}

LocalDateTime ConsoleHost::Now() {
  if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch && *epoch) {
    char* end = nullptr;
    errno = 0;
    const long long seconds = std::strtoll(epoch, &end, 10);
    // Trailing characters, an overflow (errno set) or a negative value make the variable ignored.
    if (errno == 0 && end && *end == '\0' && seconds >= 0) return DateTimeFromEpoch(seconds, true);
  }
  return DateTimeFromEpoch(static_cast<long long>(std::time(nullptr)), false);
}

}  // namespace brenvale

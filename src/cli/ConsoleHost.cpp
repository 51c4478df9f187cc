/*
 * Writes program messages to the given error stream as "brenvale-cli: " lines tagged by severity,
 * with information notes dropped in quiet mode; it also gives the executable folder and a
 * generation time that SOURCE_DATE_EPOCH fixes when set.
 */
#include "cli/ConsoleHost.h"

#include <cstdlib>
#include <ostream>

#include "platform/Paths.h"
#include "platform/ShownText.h"

namespace brenvale {

ConsoleHost::ConsoleHost(std::ostream& err) : err_(err) {}

std::string ConsoleText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  std::size_t start = 0;
  while (true) {
    const std::size_t feed = text.find('\n', start);
    std::size_t end = feed == std::string::npos ? text.size() : feed;
    // A CRLF ending loses its "\r", so "a\r\nb" shows as "a\nb"; a "\r" at the very end, with no
    // feed after it, stays.
    if (feed != std::string::npos && end > start && text[end - 1] == '\r') --end;
    out += ShownText(std::string_view(text).substr(start, end - start));
    if (feed == std::string::npos) return out;
    out += '\n';
    start = feed + 1;
  }
}

void ConsoleHost::Show(const Message& message) {
  if (quiet_ && message.icon == MessageIcon::Information) return;
  const char* tag = message.icon == MessageIcon::Error     ? "error: "
                    : message.icon == MessageIcon::Warning ? "warning: "
                                                           : "note: ";
  std::string text = ConsoleText(message.text);
  if (!message.detail.empty()) text += " (" + ShownText(message.detail) + ")";
  err_ << "brenvale-cli: " << tag << text << '\n';
}

std::string ConsoleHost::ExecutableDir() { return ExecutableFolder(); }

// Unset or empty SOURCE_DATE_EPOCH means now; otherwise a value that fails to parse returns false
// with error filled.
bool GenerationTime(LocalDateTime* time, std::string* error) {
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  if (!epoch || !*epoch) {
    *time = CurrentLocalTime();
    return true;
  }
  return ParseSourceDateEpoch(epoch, time, error);
}

LocalDateTime ConsoleHost::Now() {
  LocalDateTime time;
  std::string error;
  // A bad SOURCE_DATE_EPOCH falls back to the current time, and its error text is dropped.
  return GenerationTime(&time, &error) ? time : CurrentLocalTime();
}

}  // namespace brenvale

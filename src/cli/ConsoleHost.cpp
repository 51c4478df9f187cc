#include "cli/ConsoleHost.h"

#include <cstdlib>
#include <ostream>

#include "platform/Paths.h"

namespace brenvale {

ConsoleHost::ConsoleHost(std::ostream& err) : err_(err) {}

std::string ConsoleText(const std::string& text) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '\r') {
      out += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if ((byte < 0x20 && byte != '\n' && byte != '\t') || byte == 0x7f) {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += text[i];
    }
  }
  return out;
}

void ConsoleHost::Show(const Message& message) {
  if (quiet_ && message.icon == MessageIcon::Information) return;
  const char* tag = message.icon == MessageIcon::Error     ? "error: "
                    : message.icon == MessageIcon::Warning ? "warning: "
                                                           : "note: ";
  std::string text = ConsoleText(message.text);
  if (!message.detail.empty()) text += " (" + ConsoleText(message.detail) + ")";
  err_ << "brenvale-cli: " << tag << text << '\n';
}

std::string ConsoleHost::ExecutableDir() { return ExecutableFolder(); }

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
  return GenerationTime(&time, &error) ? time : CurrentLocalTime();
}

}  // namespace brenvale

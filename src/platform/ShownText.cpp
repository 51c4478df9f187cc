#include "platform/ShownText.h"

#include <fmt/format.h>

#include <cstdint>
#include <iterator>

namespace brenvale {
namespace {

// A byte as \xNN.
void AppendByte(std::string& out, unsigned char byte) {
  fmt::format_to(std::back_inserter(out), "\\x{:02x}", static_cast<unsigned>(byte));
}

bool IsContinuation(unsigned char byte) { return (byte & 0xc0) == 0x80; }

// The length of the well-formed UTF-8 sequence of two to four bytes that starts at text[at],
// with its code point; 0 when none starts there (a stray or truncated byte, an overlong form,
// a surrogate, a value beyond U+10FFFF).
std::size_t Utf8Sequence(std::string_view text, std::size_t at, uint32_t* code) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xbf;  // the range of the second byte
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    if (lead == 0xe0) low = 0xa0;
    if (lead == 0xed) high = 0x9f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    if (lead == 0xf0) low = 0x90;
    if (lead == 0xf4) high = 0x8f;
  } else {
    return 0;
  }
  if (text.size() - at < length || byte(1) < low || byte(1) > high) return 0;
  uint32_t value = lead & (0x7f >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if (!IsContinuation(byte(i))) return 0;
    value = value << 6 | (byte(i) & 0x3f);
  }
  *code = value;
  return length;
}

// The code points that control the layout of the text around them.
bool IsLayoutControl(uint32_t code) {
  return (code >= 0x80 && code <= 0x9f) || code == 0x061c || code == 0x200e || code == 0x200f ||
         (code >= 0x2028 && code <= 0x202e) || (code >= 0x2066 && code <= 0x2069);
}

}  // namespace

std::string ShownText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7f) {
      AppendByte(out, byte);
      ++i;
      continue;
    }
    if (byte < 0x80) {
      out += text[i++];
      continue;
    }
    uint32_t code = 0;
    const std::size_t length = Utf8Sequence(text, i, &code);
    if (length == 0) {
      if (byte <= 0x9f) {
        AppendByte(out, byte);
      } else {
        out += text[i];
      }
      ++i;
    } else if (IsLayoutControl(code)) {
      fmt::format_to(std::back_inserter(out), "\\u{:04x}", code);
      i += length;
    } else {
      out.append(text, i, length);
      i += length;
    }
  }
  return out;
}

}  // namespace brenvale

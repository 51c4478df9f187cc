#include "support/TextTools.h"

#include <algorithm>
#include <cstdio>

namespace brenvale::test {
namespace {

// How much of a long line is shown: this many characters, from a little before the difference.
constexpr std::size_t kShownLine = 120;
constexpr std::size_t kShownBefore = 40;
// How many bytes of a blob are shown on either side of the differing one.
constexpr std::size_t kShownBytes = 8;

std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
          char cell[8];
          std::snprintf(cell, sizeof cell, "\\x%02X", static_cast<unsigned char>(c));
          out += cell;
        } else {
          out += c;
        }
    }
  }
  return out;
}

// The line of the text that starts at lineStart, with its line end, as a quoted text: from `from`
// on, at most kShownLine characters, with "..." where it is cut; " (the text ends)" after it when
// the text ends there without a line end.
std::string ShownLine(std::string_view text, std::size_t lineStart, std::size_t from) {
  const std::size_t newline = text.find('\n', lineStart);
  const std::size_t end = newline == std::string_view::npos ? text.size() : newline + 1;
  const std::size_t shownEnd = std::min(end, from + kShownLine);
  std::string shown = from > lineStart ? "..." : "";
  shown += "\"" + Escaped(text.substr(from, shownEnd - from)) + "\"";
  if (shownEnd < end) shown += "...";
  if (shownEnd == text.size() && newline == std::string_view::npos) shown += " (the text ends)";
  return shown;
}

std::string TextDifference(std::string_view expected, std::string_view actual, std::size_t at) {
  const std::size_t line =
      1 + static_cast<std::size_t>(std::count(expected.begin(), expected.begin() + at, '\n'));
  const std::size_t lastNewline = at == 0 ? std::string_view::npos : expected.rfind('\n', at - 1);
  const std::size_t lineStart = lastNewline == std::string_view::npos ? 0 : lastNewline + 1;
  const std::size_t column = at - lineStart + 1;
  const std::size_t from = at - lineStart > kShownBefore ? at - kShownBefore : lineStart;
  return "line " + std::to_string(line) + ", column " + std::to_string(column) + " (expected " +
         std::to_string(expected.size()) + " bytes, actual " + std::to_string(actual.size()) +
         "):\n  expected " + ShownLine(expected, lineStart, from) + "\n  actual   " +
         ShownLine(actual, lineStart, from);
}

// The bytes around the offset in hexadecimal, the one at the offset in brackets ("[--]" past
// the end).
std::string ShownBytes(std::string_view bytes, std::size_t at) {
  const std::size_t from = at > kShownBytes ? at - kShownBytes : 0;
  const std::size_t to = std::min(bytes.size(), at + kShownBytes + 1);
  std::string shown = from > 0 ? "..." : "";
  char cell[8];
  for (std::size_t i = from; i < to; ++i) {
    std::snprintf(cell, sizeof cell, i == at ? "[%02X]" : "%02X",
                  static_cast<unsigned char>(bytes[i]));
    if (!shown.empty()) shown += ' ';
    shown += cell;
  }
  if (at >= bytes.size()) {
    shown += shown.empty() ? "[--] (the bytes end)" : " [--] (the bytes end)";
  } else if (to < bytes.size()) {
    shown += " ...";
  }
  return shown;
}

std::string ByteDifference(std::string_view expected, std::string_view actual, std::size_t at) {
  return "byte " + std::to_string(at) + " (expected " + std::to_string(expected.size()) +
         " bytes, actual " + std::to_string(actual.size()) + "):\n  expected " +
         ShownBytes(expected, at) + "\n  actual   " + ShownBytes(actual, at);
}

}  // namespace

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
  return text;
}

std::string FirstDifference(std::string_view expected, std::string_view actual) {
  if (expected == actual) return {};
  const auto parting =
      std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end()).first;
  const auto at = static_cast<std::size_t>(parting - expected.begin());
  const bool binary =
      expected.find('\0') != std::string_view::npos || actual.find('\0') != std::string_view::npos;
  return binary ? ByteDifference(expected, actual, at) : TextDifference(expected, actual, at);
}

}  // namespace brenvale::test

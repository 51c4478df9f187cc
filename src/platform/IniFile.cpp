#include "platform/IniFile.h"

#include <vector>

#include "platform/AsciiText.h"

namespace brenvale {
namespace {

constexpr uint64_t kLargestIniFile = 1 << 20;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

// A UTF-8 byte-order mark at the start of the text belongs to no line.
std::size_t TextStart(std::string_view text) {
  return text.substr(0, kByteOrderMark.size()) == kByteOrderMark ? kByteOrderMark.size() : 0;
}

// One line of the text: where it starts, its content without the line end, and where the
// next line starts. A line ends with CR LF, LF or a lone CR.
struct Line {
  std::size_t start;
  std::string_view content;
  std::size_t next;
};

std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  std::size_t start = TextStart(text);
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    std::size_t next = end;
    if (next < text.size()) next += text.compare(next, 2, "\r\n") == 0 ? 2 : 1;
    lines.push_back({start, text.substr(start, end - start), next});
    start = next;
  }
  return lines;
}

// The section a line opens ("[name]"), if it opens one.
std::optional<std::string_view> SectionOf(std::string_view content) {
  const std::string_view line = Trim(content);
  if (line.size() < 2 || line.front() != '[') return std::nullopt;
  const std::size_t close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(line.substr(1, close - 1));
}

// The key of an entry line ("key=value"); nothing for comments and other lines.
std::optional<std::string_view> KeyOf(std::string_view content) {
  const std::string_view line = Trim(content);
  if (line.empty() || line.front() == ';' || line.front() == '#') return std::nullopt;
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return Trim(line.substr(0, equals));
}

// Where a key is, and where a new entry of its section goes.
struct Place {
  bool sectionFound = false;
  const Line* entry = nullptr;  // the key's line
  std::size_t insertAt = 0;     // after the section's last entry
};

Place Find(const std::vector<Line>& lines, std::string_view section, std::string_view key) {
  Place place;
  bool inSection = false;
  for (const Line& line : lines) {
    if (const auto name = SectionOf(line.content)) {
      if (place.sectionFound && inSection) break;  // the first such section only
      inSection = EqualsIgnoringCase(*name, section);
      if (inSection) {
        place.sectionFound = true;
        place.insertAt = line.next;
      }
      continue;
    }
    if (!inSection) continue;
    if (!Trim(line.content).empty()) place.insertAt = line.next;
    if (const auto name = KeyOf(line.content); name && EqualsIgnoringCase(*name, key)) {
      place.entry = &line;
      return place;
    }
  }
  return place;
}

// The text's own line end: that of its first line (CR LF, LF or CR); for a text without one,
// the platform's.
std::string LineEndOf(std::string_view text) {
  const std::size_t end = text.find_first_of("\r\n");
  if (end == std::string_view::npos) {
#ifdef _WIN32
    return "\r\n";
#else
    return "\n";
#endif
  }
  if (text[end] == '\n') return "\n";
  return text.compare(end, 2, "\r\n") == 0 ? "\r\n" : "\r";
}

bool EndsLine(std::string_view text) {
  return !text.empty() && (text.back() == '\n' || text.back() == '\r');
}

// Where an entry line's value lies: after the "=" and the blanks that follow it, up to the
// blanks before a comment (";" or "#" after a blank) or before the line's end. An empty value
// lies there too, or, when a comment follows it, right after the "=", so that a value written
// there keeps a blank before the comment.
struct ValueSpan {
  std::size_t start;  // in the line's content
  std::size_t size;
};

ValueSpan ValueOf(std::string_view content) {
  const std::size_t equals = content.find('=');
  std::size_t start = equals + 1;
  while (start < content.size() && IsBlank(content[start])) ++start;
  std::size_t end = start;
  for (std::size_t i = start; i < content.size(); ++i) {
    if ((content[i] == ';' || content[i] == '#') && IsBlank(content[i - 1])) break;
    if (!IsBlank(content[i])) end = i + 1;
  }
  if (end == start) return {start < content.size() ? equals + 1 : start, 0};
  return {start, end - start};
}

}  // namespace

std::optional<std::string> IniValue(std::string_view text, std::string_view section,
                                    std::string_view key) {
  const std::vector<Line> lines = SplitLines(text);
  const Place place = Find(lines, section, key);
  if (!place.entry) return std::nullopt;
  const ValueSpan value = ValueOf(place.entry->content);
  return std::string(place.entry->content.substr(value.start, value.size));
}

std::string WithIniValue(std::string_view text, std::string_view section, std::string_view key,
                         std::string_view value) {
  const std::vector<Line> lines = SplitLines(text);
  const Place place = Find(lines, section, key);
  const std::string end = LineEndOf(text);
  std::string out;
  if (place.entry) {
    const Line& line = *place.entry;
    const ValueSpan old = ValueOf(line.content);
    out.append(text.substr(0, line.start + old.start)).append(value);
    out.append(text.substr(line.start + old.start + old.size));
    return out;
  }
  const std::string entry = std::string(key) + "=" + std::string(value) + end;
  if (place.sectionFound) {
    out.append(text.substr(0, place.insertAt));
    // A last line without its line end gets one before the new entry.
    if (!EndsLine(text.substr(0, place.insertAt))) out += end;
    out += entry;
    out.append(text.substr(place.insertAt));
    return out;
  }
  out.append(text);
  if (out.size() > TextStart(out) && !EndsLine(out)) out += end;
  out.append("[").append(section).append("]").append(end).append(entry);
  return out;
}

std::optional<std::string> ReadIniValue(const std::string& path, std::string_view section,
                                        std::string_view key) {
  const FileReadResult read = ReadSmallFile(path, kLargestIniFile);
  if (read.status != FileReadResult::Status::Done) return std::nullopt;
  return IniValue(read.bytes, section, key);
}

FileWriteResult WriteIniValue(const std::string& path, std::string_view section,
                              std::string_view key, std::string_view value) {
  const FileReadResult read = ReadSmallFile(path, kLargestIniFile);
  if (read.status != FileReadResult::Status::Done &&
      read.status != FileReadResult::Status::Missing) {
    FileWriteResult refused;
    refused.failedAt = FileWriteResult::Stage::Refused;
    refused.failedPath = path;
    refused.error =
        read.status == FileReadResult::Status::NotAFile
            ? "it is a " + read.kind + ", not an INI file"
        : read.status == FileReadResult::Status::TooLarge
            ? "it holds " + std::to_string(read.size) + " bytes, too many for an INI file"
            : read.error;
    return refused;
  }
  return ReplaceFileAtomically(path, WithIniValue(read.bytes, section, key, value));
}

}  // namespace brenvale

#include "platform/IniFile.h"

#include <vector>

namespace brenvale {
namespace {

constexpr uint64_t kLargestIniFile = 1 << 20;

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto up = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    if (up(a[i]) != up(b[i])) return false;
  }
  return true;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  return text;
}

// One line of the text: where it starts, its content without the line end, and where the
// next line starts.
struct Line {
  std::size_t start;
  std::string_view content;
  std::size_t next;
};

std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    std::size_t contentEnd = end;
    if (contentEnd > start && text[contentEnd - 1] == '\r') --contentEnd;
    lines.push_back({start, text.substr(start, contentEnd - start), next});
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
  const Line* entry = nullptr;          // the key's line
  std::size_t insertAt = 0;             // after the section's last entry
};

Place Find(const std::vector<Line>& lines, std::string_view section, std::string_view key) {
  Place place;
  bool inSection = false;
  for (const Line& line : lines) {
    if (const auto name = SectionOf(line.content)) {
      if (place.sectionFound && inSection) break;  // the first such section only
      inSection = SameName(*name, section);
      if (inSection) {
        place.sectionFound = true;
        place.insertAt = line.next;
      }
      continue;
    }
    if (!inSection) continue;
    if (!Trim(line.content).empty()) place.insertAt = line.next;
    if (const auto name = KeyOf(line.content); name && SameName(*name, key)) {
      place.entry = &line;
      return place;
    }
  }
  return place;
}

std::string LineEndOf(std::string_view text) {
  const std::size_t newline = text.find('\n');
  if (newline == std::string_view::npos) {
#ifdef _WIN32
    return "\r\n";
#else
    return "\n";
#endif
  }
  return newline > 0 && text[newline - 1] == '\r' ? "\r\n" : "\n";
}

}  // namespace

std::optional<std::string> IniValue(std::string_view text, std::string_view section,
                                    std::string_view key) {
  const std::vector<Line> lines = SplitLines(text);
  const Place place = Find(lines, section, key);
  if (!place.entry) return std::nullopt;
  const std::string_view content = place.entry->content;
  return std::string(Trim(content.substr(content.find('=') + 1)));
}

std::string WithIniValue(std::string_view text, std::string_view section, std::string_view key,
                         std::string_view value) {
  const std::vector<Line> lines = SplitLines(text);
  const Place place = Find(lines, section, key);
  const std::string end = LineEndOf(text);
  std::string out;
  if (place.entry) {
    const Line& line = *place.entry;
    const std::size_t equals = line.start + line.content.find('=');
    out.append(text.substr(0, equals + 1)).append(value);
    out.append(text.substr(line.start + line.content.size()));
    return out;
  }
  const std::string entry = std::string(key) + "=" + std::string(value) + end;
  if (place.sectionFound) {
    out.append(text.substr(0, place.insertAt));
    // A last line without its line end gets one before the new entry.
    if (place.insertAt > 0 && text[place.insertAt - 1] != '\n') out += end;
    out += entry;
    out.append(text.substr(place.insertAt));
    return out;
  }
  out.append(text);
  if (!out.empty() && out.back() != '\n') out += end;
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
    refused.error = read.status == FileReadResult::Status::NotAFile
                        ? "it is a " + read.kind + ", not an INI file"
                    : read.status == FileReadResult::Status::TooLarge
                        ? "it holds " + std::to_string(read.size) + " bytes, too many for an INI file"
                        : read.error;
    return refused;
  }
  return ReplaceFileAtomically(path, WithIniValue(read.bytes, section, key, value));
}

}  // namespace brenvale

/*
 * Turns a finished generation into the manifest text and reads such a text back. ComposeManifest
 * writes a comment header, the format line, then the board, file, port and setting lines.
 * ParseManifest needs the format line before any other content line, keeps only the file and port
 * lines, and passes over the board, setting and unknown lines.
 */
#include "project/ProjectManifest.h"

#include <fmt/format.h>

#include <iterator>

namespace brenvale {
namespace {

// ParseManifest accepts a text only when its first line that is neither empty nor a comment equals
// this exactly.
constexpr char kFormatLine[] = "brenvale-manifest 1";

// A value on one line: control bytes and the backslash as \xNN.
std::string OneLine(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // A newline becomes \x0a, so each value stays on its own line. The backslash is escaped as
    // well so the escape stays unambiguous: a literal "\x41" in a value is written as "\x5cx41".
    if (byte < 0x20 || byte == 0x7f || c == '\\') {
      fmt::format_to(std::back_inserter(out), "\\x{:02x}", static_cast<unsigned>(byte));
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string ComposeManifest(const Board& board, const std::vector<ManifestFile>& files,
                            const std::vector<std::string>& ports) {
  std::string text =
      "# What Brenvale last wrote into this folder. A regeneration replaces the files listed\n"
      "# here that nobody changed since, and keeps every other file it would replace in\n"
      "# brenvale-backup/ first.\n";
  text += kFormatLine;
  text += "\nboard " + std::to_string(ToInt(board.Id())) + " " + board.Info().name + "\n";
  for (const ManifestFile& file : files) text += "file " + file.sha256 + " " + file.name + "\n";
  for (const std::string& port : ports) text += "port " + port + "\n";
  for (const FieldValue& field : board.Settings().Fields()) {
    if (field.type == FieldType::Padding) continue;
    text += "setting " + field.name + " ";
    // Text fields are escaped by OneLine, and every other field's number is written in decimal.
    text += field.type == FieldType::Text ? OneLine(field.text) : std::to_string(field.number);
    text += "\n";
  }
  return text;
}

std::optional<ProjectManifest> ParseManifest(std::string_view text) {
  ProjectManifest manifest;
  bool format = false;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // With no newline left, the rest of the text is the last line and the loop ends; otherwise the
    // text moves past the '\n'.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty() || line[0] == '#') continue;
    if (!format) {
      if (line != kFormatLine) return std::nullopt;
      format = true;
    } else if (line.rfind("file ", 0) == 0) {
      line.remove_prefix(5);
      const std::size_t space = line.find(' ');
      // After "file " comes a 64-character hash, one space and a name. The first space must sit at
      // index 64 and at least one character must follow it, so a line of exactly 65 characters (an
      // empty name) or one with no space is refused.
      if (space != 64 || line.size() == 65) return std::nullopt;
      // A name listed twice keeps its last hash.
      manifest.files[std::string(line.substr(65))] = std::string(line.substr(0, 64));
    } else if (line.rfind("port ", 0) == 0) {
      // The rest of the line is kept verbatim as the port.
      manifest.ports.emplace_back(line.substr(5));
    }
  }
  // An empty text, or one holding only comments, has no format line and so is no manifest.
  if (!format) return std::nullopt;
  return manifest;
}

}  // namespace brenvale

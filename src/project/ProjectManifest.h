// The manifest of a generated project: what the last generation wrote into the project's
// folder (each file's name and the SHA-256 of its bytes), the ports of its top level and the
// settings it was made from. A regeneration reads it to tell the files Brenvale wrote and
// nobody changed, which it may simply replace, from the user's work, which it keeps.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "boards/Board.h"

namespace brenvale {

struct ProjectManifest {
  std::map<std::string, std::string> files;  // file name to SHA-256
  std::vector<std::string> ports;            // as TopLevelPorts gives them
};

struct ManifestFile {
  std::string name;
  std::string sha256;
};

// The manifest's text: a comment, the format, the board, the files, the ports, then every
// settings field of the board's block with its value.
std::string ComposeManifest(const Board& board, const std::vector<ManifestFile>& files,
                            const std::vector<std::string>& ports);

// The manifest a text holds; nothing when it is not one (a damaged or foreign file counts as
// none: every file is then treated as the user's).
std::optional<ProjectManifest> ParseManifest(std::string_view text);

}  // namespace brenvale

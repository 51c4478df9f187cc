// Where a project goes: the proposed location under a base folder, and the project dialog's
// filter.
#pragma once

#include <string>
#include <string_view>

#include "boards/Board.h"

namespace brenvale {

inline constexpr const char* kProjectFilter = "Quartus Project File (*.qpf)|*.QPF";
inline constexpr const char* kProjectExtension = "qpf";

struct ProjectLocation {
  std::string folder;    // with its trailing separator
  std::string fileName;  // "<project>.qpf"
  std::string Path() const { return folder + fileName; }
};

// <base>CodeGenerated/<board folder>/<project>/<project>.qpf, with the platform's separator;
// an empty base is the current folder.
ProjectLocation DefaultProjectLocation(const Board& board, std::string_view baseFolder);

// Creates the folder with every missing parent. False, with the system's reason, when the
// folder does not exist afterwards.
bool PrepareProjectFolder(const std::string& folder, std::string* reason = nullptr);

}  // namespace brenvale

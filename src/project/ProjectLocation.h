// Where a project goes: the proposed location under a base folder, the project dialog's
// filter, and the place a user names in one text (the command line's output).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "boards/Board.h"
#include "project/GenerationRequest.h"

namespace brenvale {

inline constexpr const char* kProjectFilter = "Quartus Project File (*.qpf)|*.QPF";
inline constexpr const char* kProjectExtension = "qpf";

struct ProjectLocation {
  std::string folder;    // with its trailing separator
  std::string fileName;  // "<project>.qpf"
  std::string Path() const { return folder + fileName; }
};

// The file name Save Setting proposes: the project's name with the settings extension.
std::string ProposedSettingsFileName(const Board& board);

// <base>CodeGenerated/<board folder>/<project>/<project>.qpf, with the platform's separator;
// an empty base is the current folder.
ProjectLocation DefaultProjectLocation(const Board& board, std::string_view baseFolder);

// The project a user names by one path, which is a project file or a folder:
//   - nothing: the default location;
//   - an existing folder, or a path that ends in a separator: <project>.qpf in that folder;
//   - a name that ends in .qpf (any case): that project file, whose name is the top level's;
//   - a name without an extension that does not exist: a new folder, with <project>.qpf in it;
//   - anything else (another extension, an existing file of another kind) is refused.
// projectName is the project's name as the choices hold it; namedByUser says that the user
// gave it along with the path, so a project file of another name contradicts it.
struct NamedProject {
  std::string projectPath;         // the project file; empty for the default location
  std::optional<Problem> problem;  // why the path was refused (an input the user can correct)
};
NamedProject ResolveNamedProject(const std::string& path, const std::string& projectName,
                                 bool namedByUser);

// The folder proposed for a project before the user confirms it, made with every missing
// parent. The folders it made are taken away again, while they are empty, when the user
// cancels or puts the project elsewhere; a folder that was there before is never touched.
class ProposedFolder {
 public:
  // Makes the folder and its missing parents; a folder that cannot be made is left to the
  // generation to report.
  explicit ProposedFolder(const std::string& folder);
  // Removes the folders it made that are empty, the deepest first, and stops at the first that
  // is not.
  void RemoveUnused();
  // The folders it made, the outermost first.
  const std::vector<std::string>& Made() const { return made_; }

 private:
  std::vector<std::string> made_;
};

// Creates the folder with every missing parent. False, with the system's reason, when the
// folder does not exist afterwards.
bool PrepareProjectFolder(const std::string& folder, std::string* reason = nullptr);

}  // namespace brenvale

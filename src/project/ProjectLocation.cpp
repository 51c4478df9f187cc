#include "project/ProjectLocation.h"

#include "platform/Paths.h"

namespace brenvale {

ProjectLocation DefaultProjectLocation(const Board& board, std::string_view baseFolder) {
  const std::string name = board.Settings().ProjectName();
  ProjectLocation location;
  location.folder = WithTrailingSeparator(
      JoinPath(JoinPath(JoinPath(baseFolder, "CodeGenerated"), board.Info().folder), name));
  location.fileName = name + "." + kProjectExtension;
  return location;
}

bool PrepareProjectFolder(const std::string& folder, std::string* reason) {
  return folder.empty() || DirectoryExists(folder) || ForceDirectories(folder, reason);
}

}  // namespace brenvale

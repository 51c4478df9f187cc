/*
 * Turns the board's project name into file locations, and resolves a path the user gives into a
 * project file. ResolveNamedProject tests the path in order: a trailing separator or an existing
 * folder, then a .qpf extension, then a name without an extension that does not exist; anything
 * else is refused with an Input problem. ProposedFolder records which missing folders it created,
 * so RemoveUnused can delete them again, the deepest first, while they are empty.
 */
#include "project/ProjectLocation.h"

#include "platform/AsciiText.h"
#include "platform/Paths.h"
#include "project/SettingsLoading.h"
#include "project/Validation.h"
#include "settings/SettingsFile.h"

namespace brenvale {
namespace {

// The extension of the path's file name without its dot; empty when the name has none (a
// leading dot, as in ".config", starts no extension).
std::string_view Extension(std::string_view fileName) {
  const std::size_t dot = fileName.rfind('.');
  // For example, "top.qpf" gives "qpf", ".config" and "README" give nothing, and "a.b.c" gives
  // "c".
  if (dot == std::string_view::npos || dot == 0) return {};
  return fileName.substr(dot + 1);
}

}  // namespace

std::string ProposedSettingsFileName(const Board& board) {
  return board.Settings().ProjectName() + "." + SettingsExtensionOf(SettingsFormOf(board));
}

ProjectLocation DefaultProjectLocation(const Board& board, std::string_view baseFolder) {
  const std::string name = board.Settings().ProjectName();
  ProjectLocation location;
  location.folder = WithTrailingSeparator(
      JoinPath(JoinPath(JoinPath(baseFolder, "CodeGenerated"), board.Info().folder), name));
  location.fileName = name + "." + kProjectExtension;
  return location;
}

NamedProject ResolveNamedProject(const std::string& path, const std::string& projectName,
                                 bool namedByUser) {
  NamedProject named;
  // An empty path leaves projectPath empty, which stands for the default location.
  if (path.empty()) return named;
  const auto inFolder = [&] {
    named.projectPath = JoinPath(path, projectName + "." + kProjectExtension);
    return named;
  };
  // For example, "out/" or an existing "out" becomes out/<project>.qpf, even when the folder's
  // name holds a dot.
  if (IsPathSeparator(path.back()) || DirectoryExists(path)) return inFolder();
  const std::string fileName = ExtractFileName(path);
  const std::string_view extension = Extension(fileName);
  if (EqualsIgnoringCase(extension, kProjectExtension)) {
    named.projectPath = path;
    const std::string fileProject = FileBaseName(path);
    // A name the run refuses anyway is refused for what it is, not for the contradiction.
    if (namedByUser && fileProject != projectName && !CheckProjectName(projectName)) {
      named.projectPath.clear();
      named.problem =
          Problem{Problem::Kind::Input,
                  "The project name \"" + projectName + "\" contradicts the project file \"" +
                      fileName + "\", which names the project \"" + fileProject +
                      "\": give one of them, or make them agree.",
                  {}};
    }
    return named;
  }
  // A name with another extension, or any existing file, falls through to the refusal below.
  if (extension.empty() && !FileExists(path)) return inFolder();
  named.problem =
      Problem{Problem::Kind::Input,
              "\"" + path + "\" is " + (FileExists(path) ? "an existing file, " : "") +
                  "neither a project file (.qpf) nor a folder: give a name that ends in .qpf, or a "
                  "folder (a new folder whose name holds a dot ends in " +
                  kPathSeparator + ").",
              {}};
  return named;
}

ProposedFolder::ProposedFolder(const std::string& folder) {
  std::vector<std::string> missing;
  // Walks up from the folder to the first one that exists, putting each missing folder at the
  // front, so missing ends up outermost first.
  for (std::string path = WithTrailingSeparator(folder); !path.empty() && !DirectoryExists(path);
       path = ParentFolder(path)) {
    missing.insert(missing.begin(), path);
  }
  // The result is not checked here; the loop below keeps only the folders that now exist.
  ForceDirectories(folder);
  // A chain that failed part way made the folders above the failure.
  for (const std::string& path : missing) {
    if (DirectoryExists(path)) made_.push_back(path);
  }
}

void ProposedFolder::RemoveUnused() {
  while (!made_.empty() && RemoveEmptyFolder(made_.back())) made_.pop_back();
}

bool PrepareProjectFolder(const std::string& folder, std::string* reason) {
  // An empty folder string succeeds without creating anything.
  return folder.empty() || DirectoryExists(folder) || ForceDirectories(folder, reason);
}

}  // namespace brenvale

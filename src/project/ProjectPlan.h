// A generation in two calls: a plan, then its write. The plan validates the request, builds
// the model once and composes every file's bytes in memory; it touches no file. A preview
// reads the project's folder and tells what the write would do there. The write opens and
// locks the folder (repairing what an earlier run left half done), decides again under the
// lock which files are the user's work, and replaces the project's files all together,
// keeping the user's files in the backup folder.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "generate/ProjectWriter.h"
#include "project/GenerationRequest.h"

namespace brenvale {

struct ProjectPlan {
  std::string projectPath;    // the project file
  std::string projectFolder;  // its folder, with the trailing separator
  // The request was refused: nothing can be written. The closing message says so.
  std::optional<Problem> refusal;
  Message closing;  // the failure message of this project, for a refusal or a failed write
  // The files of the project in the order of the run, and the SHA-256 of each.
  std::vector<GeneratedFile> files;
  std::vector<std::string> hashes;
  std::vector<std::string> ports;  // of the top level, as TopLevelPorts gives them
  std::string manifest;            // the folder's manifest after the write
  std::string backupStamp;         // the backup folder's subfolder for this run
  std::vector<Message> messages;   // what composing the files reported
  std::vector<Message> notices;    // the board's notices after a success
  // A file the program cannot compose (a support module it does not carry): the write
  // fails on it before it touches the folder.
  std::string unwritable;
  // What the files were composed from, for a plan moved to another project file.
  std::shared_ptr<const BoardModel> model;
  std::shared_ptr<const Board> board;
  LocalDateTime now;
};

// Validates the request, builds the model of the board's choices once, checks it and
// composes the project. A card rule may store what it decided in the board's block (as the
// form's block does).
ProjectPlan PlanProject(const GenerationRequest& request);

// The plan for another project file: the files composed again from the plan's checked model
// under the new name, after the one check that depends on it (the top level takes the file's
// name). Nothing is validated or built twice. A refused plan stays as it was.
ProjectPlan PlanProjectAt(ProjectPlan plan, const std::string& projectPath);

// What the write would do with a file of the project.
enum class FileAction {
  Create,   // nothing has its name yet
  Replace,  // the file Brenvale wrote there, unchanged since, or one holding the new bytes
  Keep,     // a file that differs from what Brenvale wrote: kept in the backup folder
  Refuse,   // a link, a folder or a read-only file: the write stops on it
};
const char* FileActionName(FileAction action);

struct PlannedFile {
  std::string path;
  FileAction action = FileAction::Create;
  std::string reason;  // why a file is refused
};

struct ProjectPreview {
  std::vector<PlannedFile> files;  // in the order of the run
  // The ports the new top level adds and removes, compared with the manifest's, or with the
  // top-level file in the folder when there is no manifest; known is false when neither is.
  bool portsKnown = false;
  std::vector<std::string> portsAdded;
  std::vector<std::string> portsRemoved;
  // An earlier run on the folder was cut short: the write repairs it first.
  bool repairPending = false;
  bool Replaces() const;  // whether any file already exists
};

// Reads the project's folder (without locking or changing it) and tells what writing the plan
// would do there.
ProjectPreview PreviewProject(const ProjectPlan& plan);

// The question a front end asks before a write that replaces files: which files are replaced,
// which are kept in the backup folder first, and the ports the top level gains and loses.
Message ReplacementQuestion(const ProjectPlan& plan, const ProjectPreview& preview);

// Writes a plan that was not refused (see above).
GenerationOutcome WriteProjectPlan(const ProjectPlan& plan);

}  // namespace brenvale

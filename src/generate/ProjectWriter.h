// ProjectWriter: the files of a project. It composes every file (each a pure function of the
// model, the names and the time): .qpf, .qsf, the top-level .v or .vhd, the support modules,
// .sdc and the .htm pin report; and it words what the user is told when one cannot be
// written. The project layer writes them (ProjectPlan.h).
#pragma once

#include <string>
#include <vector>

#include "generate/HdlWriter.h"
#include "model/BoardModel.h"
#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "platform/Message.h"

namespace brenvale {

// One file of a project, composed.
struct GeneratedFile {
  enum class Role { ProjectFile, SupportModule, PinReport };
  Role role = Role::ProjectFile;
  std::string path;
  std::string bytes;
  std::vector<Message> messages;  // what composing it reported, shown when it is written
};

// Every file of the project at projectPath, in the order of the run. The model must have
// passed the check and have its pins sorted. The top-level name is the file-name part of the
// project path without its extension.
std::vector<GeneratedFile> ComposeProjectFiles(const BoardModel& model,
                                               const std::string& projectPath, HdlLanguage language,
                                               const LocalDateTime& now);

// The messages of a project file that could not be written (nullptr for a file of the run
// that is none of the project's, such as its folder or its journal).
std::vector<Message> FileFailureMessages(const GeneratedFile* file, const FileWriteResult& result);

// The extensions of the generated files, in the order of the run.
inline constexpr const char* kGeneratedExtensions[] = {".qpf", ".qsf", ".v",
                                                       ".vhd", ".sdc", ".htm"};

}  // namespace brenvale

// ProjectWriter: the generation driver. It checks the model, orders each connector's pins,
// composes every file of the project (each a pure function of the model, the names and the
// time): .qpf, .qsf, the top-level .v or .vhd, the support modules, .sdc and the .htm pin
// report, and replaces them in the folder of the project path all together: a run that fails
// at any file leaves the folder's old project whole.
#pragma once

#include <string>
#include <vector>

#include "generate/HdlWriter.h"
#include "model/BoardModel.h"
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
                                               const std::string& projectPath,
                                               HdlLanguage language, const LocalDateTime& now);

struct ProjectWriteResult {
  bool ok = false;
  std::vector<Message> messages;     // what the run reported, in order
  std::vector<std::string> written;  // the files written, in order
  std::string failedPath;            // the file that could not be written
  std::string reason;                // why it could not (or why the model was refused)
};

// Checks and sorts the model, then composes and writes the project. A model that fails the
// check, or a file that cannot be written, writes nothing.
ProjectWriteResult WriteProject(BoardModel& model, const std::string& projectPath,
                                HdlLanguage language, const LocalDateTime& now);
// The same for a model that has just passed the check (ModelProblem), which is not run again.
ProjectWriteResult WriteCheckedProject(BoardModel& model, const std::string& projectPath,
                                       HdlLanguage language, const LocalDateTime& now);

// The extensions of the generated files, in the order of the run.
inline constexpr const char* kGeneratedExtensions[] = {".qpf", ".qsf", ".v",
                                                       ".vhd", ".sdc", ".htm"};

}  // namespace brenvale

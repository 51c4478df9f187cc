/*
 * Composes every file of a project in memory, in the order they are written, and words the
 * messages for a file that cannot be written. ComposeProjectFiles gathers the texts from the other
 * writers together with what composing them reported. FileFailureMessages picks its wording from
 * the file's role.
 */
#include "generate/ProjectWriter.h"

#include "generate/PinReportWriter.h"
#include "generate/QuartusFiles.h"
#include "generate/SupportModules.h"
#include "generate/TimingWriter.h"
#include "platform/Paths.h"
#include "platform/ShownText.h"

namespace brenvale {

// The project files show the system's reason, then "Failed to create file <name>" with the
// file and the reason as its detail; a support module "Failed to export verilog IP"; the pin
// report nothing of its own.
std::vector<Message> FileFailureMessages(const GeneratedFile* file, const FileWriteResult& result) {
  // With no file, the path comes from the write result and the role defaults to a project file.
  const std::string path = ShownText(file ? file->path : result.failedPath);
  switch (file ? file->role : GeneratedFile::Role::ProjectFile) {
    case GeneratedFile::Role::ProjectFile: {
      // Only a failure at the write stage says "write"; every other stage says "create".
      const char* verb = result.failedAt == FileWriteResult::Stage::Write ? "write" : "create";
      std::string reason = result.error;
      // Only an ASCII lowercase first letter is raised, so "permission denied" becomes "Permission
      // denied" in the first message, while the detail keeps the reason as given.
      if (!reason.empty() && reason[0] >= 'a' && reason[0] <= 'z') reason[0] -= 'a' - 'A';
      return {{MessageIcon::Error,
               std::string("Cannot ") + verb + " file \"" + path + "\". " + reason + ".",
               {}},
              {MessageIcon::Error, "Failed to create file " + ExtractFileName(path),
               path + ": " + result.error}};
    }
    case GeneratedFile::Role::SupportModule:
      return {{MessageIcon::Error, "Failed to export verilog IP", path + ": " + result.error}};
    case GeneratedFile::Role::PinReport:
      return {};
  }
  return {};
}

std::vector<GeneratedFile> ComposeProjectFiles(const BoardModel& model,
                                               const std::string& projectPath, HdlLanguage language,
                                               const LocalDateTime& now) {
  using Role = GeneratedFile::Role;
  const std::string topName = FileBaseName(projectPath);
  auto path = [&](const char* extension) { return ChangeFileExt(projectPath, extension); };
  std::vector<GeneratedFile> files;
  files.push_back({Role::ProjectFile, path(".qpf"), ComposeProjectFile(topName, now), {}});
  files.push_back({Role::ProjectFile, path(".qsf"), ComposeSettingsFile(model, topName, now), {}});
  ComposedText top = language == HdlLanguage::Vhdl ? ComposeVhdlTop(model, topName)
                                                   : ComposeVerilogTop(model, topName);
  // Only the top-level file's extension depends on the language; the other paths share the project
  // path's stem.
  files.push_back({Role::ProjectFile, path(language == HdlLanguage::Vhdl ? ".vhd" : ".v"),
                   std::move(top.text), std::move(top.messages)});
  const std::string folder = ExtractFilePath(projectPath);
  for (const SupportModule& module : model.SupportModules()) {
    // Support modules go in the project's folder under their own file names, not under the
    // project's stem.
    GeneratedFile file{Role::SupportModule, folder + module.fileName, {}, {}};
    // A module missing from the resources still gets its entry, with empty bytes and an error
    // message, so the list keeps one file per module.
    if (!SupportModuleText(module, &file.bytes)) {
      file.messages.push_back({MessageIcon::Error, "Failed to export verilog IP",
                               file.path + ": the program carries no such support module"});
    }
    files.push_back(std::move(file));
  }
  files.push_back({Role::ProjectFile, path(".sdc"), ComposeTimingConstraints(model), {}});
  files.push_back({Role::PinReport, path(".htm"), ComposePinReport(model), {}});
  return files;
}

}  // namespace brenvale

#include "generate/ProjectWriter.h"

#include "generate/ModelCheck.h"
#include "generate/PinReportWriter.h"
#include "generate/QuartusFiles.h"
#include "generate/SupportModules.h"
#include "generate/TimingWriter.h"
#include "platform/AtomicFile.h"
#include "platform/Paths.h"
#include "platform/ShownText.h"

namespace brenvale {
namespace {

// The messages of a file that could not be written. The project files show the system's
// reason, then "Failed to create file <name>" with the file and the reason as its detail; a
// support module "Failed to export verilog IP"; the pin report nothing of its own.
std::vector<Message> FailureMessages(const GeneratedFile& file, const FileWriteResult& result) {
  switch (file.role) {
    case GeneratedFile::Role::ProjectFile: {
      const char* verb = result.failedAt == FileWriteResult::Stage::Write ? "write" : "create";
      std::string reason = result.error;
      if (!reason.empty() && reason[0] >= 'a' && reason[0] <= 'z') reason[0] -= 'a' - 'A';
      return {{MessageIcon::Error,
               std::string("Cannot ") + verb + " file \"" + ShownText(file.path) + "\". " + reason +
                   ".",
               {}},
              {MessageIcon::Error, "Failed to create file " + ShownText(ExtractFileName(file.path)),
               ShownText(file.path) + ": " + result.error}};
    }
    case GeneratedFile::Role::SupportModule:
      return {{MessageIcon::Error, "Failed to export verilog IP",
               ShownText(file.path) + ": " + result.error}};
    case GeneratedFile::Role::PinReport:
      return {};
  }
  return {};
}

}  // namespace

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
  files.push_back({Role::ProjectFile, path(language == HdlLanguage::Vhdl ? ".vhd" : ".v"),
                   std::move(top.text), std::move(top.messages)});
  const std::string folder = ExtractFilePath(projectPath);
  for (const SupportModule& module : SupportModulesFor(model.Board())) {
    GeneratedFile file{Role::SupportModule, folder + module.fileName, {}, {}};
    if (!SupportModuleText(module, &file.bytes)) {
      file.messages.push_back(
          {MessageIcon::Error, "Failed to export verilog IP",
           ShownText(file.path) + ": the program carries no such support module"});
    }
    files.push_back(std::move(file));
  }
  files.push_back({Role::ProjectFile, path(".sdc"), ComposeTimingConstraints(model), {}});
  files.push_back({Role::PinReport, path(".htm"), ComposePinReport(model), {}});
  return files;
}

ProjectWriteResult WriteProject(BoardModel& model, const std::string& projectPath,
                                HdlLanguage language, const LocalDateTime& now) {
  ProjectWriteResult refused;
  refused.reason = ModelProblem(model);
  if (!refused.reason.empty()) return refused;
  return WriteCheckedProject(model, projectPath, language, now);
}

ProjectWriteResult WriteCheckedProject(BoardModel& model, const std::string& projectPath,
                                       HdlLanguage language, const LocalDateTime& now) {
  ProjectWriteResult result;
  model.SortAllConnectorPins();
  const std::vector<GeneratedFile> files = ComposeProjectFiles(model, projectPath, language, now);
  std::vector<FileContent> contents;
  for (const GeneratedFile& file : files) {
    result.messages.insert(result.messages.end(), file.messages.begin(), file.messages.end());
    if (file.role == GeneratedFile::Role::SupportModule && !file.messages.empty()) {
      result.failedPath = file.path;
      result.reason = "the program carries no such support module";
      return result;
    }
    contents.push_back({file.path, file.bytes});
  }
  // Every file of the run changes together: a failure leaves the old project whole.
  const std::string folder = ExtractFilePath(projectPath);
  if (!folder.empty() && !DirectoryExists(folder)) ForceDirectories(folder);
  const FileWriteResult written = ReplaceFilesTogether(contents);
  if (!written) {
    for (const GeneratedFile& file : files) {
      if (file.path != written.failedPath) continue;
      const std::vector<Message> failure = FailureMessages(file, written);
      result.messages.insert(result.messages.end(), failure.begin(), failure.end());
    }
    result.failedPath = written.failedPath;
    result.reason = written.error;
    return result;
  }
  for (const GeneratedFile& file : files) result.written.push_back(file.path);
  result.ok = true;
  return result;
}

}  // namespace brenvale

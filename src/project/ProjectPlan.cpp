/*
 * Plans and writes a generated project in separate steps. PlanProject validates the request,
 * builds and checks the model, and composes the files, their hashes, the ports and the manifest in
 * memory. PlanProjectAt composes them again for another path. PreviewProject reads the folder
 * without locking it and classifies each file. ReplacementQuestion turns that preview into a
 * message. WriteProjectPlan locks the folder, reports any repair, classifies again with the same
 * Classify and hands everything to Replace. Throughout, plan.files and plan.hashes are parallel by
 * index.
 */
#include "project/ProjectPlan.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "generate/HdlWriter.h"
#include "platform/FileSystem.h"
#include "platform/FolderReplacement.h"
#include "platform/Paths.h"
#include "platform/Sha256.h"
#include "platform/ShownText.h"
#include "project/ProjectLocation.h"
#include "project/ProjectManifest.h"
#include "project/Validation.h"

namespace brenvale {
namespace {

// A manifest names a few files and ports; a larger one is none of ours.
constexpr uint64_t kLargestManifest = uint64_t{1} << 20;
// A file larger than this is compared by its size alone: it is no file Brenvale wrote.
constexpr uint64_t kLargestCompared = uint64_t{64} << 20;

// The backup folder's subfolder of a run: its time, "20261212-090507".
std::string BackupStamp(const LocalDateTime& time) {
  // Every field is zero-padded, so 2026-12-12 09:05:07 gives "20261212-090507", and the stamps of
  // different runs sort by time.
  return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", time.year, time.month, time.day, time.hour,
                     time.minute, time.second);
}

// What the write does with the file now at a project file's place: nothing there, Brenvale's
// own file (the manifest's hash) or the new bytes already, or anything else, which is kept.
FileAction Classify(const sys::ReadOutcome& now, const ProjectManifest* manifest,
                    const std::string& name, std::string_view newBytes, const std::string& newHash,
                    std::string* reason) {
  // A missing file is settled first, with no refusal check and no hashing.
  if (now.error == std::errc::no_such_file_or_directory) return FileAction::Create;
  if (now.info.exists) {
    // Only an entry that exists is checked, and any non-empty reason refuses it.
    if (std::string why = ReplacementRefusal(now.info); !why.empty()) {
      *reason = std::move(why);
      return FileAction::Refuse;
    }
  }
  if (!now.read) return FileAction::Keep;  // unreadable or very large: not known to be ours
  // Identical bytes are settled before any hash is computed.
  if (now.bytes == newBytes) return FileAction::Replace;  // nothing would change
  const std::string hash = Sha256Hex(now.bytes);
  if (hash == newHash) return FileAction::Replace;
  if (manifest) {
    const auto recorded = manifest->files.find(name);
    // The manifest is keyed by the bare file name. A current hash equal to the recorded one means
    // the file is unchanged since the last write.
    if (recorded != manifest->files.end() && recorded->second == hash) return FileAction::Replace;
  }
  return FileAction::Keep;
}

// The ports of the last generation: the manifest's, else those the top-level file in the
// folder declares.
std::optional<std::vector<std::string>> EarlierPorts(const ProjectManifest* manifest,
                                                     sys::Folder* folder, const ProjectPlan& plan) {
  // An empty port list in the manifest falls through to reading the top-level file.
  if (manifest && !manifest->ports.empty()) return manifest->ports;
  if (!folder) return std::nullopt;
  // The project file's name with its extension swapped for .v, then for .vhd; the first one that
  // reads is used.
  for (const char* extension : {".v", ".vhd"}) {
    const sys::ReadOutcome read =
        folder->Read(ExtractFileName(ChangeFileExt(plan.projectPath, extension)), kLargestCompared);
    if (read.read) return ReadTopLevelPorts(read.bytes);
  }
  // If neither file reads, a manifest still gives its empty list, so ports count as known and
  // every new port shows as added. Without a manifest the ports are unknown.
  return manifest ? std::optional<std::vector<std::string>>(manifest->ports) : std::nullopt;
}

// Returns the items of from that are not in in, keeping from's order and its duplicates. For
// example, from {a,b,c} and in {b} give {a,c}.
std::vector<std::string> Missing(const std::vector<std::string>& from,
                                 const std::vector<std::string>& in) {
  const std::set<std::string> present(in.begin(), in.end());
  std::vector<std::string> missing;
  for (const std::string& item : from) {
    if (!present.count(item)) missing.push_back(item);
  }
  return missing;
}

// Joins the bare file names with ", ", for example "x/a.v" and "x/b.v" give "a.v, b.v".
std::string Names(const std::vector<std::string>& paths) {
  std::string names;
  for (const std::string& path : paths)
    names += (names.empty() ? "" : ", ") + ExtractFileName(path);
  return names;
}

// What opening the folder repaired, as the user is told.
void ReportRepair(const FolderRepair& repair, std::vector<Message>* messages) {
  switch (repair.kind) {
    case FolderRepair::Kind::RolledBack:
      messages->push_back({MessageIcon::Information,
                           "An earlier run on this folder was cut short; the files it had "
                           "replaced are put back first.",
                           Names(repair.restored)});
      break;
    case FolderRepair::Kind::Completed:
      messages->push_back({MessageIcon::Information,
                           "An earlier run on this folder was cut short after its files were in "
                           "place; its cleanup is finished first.",
                           {}});
      break;
    case FolderRepair::Kind::None:
      // A folder needing no repair is reported only when leftovers were removed.
      if (repair.leftoversRemoved > 0) {
        messages->push_back({MessageIcon::Information,
                             "Removed " + std::to_string(repair.leftoversRemoved) +
                                 " unfinished files that an earlier run left in the folder.",
                             {}});
      }
      break;
  }
  // Kept files are reported whatever kind of repair took place.
  for (const KeptFile& kept : repair.kept) {
    messages->push_back({MessageIcon::Warning,
                         kept.path +
                             " changed after an earlier run was cut short; it is kept "
                             "as " +
                             kept.keptAs + ".",
                         {}});
  }
}

}  // namespace

const char* FileActionName(FileAction action) {
  switch (action) {
    case FileAction::Create:
      return "create";
    case FileAction::Replace:
      return "replace";
    case FileAction::Keep:
      return "keep";
    case FileAction::Refuse:
      return "refuse";
  }
  // Reached only for a value outside the enumerators.
  return "";
}

bool ProjectPreview::Replaces() const {
  // A file left as Create when the folder could not be opened does not count, so the result is
  // then false.
  return std::any_of(files.begin(), files.end(),
                     [](const PlannedFile& file) { return file.action != FileAction::Create; });
}

namespace {

// The plan's project file, its folder and the closing message of a failure.
void PlaceProject(ProjectPlan& plan, const std::string& projectPath) {
  plan.projectPath = projectPath;
  plan.projectFolder = ExtractFilePath(plan.projectPath);
  // The failure message is the default; WriteProjectPlan replaces it only on success.
  plan.closing = {
      MessageIcon::Error,
      "Failed to generate Quartus project: " + ShownText(ExtractFileName(plan.projectPath)) + ".",
      {}};
}

// Composes the files of the checked model under the plan's project file, with their hashes,
// the ports and the manifest.
void ComposeFiles(ProjectPlan& plan) {
  // Needs plan.model and plan.board, which PlanProject sets before calling this and PlanProjectAt
  // keeps.
  const Board& board = *plan.board;
  plan.files =
      ComposeProjectFiles(*plan.model, plan.projectPath,
                          board.WritesVhdl() ? HdlLanguage::Vhdl : HdlLanguage::Verilog, plan.now);
  plan.ports = TopLevelPorts(*plan.model);
  // Cleared so that composing again, from PlanProjectAt, does not append to the earlier run's
  // values.
  plan.hashes.clear();
  plan.messages.clear();
  plan.unwritable.clear();
  std::vector<ManifestFile> recorded;
  for (const GeneratedFile& file : plan.files) {
    plan.messages.insert(plan.messages.end(), file.messages.begin(), file.messages.end());
    // Only the first support module that reported messages is recorded.
    if (file.role == GeneratedFile::Role::SupportModule && !file.messages.empty() &&
        plan.unwritable.empty()) {
      plan.unwritable = file.path;
    }
    // Hashes are pushed in file order so that plan.hashes[i] matches plan.files[i]; the manifest
    // records bare names.
    plan.hashes.push_back(Sha256Hex(file.bytes));
    recorded.push_back({ExtractFileName(file.path), plan.hashes.back()});
  }
  plan.manifest = ComposeManifest(board, recorded, plan.ports);
}

}  // namespace

ProjectPlan PlanProject(const GenerationRequest& request) {
  Board& board = *request.board;
  ProjectPlan plan;
  // An empty requested path falls back to the board's default location under the base folder.
  PlaceProject(plan, request.projectPath.empty()
                         ? DefaultProjectLocation(board, request.baseFolder).Path()
                         : request.projectPath);
  plan.now = request.now;
  plan.backupStamp = BackupStamp(request.now);
  // The block says it is this board's, whatever a front end copied into it.
  board.Settings().StampOwnBoard();

  // The model is built once: the rules before the model check, then the model check of the
  // very model that is written.
  auto model = std::make_shared<BoardModel>();
  // The model is built only after validation passes, and the check runs on that same model.
  plan.refusal = ValidateInputs(board, CheckScope::Generating, plan.projectPath);
  if (!plan.refusal) {
    board.BuildProjectModel(*model);
    plan.refusal = CheckProjectModel(*model, board, plan.projectPath);
  }
  // A refused plan carries no model, board or files, only the reason in the closing detail.
  if (plan.refusal) {
    plan.closing.detail = plan.refusal->reason;
    return plan;
  }

  // Sorted before it is stored, so both this composition and any later one from PlanProjectAt use
  // the sorted pins.
  model->SortAllConnectorPins();
  plan.model = std::move(model);
  // The clone is what ComposeFiles reads here and in PlanProjectAt.
  plan.board = board.Clone();
  ComposeFiles(plan);
  plan.notices = board.Notices();
  return plan;
}

ProjectPlan PlanProjectAt(ProjectPlan plan, const std::string& projectPath) {
  // The plan is taken by value, so a refused plan, or one for the same path, returns as it is.
  if (plan.refusal || projectPath == plan.projectPath) return plan;
  PlaceProject(plan, projectPath);
  // The top level takes the new file's name; the rest of the checks do not depend on it.
  plan.refusal = CheckTopLevelName(projectPath);
  // The content composed for the old name is cleared so the refused plan has nothing to write; the
  // model and board stay.
  if (plan.refusal) {
    plan.closing.detail = plan.refusal->reason;
    plan.files.clear();
    plan.hashes.clear();
    plan.ports.clear();
    plan.manifest.clear();
    plan.messages.clear();
    plan.notices.clear();
    return plan;
  }
  // The notices from the original plan carry over unchanged.
  ComposeFiles(plan);
  return plan;
}

ProjectPreview PreviewProject(const ProjectPlan& plan) {
  ProjectPreview preview;
  std::error_code error;
  // The error is not used. With no folder, every file stays Create and, with no manifest either,
  // the ports are unknown.
  std::unique_ptr<sys::Folder> folder = sys::Files().OpenFolder(plan.projectFolder, &error);
  std::optional<ProjectManifest> manifest;
  if (folder) {
    // A manifest is read only when the state folder opens and its file reads; a text that does not
    // parse leaves it empty.
    if (std::unique_ptr<sys::Folder> state = folder->OpenFolder(kStateFolderName, &error)) {
      const sys::ReadOutcome read = state->Read("manifest", kLargestManifest);
      if (read.read) manifest = ParseManifest(read.bytes);
      // Either journal file marks an earlier run that was cut short.
      preview.repairPending =
          state->Inspect("journal").exists || state->Inspect("journal.committed").exists;
    }
  }
  for (std::size_t i = 0; i < plan.files.size(); ++i) {
    PlannedFile& file = preview.files.emplace_back();
    file.path = plan.files[i].path;
    const std::string name = ExtractFileName(file.path);
    // Without a folder the entry keeps its default action, Create, and an empty reason.
    if (!folder) continue;
    file.action = Classify(folder->Read(name, kLargestCompared), manifest ? &*manifest : nullptr,
                           name, plan.files[i].bytes, plan.hashes[i], &file.reason);
  }
  if (const auto earlier = EarlierPorts(manifest ? &*manifest : nullptr, folder.get(), plan)) {
    preview.portsKnown = true;
    preview.portsAdded = Missing(plan.ports, *earlier);
    preview.portsRemoved = Missing(*earlier, plan.ports);
  }
  return preview;
}

Message ReplacementQuestion(const ProjectPlan& plan, const ProjectPreview& preview) {
  std::string replaced;
  std::string kept;
  for (const PlannedFile& file : preview.files) {
    // Each name goes on its own line, indented four spaces.
    const std::string line = "\r\n    " + ShownText(ExtractFileName(file.path));
    // Created and refused files appear in neither list.
    if (file.action == FileAction::Replace) replaced += line;
    if (file.action == FileAction::Keep) kept += line;
  }
  std::string text = ShownText(plan.projectFolder) + " already holds a project.";
  if (!replaced.empty()) text += "\r\n\r\nGenerate replaces these files:" + replaced;
  if (!kept.empty()) {
    text += "\r\n\r\nThese files differ from what Brenvale wrote; they are kept in " +
            std::string(kBackupFolderName) + " before they are replaced:" + kept;
  }
  text += "\r\n\r\nGenerate the project?";
  std::string ports;
  // For example, one added and two removed ports give "The top level gains 1 port and loses 2
  // ports", then each removed port on its own line, then the final ".".
  if (preview.portsKnown && (!preview.portsAdded.empty() || !preview.portsRemoved.empty())) {
    ports = "The top level";
    if (!preview.portsAdded.empty()) {
      ports += " gains " + std::to_string(preview.portsAdded.size()) + " port" +
               (preview.portsAdded.size() == 1 ? "" : "s");
    }
    if (!preview.portsRemoved.empty()) {
      ports += std::string(preview.portsAdded.empty() ? "" : " and") + " loses " +
               std::to_string(preview.portsRemoved.size()) + " port" +
               (preview.portsRemoved.size() == 1 ? "" : "s");
      for (const std::string& port : preview.portsRemoved) ports += "\r\n    " + port;
    }
    ports += ".";
  }
  // The detail is empty when the ports are unknown or unchanged.
  return {MessageIcon::Warning, text, ports};
}

GenerationOutcome WriteProjectPlan(const ProjectPlan& plan) {
  GenerationOutcome outcome;
  outcome.projectPath = plan.projectPath;
  outcome.projectFolder = plan.projectFolder;
  outcome.closing = plan.closing;
  if (plan.refusal) {
    outcome.refusal = plan.refusal;
    return outcome;
  }
  outcome.messages = plan.messages;
  // An unwritable support module stops the write before the folder is opened.
  if (!plan.unwritable.empty()) {
    outcome.closing.detail = plan.unwritable + ": the program carries no such support module";
    return outcome;
  }

  FileWriteResult failure;
  const std::unique_ptr<LockedFolder> folder =
      LockedFolder::Open(plan.projectFolder, true, &failure);
  if (!folder) {
    // A failure on the folder itself becomes a writing refusal; a failure on any other path
    // becomes file failure messages.
    if (failure.failedPath == plan.projectFolder) {
      outcome.refusal =
          Problem{Problem::Kind::Writing, "cannot create the project folder " + plan.projectFolder,
                  failure.error};
      outcome.closing.detail = plan.projectFolder + ": " + failure.error;
      return outcome;
    }
    const std::vector<Message> messages = FileFailureMessages(nullptr, failure);
    outcome.messages.insert(outcome.messages.end(), messages.begin(), messages.end());
    outcome.closing.detail = ShownText(failure.failedPath) + ": " + failure.error;
    return outcome;
  }
  std::vector<Message> repaired;
  ReportRepair(folder->Repair(), &repaired);
  // Repair messages go to the front, ahead of the messages from composing the files.
  outcome.messages.insert(outcome.messages.begin(), repaired.begin(), repaired.end());

  // Which files are the user's work, decided again under the lock.
  const std::optional<ProjectManifest> manifest =
      ParseManifest(folder->ReadManifest(kLargestManifest));
  std::vector<ReplacementFile> files;
  for (std::size_t i = 0; i < plan.files.size(); ++i) {
    const std::string name = ExtractFileName(plan.files[i].path);
    std::string reason;
    const FileAction action =
        Classify(folder->Read(name, kLargestCompared), manifest ? &*manifest : nullptr, name,
                 plan.files[i].bytes, plan.hashes[i], &reason);
    // Only Keep sets the flag that asks Replace to back up the current file.
    files.push_back({name, plan.files[i].bytes, action == FileAction::Keep, plan.hashes[i]});
  }
  const ReplacementResult result = folder->Replace(files, plan.manifest, plan.backupStamp);

  // Kept files are reported whether or not the replacement succeeded.
  for (const KeptFile& kept : result.kept) {
    outcome.messages.push_back({MessageIcon::Information,
                                ShownText(ExtractFileName(kept.path)) +
                                    " differs from what Brenvale wrote; it is kept as " +
                                    ShownText(kept.keptAs) + ".",
                                {}});
  }
  outcome.kept = result.kept;
  if (!result) {
    const GeneratedFile* failed = nullptr;
    for (const GeneratedFile& file : plan.files) {
      // Matched by full path. If the failed path is no project file, for example the manifest,
      // failed stays null.
      if (file.path == result.status.failedPath) failed = &file;
    }
    const std::vector<Message> messages = FileFailureMessages(failed, result.status);
    outcome.messages.insert(outcome.messages.end(), messages.begin(), messages.end());
    for (const KeptFile& copy : result.unrestored) {
      outcome.messages.push_back({MessageIcon::Error,
                                  copy.path + " could not be put back; the old file is kept as " +
                                      copy.keptAs +
                                      ", and the next run on this folder puts it back.",
                                  {}});
    }
    for (const std::string& warning : result.warnings) {
      outcome.messages.push_back({MessageIcon::Warning, ShownText(warning), {}});
    }
    outcome.closing.detail = ShownText(result.status.failedPath) + ": " + result.status.error;
    return outcome;
  }
  // The write succeeded, but its cleanup warnings are still passed on.
  for (const std::string& warning : result.warnings) {
    outcome.messages.push_back(
        {MessageIcon::Warning,
         "The project is written, but its cleanup is not finished: " + warning,
         {}});
  }
  // The written files are listed in plan order, each with its size and hash.
  for (std::size_t i = 0; i < plan.files.size(); ++i) {
    outcome.written.push_back({plan.files[i].path, plan.files[i].bytes.size(), plan.hashes[i]});
  }
  outcome.ok = true;
  // On success this replaces the failure message set by PlaceProject.
  outcome.closing = {MessageIcon::Information,
                     "Generate Quartus Project successfully.\r\nThe project is located in the "
                     "folder:\r\n" +
                         ShownText(outcome.projectFolder),
                     {}};
  outcome.notices = plan.notices;
  return outcome;
}

}  // namespace brenvale

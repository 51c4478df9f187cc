#include "project/ProgramFiles.h"

#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/ShownText.h"
#include "platform/UserFolders.h"
#include "project/SettingsLoading.h"

namespace brenvale {
namespace {

constexpr const char* kIniSection = "Brenvale";
constexpr const char* kIniKey = "MainBoard";

// Makes a per-user settings folder; the reason when it cannot be made.
std::optional<std::string> PrepareSettingsFolder(const ProgramFiles& files) {
  std::string reason;
  if (!files.perUser || ForceDirectories(files.settingsFolder, &reason)) return std::nullopt;
  return "the folder " + ShownText(files.settingsFolder) + " cannot be created: " + reason;
}

}  // namespace

ProgramFiles ProgramFilesFor(const std::string& programFolder, ProgramFolderUse use) {
  if (use == ProgramFolderUse::Own) return {programFolder, programFolder, false};
  return {UserConfigFolder(), UserDocumentsFolder(), true};
}

ProgramFolderUse ProgramFolderUseOf(const std::string& programFolder) {
  // An installed program is not the user's to write beside, even for a user who could.
  if (IsInstalledProgramFolder(programFolder)) return ProgramFolderUse::Installed;
  return CanCreateFilesIn(programFolder) ? ProgramFolderUse::Own : ProgramFolderUse::ReadOnly;
}

ProgramFiles LocateProgramFiles(const std::string& programFolder) {
  return ProgramFilesFor(programFolder, ProgramFolderUseOf(programFolder));
}

std::optional<Message> LoadDefaultSettings(const ProgramFiles& files, Board& board) {
  return LoadStartSettings(files.settingsFolder, board);
}

SettingsFileResult SaveDefaultSettings(const ProgramFiles& files, const BoardSettings& settings) {
  const std::string path = DefaultSettingsPath(files.settingsFolder);
  if (const std::optional<std::string> reason = PrepareSettingsFolder(files)) {
    return {SettingsFileResult::Status::Failed, "Failed to create file.",
            ShownText(path) + ": " + *reason};
  }
  return SaveSettingsFile(path, settings);
}

std::string LastBoardFilePath(const ProgramFiles& files, std::string_view programName) {
  return files.settingsFolder + std::string(programName) + ".INI";
}

BoardId ReadLastBoard(const std::string& iniPath, const BoardOffer& offer) {
  return offer.StartBoard(ReadIniValue(iniPath, kIniSection, kIniKey));
}

std::optional<Message> SaveLastBoard(const ProgramFiles& files, const std::string& iniPath,
                                     const BoardOffer& offer, BoardId board) {
  if (!offer.Admits(board)) return std::nullopt;
  std::optional<std::string> reason = PrepareSettingsFolder(files);
  if (!reason) {
    const FileWriteResult written =
        WriteIniValue(iniPath, kIniSection, kIniKey, std::to_string(ToInt(board)));
    if (written) return std::nullopt;
    reason = written.error;
  }
  return Message{MessageIcon::Error, "The board in use could not be recorded for the next start.",
                 ShownText(iniPath) + ": " + *reason, false};
}

}  // namespace brenvale

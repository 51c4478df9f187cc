/*
 * Decides where the program's settings live, then reads and writes the last choices and the last
 * board there. ProgramFilesFor uses the program's own folder when it may write there, and
 * otherwise the user's configuration and documents folders; every later call takes the
 * ProgramFiles it returns. Boards of the program use the default settings path and are recorded in
 * the INI file by number. User boards, recognised by having user board data, get a lowercase,
 * sanitised .toml file under boards and are recorded by name. Saves first create a per-user
 * settings folder, and any folder or write failure becomes a message that names the path.
 */
#include "project/ProgramFiles.h"

#include "boards/BoardRegistry.h"
#include "platform/AsciiText.h"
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
  // Only a per-user folder is created here; when perUser is false the call returns no reason
  // without touching the disk.
  if (!files.perUser || ForceDirectories(files.settingsFolder, &reason)) return std::nullopt;
  return "the folder " + ShownText(files.settingsFolder) + " cannot be created: " + reason;
}

// The folder, in the settings folder, of the user boards' last choices.
std::string UserBoardChoicesFolder(const ProgramFiles& files) {
  return files.settingsFolder + "boards";
}

// A board's name as a file's: lower case, and "_" for each character that is not a letter, a
// digit, "-" or "." (names that differ only in case are one board's).
std::string ChoicesFileName(std::string_view name) {
  std::string file = ToLowerAscii(name);
  // For example, "My Board v2" becomes "my_board_v2.toml"; because other characters are replaced,
  // "a b" and "a_b" also share one file.
  for (char& c : file) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
    if (!plain) c = '_';
  }
  return file + ".toml";
}

bool IsUserBoard(BoardId id) { return UserBoardData(id) != nullptr; }

}  // namespace

ProgramFiles ProgramFilesFor(const std::string& programFolder, ProgramFolderUse use) {
  // A writable program folder holds both the settings and the project base, and it is not per
  // user.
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

std::string LastChoicesPath(const ProgramFiles& files, const Board& board) {
  if (!IsUserBoard(board.Id())) return DefaultSettingsPath(files.settingsFolder);
  return JoinPath(UserBoardChoicesFolder(files), ChoicesFileName(board.Info().name));
}

std::optional<Message> LoadDefaultSettings(const ProgramFiles& files, Board& board) {
  if (!IsUserBoard(board.Id())) return LoadStartSettings(files.settingsFolder, board);
  const SettingsLoad load = LoadSettingsTextFile(LastChoicesPath(files, board), board);
  // A missing text and a clean load both return nothing. Otherwise the load's message is returned,
  // whether the load failed or succeeded with notes.
  if (load.status == SettingsLoad::Status::Missing) return std::nullopt;
  if (load.ok() && load.notes.empty()) return std::nullopt;
  return load.message;
}

SettingsFileResult SaveDefaultSettings(const ProgramFiles& files, const Board& board) {
  const std::string path = LastChoicesPath(files, board);
  std::optional<std::string> reason = PrepareSettingsFolder(files);
  // The boards subfolder is created only for user boards, and only once the settings folder is
  // ready, so the first failure is the one reported.
  if (!reason && IsUserBoard(board.Id())) {
    const std::string folder = UserBoardChoicesFolder(files);
    std::string why;
    if (!ForceDirectories(folder, &why)) {
      reason = "the folder " + ShownText(folder) + " cannot be created: " + why;
    }
  }
  if (reason) {
    return {SettingsFileResult::Status::Failed, "Failed to create file.",
            ShownText(path) + ": " + *reason};
  }
  return SaveSettingsInForm(path, board);
}

std::string LastBoardFilePath(const ProgramFiles& files, std::string_view programName) {
  return files.settingsFolder + std::string(programName) + ".INI";
}

BoardId ReadLastBoard(const std::string& iniPath, const BoardOffer& offer) {
  const std::optional<std::string> recorded = ReadIniValue(iniPath, kIniSection, kIniKey);
  if (recorded) {
    // A user board is matched by its recorded name, ignoring case. A recorded number, an unmatched
    // name or no record at all is left to the offer's StartBoard.
    for (const BoardId id : offer.Boards()) {
      if (IsUserBoard(id) && EqualsIgnoringCase(FindBoardInfo(id)->name, *recorded)) return id;
    }
  }
  return offer.StartBoard(recorded);
}

std::optional<Message> SaveLastBoard(const ProgramFiles& files, const std::string& iniPath,
                                     const BoardOffer& offer, BoardId board) {
  // A board the offer does not admit is skipped with no write and no message.
  if (!offer.Admits(board)) return std::nullopt;
  std::optional<std::string> reason = PrepareSettingsFolder(files);
  if (!reason) {
    const FileWriteResult written =
        WriteIniValue(iniPath, kIniSection, kIniKey,
                      IsUserBoard(board) ? std::string(FindBoardInfo(board)->name)
                                         : std::to_string(ToInt(board)));
    // A folder failure and a write failure end in the same error message, whose detail is the INI
    // path and the reason.
    if (written) return std::nullopt;
    reason = written.error;
  }
  return Message{MessageIcon::Error, "The board in use could not be recorded for the next start.",
                 ShownText(iniPath) + ": " + *reason, false};
}

}  // namespace brenvale

// Where the program keeps its own files: default.cfg with the last choices, the INI file that
// records the last board, and the base of the proposed project folders.
//
// A program in a folder its user can write to (a build tree, a portable copy) keeps them next
// to itself. An installed program, or one in a folder the user cannot write to, keeps them in
// the user's folders: the settings in the user's configuration folder, the projects under the
// user's documents folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "boards/Board.h"
#include "boards/BoardCatalogue.h"
#include "platform/Message.h"
#include "settings/SettingsFile.h"

namespace brenvale {

struct ProgramFiles {
  std::string settingsFolder;  // default.cfg and the INI file, with the trailing separator
  std::string projectBase;     // the base of CodeGenerated/..., with the trailing separator
  bool perUser = false;        // in the user's folders rather than the program's
};

// How the program's folder can be used for its files.
enum class ProgramFolderUse {
  Own,        // the user can create files there and it is not an installed program's
  Installed,  // <prefix>/bin of a program installed with its desktop entry
  ReadOnly,   // the user cannot create files there
};

// The folders for a program folder used so.
ProgramFiles ProgramFilesFor(const std::string& programFolder, ProgramFolderUse use);
// How the folder (given with its trailing separator) of the running program can be used.
ProgramFolderUse ProgramFolderUseOf(const std::string& programFolder);
// Both: the folders of the program running from programFolder.
ProgramFiles LocateProgramFiles(const std::string& programFolder);

// Where the board's last choices are kept: default.cfg for a board of the program; for a
// user's board, a settings text of its own, boards/<name>.toml in the settings folder (the name
// in lower case, each character a file name cannot hold as "_").
std::string LastChoicesPath(const ProgramFiles& files, const Board& board);
// Loads the board's last choices into the board at start: default.cfg as LoadStartSettings
// does, or a user board's settings text. A missing text is no fault; a text that cannot be
// applied leaves the board as it is, with the message to show; a text of another version of
// the board file is applied without what the board no longer has, with a message that says so.
std::optional<Message> LoadDefaultSettings(const ProgramFiles& files, Board& board);
// Saves the board's choices where LoadDefaultSettings reads them, making a per-user settings
// folder (and the boards folder in it) first. A failure names the file, or the folder that
// could not be made, and the system's reason.
SettingsFileResult SaveDefaultSettings(const ProgramFiles& files, const Board& board);

// The INI file of the program named programName (the executable's base name).
std::string LastBoardFilePath(const ProgramFiles& files, std::string_view programName);
// The board the program starts with: the one the INI file records when the offer admits it,
// else the offer's default. A board of the program is recorded by its number, a user's board
// by its name, since its identifier follows the order its folder's files are read in.
BoardId ReadLastBoard(const std::string& iniPath, const BoardOffer& offer);
// Records the board in the INI file, making a per-user settings folder first; a board the
// offer does not admit is not recorded. The message to show when it could not be written.
std::optional<Message> SaveLastBoard(const ProgramFiles& files, const std::string& iniPath,
                                     const BoardOffer& offer, BoardId board);

}  // namespace brenvale

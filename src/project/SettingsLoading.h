// Loading a settings file for a board: the file must hold a sound block of that board. A
// block of another board, or a damaged one, is refused and the board's block stays as it was.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "boards/Board.h"
#include "boards/BoardCatalogue.h"
#include "platform/AtomicFile.h"
#include "platform/Message.h"
#include "settings/SettingsFile.h"

namespace brenvale {

struct SettingsLoad {
  enum class Status {
    Done,        // the block holds the file's choices
    Missing,     // no file at the path (the message says so, for a file the user chose)
    OtherBoard,  // a sound block of another defined board
    Refused,     // unreadable, of a wrong size, or damaged
  };
  Status status = Status::Done;
  BoardId otherBoard = BoardId::None;  // the board of an OtherBoard file
  // What to tell the user when it is not Done; when it is Done with notes, what they say.
  Message message;
  // What a settings text named that the board no longer has, each left out (Done only).
  std::vector<std::string> notes;
  bool ok() const { return status == Status::Done; }
};

// A settings file read once, for every question a run asks of it: which board it holds, which
// it is meant for, and loading it. At most the largest block's size is read.
struct SettingsFileRead {
  std::string path;
  FileReadResult read;
};
SettingsFileRead ReadSettingsFile(const std::string& path);

// The size of the largest settings block of the defined boards.
uint64_t LargestBlockSize();

// The defined board whose block has the bytes' size, decoded from them: the one the head's
// identifier names, else the first of that size; nothing when no board's block has the size.
std::unique_ptr<Board> BoardDecodedFrom(const std::string& bytes);

// Reads the file into the board's block when it is a sound block of the board: its size, the
// board identifier and size in its head, its texts terminated, its choices within their lists
// and its cards offered on their headers.
SettingsLoad LoadBoardSettings(const std::string& path, Board& board);
SettingsLoad LoadBoardSettings(const SettingsFileRead& file, Board& board);

// Loads default.cfg of the folder (given with its trailing separator) into the board at start,
// which carries the last run's choices. A missing file leaves the board's block as it is, and
// so does a block of another board (the last run ended on that board): neither is a fault to
// report. A damaged file leaves it as well, with the message to show.
std::optional<Message> LoadStartSettings(const std::string& folder, Board& board);

// The defined board whose sound block the file holds (by its size and the identifier and size
// in its head); nothing, with the reason, when it holds none.
std::optional<BoardId> BoardOfSettingsFile(const std::string& path, std::string* problem);
std::optional<BoardId> BoardOfSettingsFile(const SettingsFileRead& file, std::string* problem);

// The defined board a settings file is meant for, sound or damaged: the board its head's
// identifier names when that board's block has the file's size (the board of a sound block,
// or of one damaged past its identifier), else the one defined board whose block has the
// file's size. Nothing when the file cannot be read, or no board or several fit.
std::optional<BoardId> BoardMeantBySettingsFile(const std::string& path);
std::optional<BoardId> BoardMeantBySettingsFile(const SettingsFileRead& file);

// The board a run that names no board takes for a settings file: the board of its sound block,
// offered or not (the front end tells which boards it offers); else the offered board it is
// meant for, so that a damaged file is checked, and its fault told, as that board's file; else
// the offer's default board.
BoardId BoardForSettingsFile(const SettingsFileRead& file, const BoardOffer& offer);

// How the desktop program keeps a board's settings in files. A board of the program keeps its
// settings record (.cfg), which other programs read. A user's board keeps the settings text
// (SettingsText.h): it names the choices by the board file's words, so a choice the file still
// has survives a change of the file, and the record's layout, which the file defines, may
// change with it.
enum class SettingsForm { Record, Text };
SettingsForm SettingsFormOf(const Board& board);
// The file dialog's filter and default extension of the form's files.
const char* SettingsFilterOf(SettingsForm form);
const char* SettingsExtensionOf(SettingsForm form);

// Reads a settings text file into the board. A text of another board, or one that cannot be
// applied, is refused with every problem in the message's detail, and leaves the board as it
// was. A text made with another version of the board file is applied without what the board
// no longer has: Done, with the notes and an information message that lists them.
SettingsLoad LoadSettingsTextFile(const std::string& path, Board& board);
// Writes the board's settings as a settings text, replacing the file in one step.
SettingsFileResult SaveSettingsTextFile(const std::string& path, const Board& board);

// Loading and saving a settings file in the board's form.
SettingsLoad LoadSettingsInForm(const std::string& path, Board& board);
SettingsFileResult SaveSettingsInForm(const std::string& path, const Board& board);

}  // namespace brenvale

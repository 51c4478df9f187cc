// The user's own boards: board files in the user's folders and files named on the command line,
// read and checked as the built-in ones are, and added to the defined boards when they pass. A
// file that does not pass is never dropped silently: the outcome keeps every file with what
// became of it, and its problems.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "boards/BoardData.h"
#include "data/DataProblem.h"
#include "daughter/CardDirectory.h"
#include "model/BoardId.h"

namespace brenvale {

// One board file's reading: the board when the file is sound, and every problem.
struct CheckedBoardFile {
  std::string file;
  std::optional<BoardData> board;
  DataProblems problems;
};

// Reads and checks a board file at a path against the cards. A file that cannot be read (none
// there, a folder, too large, no permission) is a problem of the file as a whole.
CheckedBoardFile CheckBoardFileAt(const std::string& path, const CardDirectory& cards);

// Where the user's board files are looked for, in order: the data folder's boards folder, then
// the boards folder beside the program when it is not installed (a build or a portable folder).
std::vector<std::string> UserBoardFolders();

// Where the boards were looked for and what became of each file.
struct UserBoardFolder {
  std::string path;
  bool exists = false;
  std::string problem;  // why it could not be listed; empty when it could
};
struct UserBoardFile {
  enum class From { Folder, CommandLine };
  std::string path;
  From from = From::Folder;
  std::string name;            // the board's name, when the file gives one
  BoardId id = BoardId::None;  // the identifier it was added as; None when refused
  DataProblems problems;       // why it was refused; the first is the one a list shows
  bool Taken() const { return id != BoardId::None; }
};
// A user's card file: the cards it added, or why it was refused.
struct UserCardFile {
  std::string path;
  UserBoardFile::From from = UserBoardFile::From::Folder;
  std::vector<CardId> cards;  // the ids of its cards, when it was taken
  DataProblems problems;      // why it was refused; the first is the one a list shows
  bool Taken() const { return problems.empty(); }
};
struct UserBoards {
  std::vector<UserBoardFolder> folders;
  std::vector<UserBoardFile> files;
  std::vector<UserBoardFolder> cardFolders;
  std::vector<UserCardFile> cardFiles;
};

// Where the user's card files are looked for: the folders UserBoardFolders names, with cards in
// place of boards.
std::vector<std::string> UserCardFolders();

// Reads the card files of the card folders (each folder's *.toml files in name order) and the
// named card files, and adds the cards of each that passes its check to the known cards
// (BuiltinCards.h); then reads the board files of the folders and the named board files the same
// way, checks them against the known cards, and adds each that passes to the defined boards
// (BoardRegistry.h). A card file with a card whose id or label a known card has, or with an id
// below kFirstUserCardId, is refused; so is a board file whose board has the name (in any case)
// or number of a defined board or of a file read before. Each refusal names both files. Not for
// use while another thread reads the registry or the cards.
UserBoards AddUserBoards(const std::vector<std::string>& folders,
                         const std::vector<std::string>& files,
                         const std::vector<std::string>& cardFolders = {},
                         const std::vector<std::string>& cardFiles = {});

// The outcome of the last AddUserBoards of the run; nullptr when none was made.
const UserBoards* AddedUserBoards();

}  // namespace brenvale

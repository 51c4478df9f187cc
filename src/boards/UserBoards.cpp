/*
 * Reads the user's card and board files and makes those that pass known to the program, keeping a
 * record of every file and what became of it. AddUserBoards drives the work: FolderFiles lists
 * each folder's .toml files, TakeCards handles card files first, and Take then reads board files
 * through CheckBoardFileAt against the cards just added. The outcome is stored where
 * AddedUserBoards finds it. ReadUserFile turns every way a file can fail to load into one problem
 * for the whole file. A board that reads soundly is still refused by Clash when a defined board
 * has its name or number.
 */
#include "boards/UserBoards.h"

#include <memory>

#include "boards/BoardFile.h"
#include "boards/BoardRegistry.h"
#include "boards/BuiltinBoards.h"
#include "data/DataTable.h"
#include "daughter/BuiltinCards.h"
#include "daughter/CardFile.h"
#include "platform/AsciiText.h"
#include "platform/AtomicFile.h"
#include "platform/Paths.h"
#include "platform/UserFolders.h"

namespace brenvale {
namespace {

// The outcome of the last AddUserBoards; kept to the end, as the boards it added are.
std::optional<UserBoards>& LastUserBoards() {
  // Allocated with new and never deleted, so the stored outcome is not destroyed at exit and a
  // pointer from AddedUserBoards stays usable through static teardown.
  static std::optional<UserBoards>& boards = *new std::optional<UserBoards>;
  return boards;
}

// The file a defined board was read from, as messages name it.
std::string FileOf(const BoardInfo& info) {
  // A user board's own data is tried first; the built-in lookup is reached only for ids no user
  // board holds.
  if (std::shared_ptr<const BoardData> user = UserBoardData(info.id)) return user->file;
  if (std::shared_ptr<const BoardData> builtin = BuiltinBoardData(ToInt(info.id))) {
    return "the built-in " + builtin->file;
  }
  // Reached when neither source has data for the id, so the message still names something.
  return "a built-in board";
}

// Why a sound board cannot join the defined boards: a name or number one of them has.
std::optional<DataProblem> Clash(const BoardData& board) {
  // The first defined board that clashes is the one reported, and for each board the name is
  // checked before the number, so a board sharing both with one board gets only the name problem.
  for (const BoardInfo* info : DefinedBoards()) {
    // Names compare without case, so "kestrin" clashes with the built-in Kestrin.
    if (EqualsIgnoringCase(info->name, board.name)) {
      return DataProblem{
          board.file, 0, 0,
          "the board's name " + board.name + " is also that of the board in " + FileOf(*info),
          "give the board a name of its own"};
    }
    // A number of zero or below means the file gives none and never clashes; a board numbered 45
    // clashes with whichever defined board has id 45.
    if (board.number > 0 && ToInt(info->id) == board.number) {
      return DataProblem{board.file, 0, 0,
                         "the board's number " + std::to_string(board.number) +
                             " is also that of the board " + info->name + " in " + FileOf(*info),
                         "give it a number no other board has, or none"};
    }
  }
  return std::nullopt;
}

// Reads one board file and adds its board only when it reads soundly and clashes with no defined
// board; otherwise the record keeps id None and the problems.
UserBoardFile Take(const std::string& path, UserBoardFile::From from) {
  UserBoardFile file{path, from, {}, BoardId::None, {}};
  CheckedBoardFile checked = CheckBoardFileAt(path, KnownCards());
  // The name is kept whenever reading produced a board, so a refused file can still be listed by
  // its board's name.
  if (checked.board) file.name = checked.board->name;
  if (!checked.board) {
    file.problems = std::move(checked.problems);
    return file;
  }
  if (std::optional<DataProblem> clash = Clash(*checked.board)) {
    file.problems.push_back(std::move(*clash));
    return file;
  }
  // Only here does the registry change; the id handed back is what makes Taken() true.
  file.id = AddUserBoard(std::make_shared<const BoardData>(std::move(*checked.board)));
  return file;
}

// The bytes of a user's file, or the problem of the file as a whole.
std::optional<std::string> ReadUserFile(const std::string& path, const char* what,
                                        DataProblems& problems) {
  // A default DataLimits supplies the size limit, and the same number appears in the too-large
  // message.
  const uint64_t most = DataLimits{}.maxBytes;
  const FileReadResult read = ReadSmallFile(path, most);
  // Only Done yields bytes; every other status adds exactly one problem for the whole file and
  // ends in nullopt.
  switch (read.status) {
    case FileReadResult::Status::Done:
      return read.bytes;
    case FileReadResult::Status::Missing:
      problems.push_back({path, 0, 0, "there is no such file", "check the path"});
      break;
    case FileReadResult::Status::NotAFile:
      problems.push_back(
          {path, 0, 0, "it is a " + read.kind + ", not a " + std::string(what) + " file", {}});
      break;
    case FileReadResult::Status::TooLarge:
      problems.push_back({path, 0, 0,
                          "the file is " + std::to_string(read.size) +
                              " bytes long, more than the " + std::to_string(most) +
                              " a board or card file may have",
                          "check that it is the file you meant"});
      break;
    case FileReadResult::Status::Failed:
      problems.push_back({path, 0, 0, "it cannot be read: " + read.error, {}});
      break;
  }
  return std::nullopt;
}

// Reads a user's card file and, when its cards join the known ones without a clash, makes them
// known.
UserCardFile TakeCards(const std::string& path, UserBoardFile::From from) {
  UserCardFile file{path, from, {}, {}};
  const std::optional<std::string> text = ReadUserFile(path, "card", file.problems);
  if (!text) return file;
  // A card file with any reading problem is refused whole, before its ids are looked at.
  CardFileReading reading = ReadCardFile(*text, path);
  if (!reading.problems.empty()) {
    file.problems = std::move(reading.problems);
    return file;
  }
  // Every card with a reserved id is reported, not just the first, before the file is refused.
  for (const CardData& card : reading.cards) {
    if (card.id < kFirstUserCardId) {
      file.problems.push_back(
          {path, card.line, card.column,
           "card " + std::to_string(card.id) + " takes an id of the program's own cards",
           "give a card of your own an id from " + std::to_string(kFirstUserCardId) + " to " +
               std::to_string(kMaxCardFileId)});
    }
  }
  if (!file.problems.empty()) return file;
  // The new cards are joined to a copy of all known cards so that CardDirectory::Make can find id
  // or label clashes with the known ones.
  std::vector<CardData> all = KnownCards().Cards();
  for (const CardData& card : reading.cards) all.push_back(card);
  DataProblems clashes;
  CardDirectory joined = CardDirectory::Make(std::move(all), clashes);
  // Make may report clashes that belong to other files; only those it attributes to this path
  // refuse this file.
  for (DataProblem& clash : clashes) {
    if (clash.file == path) file.problems.push_back(std::move(clash));
  }
  if (!file.problems.empty()) return file;
  for (const CardData& card : reading.cards) file.cards.push_back(card.id);
  // The known cards are replaced by the joined directory only after every check passed, so a
  // refused file leaves them as they were.
  KnowCards(std::move(joined));
  return file;
}

std::vector<std::string> FolderFiles(const std::vector<std::string>& folders,
                                     std::vector<UserBoardFolder>& looked) {
  std::vector<std::string> files;
  for (const std::string& folder : folders) {
    std::string reason;
    const std::optional<std::vector<std::string>> entries = FolderEntries(folder, ".toml", &reason);
    // A folder counts as existing when it was listed or when listing failed with a reason; no
    // entries and no reason means it is absent.
    looked.push_back({folder, entries.has_value() || !reason.empty(), reason});
    if (entries) files.insert(files.end(), entries->begin(), entries->end());
  }
  return files;
}

}  // namespace

CheckedBoardFile CheckBoardFileAt(const std::string& path, const CardDirectory& cards) {
  CheckedBoardFile checked{path, std::nullopt, {}};
  if (const std::optional<std::string> text = ReadUserFile(path, "board", checked.problems)) {
    checked.board = ReadBoardFile(*text, path, cards, &checked.problems);
  }
  return checked;
}

namespace {
std::vector<std::string> UserFolders(const char* name) {
  std::vector<std::string> folders = {UserDataFolder() + name};
  const std::string program = ExecutableFolder();
  // The folder beside the program is added only outside an installed program folder, and after the
  // data folder, so data-folder files are read first.
  if (!IsInstalledProgramFolder(program)) folders.push_back(program + name);
  return folders;
}
}  // namespace

std::vector<std::string> UserBoardFolders() { return UserFolders("boards"); }

std::vector<std::string> UserCardFolders() { return UserFolders("cards"); }

UserBoards AddUserBoards(const std::vector<std::string>& folders,
                         const std::vector<std::string>& files,
                         const std::vector<std::string>& cardFolders,
                         const std::vector<std::string>& cardFiles) {
  UserBoards boards;
  // Cards go first because Take checks each board file against KnownCards(), so a board can use a
  // card from a user card file of the same call. Folder files are read before command-line files.
  for (const std::string& path : FolderFiles(cardFolders, boards.cardFolders)) {
    boards.cardFiles.push_back(TakeCards(path, UserBoardFile::From::Folder));
  }
  for (const std::string& path : cardFiles) {
    boards.cardFiles.push_back(TakeCards(path, UserBoardFile::From::CommandLine));
  }
  for (const std::string& path : FolderFiles(folders, boards.folders)) {
    boards.files.push_back(Take(path, UserBoardFile::From::Folder));
  }
  for (const std::string& path : files) {
    boards.files.push_back(Take(path, UserBoardFile::From::CommandLine));
  }
  // This copy is what AddedUserBoards returns; a later call replaces it.
  LastUserBoards() = boards;
  return boards;
}

const UserBoards* AddedUserBoards() {
  const std::optional<UserBoards>& last = LastUserBoards();
  // The pointer is to the one stored object, so its contents change when AddUserBoards runs again.
  return last ? &*last : nullptr;
}

}  // namespace brenvale

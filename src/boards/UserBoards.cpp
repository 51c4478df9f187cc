#include "boards/UserBoards.h"

#include <memory>

#include "boards/BoardFile.h"
#include "boards/BoardRegistry.h"
#include "boards/BuiltinBoards.h"
#include "data/DataTable.h"
#include "daughter/BuiltinCards.h"
#include "model/AsciiText.h"
#include "platform/AtomicFile.h"
#include "platform/Paths.h"
#include "platform/UserFolders.h"

namespace brenvale {
namespace {

UserBoards& LastUserBoards() {
  static UserBoards& boards = *new UserBoards;
  return boards;
}
bool added = false;

// The file a defined board was read from, as messages name it.
std::string FileOf(const BoardInfo& info) {
  if (std::shared_ptr<const BoardData> user = UserBoardData(info.id)) return user->file;
  if (std::shared_ptr<const BoardData> builtin = BuiltinBoardData(ToInt(info.id))) {
    return "the built-in " + builtin->file;
  }
  return "a built-in board";
}

// Why a sound board cannot join the defined boards: a name or number one of them has.
std::optional<DataProblem> Clash(const BoardData& board) {
  for (const BoardInfo* info : DefinedBoards()) {
    if (EqualsIgnoringCase(info->name, board.name)) {
      return DataProblem{board.file, 0, 0,
                         "the board's name " + board.name + " is also that of the board in " +
                             FileOf(*info),
                         "give the board a name of its own"};
    }
    if (board.number > 0 && ToInt(info->id) == board.number) {
      return DataProblem{board.file, 0, 0,
                         "the board's number " + std::to_string(board.number) +
                             " is also that of the board " + info->name + " in " + FileOf(*info),
                         "give it a number no other board has, or none"};
    }
  }
  return std::nullopt;
}

UserBoardFile Take(const std::string& path, UserBoardFile::From from) {
  UserBoardFile file{path, from, {}, BoardId::None, {}};
  CheckedBoardFile checked = CheckBoardFileAt(path, BuiltinCards());
  if (checked.board) file.name = checked.board->name;
  if (!checked.board) {
    file.problems = std::move(checked.problems);
    return file;
  }
  if (std::optional<DataProblem> clash = Clash(*checked.board)) {
    file.problems.push_back(std::move(*clash));
    return file;
  }
  file.id = AddUserBoard(std::make_shared<const BoardData>(std::move(*checked.board)));
  return file;
}

}  // namespace

CheckedBoardFile CheckBoardFileAt(const std::string& path, const CardDirectory& cards) {
  CheckedBoardFile checked{path, std::nullopt, {}};
  const uint64_t most = DataLimits{}.maxBytes;
  const FileReadResult read = ReadSmallFile(path, most);
  switch (read.status) {
    case FileReadResult::Status::Done:
      checked.board = ReadBoardFile(read.bytes, path, cards, &checked.problems);
      break;
    case FileReadResult::Status::Missing:
      checked.problems.push_back({path, 0, 0, "there is no such file", "check the path"});
      break;
    case FileReadResult::Status::NotAFile:
      checked.problems.push_back({path, 0, 0, "it is a " + read.kind + ", not a board file", {}});
      break;
    case FileReadResult::Status::TooLarge:
      checked.problems.push_back({path, 0, 0,
                                  "the file is " + std::to_string(read.size) +
                                      " bytes long, more than the " + std::to_string(most) +
                                      " a board or card file may have",
                                  "check that it is the file you meant"});
      break;
    case FileReadResult::Status::Failed:
      checked.problems.push_back({path, 0, 0, "it cannot be read: " + read.error, {}});
      break;
  }
  return checked;
}

std::vector<std::string> UserBoardFolders() {
  std::vector<std::string> folders = {UserDataFolder() + "boards"};
  const std::string program = ExecutableFolder();
  if (!IsInstalledProgramFolder(program)) folders.push_back(program + "boards");
  return folders;
}

UserBoards AddUserBoards(const std::vector<std::string>& folders,
                         const std::vector<std::string>& files) {
  UserBoards boards;
  for (const std::string& folder : folders) {
    UserBoardFolder looked{folder, false, {}};
    std::string reason;
    const std::optional<std::vector<std::string>> entries = FolderEntries(folder, ".toml", &reason);
    looked.exists = entries.has_value() || !reason.empty();
    looked.problem = reason;
    boards.folders.push_back(looked);
    if (!entries) continue;
    for (const std::string& path : *entries) {
      boards.files.push_back(Take(path, UserBoardFile::From::Folder));
    }
  }
  for (const std::string& path : files) {
    boards.files.push_back(Take(path, UserBoardFile::From::CommandLine));
  }
  LastUserBoards() = boards;
  added = true;
  return boards;
}

const UserBoards* AddedUserBoards() { return added ? &LastUserBoards() : nullptr; }

}  // namespace brenvale

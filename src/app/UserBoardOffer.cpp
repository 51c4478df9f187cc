/*
 * Connects the core's user-board reader to the desktop program. It builds the board offer from the
 * user's folders or from one chosen file. Each file's outcome is turned into a UserBoardFileRead
 * and kept in one list for the whole run.
 */
#include "app/UserBoardOffer.h"

#include <algorithm>
#include <exception>

#include "boards/UserBoards.h"

namespace brenvale {
namespace {

std::vector<UserBoardFileRead>& FilesRead() {
  // A function-local static, made on first use and shared by every call below.
  static std::vector<UserBoardFileRead> files;
  return files;
}

UserBoardFileRead Outcome(const UserBoardFile& file) {
  UserBoardFileRead read{file.path, file.name, file.id, {}};
  for (const DataProblem& problem : file.problems) read.problems.push_back(problem.Text());
  return read;
}

void Remember(const UserBoardFileRead& file) {
  std::vector<UserBoardFileRead>& files = FilesRead();
  const auto same = std::find_if(files.begin(), files.end(),
                                 [&](const UserBoardFileRead& f) { return f.path == file.path; });
  // A path read again replaces its earlier entry in place, so the list keeps the order of first
  // reading.
  if (same != files.end()) {
    *same = file;
  } else {
    files.push_back(file);
  }
}

UserBoardFileRead UnreadFile(const std::string& path, const std::string& why) {
  return {path, {}, BoardId::None, {path + ": " + why}};
}

}  // namespace

BoardOffer OfferWithUserFolders(const BoardOffer& buildOffer) {
  std::vector<BoardId> ids = buildOffer.Boards();
  try {
    const UserBoards users = AddUserBoards(UserBoardFolders(), {}, UserCardFolders(), {});
    for (const UserBoardFile& file : users.files) {
      Remember(Outcome(file));
      // Refused files are remembered but add no board.
      if (file.Taken()) ids.push_back(file.id);
    }
  } catch (const std::exception&) {
    // The boards that were added before the failure stay offered below.
  }
  return BoardOffer(std::move(ids));
}

UserBoardFileRead ReadUserBoardFile(const std::string& path) {
  UserBoardFileRead file;
  try {
    const UserBoards users = AddUserBoards({}, {path});
    // When the reader returns no file entry, or throws, there is still an entry, with one problem
    // of the form "path: reason".
    file = users.files.empty() ? UnreadFile(path, "the file could not be read")
                               : Outcome(users.files.front());
  } catch (const std::exception& e) {
    file = UnreadFile(path, e.what());
  }
  Remember(file);
  return file;
}

const std::vector<UserBoardFileRead>& UserBoardFilesRead() { return FilesRead(); }

std::string FirstUserBoardFolder() {
  const std::vector<std::string> folders = UserBoardFolders();
  return folders.empty() ? std::string() : folders.front();
}

BoardOffer WithBoard(const BoardOffer& offer, BoardId id) {
  std::vector<BoardId> ids = offer.Boards();
  ids.push_back(id);
  return BoardOffer(std::move(ids));
}

}  // namespace brenvale

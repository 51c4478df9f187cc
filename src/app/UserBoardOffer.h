// The user's own boards in the desktop program: the board and card files of the user's folders,
// read once at start, and the board files the user opens from the selector. Each file is read
// and checked by the core (UserBoards.h); what became of it is kept for the selector, which
// lists a refused file with its first problem.
#pragma once

#include <string>
#include <vector>

#include "boards/BoardCatalogue.h"
#include "model/BoardId.h"

namespace brenvale {

// What became of one board file of the user's: the board it was added as, or its problems
// (each as file:line:col text; the first is the one a list shows).
struct UserBoardFileRead {
  std::string path;
  std::string name;  // the board's name, when the file gives one
  BoardId id = BoardId::None;
  std::vector<std::string> problems;
  bool Taken() const { return id != BoardId::None; }
};

// Reads the user's card and board folders and returns the offer with every board they added.
// A file that is refused, or a folder that cannot be read, never stops the program: the offer
// is then the build's with the boards that could be added.
BoardOffer OfferWithUserFolders(const BoardOffer& buildOffer);

// Reads one board file as a board of the user's own; what became of it.
UserBoardFileRead ReadUserBoardFile(const std::string& path);

// Every user board file read in this run, each once (the last reading of a path counts), in the
// order they were first read. (The core's types stay out of the widgets' files: the card data
// has a member that Qt's keywords would take.)
const std::vector<UserBoardFileRead>& UserBoardFilesRead();

// The folder a user's board files are first looked for in (where a file dialog opens).
std::string FirstUserBoardFolder();

// The offer with the board added.
BoardOffer WithBoard(const BoardOffer& offer, BoardId id);

}  // namespace brenvale

// A generation request: what a front end fills before it asks the core for a project, and
// what the core answers. The desktop program and the command line fill the same request and
// call the same function, so they cannot produce different projects from the same settings.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "boards/Board.h"
#include "platform/Clock.h"
#include "platform/FolderReplacement.h"
#include "platform/Message.h"

namespace brenvale {

struct GenerationRequest {
  // The board with the user's choices (not owned). A card rule may store what it decided in
  // the block (a header's default prefix), as the form's block does.
  Board* board = nullptr;
  // The project file (.qpf); empty for the default location under baseFolder.
  std::string projectPath;
  // The folder under which the default location lies, with its trailing separator; empty for
  // the current folder.
  std::string baseFolder;
  // The time stamped into the project files.
  LocalDateTime now;
};

// Why a request was refused before anything touched the disk, or why its folder could not be
// made.
struct Problem {
  enum class Kind {
    Input,    // a choice the user can correct: a name, a prefix, a card, a choice
    Refused,  // the board model the choices make fails the model check
    Writing,  // the project folder cannot be created
  };
  Kind kind = Kind::Input;
  std::string message;  // the text the user is shown first
  std::string reason;   // why, when the message does not say it; may be empty
  // The settings fields whose values the refusal quotes (ProjectName, the prefix fields), so
  // a front end can say where those values came from; empty for none.
  std::vector<std::string> fields = {};
};

// A file the run wrote, described by the bytes it wrote.
struct WrittenFile {
  std::string path;
  uint64_t size = 0;
  std::string sha256;
};

struct GenerationOutcome {
  bool ok = false;
  std::string projectPath;    // the project file the run wrote, or would have written
  std::string projectFolder;  // its folder, with the trailing separator
  // A refusal before anything was written; the run did nothing else then.
  std::optional<Problem> refusal;
  // What the run reported, in order: the repair of an earlier run cut short, the composing,
  // the system's reason of a failed file, the user's files kept in the backup folder.
  std::vector<Message> messages;
  // The closing message: success with the project's folder, or failure with the file name.
  Message closing;
  std::vector<WrittenFile> written;  // the files written, in order
  std::vector<KeptFile> kept;        // the user's files moved to the backup folder
  std::vector<Message> notices;      // the board's notices after a success, in order
};

}  // namespace brenvale

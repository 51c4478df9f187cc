/*
 * Loads and saves a board's settings either as a fixed-size binary block or as a settings text,
 * and works out which board a block file belongs to. A block is recognised by its size matching a
 * defined board's block and by its head fields BoardId and Size. Loading decodes into a clone of
 * the board and copies the result into the real board only after every check passes, so a refused
 * file leaves the board's settings untouched. SettingsFormOf picks the form from the board, and
 * the InForm functions dispatch on it.
 */
#include "project/SettingsLoading.h"

#include <algorithm>

#include "boards/BoardRegistry.h"
#include "data/DataTable.h"
#include "platform/AtomicFile.h"
#include "platform/ShownText.h"
#include "project/SettingsText.h"
#include "settings/SettingsFile.h"

namespace brenvale {
namespace {

// The description and the pattern are separated by '|'.
constexpr const char* kSettingsTextFilter = "Brenvale Settings Texts (*.toml)|*.TOML";
constexpr const char* kSettingsTextExtension = "toml";

std::string BoardText(BoardId id) {
  const BoardInfo* info = FindBoardInfo(id);
  // An id with no defined board is shown as "the unknown board (N)".
  return std::string("the ") + (info ? info->name : "unknown") + " board (" +
         std::to_string(ToInt(id)) + ")";
}

// The defined board whose block has the bytes' size and whose identifier the head names,
// decoded from the bytes, sound or not; nothing when no board fits.
std::unique_ptr<Board> BoardNamedByHead(const std::string& bytes) {
  // Boards are tried in the order DefinedBoards gives them. The first whose block size matches and
  // whose decoded BoardId equals its own id wins; the Size field is not checked here.
  for (const BoardInfo* info : DefinedBoards()) {
    std::unique_ptr<Board> board = MakeBoard(info->id);
    if (board->Settings().BlockSize() != bytes.size()) continue;
    board->Settings().Decode(bytes);
    if (board->Settings().Number("BoardId") == ToInt(info->id)) return board;
  }
  return nullptr;
}

// The defined board whose block the bytes are: the block's size, and its head naming that
// board and size.
std::optional<BoardId> BoardOfBytes(const std::string& bytes) {
  const std::unique_ptr<Board> named = BoardNamedByHead(bytes);
  // Adds the Size check. For example, a 512-byte file whose head names a 512-byte board but whose
  // Size holds 256 fits no board.
  if (!named || named->Settings().Number("Size") != static_cast<int64_t>(bytes.size())) {
    return std::nullopt;
  }
  return named->Id();
}

SettingsLoad Refusal(std::string text, const std::string& path, const std::string& why) {
  SettingsLoad load;
  load.status = SettingsLoad::Status::Refused;
  load.message = {MessageIcon::Error, std::move(text),
                  ShownText(path) + (why.empty() ? "" : ": " + why)};
  return load;
}

// A file the user named that is not there.
SettingsLoad MissingFile(const std::string& path) {
  SettingsLoad load;
  load.status = SettingsLoad::Status::Missing;
  load.message = {MessageIcon::Error, "Failed to open file.",
                  ShownText(path) + ": it does not exist"};
  return load;
}

// Why a block of the board's own size cannot be the board's: its head or its content.
std::string BlockProblem(const Board& copy) {
  const BoardSettings& settings = copy.Settings();
  // The checks run in order: the identifier, then the Size field, then the board's own check of
  // the content.
  if (settings.Number("BoardId") != ToInt(copy.Id())) {
    return "the field BoardId holds " + std::to_string(settings.Number("BoardId")) +
           "; a settings file of " + BoardText(copy.Id()) + " holds " +
           std::to_string(ToInt(copy.Id()));
  }
  if (settings.Number("Size") != static_cast<int64_t>(settings.BlockSize())) {
    return "the field Size holds " + std::to_string(settings.Number("Size")) + "; it must be " +
           std::to_string(settings.BlockSize());
  }
  return copy.LoadedBlockProblem();
}

}  // namespace

SettingsLoad LoadBoardSettings(const std::string& path, Board& board) {
  return LoadBoardSettings(ReadSettingsFile(path), board);
}

SettingsLoad LoadBoardSettings(const SettingsFileRead& file, Board& board) {
  const std::string& path = file.path;
  const FileReadResult& read = file.read;
  // A missing file is handled before ReadProblem so it gets the Missing status rather than
  // Refused.
  if (read.status == FileReadResult::Status::Missing) {
    return MissingFile(path);
  }
  if (const std::string problem = ReadProblem(read, "a settings file"); !problem.empty()) {
    return Refusal("Failed to open file.", path, problem);
  }
  // Another board is named only when its head is fully consistent; the status and id let the
  // caller switch boards.
  if (const std::optional<BoardId> other = BoardOfBytes(read.bytes);
      other && *other != board.Id()) {
    SettingsLoad load;
    load.status = SettingsLoad::Status::OtherBoard;
    load.otherBoard = *other;
    load.message = {MessageIcon::Error,
                    "The settings file holds settings of " + BoardText(*other) + ", not of " +
                        BoardText(board.Id()) + ".",
                    ShownText(path)};
    return load;
  }
  const std::size_t size = board.Settings().BlockSize();
  // A size other than this board's block is refused here, after any strictly identified other
  // board has been reported.
  if (read.status == FileReadResult::Status::TooLarge || read.size != size) {
    return Refusal("Invalid File Size.", path,
                   "the file holds " + std::to_string(read.size) + " bytes; a settings file of " +
                       BoardText(board.Id()) + " holds " + std::to_string(size));
  }
  // The block is decoded into a clone; the real board is decoded only after every check passes.
  std::unique_ptr<Board> copy = board.Clone();
  copy->Settings().Decode(read.bytes);
  if (std::string problem = BlockProblem(*copy); !problem.empty()) {
    // A block whose head names another board of the same block size is that board's, damaged
    // in its other head field: blame that field, not the identifier.
    if (const std::unique_ptr<Board> named = BoardNamedByHead(read.bytes);
        named && named->Id() != board.Id()) {
      // The head names another board with the same block size, so the problem comes from that
      // board's own checks.
      problem =
          "its field BoardId names " + BoardText(named->Id()) + ", but " + BlockProblem(*named);
    }
    return Refusal("The settings file is damaged.", path, problem);
  }
  board.Settings().Decode(read.bytes);
  // A default-constructed result means the settings were loaded.
  return {};
}

std::optional<Message> LoadStartSettings(const std::string& folder, Board& board) {
  const SettingsLoad load = LoadBoardSettings(DefaultSettingsPath(folder), board);
  // At start-up a missing file, another board's file or a successful load is silent; only a
  // refusal is reported.
  if (load.status != SettingsLoad::Status::Refused) return std::nullopt;
  return load.message;
}

std::optional<BoardId> BoardMeantBySettingsFile(const std::string& path) {
  return BoardMeantBySettingsFile(ReadSettingsFile(path));
}

std::optional<BoardId> BoardMeantBySettingsFile(const SettingsFileRead& file) {
  const FileReadResult& read = file.read;
  // Only a file that was read completely is considered.
  if (read.status != FileReadResult::Status::Done) return std::nullopt;
  // The head decides first; otherwise a size shared by exactly one board does. For example, with
  // blocks of 256, 256 and 512 bytes, a headless 256-byte file gives nothing and a 512-byte one
  // gives the third board.
  if (const std::unique_ptr<Board> named = BoardNamedByHead(read.bytes)) return named->Id();
  std::optional<BoardId> bySize;
  for (const BoardInfo* info : DefinedBoards()) {
    if (MakeBoard(info->id)->Settings().BlockSize() != read.size) continue;
    if (bySize) return std::nullopt;  // two boards share the size; the head decides neither
    bySize = info->id;
  }
  return bySize;
}

std::optional<BoardId> BoardOfSettingsFile(const std::string& path, std::string* problem) {
  return BoardOfSettingsFile(ReadSettingsFile(path), problem);
}

std::optional<BoardId> BoardOfSettingsFile(const SettingsFileRead& file, std::string* problem) {
  const FileReadResult& read = file.read;
  if (std::string why = ReadProblem(read, "a settings file"); !why.empty()) {
    *problem = std::move(why);
    return std::nullopt;
  }
  // Strict identification by size and head; on failure the problem says whether the head is
  // damaged or the size fits no board.
  if (const std::optional<BoardId> board = BoardOfBytes(read.bytes)) return board;
  bool sizeFits = false;
  for (const BoardInfo* info : DefinedBoards()) {
    sizeFits = sizeFits || MakeBoard(info->id)->Settings().BlockSize() == read.size;
  }
  *problem = sizeFits ? "it is damaged: its first eight bytes name no board whose settings block "
                        "has its size"
                      : "Invalid File Size. It holds " + std::to_string(read.size) +
                            " bytes; a settings file holds " + SettingsRecordSizesText();
  return std::nullopt;
}

BoardId BoardForSettingsFile(const SettingsFileRead& file, const BoardOffer& offer) {
  std::string problem;
  if (const std::optional<BoardId> id = BoardOfSettingsFile(file, &problem)) return *id;
  const std::optional<BoardId> meant = BoardMeantBySettingsFile(file);
  // The fallbacks run in order: the strict match, which is returned without asking the offer, then
  // the meant board if the offer admits it, then the offer's default.
  return meant && offer.Admits(*meant) ? *meant : offer.DefaultBoard();
}

SettingsFileRead ReadSettingsFile(const std::string& path) {
  // Reading is capped at the largest block any defined board has.
  return {path, ReadSmallFile(path, LargestBlockSize())};
}

uint64_t LargestBlockSize() {
  // With no defined boards the result is zero.
  std::size_t largest = 0;
  for (const BoardInfo* info : DefinedBoards()) {
    largest = std::max(largest, MakeBoard(info->id)->Settings().BlockSize());
  }
  return largest;
}

// Unlike BoardNamedByHead, this returns a board even when the head names none. The first board
// whose size matches is kept until one whose BoardId is its own turns up. For example, with A and
// B both 256 bytes, a head naming B gives B and a head naming neither gives A. With no size match
// it returns null.
std::unique_ptr<Board> BoardDecodedFrom(const std::string& bytes) {
  std::unique_ptr<Board> found;
  for (const BoardInfo* info : DefinedBoards()) {
    std::unique_ptr<Board> board = MakeBoard(info->id);
    if (board->Settings().BlockSize() != bytes.size()) continue;
    board->Settings().Decode(bytes);
    const bool ownId = board->Settings().Number("BoardId") == ToInt(info->id);
    if (!found || ownId) found = std::move(board);
    if (ownId) break;
  }
  return found;
}

SettingsForm SettingsFormOf(const Board& board) {
  // Boards with user board data use the text form; the others use the binary record.
  return UserBoardData(board.Id()) ? SettingsForm::Text : SettingsForm::Record;
}

const char* SettingsFilterOf(SettingsForm form) {
  return form == SettingsForm::Text ? kSettingsTextFilter : kSettingsFilter;
}

const char* SettingsExtensionOf(SettingsForm form) {
  return form == SettingsForm::Text ? kSettingsTextExtension : kSettingsExtension;
}

SettingsLoad LoadSettingsTextFile(const std::string& path, Board& board) {
  // The size limit comes from a default DataLimits.
  const uint64_t most = DataLimits{}.maxBytes;
  const FileReadResult read = ReadSmallFile(path, most);
  if (read.status == FileReadResult::Status::Missing) {
    return MissingFile(path);
  }
  if (const std::string problem = ReadProblem(read, "a settings text"); !problem.empty()) {
    return Refusal("Failed to open file.", path, problem);
  }
  if (read.status == FileReadResult::Status::TooLarge) {
    return Refusal("Invalid File Size.", path,
                   "it is " + std::to_string(read.size) + " bytes long, more than the " +
                       std::to_string(most) + " a settings text may have");
  }
  std::unique_ptr<Board> copy = board.Clone();
  // Applied to a clone and copied back only when the outcome is ok.
  const SettingsTextOutcome outcome = ApplySettingsText(read.bytes, path, *copy);
  if (!outcome.ok()) {
    std::string problems;
    for (const DataProblem& problem : outcome.problems) {
      // Each problem goes on its own line.
      problems += (problems.empty() ? "" : "\n") + problem.Text();
    }
    SettingsLoad load;
    load.status = SettingsLoad::Status::Refused;
    load.message = {MessageIcon::Error, "The settings text cannot be loaded.", ShownText(problems),
                    false};
    return load;
  }
  // The clone's block is encoded and decoded into the board, which carries every applied field
  // across.
  board.Settings().Decode(copy->Settings().Encoded());
  SettingsLoad load;
  load.notes = outcome.notes;
  // Notes do not refuse the load: the board is already updated, and the message only informs.
  if (!load.notes.empty()) {
    std::string detail = ShownText(path) + ":";
    for (const std::string& note : load.notes) detail += "\n" + ShownText(note);
    load.message = {MessageIcon::Information,
                    "The board file has changed since these settings were saved; what it no "
                    "longer has was left out and the rest was loaded.",
                    detail, false};
  }
  return load;
}

SettingsFileResult SaveSettingsTextFile(const std::string& path, const Board& board) {
  // The file is replaced atomically, and the failure stage picks the message: write or create.
  const FileWriteResult result = ReplaceFileAtomically(path, ComposeSettingsText(board));
  if (result) return {};
  return {SettingsFileResult::Status::Failed,
          result.failedAt == FileWriteResult::Stage::Write ? "Failed to write file."
                                                           : "Failed to create file.",
          ShownText(path) + ": " + result.error};
}

// The form follows the board, not the file's extension.
SettingsLoad LoadSettingsInForm(const std::string& path, Board& board) {
  return SettingsFormOf(board) == SettingsForm::Text ? LoadSettingsTextFile(path, board)
                                                     : LoadBoardSettings(path, board);
}

SettingsFileResult SaveSettingsInForm(const std::string& path, const Board& board) {
  return SettingsFormOf(board) == SettingsForm::Text ? SaveSettingsTextFile(path, board)
                                                     : SaveSettingsFile(path, board.Settings());
}

}  // namespace brenvale

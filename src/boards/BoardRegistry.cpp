/*
 * Keeps one run-long registry of board identities: the built-in boards are loaded on first use,
 * and user boards are appended later by AddUserBoard. Every lookup reads the same lazily built
 * Defined index, and MakeBoard looks for an identifier among the user boards before the built-in
 * data. A user board's BoardData is held in the index by shared pointer, and its identity is built
 * from that board's name, folder and heading. SettingsRecordSizes makes a Board of every defined
 * identifier to group the boards by settings block size, and SettingsRecordSizesText turns those
 * groups into message text.
 */
#include "boards/BoardRegistry.h"

#include <algorithm>
#include <deque>
#include <map>

#include "boards/BuiltinBoards.h"
#include "boards/DataBoard.h"

namespace brenvale {
namespace {

// The built-in boards, then the user's boards as they are added. A deque keeps each identity
// where it is while more are added.
struct Defined {
  std::deque<BoardInfo> infos;
  // Addresses of the elements of infos, in the same order; this vector is what DefinedBoards hands
  // out.
  std::vector<const BoardInfo*> pointers;
  // Owns each user board's data by identifier; it is what UserBoardData and MakeBoard look up.
  std::map<BoardId, std::shared_ptr<const BoardData>> users;
  // Advances only when an added board has no number of its own, so unnumbered boards get
  // consecutive identifiers from kFirstUnnumberedUserBoard.
  int32_t nextUserNumber = kFirstUnnumberedUserBoard;
};

// The lambda runs once, on the first call, and fills the built-in identities in the order
// BuiltinBoards lists them.
Defined& DefinedIndex() {
  // Kept to the end, as the records are.
  static Defined& defined = *new Defined([] {
    Defined index;
    for (const BuiltinBoardEntry& entry : BuiltinBoards().boards) {
      index.infos.push_back({static_cast<BoardId>(entry.number), entry.name.c_str(),
                             entry.folder.c_str(), entry.heading.c_str(), entry.offersVhdl});
    }
    // The pointers are taken only after every built-in identity has been pushed.
    for (const BoardInfo& info : index.infos) index.pointers.push_back(&info);
    return index;
  }());
  return defined;
}

}  // namespace

BoardId AddUserBoard(std::shared_ptr<const BoardData> board) {
  Defined& index = DefinedIndex();
  // A positive file number is kept as the identifier. Otherwise the counter is used, so the first
  // unnumbered board gets 1'000'001 and the second gets 1'000'002.
  const BoardId id =
      static_cast<BoardId>(board->number > 0 ? board->number : index.nextUserNumber++);
  // VHDL is offered when any choice has hdl set; a board with no choices offers none.
  const bool vhdl = std::any_of(board->choices.begin(), board->choices.end(),
                                [](const ChoiceData& choice) { return choice.hdl; });
  index.infos.push_back(
      {id, board->name.c_str(), board->folder.c_str(), board->heading.c_str(), vhdl});
  // Pushing onto the back of a deque leaves earlier elements where they are, so the pointers
  // already handed out stay valid.
  index.pointers.push_back(&index.infos.back());
  // The board is moved in only after its fields have been read for the identity.
  index.users.emplace(id, std::move(board));
  return id;
}

std::shared_ptr<const BoardData> UserBoardData(BoardId id) {
  const Defined& index = DefinedIndex();
  const auto found = index.users.find(id);
  // Built-in identifiers are never entered in users, so they give nullptr here.
  return found == index.users.end() ? nullptr : found->second;
}

const std::vector<const BoardInfo*>& DefinedBoards() { return DefinedIndex().pointers; }

const BoardInfo* FindBoardInfo(BoardId id) {
  // Linear search in registry order; the first identity with the identifier wins.
  for (const BoardInfo* info : DefinedBoards()) {
    if (info->id == id) return info;
  }
  return nullptr;
}

std::unique_ptr<Board> MakeBoard(BoardId id) {
  // Only user boards get their identifier passed to DataBoard; a built-in board is made from its
  // data alone.
  if (std::shared_ptr<const BoardData> user = UserBoardData(id)) {
    return std::make_unique<DataBoard>(std::move(user), id);
  }
  std::shared_ptr<const BoardData> data = BuiltinBoardData(ToInt(id));
  // An identifier unknown to both sources gives nullptr.
  if (!data) return nullptr;
  return std::make_unique<DataBoard>(std::move(data));
}

BoardId PreferredBoard() {
  // The first entry marked preferred, in BuiltinBoards order, is taken.
  for (const BuiltinBoardEntry& entry : BuiltinBoards().boards) {
    if (entry.preferred) return static_cast<BoardId>(entry.number);
  }
  return BoardId::None;
}

std::vector<RecordSize> SettingsRecordSizes() {
  std::vector<RecordSize> sizes;
  for (const BoardInfo* info : DefinedBoards()) {
    // Each defined board is made with its default settings, only to measure the size of its
    // settings block.
    const std::size_t bytes = MakeBoard(info->id)->Settings().BlockSize();
    auto same = std::find_if(sizes.begin(), sizes.end(),
                             [bytes](const RecordSize& size) { return size.bytes == bytes; });
    // A size not seen before gets a new group with an empty name list.
    if (same == sizes.end()) same = sizes.insert(sizes.end(), {bytes, {}});
    same->boards.push_back(info->name);
  }
  // Sizes are distinct between groups, so sorting by bytes alone fixes the order; the names inside
  // a group keep registry order.
  std::sort(sizes.begin(), sizes.end(),
            [](const RecordSize& a, const RecordSize& b) { return a.bytes < b.bytes; });
  return sizes;
}

std::string SettingsRecordSizesText() {
  const std::vector<RecordSize> sizes = SettingsRecordSizes();
  std::string text;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    // The separator is ", " between groups and " or " before the last one, so three sizes read "a,
    // b or c" and a single size gets no separator.
    if (i > 0) text += i + 1 == sizes.size() ? " or " : ", ";
    std::string boards;
    // Joins the group's board names with ", ", with no separator before the first.
    for (const std::string& board : sizes[i].boards) boards += (boards.empty() ? "" : ", ") + board;
    text += std::to_string(sizes[i].bytes) + " (" + boards + ")";
  }
  return text;
}

}  // namespace brenvale

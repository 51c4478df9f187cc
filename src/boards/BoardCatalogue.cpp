/*
 * Builds the board selector's catalogue once from the catalogue rows of BuiltinBoards() and
 * answers lookups over it by identifier. BoardOffer keeps a sorted list of identifiers without
 * duplicates, holding only boards that FindBoardInfo knows. From that list it picks a default
 * board and a start board. Parse turns a text list separated by commas or semicolons into an offer
 * and reports the first identifier it rejects.
 */
#include "boards/BoardCatalogue.h"

#include <algorithm>

#include "boards/BoardRegistry.h"
#include "boards/BuiltinBoards.h"

namespace brenvale {
namespace {

// The rows of the catalogue the program carries (boards/catalogue.toml).
const std::vector<BoardCatalogueRow>& Catalogue() {
  // The static local is filled on the first call only; later calls return the same vector. Each
  // row points into the name and picture strings of BuiltinBoards().catalogue through c_str()
  // rather than copying them.
  static const std::vector<BoardCatalogueRow> rows = [] {
    std::vector<BoardCatalogueRow> read;
    for (const CatalogueRowData& row : BuiltinBoards().catalogue) {
      read.push_back({static_cast<BoardId>(row.number), row.name.c_str(), row.picture.c_str()});
    }
    return read;
  }();
  return rows;
}

}  // namespace

const std::vector<BoardCatalogueRow>& BoardCatalogue() { return Catalogue(); }

// Linear search that returns the first row with the identifier, or nullptr for an identifier the
// catalogue lacks.
const BoardCatalogueRow* FindCatalogueRow(BoardId id) {
  for (const BoardCatalogueRow& row : Catalogue()) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

// A defined board's own name wins over its catalogue row's. An identifier found in neither yields
// an empty string.
std::string BoardDisplayName(BoardId id) {
  if (const BoardInfo* info = FindBoardInfo(id)) return info->displayName;
  const BoardCatalogueRow* row = FindCatalogueRow(id);
  return row ? row->displayName : "";
}

// Identifiers without a board definition are dropped without a word; sorting then std::unique
// removes repeats. For example, {5, 3, 5, 99}, where 99 has no definition, becomes {3, 5}.
BoardOffer::BoardOffer(std::vector<BoardId> ids) {
  for (BoardId id : ids) {
    if (FindBoardInfo(id)) ids_.push_back(id);
  }
  std::sort(ids_.begin(), ids_.end());
  ids_.erase(std::unique(ids_.begin(), ids_.end()), ids_.end());
}

bool BoardOffer::Admits(BoardId id) const {
  return std::find(ids_.begin(), ids_.end(), id) != ids_.end();
}

BoardId BoardOffer::DefaultBoard() const {
  if (ids_.empty()) return BoardId::None;
  // ids_ is sorted, so when the preferred board is not offered the fallback is the smallest
  // offered identifier.
  return Admits(PreferredBoard()) ? PreferredBoard() : ids_.front();
}

// A record of "7" starts board 7 when it is offered. A record of "abc", or of a number that is not
// offered, falls back to DefaultBoard().
BoardId BoardOffer::StartBoard(std::optional<std::string_view> recorded) const {
  int32_t number = 0;
  if (recorded && ParseDecimal(*recorded, &number) && Admits(static_cast<BoardId>(number))) {
    return static_cast<BoardId>(number);
  }
  return DefaultBoard();
}

std::optional<BoardOffer> BoardOffer::Parse(std::string_view text, std::string* error) {
  std::vector<BoardId> ids;
  std::size_t start = 0;
  // The test uses <= so that the text after the last separator is still read. "3, 5;" splits into
  // "3", "5" and "", and the empty item is skipped. Only spaces are trimmed around an item.
  while (start <= text.size()) {
    std::size_t end = text.find_first_of(",;", start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view item = text.substr(start, end - start);
    while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    if (!item.empty()) {
      int32_t number = 0;
      if (!ParseDecimal(item, &number) || !FindBoardInfo(static_cast<BoardId>(number))) {
        if (error) {
          std::string numbers;
          for (const BoardInfo* info : DefinedBoards()) {
            numbers += (numbers.empty() ? "" : ", ") + std::to_string(ToInt(info->id));
          }
          *error = std::string(item) + " is not a board with a board file; use one of " + numbers;
        }
        return std::nullopt;
      }
      ids.push_back(static_cast<BoardId>(number));
    }
    // After the last item end equals text.size(), so start passes the size and the loop ends.
    start = end + 1;
  }
  if (ids.empty()) {
    if (error) *error = "the list names no board; a build must offer at least one";
    return std::nullopt;
  }
  return BoardOffer(std::move(ids));
}

}  // namespace brenvale

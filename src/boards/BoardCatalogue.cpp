#include "boards/BoardCatalogue.h"

#include <algorithm>

#include "boards/BoardRegistry.h"

namespace brenvale {
namespace {

// The boards without a definition in this program stand for development boards that the
// catalogue knows by name only. Every board with a definition has its row, so that a build
// offering it lists it in the selector.
// clang-format off
const std::vector<BoardCatalogueRow>& Catalogue() {
  static const std::vector<BoardCatalogueRow> rows = {
    {BoardId(1), "Ardisk", "ARDISK_BITMAP"},      {BoardId(2), "Belmora", "BELMORA_BITMAP"},
    {BoardId(3), "Calvret", "CALVRET_BITMAP"},    {BoardId(4), "Dunmere", "DUNMERE_BITMAP"},
    {BoardId(5), "Elsmoor", "ELSMOOR_BITMAP"},    {BoardId(6), "Fenwyr", "FENWYR_BITMAP"},
    {BoardId(7), "Galdren", "GALDREN_BITMAP"},    {BoardId(8), "Hollin", "HOLLIN_BITMAP"},
    {BoardId(9), "Istrel", "ISTREL_BITMAP"},      {BoardId(10), "Jorvane", "JORVANE_BITMAP"},
    {BoardId(11), "Kelmar", "KELMAR_BITMAP"},     {BoardId(12), "Lirrow", "LIRROW_BITMAP"},
    {BoardId(13), "Mossvane", "MOSSVANE_BITMAP"},  {BoardId(14), "Norrith", "NORRITH_BITMAP"},
    {BoardId(15), "Oskel", "OSKEL_BITMAP"},       {BoardId(16), "Pellin", "PELLIN_BITMAP"},
    {BoardId(17), "Quarrow", "QUARROW_BITMAP"},   {BoardId(18), "Rendal", "RENDAL_BITMAP"},
    {BoardId(19), "Sorvik", "SORVIK_BITMAP"},     {BoardId(20), "Thessel", "THESSEL_BITMAP"},
    {BoardId(21), "Ulmar", "ULMAR_BITMAP"},       {BoardId(22), "Varrick", "VARRICK_BITMAP"},
    {BoardId(23), "Wendrel", "WENDREL_BITMAP"},   {BoardId(24), "Yselde", "YSELDE_BITMAP"},
    {BoardId(25), "Zarvel", "ZARVEL_BITMAP"},     {BoardId(26), "Ashtel", "ASHTEL_BITMAP"},
    {BoardId(27), "Corrim", "CORRIM_BITMAP"},     {BoardId(28), "Dravel", "DRAVEL_BITMAP"},
    {BoardId(30), "Eskar", "ESKAR_BITMAP"},       {BoardId(31), "Falden", "FALDEN_BITMAP"},
    {BoardId(32), "Garrin", "GARRIN_BITMAP"},     {BoardId(33), "Halvern", "HALVERN_BITMAP"},
    {BoardId(34), "Irlen", "IRLEN_BITMAP"},       {BoardId(35), "Kesmere", "KESMERE_BITMAP"},
    {BoardId(36), "Lomvar", "LOMVAR_BITMAP"},     {BoardId(37), "Merrin", "MERRIN_BITMAP"},
    {BoardId(38), "Nesvik", "NESVIK_BITMAP"},     {BoardId(39), "Orlen", "ORLEN_BITMAP"},
    {BoardId(40), "Parrel", "PARREL_BITMAP"},     {BoardId(41), "Rathe", "RATHE_BITMAP"},
    {BoardId(42), "Vardon", "VARDON_BITMAP"},     {BoardId(43), "Tamsel", "TAMSEL_BITMAP"},
    {BoardId(44), "Orvel", "ORVEL_BITMAP"},       {BoardId(45), "Kestrin", "KESTRIN_BITMAP"},
    {BoardId(50), "Solvane", "SOLVANE_BITMAP"},
    {BoardId(100), "Tarrick", "TARRICK_BITMAP"},  {BoardId(101), "Wyvel", "WYVEL_BITMAP"},
  };
  return rows;
}
// clang-format on

}  // namespace

const std::vector<BoardCatalogueRow>& BoardCatalogue() { return Catalogue(); }

const BoardCatalogueRow* FindCatalogueRow(BoardId id) {
  for (const BoardCatalogueRow& row : Catalogue()) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

std::string BoardDisplayName(BoardId id) {
  if (const BoardInfo* info = FindBoardInfo(id)) return info->displayName;
  const BoardCatalogueRow* row = FindCatalogueRow(id);
  return row ? row->displayName : "";
}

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
  return Admits(BoardId::Orvel) ? BoardId::Orvel : ids_.front();
}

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
          *error = std::string(item) +
                   " is not a board with a definition and a form; use "
                   "identifiers from 42 to 45";
        }
        return std::nullopt;
      }
      ids.push_back(static_cast<BoardId>(number));
    }
    start = end + 1;
  }
  if (ids.empty()) {
    if (error) *error = "the list names no board; a build must offer at least one";
    return std::nullopt;
  }
  return BoardOffer(std::move(ids));
}

}  // namespace brenvale

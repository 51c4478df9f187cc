/*
 * Holds a fixed catalogue of main boards, each with an identifier, a display name and a picture
 * resource name, and answers lookups by identifier. FindCatalogRow searches the table linearly and
 * returns a pointer into it, which stays valid for the whole run. BoardDisplayNameOf answers the
 * Vardon identifier itself before it consults the catalogue, and gives an empty string for any
 * identifier without a row. IsMainBoardEnabled asks whether an identifier is in the list
 * EnabledBoards returns.
 */
#include "boards/Boardcatalog.h"

#include <algorithm>

namespace brenvale {
namespace {

// The boards without a definition in this program stand for development boards that the
// catalogue knows by name only.
const std::vector<BoardCatalogRow> kCatalogue = {
    {1, "Ardisk", "ARDISK_BITMAP"},      {2, "Belmora", "BELMORA_BITMAP"},
    {3, "Calvret", "CALVRET_BITMAP"},    {4, "Dunmere", "DUNMERE_BITMAP"},
    {5, "Elsmoor", "ELSMOOR_BITMAP"},    {6, "Fenwyr", "FENWYR_BITMAP"},
    {7, "Galdren", "GALDREN_BITMAP"},    {8, "Hollin", "HOLLIN_BITMAP"},
    {9, "Istrel", "ISTREL_BITMAP"},      {10, "Jorvane", "JORVANE_BITMAP"},
    {11, "Kelmar", "KELMAR_BITMAP"},     {12, "Lirrow", "LIRROW_BITMAP"},
    {13, "Mossvane", "MOSSVANE_BITMAP"}, {14, "Norrith", "NORRITH_BITMAP"},
    {15, "Oskel", "OSKEL_BITMAP"},       {16, "Pellin", "PELLIN_BITMAP"},
    {17, "Quarrow", "QUARROW_BITMAP"},   {18, "Rendal", "RENDAL_BITMAP"},
    {19, "Sorvik", "SORVIK_BITMAP"},     {20, "Thessel", "THESSEL_BITMAP"},
    {21, "Ulmar", "ULMAR_BITMAP"},       {22, "Varrick", "VARRICK_BITMAP"},
    {23, "Wendrel", "WENDREL_BITMAP"},   {24, "Yselde", "YSELDE_BITMAP"},
    {25, "Zarvel", "ZARVEL_BITMAP"},     {26, "Ashtel", "ASHTEL_BITMAP"},
    {27, "Corrim", "CORRIM_BITMAP"},     {28, "Dravel", "DRAVEL_BITMAP"},
    {30, "Eskar", "ESKAR_BITMAP"},       {31, "Falden", "FALDEN_BITMAP"},
    {32, "Garrin", "GARRIN_BITMAP"},     {33, "Halvern", "HALVERN_BITMAP"},
    {34, "Irlen", "IRLEN_BITMAP"},       {35, "Kesmere", "KESMERE_BITMAP"},
    {36, "Lomvar", "LOMVAR_BITMAP"},     {37, "Merrin", "MERRIN_BITMAP"},
    {38, "Nesvik", "NESVIK_BITMAP"},     {39, "Orlen", "ORLEN_BITMAP"},
    {40, "Parrel", "PARREL_BITMAP"},     {41, "Rathe", "RATHE_BITMAP"},
    {43, "Tamsel", "TAMSEL_BITMAP"},     {44, "Orvel", "ORVEL_BITMAP"},
    {45, "Kestrin", "KESTRIN_BITMAP"},   {50, "Solvane", "SOLVANE_BITMAP"},
    {100, "Tarrick", "TARRICK_BITMAP"},  {101, "Wyvel", "WYVEL_BITMAP"},
};

}  // namespace

// Returns the table itself; callers get a reference, not a copy.
const std::vector<BoardCatalogRow>& BoardCatalog() { return kCatalogue; }

const BoardCatalogRow* FindCatalogRow(MainBoardId id) {
  for (const BoardCatalogRow& row : kCatalogue) {
    // The first row with an equal identifier wins. Identifiers absent from the table, such as 29
    // or 42, give nullptr.
    if (row.id == id) return &row;
  }
  return nullptr;
}

std::string BoardDisplayNameOf(MainBoardId id) {
  // The report's table is the catalogue's plus Vardon, which the selector does not list.
  if (id == kBoardVardon) return "Vardon";
  // Every identifier other than Vardon goes through the catalogue, so a board with no row, such as
  // 29, gets "".
  const BoardCatalogRow* row = FindCatalogRow(id);
  return row ? row->displayName : "";
}

bool IsMainBoardEnabled(MainBoardId id) {
  // The list is fetched again on each call and then searched linearly.
  const std::vector<MainBoardId> ids = EnabledBoards();
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace brenvale

// Main boards by identifier: the selector's catalogue of display names and pictures, and the
// boards a build offers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/BoardId.h"

namespace brenvale {

struct BoardCatalogueRow {
  BoardId id;
  const char* displayName;
  const char* picture;  // picture resource name
};

// The selector's catalogue: rows for 1 to 28, 30 to 45, 50, 100 and 101.
const std::vector<BoardCatalogueRow>& BoardCatalogue();
const BoardCatalogueRow* FindCatalogueRow(BoardId id);

// The name of a board as the user sees it: a defined board's own, else its catalogue row's;
// empty for an identifier without either.
std::string BoardDisplayName(BoardId id);

// The boards a build offers, in ascending order: only boards with a definition. The build
// setting reaches the core as this value; the front ends pass it wherever a board is offered.
class BoardOffer {
 public:
  explicit BoardOffer(std::vector<BoardId> ids);
  bool Admits(BoardId id) const;
  const std::vector<BoardId>& Boards() const { return ids_; }

  // The board a program takes when nothing names one: the preferred board (its file says so)
  // when offered, otherwise the first
  // offered board; BoardId::None for an offer without boards.
  BoardId DefaultBoard() const;
  // The board the desktop program opens at start: the board it recorded when it last ended (its
  // decimal identifier as the INI file holds it; nothing when there is no record) when the offer
  // admits it, otherwise the default board. A record that is no number counts as none.
  BoardId StartBoard(std::optional<std::string_view> recorded) const;

  // Reads a list of identifiers separated by commas or semicolons. Nothing, with the reason,
  // for an identifier without a definition or an empty list.
  static std::optional<BoardOffer> Parse(std::string_view text, std::string* error = nullptr);

 private:
  std::vector<BoardId> ids_;
};

}  // namespace brenvale

#include "cli/CliSupport.h"

#include <cstdio>
#include <iostream>

#include "boards/BoardRegistry.h"
#include "cli/ConsoleHost.h"
#include "model/AsciiText.h"

namespace brenvale {

void Fail(const std::string& message) {
  std::cerr << "brenvale-cli: error: " << ConsoleText(message) << "\n";
}

std::string Json(const nlohmann::json& value) {
  return value.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string OfferedBoardsText(const BoardOffer& offer) {
  std::string text;
  for (BoardId id : offer.Boards()) {
    if (!text.empty()) text += ", ";
    text += std::string(FindBoardInfo(id)->name) + " (" + std::to_string(ToInt(id)) + ")";
  }
  return text;
}

const BoardInfo* FindBoardByName(const std::string& text) {
  for (const BoardInfo* board : DefinedBoards()) {
    if (EqualsIgnoringCase(board->name, text) || std::to_string(ToInt(board->id)) == text) {
      return board;
    }
  }
  return nullptr;
}

const BoardInfo& ResolveBoard(const std::string& text, const BoardOffer& offer) {
  const BoardInfo* found = FindBoardByName(text);
  if (!found) {
    throw UsageError{"unknown board \"" + text + "\"; this build offers " +
                     OfferedBoardsText(offer)};
  }
  if (!offer.Admits(found->id)) {
    throw UsageError{"the " + std::string(found->name) + " board (" +
                     std::to_string(ToInt(found->id)) +
                     ") is not offered by this build; it offers " + OfferedBoardsText(offer)};
  }
  return *found;
}

std::string CardListText(const std::vector<CardId>& cards) {
  std::string text;
  for (CardId id : cards) {
    char number[16];
    std::snprintf(number, sizeof number, "%3d", id);
    text += "\n  " + std::string(number) + "  " + CardLabel(id);
  }
  return text;
}

CardId ResolveOfferedCard(const std::string& text, const HeaderChoice& header) {
  for (CardId id : header.offered) {
    if (std::to_string(id) == text || EqualsIgnoringCase(CardLabel(id), text)) return id;
  }
  throw UsageError{"the " + header.label + " does not offer the card \"" + text +
                   "\"; it offers:" + CardListText(header.offered)};
}

CardId ResolveAnyCard(const std::string& text) {
  std::vector<CardId> matches;
  for (CardId id = 0; id <= kLastCardId; ++id) {
    const std::string label = CardLabel(id);
    if (label.empty()) continue;
    if (std::to_string(id) == text) return id;
    if (EqualsIgnoringCase(label, text)) matches.push_back(id);
  }
  if (matches.size() == 1) return matches.front();
  if (matches.size() > 1) {
    throw UsageError{"the label \"" + text +
                     "\" names several cards; give the id instead:" + CardListText(matches)};
  }
  throw UsageError{"no card of the catalogue has the id or label \"" + text +
                   "\"; `brenvale-cli cards --kind K` lists the cards of a header kind"};
}

const char* DirectionName(PinDirection direction) {
  switch (direction) {
    case PinDirection::InOut:
      return "inout";
    case PinDirection::Input:
      return "input";
    case PinDirection::Output:
      return "output";
    case PinDirection::Unassigned:
      return "unassigned";
    default:
      return "unused";
  }
}

}  // namespace brenvale

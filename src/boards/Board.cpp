/*
 * Implements the board behaviour that builds on the virtual hooks: setting a one-of choice,
 * reporting the cards a new choice takes off their headers, ticking locked flags and checking a
 * block read from a file.
 */
#include "boards/Board.h"

#include <algorithm>

#include "daughter/CardCatalogue.h"

namespace brenvale {

bool Board::SetChoice(std::string_view field, int32_t entry) {
  for (const ChoiceList& choice : Choices()) {
    // Fields match without regard to case, the first matching choice decides, and the value is
    // stored under the board's own spelling of the field.
    if (!EqualsIgnoringCase(choice.field, field)) continue;
    // For a list of three entries only 0, 1 and 2 are accepted; 3 or -1 returns false and leaves
    // the block unchanged.
    if (entry < 0 || entry >= static_cast<int32_t>(choice.entries.size())) return false;
    return Settings().SetNumber(choice.field, entry);
  }
  return false;
}

std::vector<Board::DroppedCard> Board::ChangeChoice(std::string_view field, int32_t entry) {
  const std::vector<HeaderChoice> before = Headers();
  std::vector<DroppedCard> dropped;
  if (!SetChoice(field, entry)) return dropped;
  std::string entryName;
  for (const ChoiceList& choice : Choices()) {
    if (EqualsIgnoringCase(choice.field, field)) entryName = choice.entries[entry].name;
  }
  const std::vector<HeaderChoice> after = Headers();
  // Headers are compared by position before and after the change, and each header whose card
  // differs gets one warning naming its previous card.
  for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
    if (before[i].card == after[i].card) continue;
    dropped.push_back({after[i].cardField,
                       {MessageIcon::Warning,
                        "the " + after[i].label + "'s card " + CardLabel(before[i].card) +
                            " does not work at " + entryName + "; the header now carries no card",
                        {},
                        false}});
  }
  return dropped;
}

void Board::ApplyFlagRules() {
  // Locked flags are only ticked; a flag that is no longer locked keeps whatever value it has.
  for (const std::string& flag : LockedFlags()) Settings().SetFlag(flag, true);
}

std::string Board::LoadedBlockProblem() const {
  for (const FieldValue& field : Settings().Fields()) {
    if (field.type == FieldType::Text && !field.terminated) {
      return "the field " + field.name + " holds no terminating zero byte within its " +
             std::to_string(kTextFieldSize) + " bytes";
    }
  }
  // The checks run in order and return the first problem found: unterminated texts, then choices,
  // then header cards.
  if (std::string problem = ChoiceProblem(); !problem.empty()) return problem;
  for (const HeaderChoice& header : Headers()) {
    if (std::find(header.offered.begin(), header.offered.end(), header.card) !=
        header.offered.end()) {
      continue;
    }
    const std::string label = CardLabel(header.card);
    return "the " + header.label + " holds card " + std::to_string(header.card) +
           (label.empty() ? "" : " (" + label + ")") + ", which the " + Info().name +
           " board does not offer there";
  }
  return {};
}

}  // namespace brenvale

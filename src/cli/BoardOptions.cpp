/*
 * Gathers the generate options that the boards' data gives, from every defined board's outline: a
 * user board's outline is made from its data, and a built-in board's is its stored outline. All
 * boards' headers go into one OptionList first, then all boards' choices. The list keeps the first
 * option of each name, adds later boards to it when the meaning matches, and drops a clashing
 * meaning. Take then prefixes each help's notes with the offered boards that have the option, when
 * those are fewer than all offered boards.
 */
#include "cli/BoardOptions.h"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>

#include "boards/BoardRegistry.h"
#include "boards/BuiltinBoards.h"

namespace brenvale {
namespace {

// Puts ", " between words and `last` before the final one: {"A","B","C"} with " and " gives "A, B
// and C". One word stands alone and none gives "".
std::string Joined(const std::vector<std::string>& words, const char* last) {
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) text += i + 1 == words.size() ? last : ", ";
    text += words[i];
  }
  return text;
}

std::string Capitalized(std::string text) {
  // ASCII only: 32 is the distance from 'a' to 'A'. Any other first character is left as it is.
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 32);
  return text;
}

// Adds what one board has: a new option, or the board to the option of the same meaning.
class OptionList {
 public:
  explicit OptionList(const BoardOffer& offer) : offer_(offer) {}

  // index_ maps a name to its place in options_, so the first board to add a name fixes its
  // position. A later option of that name counts as the same only when sets, target and key all
  // match; any other is dropped without notice.
  void Add(BoardOption option, const BoardInfo& board) {
    const auto known = index_.find(option.name);
    if (known == index_.end()) {
      index_[option.name] = options_.size();
      options_.push_back(std::move(option));
      Note(options_.back(), board);
      return;
    }
    BoardOption& same = options_[known->second];
    if (same.sets == option.sets && same.target == option.target && same.key == option.key) {
      Note(same, board);
    }
  }

  // The help of each option, with the offered boards that have it when not every one does.
  std::vector<BoardOption> Take() && {
    for (BoardOption& option : options_) {
      if (!option.offered.empty() && option.offered.size() < offer_.Boards().size()) {
        option.notes.insert(option.notes.begin(), Joined(option.offered, " and "));
      }
      std::string notes;
      for (const std::string& note : option.notes) notes += (notes.empty() ? "" : "; ") + note;
      if (!notes.empty()) option.help += " (" + notes + ")";
    }
    return std::move(options_);
  }

 private:
  void Note(BoardOption& option, const BoardInfo& board) {
    // boards lists every defined board with the option; offered lists only those that offer_
    // admits.
    option.boards.push_back(board.name);
    if (offer_.Admits(board.id)) option.offered.push_back(board.name);
  }

  // Held by reference, so the BoardOffer must outlive the list.
  const BoardOffer& offer_;
  std::vector<BoardOption> options_;
  std::map<std::string, std::size_t> index_;
};

void AddHeaders(const BoardOutline& board, const BoardInfo& info, OptionList& list) {
  for (const HeaderOutline& header : board.headers) {
    if (header.option.empty()) continue;
    list.Add({BoardOption::Sets::Card,
              "--" + header.option + "-card",
              header.option,
              {},
              "Card on the " + header.label + ": id or label",
              {},
              "CARD",
              {},
              {}},
             info);
    list.Add({BoardOption::Sets::Prefix,
              "--" + header.option + "-prefix",
              header.option,
              {},
              "Prefix of the signals of the card on the " + header.label,
              {},
              "PREFIX",
              {},
              {}},
             info);
  }
}

void AddChoices(const BoardOutline& board, const BoardInfo& info, OptionList& list) {
  for (const auto& [choice, startEntry] : board.choices) {
    // A choice without an option word is targeted by its settings field instead.
    const std::string target = choice.option.empty() ? choice.field : choice.option;
    std::vector<std::string> keys;
    for (const ChoiceEntryData& entry : choice.entries) keys.push_back(entry.key);
    const int64_t chosen = startEntry;
    // Only a choice with an option word gets its own value option. Its entries' flags are still
    // added further down either way.
    if (!choice.option.empty()) {
      std::vector<std::string> notes;
      // A start entry outside the keys, negative included, adds no default note.
      if (chosen >= 0 && chosen < static_cast<int64_t>(keys.size())) {
        notes.push_back("default: the settings', else " + keys[static_cast<std::size_t>(chosen)]);
      }
      list.Add({BoardOption::Sets::Choice,
                "--" + choice.option,
                target,
                {},
                Capitalized(choice.label) + ": " + Joined(keys, " or "),
                notes,
                "VALUE",
                {},
                {}},
               info);
    }
    for (const ChoiceEntryData& entry : choice.entries) {
      if (entry.flag.empty()) continue;
      const std::string same =
          choice.option.empty() ? "--choice " + choice.field + "=" : "--" + choice.option + " ";
      list.Add({BoardOption::Sets::Entry,
                "--" + entry.flag,
                target,
                entry.key,
                "Choose " + entry.text + " for the " + choice.label,
                {"as " + same + entry.key},
                {},
                {},
                {}},
               info);
    }
  }
}

}  // namespace

std::vector<BoardOption> BoardOptions(const BoardOffer& offer) {
  // From the boards' outlines: no built-in board is read whole for its options.
  std::deque<BoardOutline> userOutlines;
  std::vector<std::pair<const BoardOutline*, const BoardInfo*>> boards;
  for (const BoardInfo* info : DefinedBoards()) {
    if (std::shared_ptr<const BoardData> user = UserBoardData(info->id)) {
      boards.emplace_back(&userOutlines.emplace_back(OutlineOf(*user)), info);
      continue;
    }
    // A built-in board is matched by number. A defined board with neither user data nor a matching
    // entry contributes no options.
    for (const BuiltinBoardEntry& entry : BuiltinBoards().boards) {
      if (entry.number == ToInt(info->id)) boards.emplace_back(&entry.outline, info);
    }
  }
  OptionList list(offer);
  // Every board's headers are added before any board's choices, so a header option claims its name
  // ahead of any choice option.
  for (const auto& [outline, info] : boards) AddHeaders(*outline, *info, list);
  for (const auto& [outline, info] : boards) AddChoices(*outline, *info, list);
  return std::move(list).Take();
}

}  // namespace brenvale

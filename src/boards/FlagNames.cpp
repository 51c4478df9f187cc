/*
 * Turns the names a user types for a board's flags, headers and choices into the board's own
 * fields and entries. Every comparison runs on Normalized text, so case, spaces, underscores and
 * hyphens never matter. A flag's groups are found by building the model of a clone with only that
 * flag ticked, so FlagNamesOf, FindFlag and AllFlagNames each build one model per flag. Headers
 * and choices are matched against the lists Board::Headers and Board::Choices return.
 */
#include "boards/FlagNames.h"

#include <algorithm>

#include "platform/AsciiText.h"

namespace brenvale {
namespace {

// Only ASCII A-Z is folded and other bytes are kept as they are: "GPIO_1", "gpio-1" and "Gpio 1"
// all give "gpio1".
std::string Normalized(std::string_view name) {
  std::string out;
  for (char c : name) {
    if (c == ' ' || c == '_' || c == '-') continue;
    out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return out;
}

// The on-board groups the board builds with this flag alone ticked.
std::vector<std::string> GroupsOfFlag(const Board& board, const std::string& field) {
  // Working on a clone leaves the caller's settings untouched. Every flag field is set, so the
  // groups depend on this flag alone and not on what the caller has ticked; non-flag fields keep
  // the board's values.
  std::unique_ptr<Board> copy = board.Clone();
  BoardSettings& settings = copy->Settings();
  for (const FieldValue& other : settings.Fields()) {
    if (other.type == FieldType::Flag) settings.SetFlag(other.name, other.name == field);
  }
  BoardModel model;
  copy->BuildModel(model);
  std::vector<std::string> groups;
  // Only on-board connectors count as groups; headers are left out.
  for (int c = 0; c < model.ConnectorCount(); ++c) {
    const Connector& connector = *model.ConnectorAt(c);
    if (connector.Kind() == ConnectorKind::OnBoard) groups.push_back(connector.Name());
  }
  return groups;
}

}  // namespace

std::vector<FlagNames> FlagNamesOf(const Board& board) {
  std::vector<FlagNames> flags;
  for (const FieldValue& field : board.Settings().Fields()) {
    if (field.type != FieldType::Flag) continue;
    flags.push_back({field.name, field.caption, GroupsOfFlag(board, field.name)});
  }
  return flags;
}

std::optional<std::string> FindFlag(const Board& board, std::string_view name) {
  // Both sides go through Normalized, so "led" finds a flag whose caption is "LED".
  const std::string wanted = Normalized(name);
  // Built once here, because each FlagNamesOf call builds a model for every flag.
  const std::vector<FlagNames> flags = FlagNamesOf(board);
  for (const FlagNames& flag : flags) {
    if (Normalized(flag.field) == wanted || Normalized(flag.caption) == wanted) return flag.field;
  }
  std::optional<std::string> found;
  // Only reached when no field or caption matches. If flags A {X, Y} and B {Y} are in that order,
  // "Y" returns B because B brings Y alone; if no flag brings it alone, the first flag that brings
  // it is kept.
  for (const FlagNames& flag : flags) {
    const bool brings = std::any_of(flag.groups.begin(), flag.groups.end(),
                                    [&](const auto& g) { return Normalized(g) == wanted; });
    if (!brings) continue;
    if (flag.groups.size() == 1) return flag.field;
    if (!found) found = flag.field;
  }
  return found;
}

std::vector<std::string> AllFlagNames(const Board& board) {
  std::vector<std::string> names;
  for (const FlagNames& flag : FlagNamesOf(board)) {
    names.push_back(flag.field);
    names.push_back(flag.caption);
    names.insert(names.end(), flag.groups.begin(), flag.groups.end());
  }
  // The raw names are sorted and deduplicated in byte order, so "LED" and "Led" both stay.
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

std::optional<HeaderChoice> FindHeader(const Board& board, std::string_view name) {
  const std::string wanted = Normalized(name);
  // A name that normalizes to nothing, such as "" or "__", finds nothing, even if a header's name
  // or label would also normalize to nothing.
  if (wanted.empty()) return std::nullopt;
  for (HeaderChoice& header : board.Headers()) {
    if ((!header.option.empty() && Normalized(header.option) == wanted) ||
        Normalized(header.name) == wanted || Normalized(header.label) == wanted) {
      // The vector Headers returned lives until the loop ends, so the match can be moved out.
      return std::move(header);
    }
  }
  return std::nullopt;
}

std::vector<std::string> HeaderNames(const Board& board) {
  std::vector<std::string> names;
  for (const HeaderChoice& header : board.Headers())
    names.push_back(header.option.empty() ? header.name : header.option);
  return names;
}

std::optional<ChoiceList> FindChoice(const Board& board, std::string_view name) {
  const std::string wanted = Normalized(name);
  if (wanted.empty()) return std::nullopt;
  for (ChoiceList& choice : board.Choices()) {
    if ((!choice.option.empty() && Normalized(choice.option) == wanted) ||
        Normalized(choice.field) == wanted || Normalized(choice.label) == wanted) {
      return std::move(choice);
    }
  }
  return std::nullopt;
}

std::vector<std::string> ChoiceNames(const Board& board) {
  std::vector<std::string> names;
  for (const ChoiceList& choice : board.Choices())
    names.push_back(choice.option.empty() ? choice.field : choice.option);
  return names;
}

int32_t FindEntry(const ChoiceList& choice, std::string_view key) {
  for (std::size_t i = 0; i < choice.entries.size(); ++i) {
    // Matches the key ignoring case only, without Normalized, and returns the first such position.
    if (EqualsIgnoringCase(choice.entries[i].key, key)) return static_cast<int32_t>(i);
  }
  return -1;
}

}  // namespace brenvale

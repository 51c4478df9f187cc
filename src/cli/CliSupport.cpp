/*
 * Helpers every command uses: error lines on the error stream, JSON printing, and writing output
 * to standard output or a file. It also finds boards, cards and flags from user text. The Resolve
 * functions throw UsageError with DidYouMean suggestions and a list of what is valid, while
 * FindBoardByName returns nullptr instead. The write helpers return kExitOk or kExitFailure.
 */
#include "cli/CliSupport.h"

#include <fmt/format.h>

#include <iostream>

#include "boards/BoardRegistry.h"
#include "boards/FlagNames.h"
#include "boards/UserBoards.h"
#include "cli/ConsoleHost.h"
#include "model/Suggestions.h"
#include "platform/AsciiText.h"
#include "platform/AtomicFile.h"
#include "platform/Paths.h"
#include "platform/ShownText.h"

namespace brenvale {

void Fail(const std::string& message) {
  std::cerr << "brenvale-cli: error: " << ShownText(message) << "\n";
}

std::string Json(const JsonObject& value) {
  // Two-space indent, ensure_ascii on, and invalid UTF-8 replaced rather than thrown.
  return value.dump(2, ' ', true, JsonObject::error_handler_t::replace);
}

int WriteText(const std::string& text, const std::string& file) {
  // An empty file name means standard output. A named file is replaced through
  // ReplaceFileAtomically, and a failed write is reported and returns kExitFailure.
  if (file.empty()) {
    std::cout << text;
    return kExitOk;
  }
  const FileWriteResult written = ReplaceFileAtomically(file, text);
  if (written) return kExitOk;
  Fail("cannot write " + file + ": " + written.error);
  return kExitFailure;
}

bool RefusedOutput(const std::string& output, bool force) {
  // Nothing is refused when no file is named, --force is given, or no file is there.
  if (output.empty() || force || !FileExists(output)) return false;
  Fail(output + " exists already; give --force to replace it");
  return true;
}

int WriteNewFile(const std::string& text, const std::string& output, bool force) {
  if (RefusedOutput(output, force)) return kExitFailure;
  const int written = WriteText(text, output);
  // The path is echoed only after writing a named file, so output sent to standard output stays
  // just the text.
  if (written == kExitOk && !output.empty()) std::cout << ShownText(output) << "\n";
  return written;
}

std::string ResolveFlag(const Board& board, const std::string& text) {
  if (const std::optional<std::string> field = FindFlag(board, text)) return *field;
  std::string fields;
  for (const FlagNames& flag : FlagNamesOf(board)) fields += " " + flag.field;
  throw UsageError{"the " + std::string(board.Info().name) + " board has no group \"" + text +
                   "\"." + DidYouMean(text, AllFlagNames(board)) + " Its groups are:" + fields +
                   " (or their captions and group names)"};
}

OfferedFeatures FeaturesOf(const BoardOffer& offer) {
  OfferedFeatures features;
  // Gathers the header numbers and choice fields of every offered board into sets. vhdl is true
  // when any of them offers it. Each board is built with MakeBoard just for this.
  for (BoardId id : offer.Boards()) {
    const std::unique_ptr<Board> board = MakeBoard(id);
    for (const HeaderChoice& header : board->Headers()) features.headers.insert(header.number);
    for (const ChoiceList& choice : board->Choices()) features.choices.insert(choice.field);
    features.vhdl = features.vhdl || board->Info().offersVhdl;
  }
  return features;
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
    // A name matches in any case, but a number only as the exact digits of the id.
    if (EqualsIgnoringCase(board->name, text) || std::to_string(ToInt(board->id)) == text) {
      return board;
    }
  }
  return nullptr;
}

const BoardInfo& ResolveBoard(const std::string& text, const BoardOffer& offer) {
  const BoardInfo* found = FindBoardByName(text);
  if (!found) {
    // The board may be in a file of the user's that was refused: say so, and where to see why.
    std::string refused;
    if (const UserBoards* users = AddedUserBoards()) {
      // Counts the refused user files: 1 gives "1 board file of yours was refused", 2 gives "2
      // board files of yours were refused".
      std::size_t count = 0;
      for (const UserBoardFile& file : users->files) count += file.Taken() ? 0 : 1;
      if (count > 0) {
        refused = ". " + std::to_string(count) + " board file" + (count == 1 ? " " : "s ") +
                  "of yours " + (count == 1 ? "was" : "were") +
                  " refused; brenvale-cli boards --verbose says why.";
      }
    }
    std::vector<std::string> names;
    for (const BoardInfo* board : DefinedBoards()) names.push_back(ToLowerAscii(board->name));
    throw UsageError{"unknown board \"" + text + "\"." + DidYouMean(text, names) +
                     " This build offers " + OfferedBoardsText(offer) + refused};
  }
  // A defined board that this build does not offer is a usage error too, naming the boards it does
  // offer.
  if (!offer.Admits(found->id)) {
    throw UsageError{"the " + std::string(found->name) + " board (" +
                     std::to_string(ToInt(found->id)) +
                     ") is not offered by this build; it offers " + OfferedBoardsText(offer)};
  }
  return *found;
}

std::string CardListText(const std::vector<CardId>& cards) {
  std::string text;
  for (CardId id : cards)
    text += fmt::format("{}{} {}", text.empty() ? " " : ", ", id, CardLabel(id));
  return text;
}

CardId ResolveOfferedCard(const std::string& text, const HeaderChoice& header) {
  std::vector<std::string> labels;
  for (CardId id : header.offered) {
    // The first offered card whose id or label matches is returned.
    if (std::to_string(id) == text || EqualsIgnoringCase(CardLabel(id), text)) return id;
    labels.push_back(CardLabel(id));
  }
  throw UsageError{"the " + header.label + " does not offer the card \"" + text + "\"." +
                   DidYouMean(text, labels) + " It offers:" + CardListText(header.offered)};
}

CardId ResolveAnyCard(const std::string& text) {
  std::vector<CardId> matches;
  // Cards without a label are skipped, even when matched by id. An id match returns at once. Label
  // matches are gathered, and two or more make an error asking for the id.
  for (CardId id : CardIds()) {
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
  std::vector<std::string> labels;
  for (CardId id : CardIds()) {
    if (!CardLabel(id).empty()) labels.push_back(CardLabel(id));
  }
  throw UsageError{"no card of the catalogue has the id or label \"" + text + "\"." +
                   DidYouMean(text, labels) + " `brenvale-cli cards --all` lists every card"};
}

}  // namespace brenvale

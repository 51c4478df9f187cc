// What every command of brenvale-cli shares: exit codes, the error styles, the commands'
// common shape, and boards and cards found by number or name.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "boards/Board.h"
#include "boards/BoardCatalogue.h"

namespace brenvale {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// A usage error: the message, then a line that points at the command's help (exit 2).
struct UsageError {
  std::string message;
};

// A command of the tree: its CLI11 node, the definition of its options (made only when the
// command is about to be parsed or described, so a run builds only the options it reads), and
// what runs when it was given.
struct Command {
  CLI::App* app = nullptr;
  std::function<void()> define;
  std::function<int()> run;
};

Command AddGenerateCommand(CLI::App& parent, const BoardOffer& offer);
std::vector<Command> AddSettingsCommands(CLI::App& settings, const BoardOffer& offer);
// board check and board show, under the board command.
std::vector<Command> AddBoardCommands(CLI::App& board);
std::vector<Command> AddCardCommands(CLI::App& card);
Command AddBoardsCommand(CLI::App& parent, const BoardOffer& offer);
Command AddCardsCommand(CLI::App& parent);
Command AddCardMapCommand(CLI::App& parent, const BoardOffer& offer);
Command AddIoStandardsCommand(CLI::App& parent);

// Prints the text, or writes it to the file (replaced in one step) when one is named.
int WriteText(const std::string& text, const std::string& file);
// Whether an output file is there already and --force was not given; then says so. Nothing is
// refused when no file is named.
bool RefusedOutput(const std::string& output, bool force);
// Writes a file the command makes (a starting file, a settings text): refused when it is there
// already without --force, printed when no file is named, its name printed when written.
int WriteNewFile(const std::string& text, const std::string& output, bool force);

// "brenvale-cli: error: <message>" on the error stream: one line, the message as ShownText
// shows it (a line feed of a name or of the system's text cannot start a line of its own).
void Fail(const std::string& message);
// JSON as the commands print it: keys in the order the command adds them, indented, invalid
// 8-bit text replaced, and every character beyond ASCII as a \u escape. A reader of the JSON
// gets every name and path exactly; a terminal that shows it sees only printable ASCII, so a
// bidirectional or C1 control in a name cannot reorder or drive what it shows.
using JsonObject = nlohmann::ordered_json;
std::string Json(const JsonObject& value);

// What the boards of an offer have between them: their expansion headers, their one-of
// choices (by block field) and whether any of them writes VHDL.
struct OfferedFeatures {
  std::set<HeaderNumber> headers;
  std::set<std::string> choices;
  bool vhdl = false;
};
OfferedFeatures FeaturesOf(const BoardOffer& offer);

// "<name> (<number>), ...": the boards of the offer.
std::string OfferedBoardsText(const BoardOffer& offer);
// A board of the offer by name (any case) or number; a usage error for any other.
const BoardInfo& ResolveBoard(const std::string& text, const BoardOffer& offer);
// A defined board by name (any case) or number, offered or not; nullptr for any other.
const BoardInfo* FindBoardByName(const std::string& text);

// The cards as the messages list them, on one line: " 0 None, 1 GPIO Default, ...".
std::string CardListText(const std::vector<CardId>& cards);
// A flag of the board by any of its names (settings field, the form's caption, the group it
// brings in; any case, spaces or underscores); a usage error with the closest names.
std::string ResolveFlag(const Board& board, const std::string& text);

// A card given by id or label (any case), among the cards a header offers.
CardId ResolveOfferedCard(const std::string& text, const HeaderChoice& header);
// A card of the catalogue by id or label (any case).
CardId ResolveAnyCard(const std::string& text);

}  // namespace brenvale

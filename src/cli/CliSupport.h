// What every command of brenvale-cli shares: exit codes, the error styles, the commands'
// common shape, and boards and cards found by number or name.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <nlohmann/json.hpp>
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

// A command of the tree: its CLI11 node and what runs when it was given.
struct Command {
  CLI::App* app = nullptr;
  std::function<int()> run;
};

Command AddGenerateCommand(CLI::App& parent, const BoardOffer& offer);
std::vector<Command> AddSettingsCommands(CLI::App& settings, const BoardOffer& offer);
Command AddBoardsCommand(CLI::App& parent, const BoardOffer& offer);
Command AddCardsCommand(CLI::App& parent);
Command AddCardMapCommand(CLI::App& parent);

// "brenvale-cli: error: <message>" on the error stream, control bytes escaped.
void Fail(const std::string& message);
// JSON as the commands print it: indented, invalid 8-bit text replaced.
std::string Json(const nlohmann::json& value);

// "Vardon (42), Orvel (44)": the boards of the offer.
std::string OfferedBoardsText(const BoardOffer& offer);
// A board of the offer by name (any case) or number; a usage error for any other.
const BoardInfo& ResolveBoard(const std::string& text, const BoardOffer& offer);
// A defined board by name (any case) or number, offered or not; nullptr for any other.
const BoardInfo* FindBoardByName(const std::string& text);

// The cards as the messages list them: one "  <id>  <label>" line each.
std::string CardListText(const std::vector<CardId>& cards);
// A card given by id or label (any case), among the cards a header offers.
CardId ResolveOfferedCard(const std::string& text, const HeaderChoice& header);
// A card of the catalogue by id or label (any case).
CardId ResolveAnyCard(const std::string& text);

// The direction as the card-map listing names it: "inout", "input", "output", "unassigned",
// "unused".
const char* DirectionName(PinDirection direction);

}  // namespace brenvale

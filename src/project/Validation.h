// The input rules of a generation, in one place and one order, run before anything touches
// the disk: the project name, the top-level name taken from the project file's name, the
// prefixes and their conflicts, the cards offered on their headers, the board's choices, and
// finally the model check of the model the choices make. A setting these rules accept is
// never refused later.
#pragma once

#include <optional>
#include <string>

#include "boards/Board.h"
#include "project/GenerationRequest.h"

namespace brenvale {

// "is 130 characters long; at most 127 are allowed": a text longer than its field holds, told.
std::string TextLengthProblem(std::size_t length);

// The project name names the folder, the files, the top-level module or entity and the
// project revision: it must not be empty, must fit its 127-byte field and must be a plain
// Verilog and VHDL identifier (so it holds no path separator and no "..").
std::optional<Problem> CheckProjectName(const std::string& name);

// The top-level name is the project file's name without its extension; it names the module
// or entity, so it must be such an identifier too.
std::optional<Problem> CheckTopLevelName(const std::string& projectPath);

// A prefix goes before every signal name of the card on its header: it must fit its 127-byte
// field, begin with a letter and hold only letters, digits and single underscores, and every
// name it forms with the card's signals on that header must be a valid port name of at most
// 128 characters. An empty prefix always passes. headerLabel names the header in messages.
std::optional<Problem> CheckPrefix(const std::string& prefix, CardId card, const CardHeader& header,
                                   const std::string& headerLabel);

// The rule a text field of the block breaks as it stands, for a front end that says so while
// the user types: the project name ("ProjectName"), or a header's prefix (by its prefix field),
// with the card the header carries and its conflicts with the other headers' prefixes. Nothing
// when the field passes, or names no such field.
std::optional<Problem> CheckTextField(const Board& board, const std::string& field);

enum class CheckScope {
  Saving,      // the project name, the prefixes and their conflicts
  Generating,  // every rule; with a project path, the top-level name too
};

// The first rule the board's choices break, in the order above; nothing when they pass.
std::optional<Problem> ValidateChoices(const Board& board, CheckScope scope,
                                       const std::string& projectPath = {});

// The rules before the model check, alone. A refusal of the project name or of a prefix lists
// the settings fields it quotes in Problem::fields.
std::optional<Problem> ValidateInputs(const Board& board, CheckScope scope,
                                      const std::string& projectPath = {});
// The model check of the model the board's choices made (BuildProjectModel), as a refusal of
// the project file at projectPath (or of the default one).
std::optional<Problem> CheckProjectModel(const BoardModel& model, const Board& board,
                                         const std::string& projectPath = {});

}  // namespace brenvale

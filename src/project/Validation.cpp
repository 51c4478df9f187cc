/*
 * Runs the input rules of a generation and stops at the first refusal. ValidateChoices calls
 * ValidateInputs, which checks the project name, the top-level name (when generating with a path),
 * each header's prefix, the prefix conflicts and, when generating, the loaded block. Only a
 * generation then builds a model on a clone and passes it to CheckProjectModel. CheckTextField
 * reuses the name and prefix rules for one field at a time.
 */
#include "project/Validation.h"

#include "daughter/DaughterCard.h"
#include "generate/ModelCheck.h"
#include "model/BusName.h"
#include "model/HdlIdentifier.h"
#include "platform/Paths.h"
#include "platform/ShownText.h"
#include "project/ProjectLocation.h"

namespace brenvale {
namespace {

// An input refusal with no detail text; callers fill Problem::fields where they know which
// settings field is quoted.
Problem Input(std::string message) { return {Problem::Kind::Input, std::move(message), {}}; }

}  // namespace

// Example: a length of 130 gives "is 130 characters long; at most kTextFieldSize - 1 are allowed",
// since one byte of a text field is kept for its terminating zero.
std::string TextLengthProblem(std::size_t length) {
  return "is " + std::to_string(length) + " characters long; at most " +
         std::to_string(kTextFieldSize - 1) + " are allowed";
}

std::optional<Problem> CheckProjectName(const std::string& name) {
  if (name.empty()) return Input("Project Name cannot be empty.");
  if (name.size() >= kTextFieldSize) {
    return Input("The project name " + TextLengthProblem(name.size()) + ".");
  }
  // Tested before the identifier rule so that a name such as "a/b" gets the message that points to
  // the save dialog, not the general identifier reason.
  if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
      name.find("..") != std::string::npos) {
    return Input("The project name \"" + ShownText(name) +
                 "\" cannot contain a path separator or \"..\": it names the project's folder "
                 "and files. Choose the folder in the save dialog instead.");
  }
  if (const std::string why = IdentifierProblem(name); !why.empty()) {
    return Input("The project name \"" + ShownText(name) +
                 "\" cannot name the top-level Verilog module and VHDL entity: " + why + ".");
  }
  return std::nullopt;
}

std::optional<Problem> CheckTopLevelName(const std::string& projectPath) {
  const std::string topName = FileBaseName(projectPath);
  if (const std::string why = IdentifierProblem(topName); !why.empty()) {
    return Input("The file name \"" + ShownText(ExtractFileName(projectPath)) +
                 "\" gives the top-level name \"" + ShownText(topName) +
                 "\", which cannot name a Verilog module and VHDL entity: " + why + ".");
  }
  return std::nullopt;
}

std::optional<Problem> CheckPrefix(const std::string& prefix, CardId card, const CardHeader& header,
                                   const std::string& headerLabel) {
  // With an empty prefix the signal names stay as they are, so none of the rules below apply.
  if (prefix.empty()) return std::nullopt;
  const std::string subject = "The prefix \"" + ShownText(prefix) + "\" of the " + headerLabel;
  if (prefix.size() >= kTextFieldSize) {
    return Input(subject + " " + TextLengthProblem(prefix.size()) + ".");
  }
  // The prefix on its own: the start of every joined name. It may end in "_" ("P0_") and may
  // be a reserved word on its own.
  std::string why = PrefixProblem(prefix);
  if (!why.empty()) return Input(subject + " cannot begin Verilog and VHDL names: " + why + ".");
  // Every joined name must pass; the first signal that fails decides the message and the later
  // ones are not checked.
  for (const std::string& name : CardSignalNames(card, header)) {
    const std::string joined = prefix + name;
    // The length is tested on the whole joined text, before SplitPinName, and against kMaxPinText
    // rather than the text field's size.
    if (joined.size() > kMaxPinText) {
      return Input(subject + " makes the signal name \"" + ShownText(joined) + "\" " +
                   std::to_string(joined.size()) + " characters long; at most " +
                   std::to_string(kMaxPinText) + " are allowed.");
    }
    const std::string base = SplitPinName(joined).base;
    why = IdentifierProblem(base);
    if (!why.empty()) {
      return Input(subject + " makes the port name \"" + ShownText(base) + "\" of " +
                   CardLabel(card) + ", which Verilog or VHDL refuses: " + why + ".");
    }
  }
  return std::nullopt;
}

std::optional<Problem> CheckTextField(const Board& board, const std::string& field) {
  if (field == "ProjectName") return CheckProjectName(board.Settings().ProjectName());
  for (const HeaderChoice& header : board.Headers()) {
    if (header.prefixField != field) continue;
    if (auto problem = CheckPrefix(header.prefix, header.card, header.cardHeader, header.label)) {
      return problem;
    }
    // PrefixConflict looks at the board as a whole, so a prefix that passes on its own can still
    // be refused here.
    if (std::string conflict = board.PrefixConflict(); !conflict.empty()) {
      return Input(std::move(conflict));
    }
  }
  return std::nullopt;
}

std::optional<Problem> ValidateInputs(const Board& board, CheckScope scope,
                                      const std::string& projectPath) {
  if (auto problem = CheckProjectName(board.Settings().ProjectName())) {
    problem->fields = {"ProjectName"};
    return problem;
  }
  const bool generating = scope == CheckScope::Generating;
  // A top-level name refusal lists no fields, since the name comes from the file path and not from
  // a setting.
  if (generating && !projectPath.empty()) {
    if (auto problem = CheckTopLevelName(projectPath)) return problem;
  }
  const std::vector<HeaderChoice> headers = board.Headers();
  for (const HeaderChoice& header : headers) {
    if (auto problem = CheckPrefix(header.prefix, header.card, header.cardHeader, header.label)) {
      problem->fields = {header.prefixField};
      return problem;
    }
  }
  if (std::string conflict = board.PrefixConflict(); !conflict.empty()) {
    Problem problem = Input(std::move(conflict));
    // A conflict involves several prefixes, so the prefix field of every header is listed.
    for (const HeaderChoice& header : headers) problem.fields.push_back(header.prefixField);
    return problem;
  }
  // Saving stops here; the loaded block is only checked for a generation.
  if (!generating) return std::nullopt;
  if (std::string problem = board.LoadedBlockProblem(); !problem.empty()) {
    return Input(std::move(problem));
  }
  return std::nullopt;
}

std::optional<Problem> CheckProjectModel(const BoardModel& model, const Board& board,
                                         const std::string& projectPath) {
  std::string problem = ModelProblem(model);
  if (problem.empty()) return std::nullopt;
  const std::string file =
      ShownText(projectPath.empty() ? DefaultProjectLocation(board, "").fileName
                                    : ExtractFileName(projectPath));
  return Problem{Problem::Kind::Refused, "Failed to generate Quartus project: " + file + ".",
                 std::move(problem)};
}

std::optional<Problem> ValidateChoices(const Board& board, CheckScope scope,
                                       const std::string& projectPath) {
  if (auto problem = ValidateInputs(board, scope, projectPath)) return problem;
  if (scope != CheckScope::Generating) return std::nullopt;
  // The model the choices make, built on a copy: the card rules may change the block.
  std::unique_ptr<Board> copy = board.Clone();
  BoardModel model;
  // The original board is still passed on below, where it only serves to name the default project
  // file.
  copy->BuildProjectModel(model);
  return CheckProjectModel(model, board, projectPath);
}

}  // namespace brenvale

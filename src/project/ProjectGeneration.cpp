/*
 * Runs one generation in stages: it resolves the project path, checks the inputs, builds the board
 * model and checks it, creates the folder, then writes the checked model. A stage that fails
 * returns the outcome at once with ok false and the detail of the closing error filled in, so a
 * refusal leaves written empty. Only full success turns the closing into an information message
 * and copies the board's notices.
 */
#include "project/ProjectGeneration.h"

#include "generate/ProjectWriter.h"
#include "platform/Paths.h"
#include "platform/ShownText.h"
#include "project/ProjectLocation.h"
#include "project/Validation.h"

namespace brenvale {

GenerationOutcome GenerateProject(const GenerationRequest& request) {
  // request.board must be set, because it is dereferenced here without a check.
  Board& board = *request.board;
  GenerationOutcome outcome;
  // An empty projectPath takes the default location under baseFolder.
  outcome.projectPath = request.projectPath.empty()
                            ? DefaultProjectLocation(board, request.baseFolder).Path()
                            : request.projectPath;
  outcome.projectFolder = ExtractFilePath(outcome.projectPath);
  const std::string fileName = ExtractFileName(outcome.projectPath);
  // The closing starts as the failure message, so each early return below only has to fill its
  // detail.
  outcome.closing = {
      MessageIcon::Error, "Failed to generate Quartus project: " + ShownText(fileName) + ".", {}};

  // The model is built once: the rules before the model check, then the model check of the
  // very model that is written.
  BoardModel model;
  outcome.refusal = ValidateInputs(board, CheckScope::Generating, outcome.projectPath);
  // The model is built only when the inputs pass, and the model check then runs on the same model
  // that is written later.
  if (!outcome.refusal) {
    board.BuildProjectModel(model);
    outcome.refusal = CheckProjectModel(model, board, outcome.projectPath);
  }
  if (outcome.refusal) {
    outcome.closing.detail = outcome.refusal->reason;
    return outcome;
  }
  std::string why;
  if (!PrepareProjectFolder(outcome.projectFolder, &why)) {
    outcome.refusal =
        Problem{Problem::Kind::Writing,
                "cannot create the project folder " + ShownText(outcome.projectFolder), why};
    outcome.closing.detail = ShownText(outcome.projectFolder) + ": " + why;
    return outcome;
  }

  // The project is written in Verilog unless the board writes VHDL.
  ProjectWriteResult written = WriteCheckedProject(
      model, outcome.projectPath, board.WritesVhdl() ? HdlLanguage::Vhdl : HdlLanguage::Verilog,
      request.now);
  outcome.messages = std::move(written.messages);
  outcome.written = std::move(written.written);
  // Messages and written files are moved into the outcome before this test, so even a failed run
  // reports what it wrote before it stopped.
  if (!written.ok) {
    outcome.closing.detail = written.failedPath.empty()
                                 ? written.reason
                                 : ShownText(written.failedPath) + ": " + written.reason;
    return outcome;
  }
  outcome.ok = true;
  outcome.closing = {MessageIcon::Information,
                     "Generate Quartus Project successfully.\r\nThe project is located in the "
                     "folder:\r\n" +
                         ShownText(outcome.projectFolder),
                     {}};
  outcome.notices = board.Notices();
  return outcome;
}

}  // namespace brenvale

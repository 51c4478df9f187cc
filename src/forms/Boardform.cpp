/*
 * Carries out the buttons every board form shares on top of the subclass's hooks: CheckInput
 * guards Generate and Save, CollectBlock copies the controls into the settings first, and
 * ShowBlock refreshes them after a load. GenerateProject keeps its result in lastResult_, which
 * ButtonGenClick then reports. Every close, including Exit, saves the current settings as the
 * default.
 */
#include "forms/Boardform.h"

#include <QCloseEvent>
#include <QCoreApplication>

#include "platform/Paths.h"

namespace brenvale {

TBoardForm::TBoardForm(QWidget* owner) : QWidget(owner), owner_(owner) {
  // The platform colour 15591915: red 235, green 233, blue 237.
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, QColor(235, 233, 237));
  setPalette(colours);
}

QString TBoardForm::FromBlockText(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string TBoardForm::ToBlockText(const QString& text) { return text.toLatin1().toStdString(); }

const BoardDefinition& TBoardForm::Definition() const { return *FindBoardDefinition(BoardId()); }

bool TBoardForm::GenerateProject(const std::string& path) {
  // The controls are copied into the settings first, so the project is generated from what the
  // form shows.
  CollectBlock();
  lastResult_ = Definition().generate(Settings(), path);
  return lastResult_.ok;
}

void TBoardForm::ButtonGenClick() {
  if (!CheckInput()) return;
  const std::string path =
      Settings().AskProjectFile(SaveDialog, Definition().folder, ToBlockText(ProjectNameText()));
  // An empty path ends the click without generating.
  if (path.empty()) return;
  GenerateProject(path);
  ReportGeneration(path, lastResult_);
}

void TBoardForm::ButtonSaveClick() {
  if (!CheckInput()) return;
  CollectBlock();
  Settings().SaveWithDialog(SaveDialog);
}

void TBoardForm::ButtonLoadClick() {
  // The controls are refreshed only when the load reports success.
  if (Settings().LoadWithDialog(OpenDialog)) ShowBlock();
}

void TBoardForm::FormClose() {
  CollectBlock();
  Settings().SaveDefault();
}

void TBoardForm::closeEvent(QCloseEvent* event) {
  // Runs on every close, including the close() in CloseProgram.
  FormClose();
  QWidget::closeEvent(event);
}

void TBoardForm::RequestBoardSelection() {
  // Posted rather than sent, so the main window handles it after this handler returns; without an
  // owner nothing happens.
  if (owner_) QCoreApplication::postEvent(owner_, new QEvent(kSelectBoardEvent));
}

void TBoardForm::CloseProgram() {
  // This form closes first, so its settings are saved before the main window closes.
  close();
  if (owner_) owner_->close();
}

void TBoardForm::ShowError(const std::string& text) {
  CurrentHost().ShowMessage(text, MessageIcon::Error);
}

void TBoardForm::ReportGeneration(const std::string& projectPath, const GenerateResult& result) {
  if (!result.ok) {
    ShowError("Failed to generate Quartus project: " + ExtractFileName(projectPath) + ".");
    return;
  }
  CurrentHost().ShowMessage(
      "Generate Quartus Project successfully.\r\nThe project is located in the folder:\r\n" +
          ExtractFilePath(projectPath),
      MessageIcon::Information);
  for (const Notice& notice : result.notices) CurrentHost().ShowMessage(notice.text, notice.icon);
}

}  // namespace brenvale

// TBoardForm: what every board configuration form shares: its file dialogs, the request for
// another main board, Exit, and the messages after a generation.
#pragma once

#include <QEvent>
#include <QWidget>
#include <string>

#include "boards/Boardproject.h"
#include "platform/Host.h"

namespace brenvale {

// The message a form posts to the main window for the board selector (WM_USER + 1).
inline constexpr QEvent::Type kSelectBoardEvent = static_cast<QEvent::Type>(QEvent::User + 1);

class TBoardForm : public QWidget {
  Q_OBJECT

 public:
  // The form is created by the main window (its owner), which hosts it.
  explicit TBoardForm(QWidget* owner);

  // The board this form configures.
  virtual MainBoardId BoardId() const = 0;

  // The check before Save Setting and Generate; shows its message and returns false when the
  // input cannot be used.
  virtual bool CheckInput() = 0;
  // Copies the controls into the form's settings block, and back again.
  virtual void CollectBlock() = 0;
  virtual void ShowBlock() = 0;

  // What every form does with its settings block: Generate (CollectBlock, then the board's
  // core generation), Save Setting, Load Setting, Exit and Change Main Board.
  bool GenerateProject(const std::string& path);
  void ButtonGenClick();
  void ButtonSaveClick();
  void ButtonLoadClick();
  void ButtonExitClick() { CloseProgram(); }
  void ButtonMainBoardSelectClick() { RequestBoardSelection(); }

  // The texts of the form's 8-bit settings fields as the controls show them, and back.
  static QString FromBlockText(const std::string& text);
  static std::string ToBlockText(const QString& text);

 protected:
  // The form's settings object and the text of its project-name edit.
  virtual TConfigBoard& Settings() = 0;
  virtual QString ProjectNameText() const = 0;

  // Saves the current choices as default.cfg; runs when the form is closed by Exit.
  void FormClose();
  void closeEvent(QCloseEvent* event) override;

  // Change Main Board: posts the selector request to the main window.
  void RequestBoardSelection();
  // Exit: closes this form (which saves default.cfg), then the main window.
  void CloseProgram();
  // After Generate: the success message with the project's folder, or the failure message
  // with the project file's name; then the board's notices.
  void ReportGeneration(const std::string& projectPath, const GenerateResult& result);
  // Shows an error message box.
  static void ShowError(const std::string& text);

  QWidget* owner_;
  FileDialog OpenDialog;
  FileDialog SaveDialog;

 private:
  const BoardDefinition& Definition() const;
  GenerateResult lastResult_;
};

// The form of a board, or nullptr for a board without a form.
TBoardForm* CreateBoardForm(MainBoardId id, QWidget* owner);

}  // namespace brenvale

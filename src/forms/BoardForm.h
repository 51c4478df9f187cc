// BoardForm: the configuration form of a board. One class serves every board: the shared
// widgets come from BoardForm.ui, the board's own check boxes, headers and choices from its
// layout (FormLayout.h), their captions and card lists from the board. The form holds the
// board with its settings block and only binds widgets and shows outcomes: every check, rule,
// location and generation is the core's.
#pragma once

#include <QEvent>
#include <QString>
#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "boards/BoardCatalogue.h"
#include "forms/FormLayout.h"
#include "platform/Host.h"
#include "project/ProgramFiles.h"
#include "project/Validation.h"
#include "settings/SettingsFile.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace Ui {
class BoardForm;
}

namespace brenvale {

class BoardView;

// The request a form posts to the main window for the board selector.
inline constexpr QEvent::Type kSelectBoardEvent = static_cast<QEvent::Type>(QEvent::User + 1);

class BoardForm : public QWidget {
  Q_OBJECT

 public:
  // The form of the board, laid out by the layout, hosted by the owner (the main window, which
  // takes over its caption; may be null). The offer decides whether "Change Main Board" shows
  // where the layout shows it only with other boards. Loads default.cfg from the program's files
  // (see ProgramFiles).
  BoardForm(std::unique_ptr<Board> board, const FormLayout& layout, const BoardOffer& offer,
            QWidget* owner);
  // The form of a board that carries no layout (a user's board): the same rows, made from the
  // board's data and arranged by Qt layouts beside a sketch of the board (BoardSketch.h).
  // "Change Main Board" shows when the program offers other boards too.
  BoardForm(std::unique_ptr<Board> board, const BoardOffer& offer, QWidget* owner);
  ~BoardForm() override;

  BoardId Id() const;
  // The form's board with its settings block as the last show, save, check or rule left it.
  const Board& CurrentBoard() const { return *board_; }
  Board& CurrentBoard() { return *board_; }
  // Copies the widgets into a board's block (stamped as this board's).
  void CollectInto(Board& board) const;
  // A copy of the form's board with the widgets' choices.
  std::unique_ptr<Board> CollectedBoard() const;
  // Copies the form's block (a sound block of the board) into the widgets, with the board's flag
  // rules applied.
  void ShowBoard();
  // Shows a block of this board that the form itself collected before (a sound one).
  void ShowChoices(const std::string& block);

  // The buttons: Save Setting, Load Setting, Generate, Exit and Change Main Board.
  void ButtonSaveClick();
  void ButtonLoadClick();
  void ButtonGenClick();
  void ButtonExitClick();
  void ButtonMainBoardSelectClick();

  BoardView* Picture() const;
  // Gives the focus to the project name, where a user starts.
  void FocusProjectName();

 protected:
  // Closing the form (by Exit) saves the widgets' choices as default.cfg.
  void closeEvent(QCloseEvent* event) override;
  // A click on a header's card picture, or Space or Enter on it, shows the card's pins
  // (CardPinsDialog).
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Enter that no control takes generates.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  struct FlagControl {
    std::string field;
    QCheckBox* box;
    QString shape;
  };
  struct HeaderControl {
    std::string cardField;
    std::string prefixField;
    std::size_t headerIndex;  // in Board::Headers()
    QComboBox* combo;
    QLabel* image;
    QLineEdit* prefix;
    QString shape;
    std::vector<CardId> offered;  // what the combo box lists, in order
  };
  // A text field the core's rules check as the user types, with the mark that says it would
  // be refused.
  struct TextControl {
    std::string field;
    QLineEdit* edit;
    QAction* mark;
  };
  struct ChoiceControl {
    std::string field;
    QComboBox* combo;
    std::map<int, QString> entryShapes;
  };

  // Both public constructors: with the layout, or without one (laid out by Qt layouts).
  BoardForm(std::unique_ptr<Board> board, const FormLayout* layout, const BoardOffer& offer,
            QWidget* owner);

  // Building, from the layout (BoardFormLayout.cpp).
  void ApplyLayout(const FormLayout& layout, const BoardOffer& offer);
  // Building from the board's data alone (BoardFormLaidOut.cpp).
  void LayOut(const BoardOffer& offer);
  void AddFlag(const FlagRow& row);
  void AddHeader(const HeaderRow& row);
  void AddChoice(const ChoiceRow& row);
  void AddHighlight(const Highlight& highlight);
  void ApplyTabOrder(const std::vector<QString>& names);

  // Binding widgets and block.
  void CollectEdits(Board& board) const;
  CardId SelectedCard(const HeaderControl& control) const;
  void FillCardCombo(HeaderControl& control, const std::vector<CardId>& cards);
  void ShowHeaderCard(HeaderControl& control, const HeaderChoice& header);
  void ShowFlagsAndChoices();
  // After a rule changed the block: the flags, choices and card lists as the block stands;
  // a header the rule changed shows its new prefix.
  void ShowRuleOutcome(const std::vector<HeaderChoice>& before);
  void UpdatePicturesAndHighlights();
  // Checks a text field the user types as it is typed.
  void AddTextControl(const std::string& field, QLineEdit* edit);
  // Marks each text field that would be refused, with the reason as its tooltip, and clears
  // the mark of each that would pass.
  void MarkRefusedTexts();

  // The widgets' events.
  void CheckBoxClick();
  void ComboBoxHeaderChange();
  void ComboBoxChoiceChange(const ChoiceControl& control, int entry);
  // The pins of the header's chosen card as a generation would give them with the form's
  // choices, prefix included.
  void ShowCardPins(const HeaderControl& control);

  // The checks before Save Setting and Generate: the collected copy when it passes, nothing
  // (after showing why) when it does not. The form's block is not touched.
  std::unique_ptr<Board> CheckedChoices(CheckScope scope) const;
  void Commit(const Board& checked);
  // Runs a settings file dialog; true, with the chosen file, when the user confirmed.
  bool RunSettingsDialog(FileDialog& dialog, FileDialog::Mode mode);
  // Saves the widgets' choices as default.cfg, unchecked.
  void SaveLastChoices();
  static void ShowProblem(const Problem& problem);
  static void ShowFileResult(const SettingsFileResult& result);
  static void ShowGeneration(const GenerationOutcome& outcome);

  std::unique_ptr<Ui::BoardForm> ui_;
  std::unique_ptr<Board> board_;
  QWidget* owner_;
  std::vector<FlagControl> flags_;
  std::vector<HeaderControl> headers_;
  std::vector<ChoiceControl> choices_;
  std::vector<TextControl> texts_;
  ProgramFiles files_;  // where default.cfg is and projects are proposed
  std::string lastDir_;
  // Each dialog keeps its own state (file name, filter) from one use to the next: the settings
  // dialogs propose .cfg files, the project dialog a .qpf file.
  FileDialog openDialog_;
  FileDialog saveDialog_;
  FileDialog projectDialog_;
};

// The form of a board from its embedded layout, or laid out by Qt layouts when the program
// carries no layout for it (a user's board); nullptr, with the reason, for a board without a
// definition or with a layout that does not fit it.
BoardForm* CreateBoardForm(BoardId id, const BoardOffer& offer, QWidget* owner,
                           QString* error = nullptr);

}  // namespace brenvale

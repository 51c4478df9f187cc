// Building the form of a board that carries no form layout (a user's board): the rows a layout
// would give are made from the board's data (its flags with their captions, its headers and its
// choices) and bound by the same code as a layout's; Qt layouts arrange them beside a sketch of
// the board whose boxes are the highlights.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "config/Version.h"
#include "forms/BoardForm.h"
#include "forms/BoardSketch.h"
#include "forms/BoardView.h"
#include "forms/CardPicture.h"
#include "ui_BoardForm.h"

namespace brenvale {
namespace {

// The picture panel has the size the layouts' panels have.
constexpr QSize kPictureSize(417, 350);
constexpr QSize kCardPictureSize(80, 80);
constexpr int kConfigurationWidth = 353;
constexpr int kComboWidth = 225;
constexpr int kFlagColumns = 2;

PlacedWidget Named(const QString& object) { return {object, QRect()}; }

// The tallest the configuration's rows may stand before they scroll: the screen's height
// without room for the window's frame and caption, and never below a layout's form.
int TallestConfiguration() {
  constexpr int kFrameAndCaption = 96;
  constexpr int kShortest = 480;
  const QScreen* screen = QGuiApplication::primaryScreen();
  const int screenHeight = screen ? screen->availableGeometry().height() : 0;
  return std::max(kShortest, screenHeight - kFrameAndCaption);
}

// A highlight that the sketch places over its box (BoardView::SetSketch).
Highlight SketchHighlight(const std::string& field) {
  return {SketchShape(field), QRect(), HighlightPen::Solid};
}

// A caption the settings layout leaves empty takes the name the board gives the thing.
void NameIfEmpty(QAbstractButton* button, const std::string& name) {
  if (button->text().isEmpty()) button->setText(QString::fromStdString(name));
}
void NameIfEmpty(QLabel* label, const std::string& name) {
  if (label->text().isEmpty()) label->setText(QString::fromStdString(name) + ":");
}

}  // namespace

void BoardForm::LayOut(const BoardOffer& offer) {
  const QString name = QString::fromLatin1(board_->Info().displayName);
  setWindowTitle(name + " V" + kVersion);
  ui_->LabelBoardName->setText(name);
  // The sketch carries the board's name.
  ui_->LabelBoardName->hide();
  ui_->ButtonMainBoardSelect->setVisible(offer.Boards().size() > 1);
  ui_->ButtonMainBoardSelect->setMinimumSize(155, 34);
  LoadPicture(ui_->ImageCorvanta, "CORVANTA_LOGO");
  ui_->ImageCorvanta->setFixedSize(ui_->ImageCorvanta->size());

  // The group's controls in reading order, then the buttons below the picture; Change Main
  // Board, above the picture, closes the circle.
  std::vector<QString> tabOrder = {"EditProjectName"};
  QGroupBox* group = ui_->GroupBox1;
  group->setMinimumWidth(kConfigurationWidth);
  auto* configuration = new QVBoxLayout(group);
  configuration->setSpacing(4);
  configuration->addWidget(ui_->Label3);
  configuration->addWidget(ui_->EditProjectName);
  configuration->addSpacing(8);

  // The peripherals, row by row in columns.
  auto* flags = new QGridLayout;
  flags->setHorizontalSpacing(12);
  flags->setVerticalSpacing(4);
  int flagCount = 0;
  for (const FieldValue& field : board_->Settings().Fields()) {
    if (field.type != FieldType::Flag) continue;
    AddFlag({field.name, Named("CheckBox" + QString::fromStdString(field.name)),
             SketchHighlight(field.name)});
    QCheckBox* box = flags_.back().box;
    NameIfEmpty(box, field.name);
    box->setMinimumHeight(26);
    flags->addWidget(box, flagCount / kFlagColumns, flagCount % kFlagColumns);
    tabOrder.push_back(box->objectName());
    ++flagCount;
  }
  configuration->addLayout(flags);

  // Each header: its card, then the prefix, with the card's picture beside both.
  for (const HeaderChoice& header : board_->Headers()) {
    const QString key = QString::fromStdString(header.cardField);
    const HeaderRow row{header.cardField,
                        Named("LabelHeader" + key),
                        Named("ComboBox" + key),
                        Named("Image" + key),
                        Named("LabelPrefix" + key),
                        Named("Edit" + QString::fromStdString(header.prefixField)),
                        SketchHighlight(header.cardField)};
    AddHeader(row);
    const HeaderControl& control = headers_.back();
    auto* label = findChild<QLabel*>(row.label.object);
    auto* prefixLabel = findChild<QLabel*>(row.prefixLabel.object);
    NameIfEmpty(label, header.label);
    NameIfEmpty(prefixLabel, "Prefix");
    control.combo->setMinimumWidth(kComboWidth);
    control.image->setFixedSize(kCardPictureSize);
    // A card without a picture hides it; the rows keep their places.
    QSizePolicy policy = control.image->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    control.image->setSizePolicy(policy);
    auto* rows = new QGridLayout;
    rows->setVerticalSpacing(4);
    rows->setHorizontalSpacing(12);
    rows->addWidget(label, 0, 0);
    rows->addWidget(control.combo, 1, 0);
    rows->addWidget(prefixLabel, 2, 0);
    rows->addWidget(control.prefix, 3, 0);
    rows->addWidget(control.image, 0, 1, 4, 1, Qt::AlignRight | Qt::AlignVCenter);
    rows->setColumnStretch(0, 1);
    configuration->addSpacing(8);
    configuration->addLayout(rows);
    tabOrder.insert(tabOrder.end(), {control.combo->objectName(), control.prefix->objectName(),
                                     control.image->objectName()});
  }

  // The choices, each with its label before its list.
  const std::vector<ChoiceList> choiceLists = board_->Choices();
  if (!choiceLists.empty()) {
    auto* choices = new QGridLayout;
    choices->setHorizontalSpacing(12);
    choices->setVerticalSpacing(4);
    int line = 0;
    for (const ChoiceList& choice : choiceLists) {
      const QString key = QString::fromStdString(choice.field);
      ChoiceRow row{choice.field, Named("LabelChoice" + key), Named("ComboBox" + key), {}};
      AddChoice(row);
      auto* label = findChild<QLabel*>(row.label.object);
      NameIfEmpty(label, choice.label);
      QComboBox* combo = choices_.back().combo;
      label->setBuddy(combo);
      choices->addWidget(label, line, 0);
      choices->addWidget(combo, line, 1);
      tabOrder.push_back(combo->objectName());
      ++line;
    }
    choices->setColumnStretch(1, 1);
    configuration->addSpacing(8);
    configuration->addLayout(choices);
  }
  configuration->addStretch(1);

  // The picture under the logo and "Change Main Board", the four buttons below it.
  auto* top = new QHBoxLayout;
  top->addWidget(ui_->ImageCorvanta);
  top->addStretch(1);
  top->addWidget(ui_->ButtonMainBoardSelect);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(8);
  for (QPushButton* button : {ui_->ButtonSave, ui_->ButtonLoad, ui_->ButtonGen, ui_->ButtonExit}) {
    button->setMinimumHeight(34);
    buttons->addWidget(button);
    tabOrder.push_back(button->objectName());
  }
  tabOrder.push_back(ui_->ButtonMainBoardSelect->objectName());
  // Rows taller than the screen scroll (a board with many headers); the scroll area follows
  // the focus as Tab moves through them.
  QWidget* configurationSide = group;
  int configurationHeight = group->sizeHint().height();
  if (configurationHeight > TallestConfiguration()) {
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("ScrollConfiguration");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setWidgetResizable(true);
    scroll->setWidget(group);
    configurationHeight = TallestConfiguration();
    scroll->setFixedSize(
        group->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width(),
        configurationHeight);
    configurationSide = scroll;
    // Focus that comes from outside the rows (Tab from the last button) is followed too.
    connect(qApp, &QApplication::focusChanged, scroll, [scroll](QWidget*, QWidget* now) {
      if (now && scroll->widget()->isAncestorOf(now)) scroll->ensureWidgetVisible(now);
    });
  }
  // The picture is as tall as the rows beside it, and at least as tall as a layout's.
  constexpr int kSpacing = 10;
  const int besidePicture = top->sizeHint().height() + buttons->sizeHint().height() + 2 * kSpacing;
  const QSize pictureSize(kPictureSize.width(),
                          std::max(kPictureSize.height(), configurationHeight - besidePicture));
  ui_->Panel1->setFixedSize(pictureSize);
  ui_->ImageBoard->setGeometry(QRect(QPoint(0, 0), pictureSize));
  ui_->ImageBoard->SetSketch(BoardSketch(*board_, pictureSize));
  auto* picture = new QVBoxLayout;
  picture->setSpacing(kSpacing);
  picture->addLayout(top);
  picture->addWidget(ui_->Panel1);
  picture->addLayout(buttons);
  auto* form = new QHBoxLayout(this);
  form->setContentsMargins(8, 8, 8, 8);
  form->setSpacing(8);
  form->addLayout(picture);
  form->addWidget(configurationSide);
  // The form keeps the size its rows need; the main window takes it over.
  form->setSizeConstraint(QLayout::SetFixedSize);
  ApplyTabOrder(tabOrder);
  form->activate();
}

}  // namespace brenvale

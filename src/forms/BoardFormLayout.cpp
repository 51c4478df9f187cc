// Building a board form from its layout: the shared widgets' rectangles, then one row of
// widgets per check box, expansion header and choice, with their captions from the board.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "boards/BoardRegistry.h"
#include "forms/BoardForm.h"
#include "forms/BoardView.h"
#include "forms/CardPicture.h"
#include "ui_BoardForm.h"

namespace brenvale {
namespace {

// The caption the settings layout gives a field; empty without one.
QString CaptionOf(const Board& board, const std::string& field) {
  // Field returns an optional, so a field the settings layout lacks yields an empty caption and
  // the row is still built.
  const std::optional<FieldValue> value = board.Settings().Field(field);
  return value ? QString::fromStdString(value->caption) : QString();
}

// Sets the object name along with the geometry so that later lookups by name, such as
// ApplyTabOrder, find the widget; it returns the same pointer with its concrete type.
template <class Widget>
Widget* Place(Widget* widget, const PlacedWidget& placed) {
  widget->setObjectName(placed.object);
  widget->setGeometry(placed.rect);
  return widget;
}

QComboBox* NewComboBox(QWidget* parent, const PlacedWidget& placed) {
  auto* combo = Place(new QComboBox(parent), placed);
  combo->setCursor(Qt::PointingHandCursor);
  combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  return combo;
}

QLabel* NewLabel(QWidget* parent, const PlacedWidget& placed, const QString& text,
                 bool bold = false) {
  auto* label = Place(new QLabel(text, parent), placed);
  if (bold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  return label;
}

// Solid is handled after the switch, so any value not matched above also gets the solid pen.
QPen PenOf(HighlightPen pen) {
  switch (pen) {
    case HighlightPen::Dotted:
      return BoardView::DottedPen();
    case HighlightPen::Lime:
      return BoardView::LimePen();
    case HighlightPen::Solid:
      break;
  }
  return BoardView::SolidPen();
}

}  // namespace

void BoardForm::ApplyLayout(const FormLayout& layout, const BoardOffer& offer) {
  setWindowTitle(layout.caption);
  resize(layout.clientSize);
  // Only widgets already in the form move; names with no matching child are ignored.
  for (const auto& [name, rect] : layout.widgets) {
    if (QWidget* widget = findChild<QWidget*>(name)) widget->setGeometry(rect);
  }
  ui_->LabelBoardName->setText(layout.boardLabel);
  // The Change Main Board button is hidden only when the layout asks for other boards and the
  // offer has at most one.
  ui_->ButtonMainBoardSelect->setVisible(!layout.changeBoardNeedsOtherBoards ||
                                         offer.Boards().size() > 1);
  LoadPicture(ui_->ImageCorvanta, "CORVANTA_LOGO");
  for (const PanelImage& image : layout.images) {
    auto* label = Place(new QLabel(ui_->Panel1), image.image);
    LoadPicture(label, image.picture);
    // Under the board view, which draws the highlights over it.
    label->stackUnder(ui_->ImageBoard);
  }
  ui_->ImageBoard->SetPicture(layout.picture, layout.pictureOrigin);
  // Choices, flags and headers add their highlights to the board view in this order, and all their
  // widgets exist before the tab order is set, since ApplyTabOrder skips names it cannot find.
  for (const ChoiceRow& row : layout.choices) AddChoice(row);
  for (const FlagRow& row : layout.flags) AddFlag(row);
  for (const HeaderRow& row : layout.headers) AddHeader(row);
  ApplyTabOrder(layout.tabOrder);
}

void BoardForm::AddHighlight(const Highlight& highlight) {
  ui_->ImageBoard->AddHighlight(highlight.shape, highlight.rect, PenOf(highlight.pen));
}

void BoardForm::AddFlag(const FlagRow& row) {
  // The check box goes into GroupBox1 with the settings caption of its field, and its clicks go to
  // CheckBoxClick.
  auto* box = Place(new QCheckBox(CaptionOf(*board_, row.field), ui_->GroupBox1), row.box);
  box->setCursor(Qt::PointingHandCursor);
  connect(box, &QCheckBox::clicked, this, &BoardForm::CheckBoxClick);
  AddHighlight(row.highlight);
  // Keeps the field, its box and its highlight's name together in flags_.
  flags_.push_back({row.field, box, row.highlight.shape});
}

void BoardForm::AddHeader(const HeaderRow& row) {
  // Headers() is held in a local copy so that the iterator and the index taken from it stay valid
  // for this call.
  const std::vector<HeaderChoice> headers = board_->Headers();
  const auto header = std::find_if(headers.begin(), headers.end(), [&](const HeaderChoice& h) {
    return h.cardField == row.cardField;
  });
  if (header == headers.end()) return;  // a layout that does not fit (LayoutProblem)
  QGroupBox* group = ui_->GroupBox1;
  NewLabel(group, row.label, CaptionOf(*board_, header->cardField), true);
  QComboBox* combo = NewComboBox(group, row.combo);
  auto* image = Place(new CardPictureLabel(group), row.image);
  image->setScaledContents(false);
  // The card's picture opens the card's pins, by the mouse or the keyboard.
  const QString headerName = QString::fromStdString(header->label);
  image->setAccessibleName("Pins of the card on the " + headerName);
  image->setToolTip("Show the pins of the card on the " + headerName +
                    " (click, or Space when it has the focus)");
  image->installEventFilter(this);
  NewLabel(group, row.prefixLabel, CaptionOf(*board_, header->prefixField));
  auto* prefix = Place(new QLineEdit(group), row.prefix);
  prefix->setMaxLength(kTextFieldSize - 1);
  AddHighlight(row.highlight);
  // The index is the header's position in Headers(); the third header gives 2. The last member
  // starts empty.
  HeaderControl control{header->cardField,
                        header->prefixField,
                        static_cast<std::size_t>(header - headers.begin()),
                        combo,
                        image,
                        prefix,
                        row.highlight.shape,
                        {}};
  // The combo is filled before the control is moved into headers_, so the stored control already
  // holds its offered cards.
  FillCardCombo(control, header->offered);
  headers_.push_back(std::move(control));
  connect(combo, &QComboBox::activated, this, &BoardForm::ComboBoxHeaderChange);
}

void BoardForm::AddChoice(const ChoiceRow& row) {
  const std::vector<ChoiceList> choices = board_->Choices();
  const auto choice = std::find_if(choices.begin(), choices.end(),
                                   [&](const ChoiceList& c) { return c.field == row.field; });
  // A row whose field names no choice list is dropped without creating any widgets.
  if (choice == choices.end()) return;
  NewLabel(ui_->GroupBox1, row.label, CaptionOf(*board_, row.field));
  QComboBox* combo = NewComboBox(ui_->GroupBox1, row.combo);
  for (const ChoiceEntry& entry : choice->entries)
    combo->addItem(QString::fromStdString(entry.text));
  ChoiceControl control{row.field, combo, {}};
  // Only entries listed with a highlight get one; each adds its rectangle and records its shape
  // name under the entry.
  for (const auto& [entry, highlight] : row.entryHighlights) {
    AddHighlight(highlight);
    control.entryShapes[entry] = highlight.shape;
  }
  choices_.push_back(std::move(control));
  // The lambda captures the position rather than the element and looks the control up in choices_
  // when the signal fires; the third choice captures 2.
  const std::size_t index = choices_.size() - 1;
  connect(combo, &QComboBox::activated, this,
          [this, index](int entry) { ComboBoxChoiceChange(choices_[index], entry); });
}

// Chains the found widgets in the listed order; a missing name is skipped and the chain goes on
// from the last found one, so A, missing, C gives setTabOrder(A, C).
void BoardForm::ApplyTabOrder(const std::vector<QString>& names) {
  QWidget* previous = nullptr;
  for (const QString& name : names) {
    QWidget* widget = findChild<QWidget*>(name);
    if (!widget) continue;
    if (previous) setTabOrder(previous, widget);
    previous = widget;
  }
}

void BoardForm::FillCardCombo(HeaderControl& control, const std::vector<CardId>& cards) {
  // Storing the cards keeps combo index i matched with offered[i].
  control.offered = cards;
  control.combo->clear();
  for (CardId card : cards) {
    const std::string label = CardLabel(card);
    control.combo->addItem(QString::fromLatin1(label.data(), static_cast<qsizetype>(label.size())));
  }
  // Selects the first card; with no cards the combo stays empty.
  control.combo->setCurrentIndex(0);
  // As many visible items as cards, so the whole list drops down at once.
  control.combo->setMaxVisibleItems(static_cast<int>(cards.size()));
}

BoardForm* CreateBoardForm(BoardId id, const BoardOffer& offer, QWidget* owner, QString* error) {
  const BoardInfo* info = FindBoardInfo(id);
  if (!info) {
    // The message is written only when the caller passes somewhere to put it.
    if (error) *error = QString("no board %1 is defined").arg(ToInt(id));
    return nullptr;
  }
  std::unique_ptr<Board> board = MakeBoard(id);
  // A board that carries no form layout gets the form built without one.
  if (!CarriesFormLayout(*info)) return new BoardForm(std::move(board), offer, owner);
  std::optional<FormLayout> layout = LoadFormLayout(*info, error);
  if (!layout) return nullptr;
  // A non-empty problem string rejects the layout, and the form is not built from it.
  if (const std::string problem = LayoutProblem(*layout, *board); !problem.empty()) {
    if (error) *error = QString::fromStdString(problem);
    return nullptr;
  }
  return new BoardForm(std::move(board), *layout, offer, owner);
}

}  // namespace brenvale

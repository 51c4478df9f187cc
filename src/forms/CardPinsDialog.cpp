#include "forms/CardPinsDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace brenvale {
namespace {

// The rows the table shows before it scrolls.
constexpr int kVisibleRows = 20;

QString Text(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// A cell of the table: read-only, and greyed out (disabled) for a pin the card leaves unused.
QTableWidgetItem* Cell(const QString& text, bool used) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(used ? Qt::ItemIsEnabled : Qt::NoItemFlags);
  return item;
}

}  // namespace

QStringList CardPinsDialog::ColumnCaptions() {
  return {"Header Pin", "Port", "Direction", "I/O Standard", "FPGA Pin"};
}

CardPinsDialog::CardPinsDialog(const CardPreview& preview, QWidget* owner) : QDialog(owner) {
  setObjectName("CardPinsDialog");
  const QString title = Text(preview.card) + " on the " + Text(preview.header);
  setWindowTitle(title);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);

  // The title again, whole, where no window frame can cut it (the dialog is as wide as it).
  auto* heading = new QLabel(title, this);
  heading->setObjectName("LabelHeading");
  heading->setTextFormat(Qt::PlainText);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);

  pins_ = new QTableWidget(this);
  pins_->setObjectName("TableCardPins");
  pins_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  pins_->setSelectionMode(QAbstractItemView::NoSelection);
  pins_->setFocusPolicy(Qt::NoFocus);
  pins_->verticalHeader()->hide();
  pins_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  pins_->setColumnCount(static_cast<int>(ColumnCaptions().size()));
  pins_->setHorizontalHeaderLabels(ColumnCaptions());
  FillRows(preview);

  showUnused_ = new QCheckBox("Show the header pins the card leaves unused", this);
  showUnused_->setObjectName("CheckBoxShowUnused");
  connect(showUnused_, &QCheckBox::toggled, this, &CardPinsDialog::ShowRows);
  ShowRows(false);

  summary_ = new QLabel(Text(PreviewSummary(preview)), this);
  summary_->setObjectName("LabelSummary");
  summary_->setWordWrap(true);
  summary_->setTextFormat(Qt::PlainText);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addWidget(pins_);
  layout->addWidget(showUnused_);
  layout->addWidget(summary_);
  layout->addWidget(buttons);
  // Wide enough for the title in the window's frame, with room for the frame's buttons (the
  // frame's font is the title bar's, which the toolkit does not know: take the bold font).
  const int margins = layout->contentsMargins().left() + layout->contentsMargins().right();
  const int width =
      std::max(pins_->minimumWidth() + margins, QFontMetrics(bold).horizontalAdvance(title) + 140);
  setMinimumWidth(width);
  // The summary wraps: it gets the lines it needs at that width, so nothing covers the table.
  summary_->setMinimumHeight(summary_->heightForWidth(width - margins));
  adjustSize();
}

void CardPinsDialog::ShowRows(bool unusedToo) {
  for (int row = 0; row < pins_->rowCount(); ++row) {
    pins_->setRowHidden(row, !unusedToo && !used_[static_cast<std::size_t>(row)]);
  }
  FitTable();
}

void CardPinsDialog::FillRows(const CardPreview& preview) {
  pins_->setRowCount(static_cast<int>(preview.rows.size()));
  int row = 0;
  for (const CardPinRow& pin : preview.rows) {
    const QString cells[] = {QString::number(pin.headerPin), Text(pin.port), Text(pin.direction),
                             Text(pin.standard), Text(pin.location)};
    int column = 0;
    for (const QString& cell : cells) pins_->setItem(row, column++, Cell(cell, pin.used));
    used_.push_back(pin.used);
    ++row;
  }
  pins_->resizeColumnsToContents();
  pins_->horizontalHeader()->setStretchLastSection(true);
}

void CardPinsDialog::FitTable() {
  int width = 2 * pins_->frameWidth() + pins_->verticalScrollBar()->sizeHint().width();
  for (int column = 0; column < pins_->columnCount(); ++column) {
    width += pins_->columnWidth(column);
  }
  int shown = 0;
  for (int row = 0; row < pins_->rowCount(); ++row) shown += pins_->isRowHidden(row) ? 0 : 1;
  const int rowHeight = pins_->verticalHeader()->defaultSectionSize();
  const int height = 2 * pins_->frameWidth() + pins_->horizontalHeader()->sizeHint().height() +
                     std::min(kVisibleRows, std::max(1, shown)) * rowHeight;
  pins_->setMinimumSize(width, height);
}

}  // namespace brenvale

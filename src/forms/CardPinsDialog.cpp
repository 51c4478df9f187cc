#include "forms/CardPinsDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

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
  setWindowTitle(Text(preview.card) + " on the " + Text(preview.header));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);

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

  summary_ = new QLabel(Text(PreviewSummary(preview)), this);
  summary_->setObjectName("LabelSummary");
  summary_->setWordWrap(true);
  summary_->setTextFormat(Qt::PlainText);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pins_);
  layout->addWidget(summary_);
  layout->addWidget(buttons);
}

void CardPinsDialog::FillRows(const CardPreview& preview) {
  pins_->setRowCount(static_cast<int>(preview.rows.size()));
  int row = 0;
  for (const CardPinRow& pin : preview.rows) {
    const QString cells[] = {QString::number(pin.headerPin), Text(pin.port), Text(pin.direction),
                             Text(pin.standard), Text(pin.location)};
    int column = 0;
    for (const QString& cell : cells) pins_->setItem(row, column++, Cell(cell, pin.used));
    ++row;
  }
  pins_->resizeColumnsToContents();
  pins_->horizontalHeader()->setStretchLastSection(true);
  // Wide enough for every column, high enough for a screenful of rows.
  int width = 2 * pins_->frameWidth() + pins_->verticalScrollBar()->sizeHint().width();
  for (int column = 0; column < pins_->columnCount(); ++column) {
    width += pins_->columnWidth(column);
  }
  const int rowHeight = pins_->verticalHeader()->defaultSectionSize();
  const int height = 2 * pins_->frameWidth() + pins_->horizontalHeader()->sizeHint().height() +
                     std::min(kVisibleRows, std::max(1, pins_->rowCount())) * rowHeight;
  pins_->setMinimumSize(width, height);
}

}  // namespace brenvale

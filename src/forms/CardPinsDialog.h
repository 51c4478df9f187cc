// CardPinsDialog: a small read-only dialog that shows a daughter card's pins as a generation
// would give them on one header: header pin, port, direction, I/O standard and FPGA pin, the
// pins the card leaves unused greyed out, and below them the line that says which on-board
// groups share no FPGA pin with the card. Everything it shows is the core's preview
// (PreviewCard); the dialog only lays it out.
#pragma once

#include <QDialog>

#include "project/CardPreview.h"

class QLabel;
class QTableWidget;

namespace brenvale {

class CardPinsDialog : public QDialog {
  Q_OBJECT

 public:
  CardPinsDialog(const CardPreview& preview, QWidget* owner);

  QTableWidget* Pins() const { return pins_; }
  QLabel* Summary() const { return summary_; }

  // The table's column captions, in order.
  static QStringList ColumnCaptions();

 private:
  void FillRows(const CardPreview& preview);

  QTableWidget* pins_;
  QLabel* summary_;
};

}  // namespace brenvale

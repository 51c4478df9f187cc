// CardPinsDialog: a small read-only dialog that shows a daughter card's pins as a generation
// would give them on one header: header pin, port, direction, I/O standard and FPGA pin, the
// pins the card leaves unused greyed out (and hidden until asked for), and below them the line
// that says which on-board peripherals can be used beside the card. Everything it shows is the
// core's preview (PreviewCard); the dialog only lays it out.
#pragma once

#include <QDialog>
#include <vector>

#include "project/CardPreview.h"

class QCheckBox;
class QLabel;
class QTableWidget;

namespace brenvale {

class CardPinsDialog : public QDialog {
  Q_OBJECT

 public:
  CardPinsDialog(const CardPreview& preview, QWidget* owner);

  QTableWidget* Pins() const { return pins_; }
  QLabel* Summary() const { return summary_; }
  // Shows the header pins the card leaves unused too (hidden at first, so the table opens on
  // the card's signals).
  QCheckBox* ShowUnused() const { return showUnused_; }

  // The table's column captions, in order.
  static QStringList ColumnCaptions();

 private:
  void FillRows(const CardPreview& preview);
  void ShowRows(bool unusedToo);
  // High enough for a screenful of the rows shown, wide enough for every column.
  void FitTable();

  QTableWidget* pins_;
  QLabel* summary_;
  QCheckBox* showUnused_;
  std::vector<bool> used_;
};

}  // namespace brenvale

// BoardSketch: a simple picture of a board drawn from its data, for a board that carries no
// picture of its own (a user's board): the board's outline with its name, each peripheral (one
// per flag of its settings record, with the flag's caption) and each header as a labelled box.
// The boxes are named as the form names the highlights that show what is ticked.
#pragma once

#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <string>
#include <vector>

class QPainter;

namespace brenvale {

class Board;

struct SketchBox {
  QString shape;  // the highlight's name: SketchShape of the flag or the header's card field
  QString label;
  QRect rect;  // in the picture's coordinates
  bool header = false;
};

// The highlight name of a flag's or a header's box.
QString SketchShape(const std::string& field);

class BoardSketch {
 public:
  BoardSketch() = default;
  // Lays the board's boxes out over a picture of the size: the peripherals in a grid under the
  // name, the headers along the lower edge.
  BoardSketch(const Board& board, QSize size);

  bool IsEmpty() const { return size_.isEmpty(); }
  QSize Size() const { return size_; }
  const QString& Name() const { return name_; }
  const std::vector<SketchBox>& Boxes() const { return boxes_; }
  // The box of the flag's or header's highlight name; an empty rectangle without one.
  QRect BoxOf(const QString& shape) const;

  void Paint(QPainter& painter) const;
  // The picture at the screen's pixel ratio.
  QPixmap Picture(qreal pixelRatio = 1.0) const;

 private:
  QSize size_;
  QString name_;
  QRect outline_;
  QRect title_;
  std::vector<SketchBox> boxes_;
};

}  // namespace brenvale

// BoardView: the picture of a board with its highlight rectangles. The picture is drawn at
// an offset within the view; the rectangles are in the view's own coordinates and each is
// drawn when visible.
#pragma once

#include <QPen>
#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

#include "forms/BoardSketch.h"

class QSvgRenderer;

namespace brenvale {

class BoardView : public QWidget {
  Q_OBJECT

 public:
  explicit BoardView(QWidget* parent = nullptr);

  // The picture resource (an SVG of the program's resources) and its top-left corner.
  void SetPicture(const QString& resourceName, QPoint origin);
  // A picture drawn from the board's data, in place of a picture resource. Each highlight named
  // as one of its boxes takes the box's rectangle.
  void SetSketch(BoardSketch sketch);
  const BoardSketch& Sketch() const { return sketch_; }
  // Adds a named rectangle, hidden. Its pen is drawn inside the rectangle.
  void AddHighlight(const QString& name, QRect rect, QPen pen);
  void SetHighlightVisible(const QString& name, bool visible);
  bool IsHighlightVisible(const QString& name) const;
  QRect HighlightRect(const QString& name) const;
  QStringList VisibleHighlights() const;

  // A solid yellow 3-pixel pen, a dotted yellow 1-pixel pen, and the lime pen of jumpers.
  static QPen SolidPen();
  static QPen DottedPen();
  static QPen LimePen();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Highlight {
    QString name;
    QRect rect;
    QPen pen;
    bool visible = false;
  };
  const Highlight* Find(const QString& name) const;

  QSvgRenderer* picture_ = nullptr;
  BoardSketch sketch_;
  QPoint origin_;
  std::vector<Highlight> highlights_;
};

}  // namespace brenvale

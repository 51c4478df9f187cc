/*
 * Draws a board's picture, either an SVG resource or a BoardSketch, with named highlight
 * rectangles over it. SetPicture and SetSketch replace each other: a sketch drops the SVG renderer
 * and moves each existing highlight onto the sketch box of the same name, so only highlights added
 * before SetSketch are moved. paintEvent draws the picture, then the sketch, then every visible
 * highlight, in that order.
 */
#include "forms/BoardView.h"

#include <QPainter>
#include <QSvgRenderer>
#include <utility>

#include "forms/CardPicture.h"

namespace brenvale {

BoardView::BoardView(QWidget* parent) : QWidget(parent) {
  // Mouse events pass through the view to the widgets beneath it.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BoardView::SetPicture(const QString& resourceName, QPoint origin) {
  // The old renderer is deleted first; the new one is parented to the view, so it goes with the
  // view.
  delete picture_;
  picture_ = new QSvgRenderer(PicturePath(resourceName), this);
  origin_ = origin;
  update();
}

void BoardView::SetSketch(BoardSketch sketch) {
  delete picture_;
  picture_ = nullptr;
  sketch_ = std::move(sketch);
  for (Highlight& h : highlights_) {
    const QRect box = sketch_.BoxOf(h.name);
    // A highlight whose name matches no sketch box keeps its own rectangle.
    if (!box.isEmpty()) h.rect = box;
  }
  update();
}

void BoardView::AddHighlight(const QString& name, QRect rect, QPen pen) {
  highlights_.push_back({name, rect, pen, false});
}

const BoardView::Highlight* BoardView::Find(const QString& name) const {
  for (const Highlight& h : highlights_) {
    if (h.name == name) return &h;
  }
  return nullptr;
}

void BoardView::SetHighlightVisible(const QString& name, bool visible) {
  for (Highlight& h : highlights_) {
    // Every highlight of that name changes, and a repaint is requested only when a state actually
    // changes.
    if (h.name == name && h.visible != visible) {
      h.visible = visible;
      update();
    }
  }
}

bool BoardView::IsHighlightVisible(const QString& name) const {
  const Highlight* h = Find(name);
  // An unknown name reads as not visible.
  return h && h->visible;
}

QRect BoardView::HighlightRect(const QString& name) const {
  const Highlight* h = Find(name);
  return h ? h->rect : QRect();
}

QStringList BoardView::VisibleHighlights() const {
  QStringList names;
  for (const Highlight& h : highlights_) {
    if (h.visible) names << h.name;
  }
  return names;
}

QPen BoardView::SolidPen() {
  QPen pen(Qt::yellow, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
  return pen;
}

QPen BoardView::DottedPen() {
  QPen pen(Qt::yellow, 1, Qt::DotLine, Qt::SquareCap, Qt::MiterJoin);
  return pen;
}

QPen BoardView::LimePen() {
  QPen pen(QColor(0, 255, 0), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
  return pen;
}

void BoardView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (picture_ && picture_->isValid()) {
    painter.setRenderHint(QPainter::Antialiasing);
    picture_->render(&painter, QRectF(origin_, picture_->defaultSize()));
  }
  sketch_.Paint(painter);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  for (const Highlight& h : highlights_) {
    if (!h.visible) continue;
    painter.setPen(h.pen);
    // The pen stays inside the rectangle, as a framed shape draws it.
    const int w = h.pen.width();
    // Inset by half the pen width; a 3-pixel pen on QRect(10, 10, 20, 20) is drawn along
    // QRectF(11.5, 11.5, 17, 17), so the stroke stays inside the rectangle.
    const QRectF inner = QRectF(h.rect).adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0);
    painter.drawRect(inner);
  }
}

}  // namespace brenvale

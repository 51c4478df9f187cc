/*
 * Loads SVG pictures from the compiled resources into labels, and provides a focusable label for
 * card pictures. Resource registration runs once, on the first PicturePath call, and every picture
 * lookup here goes through PicturePath.
 */
#include "forms/CardPicture.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QSvgRenderer>

// The resources are compiled into the forms library; a static library's resources are
// registered by name, outside any namespace.
static void InitFormResources() {
  Q_INIT_RESOURCE(brenvale);
  Q_INIT_RESOURCE(boards);
}

namespace brenvale {

void EnsurePictureResources() {
  // A function-local static is initialised exactly once, so the resources are registered on the
  // first call only.
  static const bool initialised = (InitFormResources(), true);
  (void)initialised;
}

QString PicturePath(const QString& resourceName) {
  EnsurePictureResources();
  return ":/pictures/" + resourceName;
}

bool LoadPicture(QLabel* image, const QString& resourceName, QSize size) {
  QSvgRenderer renderer(PicturePath(resourceName));
  if (!renderer.isValid()) return false;
  // An invalid size means the SVG's own default size.
  if (!size.isValid()) size = renderer.defaultSize();
  const qreal ratio = image->devicePixelRatioF();
  // The pixmap is sized in device pixels; 100x40 at a ratio of 2.0 gives a 200x80 pixmap drawn at
  // the logical size.
  QPixmap pixmap(size * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter, QRectF(QPointF(0, 0), size));
  painter.end();
  image->setPixmap(pixmap);
  // The pictureName property records which resource the label shows; LoadCardPicture clears it
  // when it hides the label.
  image->setProperty("pictureName", resourceName);
  return true;
}

CardPictureLabel::CardPictureLabel(QWidget* parent) : QLabel(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
}

void CardPictureLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  // The focus frame is drawn only while the label has focus, 1 pixel inside its edge.
  if (!hasFocus()) return;
  QStylePainter painter(this);
  QStyleOptionFocusRect frame;
  frame.initFrom(this);
  frame.rect = rect().adjusted(1, 1, -1, -1);
  painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
}

void LoadCardPicture(QLabel* image, CardId cardId) {
  const std::string name = CardPictureName(cardId);
  // A card with no picture name, or whose picture fails to load, leaves the label hidden with its
  // pictureName cleared.
  if (name.empty() || !LoadPicture(image, QString::fromStdString(name), image->size())) {
    image->setProperty("pictureName", QString());
    image->hide();
    return;
  }
  image->show();
}

}  // namespace brenvale

/*
 * Renders SVG resources under ":/pictures/" into label pixmaps, records the name in the label's
 * "pictureName" property, and shows or hides a card's picture label.
 */
#include "forms/Cardpicture.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "daughter/Daughterboard.h"

namespace brenvale {

bool LoadPicture(QLabel* image, const QString& resourceName, QSize size) {
  QSvgRenderer renderer(":/pictures/" + resourceName);
  if (!renderer.isValid()) return false;
  if (!size.isValid()) size = renderer.defaultSize();
  // The pixmap is drawn at device pixels and tagged with the ratio, so at ratio 2 an 80 x 80
  // picture fills 160 x 160 pixels yet lays out as 80 x 80.
  const qreal ratio = image->devicePixelRatioF();
  QPixmap pixmap(size * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter, QRectF(QPointF(0, 0), size));
  painter.end();
  image->setPixmap(pixmap);
  image->setProperty("pictureName", resourceName);
  return true;
}

void LoadCardPicture(QLabel* image, int32_t cardId) {
  const std::string name = CardPictureName(cardId);
  if (name.empty() || !LoadPicture(image, QString::fromStdString(name), image->size())) {
    image->setProperty("pictureName", QString());
    image->hide();
    return;
  }
  image->show();
}

}  // namespace brenvale

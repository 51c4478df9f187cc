// Pictures of the program's resources shown in image controls.
#pragma once

#include <QLabel>
#include <QSize>
#include <QString>

#include "daughter/CardCatalogue.h"

namespace brenvale {

// Makes the program's embedded pictures and form layouts reachable (they live in a static
// library); every function here calls it, and so must any other first use of a resource.
void EnsurePictureResources();

// A card's picture that the keyboard reaches: it takes the focus by Tab and shows it with the
// style's focus frame. Its form opens the card's pins on a click, Space or Enter.
class CardPictureLabel : public QLabel {
 public:
  explicit CardPictureLabel(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// Shows the 80 x 80 picture of the card in the image, or hides the image when the card has
// no picture.
void LoadCardPicture(QLabel* image, CardId cardId);
// Renders a picture resource into the image at the picture's own size (or the given size);
// false when the program carries no such picture.
bool LoadPicture(QLabel* image, const QString& resourceName, QSize size = {});
// The path of a picture resource by its name.
QString PicturePath(const QString& resourceName);

}  // namespace brenvale

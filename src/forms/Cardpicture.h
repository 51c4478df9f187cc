// Pictures of the program's resources shown in image controls.
#pragma once

#include <QSize>
#include <QString>
#include <cstdint>

class QLabel;

namespace brenvale {

// Shows the 80 x 80 picture of the card in the image, or hides the image when the card has
// no picture.
void LoadCardPicture(QLabel* image, int32_t cardId);
// Renders a picture resource into the image at the picture's own size (or the given size);
// false when the program carries no such picture.
bool LoadPicture(QLabel* image, const QString& resourceName, QSize size = {});

}  // namespace brenvale

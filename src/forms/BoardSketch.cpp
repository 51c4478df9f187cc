/*
 * Lays out and paints a drawn picture of a board from the board's own data. The constructor
 * computes every rectangle once (the outline, the title strip, the header boxes in rows up from
 * the bottom edge, and the flag boxes in a grid between the title and the headers) and stores them
 * in boxes_. Paint and Picture only draw what was stored. BoxOf lets another view look a box up by
 * the name SketchShape gives it, so highlights can take the same rectangles. A default-constructed
 * sketch has an empty size, and Paint draws nothing for it.
 */
#include "forms/BoardSketch.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "boards/Board.h"

namespace brenvale {
namespace {

constexpr int kMargin = 6;  // around the outline
constexpr int kInset = 12;  // inside the outline
constexpr int kGap = 8;     // between boxes
constexpr int kTitleHeight = 28;
constexpr int kHeaderHeight = 30;
constexpr int kMaxBoxHeight = 46;
constexpr int kMaxHeaderWidth = 180;
constexpr int kMinHeaderWidth = 110;

const QColor kBoard(24, 94, 56);
const QColor kBoardEdge(12, 50, 30);
const QColor kPart(236, 238, 232);
const QColor kPartEdge(70, 74, 70);
const QColor kHeader(34, 34, 34);
const QColor kPin(214, 178, 76);

QFont SketchFont(int pixels, bool bold) {
  QFont font;
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

}  // namespace

QString SketchShape(const std::string& field) { return "Shape" + QString::fromStdString(field); }

BoardSketch::BoardSketch(const Board& board, QSize size)
    : size_(size), name_(QString::fromLatin1(board.Info().displayName)) {
  // The outline is the picture less kMargin on every side; a 400x300 picture gives QRect(6, 6,
  // 388, 288).
  outline_ = QRect(kMargin, kMargin, size.width() - 2 * kMargin, size.height() - 2 * kMargin);
  // kInset comes off each side and 8 off the top and bottom; with the 400x300 example the inner
  // rectangle starts at x 18 and is 364 wide.
  const QRect inner = outline_.adjusted(kInset, 8, -kInset, -8);
  title_ = QRect(inner.left(), inner.top(), inner.width(), kTitleHeight);

  const std::vector<HeaderChoice> headers = board.Headers();
  int areaBottom = inner.bottom();
  if (!headers.empty()) {
    // Along the bottom edge, in rows of as many as fit with room for their labels; the first
    // row is the lowest.
    const int count = static_cast<int>(headers.size());
    // As many minimum-width headers as fit, kept between 1 and the header count; 364 wide gives
    // (364 + 8) / (110 + 8) = 3, so 5 headers need (5 + 2) / 3 = 2 rows.
    const int perRow =
        std::clamp((inner.width() + kGap) / (kMinHeaderWidth + kGap), 1, std::max(1, count));
    const int rows = (count + perRow - 1) / perRow;
    for (int row = 0; row < rows; ++row) {
      const int inRow = std::min(perRow, count - row * perRow);
      // The row's width is shared out and capped at kMaxHeaderWidth; a row of 3 gets (364 - 16) /
      // 3 = 116 each, and the second row of 2 gets (364 - 8) / 2 = 178.
      const int width =
          std::min(kMaxHeaderWidth, (inner.width() - kGap * (inRow - 1)) / std::max(1, inRow));
      const int total = width * inRow + kGap * (inRow - 1);
      // Centres the row; 3 boxes of 116 with two gaps total 364, so that row starts right at the
      // inner left edge.
      int x = inner.left() + (inner.width() - total) / 2;
      // Row 0 sits on the inner bottom edge, and each later row is one header height plus a gap
      // higher.
      const int y = inner.bottom() + 1 - kHeaderHeight - row * (kHeaderHeight + kGap);
      for (int i = 0; i < inRow; ++i) {
        const HeaderChoice& header = headers[static_cast<std::size_t>(row * perRow + i)];
        boxes_.push_back({SketchShape(header.cardField), QString::fromStdString(header.label),
                          QRect(x, y, width, kHeaderHeight), true});
        x += width + kGap;
      }
      // After the last row this is just above the highest header row, which bounds the flag grid
      // from below.
      areaBottom = y - kGap - 4;
    }
  }

  // The pointers refer into fields, which lives until the constructor returns, so they stay valid
  // for this layout.
  std::vector<const FieldValue*> flags;
  const std::vector<FieldValue> fields = board.Settings().Fields();
  for (const FieldValue& field : fields) {
    if (field.type == FieldType::Flag) flags.push_back(&field);
  }
  // Without flags only the header boxes exist; the outline and title are already set.
  if (flags.empty()) return;
  // The flag area runs from just below the title down to areaBottom.
  const QRect area(inner.left(), title_.bottom() + 1 + kGap + 2, inner.width(),
                   areaBottom - title_.bottom() - kGap - 2);
  const int count = static_cast<int>(flags.size());
  // One or two flags get one column each in a single row, three or four get two columns, more get
  // three; 5 flags give 3 columns and 2 rows.
  const int columns = count <= 2 ? count : count <= 4 ? 2 : 3;
  const int rows = (count + columns - 1) / columns;
  const int width = (area.width() - kGap * (columns - 1)) / columns;
  // The height is shared over the rows, capped at kMaxBoxHeight and kept at least 12 even when the
  // area is smaller.
  const int height =
      std::max(12, std::min(kMaxBoxHeight, (area.height() - kGap * (rows - 1)) / rows));
  // The grid stands in the middle of the board when the board is taller than it needs.
  const int top = area.top() + std::max(0, (area.height() - rows * height - (rows - 1) * kGap) / 2);
  for (int i = 0; i < count; ++i) {
    const FieldValue& flag = *flags[static_cast<std::size_t>(i)];
    // A flag without a caption is labelled with its field name.
    const QString label = QString::fromStdString(flag.caption.empty() ? flag.name : flag.caption);
    // Boxes fill row by row; with 3 columns flag 4 lands in column 1 of row 1.
    const QRect rect(area.left() + (i % columns) * (width + kGap),
                     top + (i / columns) * (height + kGap), width, height);
    boxes_.push_back({SketchShape(flag.name), label, rect, false});
  }
}

// The first box with that name wins; the empty rectangle returned otherwise is what SetSketch
// takes as no match.
QRect BoardSketch::BoxOf(const QString& shape) const {
  for (const SketchBox& box : boxes_) {
    if (box.shape == shape) return box.rect;
  }
  return {};
}

void BoardSketch::Paint(QPainter& painter) const {
  if (IsEmpty()) return;
  // The painter's state is restored at the end, because BoardView goes on drawing its highlights
  // with the same painter.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);

  painter.setPen(QPen(kBoardEdge, 2));
  painter.setBrush(kBoard);
  // Inset by half the 2-pixel edge so the outline stays inside outline_.
  painter.drawRoundedRect(QRectF(outline_).adjusted(1, 1, -1, -1), 10, 10);
  // A mounting hole in each corner.
  painter.setPen(QPen(kPin, 1.5));
  painter.setBrush(kBoardEdge);
  // The hole centres sit 9 pixels in from each corner of the outline.
  const QRectF corners = QRectF(outline_).adjusted(9, 9, -9, -9);
  for (const QPointF& at :
       {corners.topLeft(), corners.topRight(), corners.bottomLeft(), corners.bottomRight()}) {
    painter.drawEllipse(at, 3.5, 3.5);
  }

  painter.setPen(Qt::white);
  painter.setFont(SketchFont(20, true));
  const QRect title = title_.adjusted(10, 0, -10, 0);
  // The board name is cut with an ellipsis to the title's width, less 10 pixels of padding each
  // side.
  painter.drawText(title, Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(painter.font()).elidedText(name_, Qt::ElideRight, title.width()));

  const QFont font = SketchFont(12, false);
  const QFontMetrics metrics(font);
  painter.setFont(font);
  for (const SketchBox& box : boxes_) {
    const QRectF rect = QRectF(box.rect).adjusted(0.5, 0.5, -0.5, -0.5);
    if (box.header) {
      painter.setPen(QPen(Qt::black, 1));
      painter.setBrush(kHeader);
      painter.drawRect(rect);
      // Two rows of pins along the header, under its name.
      painter.setPen(Qt::NoPen);
      painter.setBrush(kPin);
      // Pins every 6 pixels, one row 3 pixels below the top and one 5 pixels above the bottom.
      for (double x = rect.left() + 5; x < rect.right() - 3; x += 6) {
        painter.drawRect(QRectF(x, rect.top() + 3, 2, 2));
        painter.drawRect(QRectF(x, rect.bottom() - 5, 2, 2));
      }
      painter.setPen(Qt::white);
    } else {
      painter.setPen(QPen(kPartEdge, 1));
      painter.setBrush(kPart);
      painter.drawRoundedRect(rect, 3, 3);
      painter.setPen(Qt::black);
    }
    // 4 pixels of padding on each side before the label is elided to fit.
    const QRect text = box.rect.adjusted(4, 0, -4, 0);
    painter.drawText(text, Qt::AlignCenter,
                     metrics.elidedText(box.label, Qt::ElideRight, text.width()));
  }
  painter.restore();
}

QPixmap BoardSketch::Picture(qreal pixelRatio) const {
  // The pixmap is sized in device pixels and then given the ratio, so Paint works in size_'s
  // coordinates; 400x300 at a ratio of 2.0 gives an 800x600 pixmap.
  QPixmap picture(size_ * pixelRatio);
  picture.setDevicePixelRatio(pixelRatio);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  Paint(painter);
  return picture;
}

}  // namespace brenvale

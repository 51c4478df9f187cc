// FormLayout: what differs between the board forms, read from the form layout in the board's
// folder (boards/<board>/form.json, embedded as :/boards/<board>/form.json). The shared widgets
// come from BoardForm.ui; the layout gives their rectangles and adds a row of widgets per check
// box, expansion header and one-of choice of the board's settings. The captions are not in the
// layout: they are the settings layout's and the board's own.
#pragma once

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QString>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "boards/Board.h"

namespace brenvale {

// How a highlight rectangle is drawn (BoardView's pens).
enum class HighlightPen { Solid, Dotted, Lime };

struct PlacedWidget {
  QString object;  // the widget's object name
  QRect rect;      // in its parent's coordinates
};

struct Highlight {
  QString shape;  // "ShapeOSC"
  QRect rect;     // in the picture panel's coordinates
  HighlightPen pen = HighlightPen::Solid;
};

// A check box bound to a flag of the settings block; its highlight shows while it is ticked.
struct FlagRow {
  std::string field;
  PlacedWidget box;
  Highlight highlight;
};

// An expansion header: the card combo box with its label, card picture and prefix; its
// highlight shows while a card is chosen.
struct HeaderRow {
  std::string cardField;
  PlacedWidget label;
  PlacedWidget combo;
  PlacedWidget image;
  PlacedWidget prefixLabel;
  PlacedWidget prefix;
  Highlight highlight;
};

// A one-of choice of the block with its label; an entry may show a highlight of its own.
struct ChoiceRow {
  std::string field;
  PlacedWidget label;
  PlacedWidget combo;
  std::map<int, Highlight> entryHighlights;
};

// A picture of its own on the picture panel, under the board picture's highlights.
struct PanelImage {
  PlacedWidget image;
  QString picture;
};

struct FormLayout {
  BoardId board = BoardId::None;
  QString caption;  // the form's caption, which the main window takes over
  QSize clientSize;
  QString boardLabel;
  // Whether "Change Main Board" shows only when the program offers other boards too.
  bool changeBoardNeedsOtherBoards = false;
  QString picture;                   // the board picture's resource name
  QPoint pictureOrigin;              // its top-left corner in the picture panel
  std::map<QString, QRect> widgets;  // the rectangles of the shared widgets by object name
  std::vector<PanelImage> images;
  std::vector<FlagRow> flags;
  std::vector<HeaderRow> headers;
  std::vector<ChoiceRow> choices;
  std::vector<QString> tabOrder;
};

// Reads a layout from its JSON text; nothing, with the reason, when the text is not a layout.
std::optional<FormLayout> ParseFormLayout(const QByteArray& json, QString* error = nullptr);

// Whether the program carries a layout of the board's form (a built-in board's).
bool CarriesFormLayout(const BoardInfo& info);

// The embedded layout of the board's form; nothing when the program carries none.
std::optional<FormLayout> LoadFormLayout(const BoardInfo& info, QString* error = nullptr);

// Why the layout cannot configure the board: a row names a field the board's settings do not
// have, or a flag, header or choice of the board has no row. Empty when it fits.
std::string LayoutProblem(const FormLayout& layout, const Board& board);

}  // namespace brenvale

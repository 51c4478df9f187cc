/*
 * Builds the HTML pin report with HtmlDocument: a centred title, a list of links to each
 * connector, then one table per connector with a row per used pin. Every connector gets a list
 * entry and a table, including connectors without used pins, whose tables carry only the title
 * row. Model texts are escaped before they reach the document.
 */
#include "generate/PinReportWriter.h"

#include "generate/HtmlDocument.h"

namespace brenvale {
namespace {

constexpr std::string_view kLeft = "left";
constexpr std::string_view kKhaki = "Khaki";

// The number of a header pin as the report shows it: FMC pins by row letter and column.
std::string HeaderPinCell(int32_t number, bool fmc) {
  static const char kRowLetters[] = "ABCDEFGHJKLMYZ";
  if (!fmc) return std::to_string(number);
  // Each FMC row spans 40 numbers. Number 85 gives row 2 and column 5, shown as that row's letter
  // from the table followed by 5; a row outside the table gives the column alone.
  const int32_t row = number / 40;
  return (row >= 0 && row < 14 ? std::string(1, kRowLetters[row]) : std::string()) +
         std::to_string(number % 40);
}

// One connector's table: a title row, then a row per used pin.
void AddConnectorTable(HtmlDocument& html, const Connector& connector) {
  const ConnectorKind kind = connector.Kind();
  const bool expansion = kind != ConnectorKind::OnBoard;
  // A second pin-index column appears only on an expansion connector whose kind differs from the
  // kind of card it holds.
  const bool otherCardKind = expansion && kind != connector.CardKind();
  html.Anchor(HtmlEscape(connector.Name()), "");
  // Expansion connectors are captioned with their caption text, on-board groups with their name.
  html.BeginTable(3, HtmlEscape(expansion ? connector.Caption() : connector.Name()), kLeft);
  html.LineBreaks(2);
  html.BeginRow();
  for (const char* title : {"Name", "Location", "Direction", "Standard"}) {
    html.Cell(title, kLeft, true, kKhaki);
  }
  if (expansion) {
    html.Cell(HtmlEscape(KindName(kind)) + " Pin Index", kLeft, true, kKhaki);
    if (otherCardKind) {
      html.Cell("Daughter " + HtmlEscape(KindName(connector.CardKind())) + " Pin Index", kLeft,
                true, kKhaki);
    }
  }
  html.EndRow();
  for (int s = 0; s < connector.PinCount(); ++s) {
    const Pin* pin = connector.PinAt(s);
    if (!pin || !pin->IsUsed()) continue;
    html.BeginRow();
    html.Cell(HtmlEscape(pin->Name()), kLeft, false, "");
    // Expansion pins whose names start with '$' show a dash for location, direction and standard,
    // which keeps the row's column count the same.
    if (expansion && !pin->Name().empty() && pin->Name()[0] == '$') {
      for (int k = 0; k < 3; ++k) html.Cell("-", kLeft, false, "");
    } else {
      html.Cell(HtmlEscape(pin->Location()), kLeft, false, "");
      html.Cell(DirectionText(pin->Direction()), kLeft, false, "");
      html.Cell(HtmlEscape(IoStandardName(pin->Standard())), kLeft, false, "");
    }
    if (expansion) {
      html.Cell(HeaderPinCell(pin->HeaderPin(), IsFmcKind(kind)), kLeft, false, "");
      // The daughter column shows the raw header number, without FMC letters.
      if (otherCardKind) html.Cell(std::to_string(pin->HeaderPin()), kLeft, false, "");
    }
    html.EndRow();
  }
  html.EndTable();
}

HtmlDocument PinReport(const BoardModel& model) {
  HtmlDocument html;
  // The fixed part covers the heading and the list, and about 160 bytes per slot covers the table
  // rows.
  html.Reserve(4096 + 160 * model.SlotCount());  // a row of the tables takes about 150 characters
  html.BeginDocument();
  html.Heading(HtmlEscape(model.DisplayName()) + " Configuration", 1, "center");
  html.LineBreaks(2);
  html.Heading("Pin Assignments:", 2, kLeft);
  html.BeginList(false);
  for (int c = 0; c < model.ConnectorCount(); ++c) {
    const std::string name = HtmlEscape(model.ConnectorAt(c)->Name());
    // The link target and text are the same escaped name that AddConnectorTable gives the anchor,
    // so each link lands on its table.
    html.Link(name, HtmlDocument::ListItemText(name));
    html.LineBreaks(1);
  }
  html.EndList(false);
  html.LineBreaks(3);
  html.Heading("Pin Assignment Table:", 2, kLeft);
  for (int c = 0; c < model.ConnectorCount(); ++c) AddConnectorTable(html, *model.ConnectorAt(c));
  html.EndDocument();
  return html;
}

}  // namespace

std::string ComposePinReport(const BoardModel& model) { return PinReport(model).TakeText(); }

}  // namespace brenvale

#include "generate/PinReportWriter.h"

#include "generate/HtmlDocument.h"

namespace brenvale {
namespace {

HtmlDocument PinReport(const BoardModel& model) {
  static const char kRowLetters[] = "ABCDEFGHJKLMYZ";
  const std::string left = "left";
  const std::string khaki = "Khaki";
  HtmlDocument html;
  html.BeginDocument();
  html.Heading(HtmlEscape(model.DisplayName()) + " Configuration", 1, "center");
  html.LineBreaks(2);
  html.Heading("Pin Assignments:", 2, left);
  html.BeginList(false);
  for (int c = 0; c < model.ConnectorCount(); ++c) {
    const std::string name = HtmlEscape(model.ConnectorAt(c)->Name());
    html.Link(name, HtmlDocument::ListItemText(name));
    html.LineBreaks(1);
  }
  html.EndList(false);
  html.LineBreaks(3);
  html.Heading("Pin Assignment Table:", 2, left);
  for (int c = 0; c < model.ConnectorCount(); ++c) {
    const Connector& connector = *model.ConnectorAt(c);
    const ConnectorKind kind = connector.Kind();
    const bool expansion = kind != ConnectorKind::OnBoard;
    const bool otherCardKind = expansion && kind != connector.CardKind();
    const bool fmc = IsFmcKind(kind);
    html.Anchor(HtmlEscape(connector.Name()), "");
    html.BeginTable(3, HtmlEscape(expansion ? connector.Caption() : connector.Name()), left);
    html.LineBreaks(2);
    html.BeginRow();
    for (const char* title : {"Name", "Location", "Direction", "Standard"}) {
      html.Cell(title, left, true, khaki);
    }
    if (expansion) {
      html.Cell(HtmlEscape(KindName(kind)) + " Pin Index", left, true, khaki);
      if (otherCardKind) {
        html.Cell(
            "Daughter " + HtmlEscape(KindName(connector.CardKind())) + " Pin Index",
            left, true, khaki);
      }
    }
    html.EndRow();
    for (int s = 0; s < connector.PinCount(); ++s) {
      const Pin* pin = connector.PinAt(s);
      if (!pin || !pin->IsUsed()) continue;
      html.BeginRow();
      html.Cell(HtmlEscape(pin->Name()), left, false, "");
      if (expansion && !pin->Name().empty() && pin->Name()[0] == '$') {
        for (int k = 0; k < 3; ++k) html.Cell("-", left, false, "");
      } else {
        html.Cell(HtmlEscape(pin->Location()), left, false, "");
        html.Cell(std::string(DirectionText(pin->Direction())), left, false, "");
        html.Cell(HtmlEscape(std::string(IoStandardName(pin->Standard()))), left, false, "");
      }
      if (expansion) {
        const int32_t number = pin->HeaderPin();
        std::string cell;
        if (fmc) {
          const int32_t row = number / 40;
          cell = (row >= 0 && row < 14 ? std::string(1, kRowLetters[row]) : std::string()) +
                 std::to_string(number % 40);
        } else {
          cell = std::to_string(number);
        }
        html.Cell(cell, left, false, "");
        if (otherCardKind) html.Cell(std::to_string(pin->HeaderPin()), left, false, "");
      }
      html.EndRow();
    }
    html.EndTable();
  }
  html.EndDocument();
  return html;
}

}  // namespace

std::string ComposePinReport(const BoardModel& model) { return PinReport(model).Text(); }

}  // namespace brenvale

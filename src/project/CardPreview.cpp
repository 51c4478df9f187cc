/*
 * Builds a card preview by running the board's own model builder on a clone whose flag fields are
 * all set and whose chosen header carries the card and a shortened prefix, then reading that
 * header's connector back as one row per slot. The FPGA locations of the used rows are matched
 * against each on-board connector to sort the on-board groups into those that share a pin and
 * those that are free. PreviewSummary only formats those two lists, so it needs a preview that
 * PreviewCard has filled.
 */
#include "project/CardPreview.h"

#include <set>

namespace brenvale {
namespace {

// Gives one row per connector slot, numbered from 1, so slot 0 is header pin 1. A slot with no pin
// keeps only its number and stays unused, and port, direction and standard are filled only for
// used pins.
std::vector<CardPinRow> HeaderRows(const Connector& connector) {
  std::vector<CardPinRow> rows;
  for (int slot = 0; slot < connector.PinCount(); ++slot) {
    CardPinRow row;
    row.headerPin = slot + 1;
    if (const Pin* pin = connector.PinAt(slot)) {
      row.location = pin->Location();
      row.used = pin->IsUsed();
      if (row.used) {
        row.port = pin->Name();
        row.direction = std::string(DirectionName(pin->Direction()));
        row.standard = std::string(IoStandardName(pin->Standard()));
      }
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

CardPreview PreviewCard(const Board& board, HeaderNumber header, CardId card,
                        const std::string& prefix) {
  CardPreview preview;
  preview.card = CardLabel(card);
  // The card on that header, every peripheral ticked, so that each can be told apart.
  std::unique_ptr<Board> copy = board.Clone();
  BoardSettings& settings = copy->Settings();
  for (const FieldValue& field : settings.Fields()) {
    if (field.type == FieldType::Flag) settings.SetFlag(field.name, true);
  }
  for (const HeaderChoice& choice : copy->Headers()) {
    if (choice.number != header) continue;
    preview.header = choice.label;
    settings.SetNumber(choice.cardField, card);
    // The prefix is cut to kTextFieldSize - 1 characters, so with a size of 16 at most 15 are
    // kept; a shorter prefix is kept whole.
    settings.SetText(choice.prefixField, prefix.substr(0, kTextFieldSize - 1));
  }
  BoardModel model;
  copy->BuildProjectModel(model);
  const Connector* target = model.FindHeader(header);
  // When the model lacks the header, or the card is 0, the preview keeps its card label and any
  // header label found above, but it has no rows and no groups.
  if (!target || card == 0) return preview;
  preview.rows = HeaderRows(*target);

  // Only used pins with an FPGA location count, so power and ground rows never make a group share.
  std::set<std::string> cardLocations;
  for (const CardPinRow& row : preview.rows) {
    if (row.used && !row.location.empty()) cardLocations.insert(row.location);
  }
  for (int c = 0; c < model.ConnectorCount(); ++c) {
    const Connector& group = *model.ConnectorAt(c);
    if (group.Kind() != ConnectorKind::OnBoard) continue;
    bool shares = false;
    // The scan stops at the first pin whose location the card uses; null pins are passed over.
    for (int s = 0; s < group.PinCount() && !shares; ++s) {
      const Pin* pin = group.PinAt(s);
      shares = pin && cardLocations.count(pin->Location()) > 0;
    }
    (shares ? preview.sharingGroups : preview.freeGroups).push_back(group.Name());
  }
  return preview;
}

std::string PreviewSummary(const CardPreview& preview) {
  auto list = [](const std::vector<std::string>& names) {
    std::string text;
    // The first name is added bare and each later one after ", ".
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
  };
  std::string line = preview.freeGroups.empty()
                         ? std::string("No on-board peripheral can be used beside this card")
                         : "Can be used beside this card: " + list(preview.freeGroups);
  // The sharing clause is added only when some group shares, and the full stop is added once at
  // the end, as in "Can be used beside this card: CLOCK. Cannot be used with it, as they share its
  // FPGA pins: KEY."
  if (!preview.sharingGroups.empty()) {
    line += ". Cannot be used with it, as they share its FPGA pins: " + list(preview.sharingGroups);
  }
  return line + ".";
}

}  // namespace brenvale

/*
 * Builds a board model's pieces from table data: on-board groups from pin rows, headers from slot
 * lists, header captions, and the configuration-scheme text. StartBoardModel clears the model's
 * connectors, so it must run before any group or header is added.
 */
#include "boards/PinTable.h"

#include <fmt/format.h>

namespace brenvale {

void StartBoardModel(BoardModel& model, BoardId board, const char* displayName,
                     DeviceIdentity device, std::string settingsFileBlock) {
  model.SetBoard(board);
  model.SetDisplayName(displayName);
  // Clearing keeps a reused model from carrying another board's connectors.
  model.ClearConnectors();
  model.SetDevice(std::move(device));
  model.SetSettingsFileBlock(std::move(settingsFileBlock));
}

std::unique_ptr<Connector> BuildGroup(const GroupTable& table) {
  auto group = std::make_unique<Connector>(table.name, "", ConnectorKind::OnBoard);
  for (const PinRow& row : table.rows) {
    for (std::size_t k = 0; k < row.locations.size(); ++k) {
      // A run with firstIndex 2 and three locations gives X[2], X[3] and X[4]. A row that is not a
      // run makes one pin of the same name for each of its locations.
      const std::string name =
          row.run ? fmt::format("{}[{}]", row.name, row.firstIndex + static_cast<int32_t>(k))
                  : row.name;
      auto pin = std::make_unique<Pin>(name, row.locations[k], row.direction, row.ioStandard,
                                       row.clockMHz);
      // Any clockText is set as well as the frequency passed to the constructor.
      if (!row.clockText.empty()) pin->SetClock(row.clockText);
      group->AddPin(std::move(pin));
    }
  }
  return group;
}

std::unique_ptr<Connector> BuildHeader(const std::string& name, const std::string& caption,
                                       ConnectorKind kind, HeaderNumber number,
                                       const std::vector<std::string>& slotLocations) {
  auto header = std::make_unique<Connector>(name, caption, kind);
  for (const std::string& location : slotLocations) {
    if (location == "-") {
      // A null slot keeps the positions lined up: slot k stays header pin k + 1.
      header->AddPin(nullptr);
    } else {
      header->AddPin(
          std::make_unique<Pin>("", location, PinDirection::Unassigned, IoStandard::NoStandard));
    }
  }
  header->SetHeaderNumber(number);
  return header;
}

std::string HeaderCaption(ConnectorKind kind, CardId cardId) {
  return fmt::format("{} connect to {}", KindName(kind), CardLabel(cardId));
}

std::string ConfigurationSchemeBlock(const std::vector<std::string>& lines) {
  // Each banner line is "#" followed by 60 "=". All lines end in CRLF, and the block starts and
  // ends with an empty line.
  const std::string rule = "#" + std::string(60, '=') + "\r\n";
  std::string text = "\r\n" + rule + "# Configuration scheme/pin \r\n" + rule;
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  text += "\r\n";
  return text;
}

}  // namespace brenvale

#include "boards/PinTable.h"

#include "daughter/CardAttachment.h"

namespace brenvale {

PinRow OnePin(const char* name, const char* location, IoStandard ioStandard,
              PinDirection direction) {
  PinRow row;
  row.name = name;
  row.locations = {location};
  row.ioStandard = ioStandard;
  row.direction = direction;
  return row;
}

PinRow PinRun(const char* pattern, std::vector<std::string> locations, IoStandard ioStandard,
              PinDirection direction, int32_t firstIndex) {
  PinRow row;
  row.name = pattern;
  row.locations = std::move(locations);
  row.ioStandard = ioStandard;
  row.direction = direction;
  row.firstIndex = firstIndex;
  return row;
}

PinRow ClockText(PinRow row, const char* text) {
  row.clockText = text;
  return row;
}

PinRow ClockFrequency(PinRow row, double mhz) {
  row.clockMHz = mhz;
  return row;
}

void StartBoardModel(BoardModel& model, BoardId board, const char* displayName,
                     DeviceIdentity device, std::string settingsFileBlock) {
  model.SetBoard(board);
  model.SetDisplayName(displayName);
  model.ClearConnectors();
  model.SetDevice(std::move(device));
  model.SetSettingsFileBlock(std::move(settingsFileBlock));
}

std::unique_ptr<Connector> BuildGroup(const GroupTable& table) {
  auto group = std::make_unique<Connector>(table.name, "", ConnectorKind::OnBoard);
  for (const PinRow& row : table.rows) {
    const std::size_t at = row.name.find("%d");
    for (std::size_t k = 0; k < row.locations.size(); ++k) {
      const std::string name = at == std::string::npos
                                   ? row.name
                                   : row.name.substr(0, at) +
                                         std::to_string(row.firstIndex + static_cast<int>(k)) +
                                         row.name.substr(at + 2);
      auto pin = std::make_unique<Pin>(name, row.locations[k], row.direction, row.ioStandard,
                                       row.clockMHz);
      if (!row.clockText.empty()) pin->SetClock(row.clockText);
      group->AddPin(std::move(pin));
    }
  }
  return group;
}

int GroupPinCount(const GroupTable& table) {
  int count = 0;
  for (const PinRow& row : table.rows) count += static_cast<int>(row.locations.size());
  return count;
}

void AddFlaggedGroups(BoardModel& model, const std::vector<GroupTable>& tables,
                      const std::vector<bool>& flags) {
  for (std::size_t g = 0; g < tables.size() && g < flags.size(); ++g) {
    if (flags[g]) model.AddConnector(BuildGroup(tables[g]));
  }
}

std::unique_ptr<Connector> BuildHeader(const std::string& name, const std::string& caption,
                                       ConnectorKind kind, HeaderNumber number,
                                       const std::vector<std::string>& slotLocations) {
  auto header = std::make_unique<Connector>(name, caption, kind);
  for (const std::string& location : slotLocations) {
    if (location == "-") {
      header->AddPin(nullptr);
    } else {
      header->AddPin(
          std::make_unique<Pin>("", location, PinDirection::Unassigned, IoStandard::NoStandard));
    }
  }
  header->SetHeaderNumber(number);
  return header;
}

std::string HeaderCaption(const char* format, CardId cardId) {
  std::string caption = format;
  const std::size_t at = caption.find("%s");
  if (at != std::string::npos) caption.replace(at, 2, CardLabel(cardId));
  return caption;
}

void AddGpioHeader(BoardModel& model, const char* name, HeaderNumber number, CardId card,
                   const std::vector<std::string>& slotLocations) {
  if (card == 0) return;
  model.AddConnector(BuildHeader(name, HeaderCaption(kGpioCaption, card), ConnectorKind::Gpio,
                                 number, slotLocations));
}

void AttachGpioCard(BoardModel& model, HeaderNumber number, CardId card, std::string_view prefix,
                    std::string_view baseNameOverride) {
  if (card > 0) AttachCard(model, number, card, prefix, {kGpioHeaderStandard}, baseNameOverride);
}

std::string ConfigurationSchemeBlock(std::initializer_list<const char*> lines) {
  return ConfigurationSchemeBlock(std::vector<std::string>(lines.begin(), lines.end()));
}

std::string ConfigurationSchemeBlock(const std::vector<std::string>& lines) {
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

/*
 * Helpers that turn static pin tables into the model's connectors and pins. OnePin and PinRun make
 * PinRow values, and ClockText and ClockFrequency return changed copies, so calls can be nested
 * inside a table initializer. StartBoardModel resets a TMainBoard and sets its device identity.
 * BuildGroup expands a table into an on-board connector with one TPin per location. BuildHeader
 * makes an expansion header whose slots keep their positions, and HeaderCaption puts a card's
 * label into a caption format.
 */
#include "boards/Boardtable.h"

#include "daughter/Daughterboard.h"

namespace brenvale {

PinRow OnePin(const char* name, const char* location, int32_t ioStandard, int32_t direction) {
  PinRow row;
  row.name = name;
  row.locations = {location};
  row.ioStandard = ioStandard;
  row.direction = direction;
  return row;
}

PinRow PinRun(const char* pattern, std::vector<std::string> locations, int32_t ioStandard,
              int32_t direction, int32_t firstIndex) {
  PinRow row;
  row.name = pattern;
  row.locations = std::move(locations);
  row.ioStandard = ioStandard;
  row.direction = direction;
  row.firstIndex = firstIndex;
  return row;
}

// Takes the row by value and returns it, so it wraps another call, as in ClockText(OnePin(...),
// text).
PinRow ClockText(PinRow row, const char* text) {
  row.clockText = text;
  return row;
}

PinRow ClockFrequency(PinRow row, double mhz) {
  row.clockMHz = mhz;
  return row;
}

void StartBoardModel(TMainBoard& model, int32_t boardId, const DeviceIdentity& device) {
  model.SetBoardId(boardId);
  // Connectors are cleared before the device fields are set, so a model that is reused starts with
  // no groups or headers.
  model.ClearConnectors();
  model.SetFamily(device.family);
  model.SetDevice(device.device);
  model.SetPackage(device.package);
  // A zero pin count or an empty speed grade leaves the model's current value as it is.
  if (device.pinCount > 0) model.SetPinCount(device.pinCount);
  if (*device.speedGrade) model.SetSpeedGradeText(device.speedGrade);
}

std::unique_ptr<TConnector> BuildGroup(const GroupTable& table) {
  auto group = std::make_unique<TConnector>(table.name, "", KindOnBoard, -1);
  for (const PinRow& row : table.rows) {
    // Only the first "%d" is replaced, by firstIndex plus the location's index. "LED%d" with
    // firstIndex 0 and three locations gives LED0, LED1 and LED2; without "%d", every pin gets the
    // same name.
    const std::size_t at = row.name.find("%d");
    for (std::size_t k = 0; k < row.locations.size(); ++k) {
      const std::string name = at == std::string::npos
                                   ? row.name
                                   : row.name.substr(0, at) +
                                         std::to_string(row.firstIndex + static_cast<int>(k)) +
                                         row.name.substr(at + 2);
      auto pin = std::make_unique<TPin>(name, row.locations[k], row.direction, row.ioStandard,
                                        row.clockMHz);
      // A row with clock text gives each of its pins clock role 1 and that text.
      if (!row.clockText.empty()) {
        pin->SetClockRole(1);
        pin->SetClockText(row.clockText);
      }
      group->AddPin(std::move(pin));
    }
  }
  return group;
}

int GroupPinCount(const GroupTable& table) {
  int count = 0;
  // Counts one pin per location, the same number BuildGroup makes for the table.
  for (const PinRow& row : table.rows) count += static_cast<int>(row.locations.size());
  return count;
}

std::unique_ptr<TConnector> BuildHeader(const std::string& name, const std::string& caption,
                                        int32_t kind, int32_t headerNumber,
                                        const std::vector<std::string>& slotLocations) {
  auto header = std::make_unique<TConnector>(name, caption, kind, -1);
  for (const std::string& location : slotLocations) {
    if (location == "-") {
      // A "-" slot adds a null pin, so the slots after it keep their positions.
      header->AddPin(nullptr);
    } else {
      // Header pins start unnamed, with no direction and no I/O standard, until a card is
      // attached.
      header->AddPin(
          std::make_unique<TPin>("", location, PinDirection::Unassigned, NoIoStandard, 0.0));
    }
  }
  header->SetHeader(1);
  header->SetHeaderNumber(headerNumber);
  return header;
}

std::string HeaderCaption(const char* format, int32_t cardId) {
  std::string caption = format;
  // Only the first "%s" is replaced by the card's label; a format without one is returned
  // unchanged.
  const std::size_t at = caption.find("%s");
  if (at != std::string::npos) caption.replace(at, 2, CardLabel(cardId));
  return caption;
}

}  // namespace brenvale

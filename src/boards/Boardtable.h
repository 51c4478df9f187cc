// Board definitions as tables. A group is a list of rows; a row is one pin, or a run of bus
// members "X[0] to X[n] at L0, L1, ..." whose name pattern holds "%d" and whose locations
// are listed in index order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/Connector.h"
#include "model/Mainboard.h"

namespace brenvale {

struct PinRow {
  std::string name;                    // a name, or a pattern with "%d" for a run
  std::vector<std::string> locations;  // one per pin, in index order
  int32_t ioStandard = 0;
  int32_t direction = 0;
  int32_t firstIndex = 0;  // index of the first member of a run
  // Clock marking: a constructor frequency (gives "%.5f MHz"), or a text set afterwards.
  double clockMHz = 0;
  std::string clockText;
};

// Row builders, in the order of the pin tables: name, location(s), I/O standard, direction.
PinRow OnePin(const char* name, const char* location, int32_t ioStandard, int32_t direction);
PinRow PinRun(const char* pattern, std::vector<std::string> locations, int32_t ioStandard,
              int32_t direction, int32_t firstIndex = 0);
// Clock inputs: marked afterwards with a text, or built with a frequency.
PinRow ClockText(PinRow row, const char* text);
PinRow ClockFrequency(PinRow row, double mhz);

struct GroupTable {
  std::string name;
  std::vector<PinRow> rows;
};

// The FPGA of a board: what every project of the board carries in its settings file.
struct DeviceIdentity {
  const char* family;
  const char* device;
  const char* package;
  int32_t pinCount = 0;         // 0: no pin-count filter
  const char* speedGrade = "";  // empty: no speed-grade filter
};

// The first steps of every board definition: the block's board id, no connectors, the device.
void StartBoardModel(TMainBoard& model, int32_t boardId, const DeviceIdentity& device);

// One on-board group: an empty caption, kind 0, no fixed card; pins in row order.
std::unique_ptr<TConnector> BuildGroup(const GroupTable& table);
// The number of pins a group table makes.
int GroupPinCount(const GroupTable& table);

// An expansion header: one slot per header pin, a null entry where the location is "-",
// elsewhere a placeholder pin (no name, Unassigned, NoIoStandard); flagged as header.
std::unique_ptr<TConnector> BuildHeader(const std::string& name, const std::string& caption,
                                        int32_t kind, int32_t headerNumber,
                                        const std::vector<std::string>& slotLocations);

// A caption "GPIO connect to %s" / "HSMC connect to %s" with the card's label.
std::string HeaderCaption(const char* format, int32_t cardId);

}  // namespace brenvale

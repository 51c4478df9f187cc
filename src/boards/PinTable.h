// The pieces a board's model is built of: its peripherals as groups of pin rows, its headers as
// placeholder slots, and its configuration-scheme lines. A row is one pin, or a run of bus
// members "X[0] to X[n] at L0, L1, ..." whose locations are listed in index order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "daughter/CardCatalogue.h"
#include "model/BoardModel.h"

namespace brenvale {

struct PinRow {
  std::string name;                    // a pin's name, or the bus of a run
  bool run = false;                    // members name[firstIndex], name[firstIndex + 1], ...
  std::vector<std::string> locations;  // one per pin, in index order
  IoStandard ioStandard = IoStandard::Plain1V5;
  PinDirection direction = PinDirection::None;
  int32_t firstIndex = 0;  // index of the first member of a run
  // Clock marking: a frequency (its FrequencyText), or the constraint's text.
  double clockMHz = 0;
  std::string clockText;
};

struct GroupTable {
  std::string name;
  std::vector<PinRow> rows;
};

// The first steps of every board's model: the board, its report name, its device and its
// configuration-scheme lines, no connectors yet.
void StartBoardModel(BoardModel& model, BoardId board, const char* displayName,
                     DeviceIdentity device, std::string settingsFileBlock);

// One on-board group: an empty caption, kind on-board, no fixed card; pins in row order.
std::unique_ptr<Connector> BuildGroup(const GroupTable& table);

// An expansion header: one slot per header pin, a null entry where the location is "-",
// elsewhere a placeholder pin (no name, Unassigned, NoStandard); numbered as a header.
std::unique_ptr<Connector> BuildHeader(const std::string& name, const std::string& caption,
                                       ConnectorKind kind, HeaderNumber number,
                                       const std::vector<std::string>& slotLocations);

// The caption of a header of a kind with a card on it: "GPIO connect to <the card's label>".
std::string HeaderCaption(ConnectorKind kind, CardId cardId);

// The lines of the assignment file that set a board's configuration scheme, under their
// banner; each line is given without its line end.
std::string ConfigurationSchemeBlock(const std::vector<std::string>& lines);

}  // namespace brenvale

// Board definitions as tables. A group is a list of rows; a row is one pin, or a run of bus
// members "X[0] to X[n] at L0, L1, ..." whose name pattern holds "%d" and whose locations
// are listed in index order.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "daughter/CardCatalogue.h"
#include "model/BoardModel.h"

namespace brenvale {

struct PinRow {
  std::string name;                    // a name, or a pattern with "%d" for a run
  std::vector<std::string> locations;  // one per pin, in index order
  IoStandard ioStandard = IoStandard::Plain1V5;
  PinDirection direction = PinDirection::None;
  int32_t firstIndex = 0;  // index of the first member of a run
  // Clock marking: a constructor frequency (gives "%.5f MHz"), or a text set afterwards.
  double clockMHz = 0;
  std::string clockText;
};

// Row builders, in the order of the pin tables: name, location(s), I/O standard, direction.
PinRow OnePin(const char* name, const char* location, IoStandard ioStandard,
              PinDirection direction);
PinRow PinRun(const char* pattern, std::vector<std::string> locations, IoStandard ioStandard,
              PinDirection direction, int32_t firstIndex = 0);
// Clock inputs: marked afterwards with a text, or built with a frequency.
PinRow ClockText(PinRow row, const char* text);
PinRow ClockFrequency(PinRow row, double mhz);

struct GroupTable {
  std::string name;
  std::vector<PinRow> rows;
};

// The first steps of every board definition: the board, its report name, its device and its
// configuration-scheme lines, no connectors yet.
void StartBoardModel(BoardModel& model, BoardId board, const char* displayName,
                     DeviceIdentity device, std::string settingsFileBlock);

// One on-board group: an empty caption, kind on-board, no fixed card; pins in row order.
std::unique_ptr<Connector> BuildGroup(const GroupTable& table);
// The number of pins a group table makes.
int GroupPinCount(const GroupTable& table);
// Adds the groups whose flag is set, in table order (flags[i] belongs to tables[i]).
void AddFlaggedGroups(BoardModel& model, const std::vector<GroupTable>& tables,
                      const std::vector<bool>& flags);

// An expansion header: one slot per header pin, a null entry where the location is "-",
// elsewhere a placeholder pin (no name, Unassigned, NoStandard); numbered as a header.
std::unique_ptr<Connector> BuildHeader(const std::string& name, const std::string& caption,
                                       ConnectorKind kind, HeaderNumber number,
                                       const std::vector<std::string>& slotLocations);

// The I/O standard a card on a GPIO header is attached with: 3.3-V LVCMOS.
inline constexpr IoStandard kGpioHeaderStandard = IoStandard::Lvcmos3V3;
inline constexpr const char* kGpioCaption = "GPIO connect to %s";
inline constexpr const char* kHsmcCaption = "HSMC connect to %s";

// A caption "GPIO connect to %s" / "HSMC connect to %s" with the card's label.
std::string HeaderCaption(const char* format, CardId cardId);

// A 40-pin GPIO header named name with the number, added when a card is chosen for it.
void AddGpioHeader(BoardModel& model, const char* name, HeaderNumber number, CardId card,
                   const std::vector<std::string>& slotLocations);
// Attaches the card chosen for a GPIO header, when there is one, at 3.3-V LVCMOS.
void AttachGpioCard(BoardModel& model, HeaderNumber number, CardId card, std::string_view prefix,
                    std::string_view baseNameOverride = {});

// The lines of the project settings file that set a board's configuration scheme, under
// their banner; each line is given without its line end.
std::string ConfigurationSchemeBlock(std::initializer_list<const char*> lines);
std::string ConfigurationSchemeBlock(const std::vector<std::string>& lines);
// The lines the boards' blocks are made of.
namespace scheme {
inline constexpr const char* kConfDone = "set_global_assignment -name USE_CONF_DONE SDM_IO16";
inline constexpr const char* kHpsColdReset =
    "set_global_assignment -name USE_HPS_COLD_RESET SDM_IO11";
inline constexpr const char* kInitDone = "set_global_assignment -name USE_INIT_DONE SDM_IO13";
inline constexpr const char* kActiveSerialX4 =
    "set_global_assignment -name STRATIXV_CONFIGURATION_SCHEME \"ACTIVE SERIAL X4\"";
inline constexpr const char* kSerialClock100 =
    "set_global_assignment -name ACTIVE_SERIAL_CLOCK AS_FREQ_100MHZ";
inline constexpr const char* kInitClock =
    "set_global_assignment -name DEVICE_INITIALIZATION_CLOCK OSC_CLK_1_125MHZ";
}  // namespace scheme

}  // namespace brenvale

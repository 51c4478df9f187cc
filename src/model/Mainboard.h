// TMainBoard: the complete description of one project to be generated: the FPGA device and
// the ordered list of connectors whose pins the project uses.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/Connector.h"

namespace brenvale {

class TMainBoard {
 public:
  TMainBoard() = default;
  TMainBoard(const TMainBoard&) = delete;
  TMainBoard& operator=(const TMainBoard&) = delete;

  // For board definitions.
  void ClearConnectors() { Connectors.clear(); }
  void AddConnector(std::unique_ptr<TConnector> connector);
  void SetBoardId(int32_t id) { BoardId = id; }
  void SetFamily(std::string_view family) { Family = family; }
  void SetDevice(std::string_view device) { Device = device; }
  void SetPackage(std::string_view package) { Package = package; }
  void SetSpeedGradeText(std::string_view text) { SpeedGradeText = text; }
  void SetPinCount(int32_t count) { PinCount = count; }
  void SetSpeedGrade(int32_t grade) { SpeedGrade = grade; }

  // For the driver and the writers.
  int ConnectorCount() const { return static_cast<int>(Connectors.size()); }
  TConnector* ConnectorAt(int index) const;
  const std::string& GetFamily() const { return Family; }
  const std::string& GetDevice() const { return Device; }
  const std::string& GetPackage() const { return Package; }
  const std::string& GetSpeedGradeText() const { return SpeedGradeText; }
  int32_t GetPinCount() const { return PinCount; }
  int32_t GetSpeedGrade() const { return SpeedGrade; }
  int32_t GetBoardId() const { return BoardId; }

  // The first expansion header carrying the number; nullptr when there is none.
  TConnector* FindHeader(int32_t headerNumber) const;
  // The board-specific block of .qsf text (configuration scheme); empty for other boards.
  std::string ExtraQsfAssignments() const;
  // Sorts the pins of every connector except the FMC kinds, whose slot order is kept.
  void SortAllConnectorPins();
  // The display name of the model's board for the pin report.
  std::string BoardDisplayName() const;

  // The top-level port lists (one declaration per port, grouped by connector).
  std::string VerilogPortList() const;
  std::string VhdlPortList() const;

  // Applies a daughter card to the expansion header with the number: the header's pins take
  // the card's signal names (after the prefix), directions and I/O standards.
  void AttachCard(int32_t headerNumber, int32_t cardId, std::string_view prefix, int32_t ioStandard,
                  std::string_view baseNameOverride = {});
  void AttachCardLvds(int32_t headerNumber, int32_t cardId, std::string_view prefix,
                      int32_t lvdsFlag, int32_t ioStandard);

 private:
  std::vector<std::unique_ptr<TConnector>> Connectors;
  int32_t PinCount = 0;
  int32_t SpeedGrade = 0;
  std::string Family;
  std::string Device;
  std::string Package;
  std::string SpeedGradeText;
  int32_t BoardId = 0;
};

// A port list with the number of ports it declares.
struct PortListText {
  std::string text;
  std::size_t portCount = 0;
};
PortListText ComposePortList(const TMainBoard& model, bool vhdl);

}  // namespace brenvale

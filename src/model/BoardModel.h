// BoardModel: the complete description of one project to be generated: the board, its FPGA
// device, the board's own block of project-settings text and the ordered list of connectors
// whose pins the project uses. A board definition fills it; the generator only reads it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/BoardId.h"
#include "model/Connector.h"

namespace brenvale {

// The FPGA of a board: what every project of the board carries in its settings file.
struct DeviceIdentity {
  std::string family;
  std::string device;
  std::string package;
  int32_t pinCount = 0;    // 0: no pin-count filter
  std::string speedGrade;  // empty: no speed-grade filter
};

// A Verilog module the board's projects carry beside the top level: the file it is written
// to and the program's resource it is copied from.
struct SupportModule {
  std::string fileName;
  std::string resourceName;
};

class BoardModel {
 public:
  BoardModel() = default;
  BoardModel(const BoardModel&) = delete;
  BoardModel& operator=(const BoardModel&) = delete;

  BoardId Board() const { return board_; }
  void SetBoard(BoardId board) { board_ = board; }
  // The board's name as the pin report's heading shows it.
  const std::string& DisplayName() const { return displayName_; }
  void SetDisplayName(std::string name) { displayName_ = std::move(name); }
  const DeviceIdentity& Device() const { return device_; }
  void SetDevice(DeviceIdentity device) { device_ = std::move(device); }
  // The board-specific lines of the project settings file (its configuration scheme); empty
  // for a board without them.
  const std::string& SettingsFileBlock() const { return settingsFileBlock_; }
  void SetSettingsFileBlock(std::string text) { settingsFileBlock_ = std::move(text); }
  // The support modules, in the order they are written.
  const std::vector<SupportModule>& SupportModules() const { return supportModules_; }
  void SetSupportModules(std::vector<SupportModule> modules) {
    supportModules_ = std::move(modules);
  }

  void AddConnector(std::unique_ptr<Connector> connector);
  void ClearConnectors() { connectors_.clear(); }
  int ConnectorCount() const { return static_cast<int>(connectors_.size()); }
  Connector* ConnectorAt(int index) const;
  // The pin slots of all connectors together.
  std::size_t SlotCount() const;
  // The first expansion header carrying the number; nullptr when there is none.
  Connector* FindHeader(HeaderNumber number) const;

  // Sorts the pins of every connector except the FMC kinds (and the FMC cards fixed on a
  // connector), whose slot order is kept.
  void SortAllConnectorPins();

 private:
  BoardId board_ = BoardId::None;
  std::string displayName_;
  DeviceIdentity device_;
  std::string settingsFileBlock_;
  std::vector<SupportModule> supportModules_;
  std::vector<std::unique_ptr<Connector>> connectors_;
};

}  // namespace brenvale

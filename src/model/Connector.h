// Connector: an ordered group of pin slots under one name. It serves as an on-board
// peripheral group, as an expansion header (one slot per physical pin) and as a daughter card.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Pin.h"

namespace brenvale {

enum class ConnectorKind : int32_t {
  OnBoard = 0,
  Hsmc = 1,
  Qlnx = 2,
  Gpio = 3,
  GpioDouble = 4,  // a card that spans two GPIO headers
  Ddr2Sodimm = 5,
  Ddr3Sodimm = 6,
  Ddr4Sodimm = 7,
  FmcHpc = 8,
  FmcLpc = 9,
  FmcPlus = 10,
  Zrk2x6 = 11,
  CorvantaDdr4 = 12,
  CorvantaDdr4Ecc = 13,
  CorvantaDdr4EccA10 = 14,
  CorvantaDdr4EccS10 = 15,
};

constexpr int32_t ToInt(ConnectorKind kind) { return static_cast<int32_t>(kind); }
// The kind as the pin report names it; empty for kinds without a name.
std::string KindName(ConnectorKind kind);
// The FMC kinds keep their slot order: their pins are never sorted.
bool IsFmcKind(ConnectorKind kind);
// The key by which board and card files and the command line name a header kind ("gpio40",
// "hsmc", "2x6", ...; "on-board" for the kind of the peripherals, which is no header's).
std::string_view KindKey(ConnectorKind kind);
// The header kind of a key; nothing for any other text.
std::optional<ConnectorKind> KindOfKey(std::string_view key);
// The same, also taking the keys the command line took before ("gpio" for "gpio40").
std::optional<ConnectorKind> KindOfKeyOrAlias(std::string_view key);
// Every key, in the kinds' order.
std::vector<std::string> KindKeys();

// The numbers by which board definitions and card attachment find an expansion header.
enum class HeaderNumber : int32_t {
  None = 0,
  Hsmc = 8,
  Gpio0 = 16,
  Gpio1 = 17,
};

class Connector {
 public:
  Connector(std::string_view name, std::string_view caption, ConnectorKind kind,
            int32_t fixedCardId = -1);
  Connector(const Connector&) = delete;
  Connector& operator=(const Connector&) = delete;
  virtual ~Connector() = default;

  // Appends a slot holding the pin, or an empty slot for nullptr; returns its index.
  int AddPin(std::unique_ptr<Pin> pin);
  int PinCount() const { return static_cast<int>(pins_.size()); }
  // The pin in a slot; nullptr for an empty slot or an index outside the list.
  Pin* PinAt(int index) const;
  int UsedPinCount() const;
  void ClearPins() { pins_.clear(); }

  const std::string& Name() const { return name_; }
  void SetName(std::string_view name) { name_ = name; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption) { caption_ = caption; }
  ConnectorKind Kind() const { return kind_; }
  void SetKind(ConnectorKind kind) { kind_ = kind; }
  // The kind of the card attached to a header (the header's own kind until one is).
  ConnectorKind CardKind() const { return cardKind_; }
  void SetCardKind(ConnectorKind kind) { cardKind_ = kind; }
  bool IsHeader() const { return headerNumber_ != HeaderNumber::None; }
  HeaderNumber Number() const { return headerNumber_; }
  // Makes the connector an expansion header with the number.
  void SetHeaderNumber(HeaderNumber number) { headerNumber_ = number; }
  int32_t FixedCardId() const { return fixedCardId_; }

  // Orders the slots: grouped by bus base name in byte order, by ascending index within a
  // bus, scalars by whole name; empty slots stay in place.
  void SortPins();

 private:
  std::vector<std::unique_ptr<Pin>> pins_;
  std::string name_;
  std::string caption_;
  ConnectorKind kind_;
  ConnectorKind cardKind_ = ConnectorKind::OnBoard;
  HeaderNumber headerNumber_ = HeaderNumber::None;
  int32_t fixedCardId_;
};

}  // namespace brenvale

// TConnector: an ordered group of pin slots under one name. It serves as an on-board
// peripheral group, as an expansion header (one slot per physical pin) and as a daughter card.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/Pin.h"

namespace brenvale {

enum ConnectorKind : int32_t {
  KindOnBoard = 0,
  KindHsmc = 1,
  KindQlnx = 2,
  KindGpio = 3,
  KindGpioDouble = 4,
  KindDdr2Sodimm = 5,
  KindDdr3Sodimm = 6,
  KindDdr4Sodimm = 7,
  KindFmcHpc = 8,
  KindFmcLpc = 9,
  KindFmcPlus = 10,
  KindZrk2x6 = 11,
  KindCorvantaDdr4 = 12,
  KindCorvantaDdr4Ecc = 13,
  KindCorvantaDdr4EccA10 = 14,
  KindCorvantaDdr4EccS10 = 15,
};

class TConnector {
 public:
  TConnector(std::string_view name, std::string_view caption, int32_t kind, int32_t fixedCardId);
  TConnector(const TConnector&) = delete;
  TConnector& operator=(const TConnector&) = delete;
  virtual ~TConnector() = default;

  // Appends a slot holding the pin, or an empty slot for nullptr; returns its index.
  int AddPin(std::unique_ptr<TPin> pin);
  int PinCount() const { return static_cast<int>(Pins.size()); }
  // The pin in a slot; nullptr for an empty slot or an index outside the list.
  TPin* PinAt(int index) const;
  int UsedPinCount() const;
  void ClearPins() { Pins.clear(); }

  const std::string& GetName() const { return Name; }
  void SetName(std::string_view name);
  const std::string& GetCaption() const { return Caption; }
  void SetCaption(std::string_view caption);
  int32_t GetKind() const { return Kind; }
  void SetKind(int32_t kind) { Kind = kind; }
  int32_t GetCardKind() const { return CardKind; }
  void SetCardKind(int32_t kind) { CardKind = kind; }
  int32_t GetHeader() const { return IsHeader; }
  void SetHeader(int32_t header) { IsHeader = header; }
  int32_t GetHeaderNumber() const { return HeaderNumber; }
  void SetHeaderNumber(int32_t number) { HeaderNumber = number; }
  int32_t GetFixedCardId() const { return FixedCardId; }

  // Orders the slots: grouped by bus base name in byte order, by ascending index within a
  // bus, scalars by whole name; empty slots stay in place.
  void SortPins();

  static std::string KindName(int32_t kind);

 private:
  std::vector<std::unique_ptr<TPin>> Pins;
  std::string Name;
  std::string Caption;
  int32_t Kind;
  int32_t CardKind = 0;
  int32_t IsHeader = 0;
  int32_t HeaderNumber = 0;
  int32_t FixedCardId;
};

}  // namespace brenvale

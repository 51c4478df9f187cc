#include "model/Connector.h"

namespace brenvale {

TConnector::TConnector(std::string_view name, std::string_view caption, int32_t kind,
                       int32_t fixedCardId)
    : Name(name), Caption(caption), Kind(kind), FixedCardId(fixedCardId) {}

int TConnector::AddPin(std::unique_ptr<TPin> pin) {
  Pins.push_back(std::move(pin));
  return static_cast<int>(Pins.size()) - 1;
}

TPin* TConnector::PinAt(int index) const {
  if (index < 0 || index >= PinCount()) return nullptr;
  return Pins[static_cast<std::size_t>(index)].get();
}

int TConnector::UsedPinCount() const {
  int used = 0;
  for (const auto& pin : Pins) {
    if (pin && pin->IsUsed()) ++used;
  }
  return used;
}

void TConnector::SetName(std::string_view name) {
  if (Name != name) Name = name;
}

void TConnector::SetCaption(std::string_view caption) {
  if (Caption != caption) Caption = caption;
}

void TConnector::SortPins() {
  // The comparison is not a total order, so the result is fixed by this exact exchange
  // procedure. The sort keys of each slot are computed once and travel with their pin.
  struct Key {
    bool isBus = false;
    std::string base;
    int32_t index = -1;
  };
  const std::size_t count = Pins.size();
  std::vector<Key> keys(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (!Pins[i]) continue;
    const std::string& name = Pins[i]->GetName();
    keys[i].isBus = TPin::IsBusName(name);
    if (keys[i].isBus) {
      keys[i].base = TPin::BusBaseName(name);
      keys[i].index = TPin::BusIndex(name);
    }
  }
  for (std::size_t i = 0; i < count; ++i) {
    for (std::size_t j = i + 1; j < count; ++j) {
      if (!Pins[i] || !Pins[j]) continue;
      const Key& a = keys[i];
      const Key& b = keys[j];
      bool exchange;
      if (a.isBus && b.isBus) {
        exchange = a.base == b.base ? b.index < a.index : a.base > b.base;
      } else {
        exchange = Pins[i]->GetName() > Pins[j]->GetName();
      }
      if (exchange) {
        std::swap(Pins[i], Pins[j]);
        std::swap(keys[i], keys[j]);
      }
    }
  }
}

std::string TConnector::KindName(int32_t kind) {
  switch (kind) {
    case KindHsmc:
      return "HSMC";
    case KindQlnx:
      return "QLNX";
    case KindGpio:
      return "GPIO";
    case KindGpioDouble:
      return "GPIO";
    case KindDdr2Sodimm:
      return "DDR2 SODIMM";
    case KindDdr3Sodimm:
      return "DDR3 SODIMM";
    case KindDdr4Sodimm:
      return "DDR4 SODIMM";
    case KindFmcHpc:
      return "FMC HPC";
    case KindFmcLpc:
      return "FMC LPC";
    case KindFmcPlus:
      return "FMC Plus";
    case KindZrk2x6:
      return "ZRK 2x6";
    case KindCorvantaDdr4:
      return "CORVANTA DDR4 SODIMM Interface";
    case KindCorvantaDdr4Ecc:
      return "CORVNATA DDR4 SODIMM  Interface with ECC";
    case KindCorvantaDdr4EccA10:
      return "CORVNATA DDR4 SODIMM  Interface with ECC(A10)";
    case KindCorvantaDdr4EccS10:
      return "CORVNATA DDR4 SODIMM  Interface with ECC(S10)";
    default:
      return {};
  }
}

}  // namespace brenvale

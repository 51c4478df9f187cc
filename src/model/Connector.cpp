/*
 * Connector owns its pins as slots in a vector, where a null entry is an empty slot; the index
 * AddPin returns names a slot, and SortPins can move a different pin into it. One table maps each
 * ConnectorKind to its file key and command-line alias, and a switch maps each kind to its report
 * name.
 */
#include "model/Connector.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "model/BusName.h"

namespace brenvale {

Connector::Connector(std::string_view name, std::string_view caption, ConnectorKind kind,
                     int32_t fixedCardId)
    : name_(name), caption_(caption), kind_(kind), fixedCardId_(fixedCardId) {}

int Connector::AddPin(std::unique_ptr<Pin> pin) {
  pins_.push_back(std::move(pin));
  // The new slot is always last, so its index is the count minus one.
  return static_cast<int>(pins_.size()) - 1;
}

Pin* Connector::PinAt(int index) const {
  if (index < 0 || index >= PinCount()) return nullptr;
  return pins_[static_cast<std::size_t>(index)].get();
}

int Connector::UsedPinCount() const {
  int used = 0;
  for (const auto& pin : pins_) {
    // Empty slots are skipped, so they never count as used.
    if (pin && pin->IsUsed()) ++used;
  }
  return used;
}

void Connector::SortPins() {
  // The comparison is not a total order, so the result is fixed by this exact exchange
  // procedure. The sort keys of each slot are computed once and travel with their pin.
  struct Key {
    bool isBus = false;
    std::string_view name;  // the pin's; a pin keeps its name while it moves
    std::string_view base;
    int32_t index = -1;
  };
  const std::size_t count = pins_.size();
  std::vector<Key> keys(count);
  for (std::size_t i = 0; i < count; ++i) {
    // An empty slot keeps default keys, and the loop below never compares it.
    if (!pins_[i]) continue;
    const std::string_view name = pins_[i]->Name();
    keys[i].name = name;
    keys[i].isBus = IsBusName(name);
    if (keys[i].isBus) {
      keys[i].base = PortBaseName(name);
      // A bus name whose index is not decimal gets -1 and so sorts first within its base.
      keys[i].index = BusIndex(name);
    }
  }
  for (std::size_t i = 0; i < count; ++i) {
    for (std::size_t j = i + 1; j < count; ++j) {
      // Skipping every pair that holds an empty slot keeps empty slots where they are; pins still
      // move past them.
      if (!pins_[i] || !pins_[j]) continue;
      const Key& a = keys[i];
      const Key& b = keys[j];
      bool exchange;
      if (a.isBus && b.isBus) {
        // Within one bus the index decides, so "D[2]" comes before "D[10]" although it is greater
        // in byte order; different buses go by base name.
        exchange = a.base == b.base ? b.index < a.index : a.base > b.base;
      } else {
        // A bus name meeting a scalar is compared by whole name, as two scalars are.
        exchange = a.name > b.name;
      }
      if (exchange) {
        std::swap(pins_[i], pins_[j]);
        // The keys are swapped with the pins, so keys[k] always describes pins_[k].
        std::swap(keys[i], keys[j]);
      }
    }
  }
}

bool IsFmcKind(ConnectorKind kind) {
  return kind == ConnectorKind::FmcHpc || kind == ConnectorKind::FmcLpc ||
         kind == ConnectorKind::FmcPlus;
}

namespace {
struct KindKeyRow {
  ConnectorKind kind;
  const char* key;
  const char* alias;  // the key the command line took before, still taken there; may be ""
};
// The rows follow the enum's order, and KindKeys passes that order on.
constexpr KindKeyRow kKindKeys[] = {
    {ConnectorKind::OnBoard, "on-board", ""},
    {ConnectorKind::Hsmc, "hsmc", ""},
    {ConnectorKind::Qlnx, "qlnx", ""},
    {ConnectorKind::Gpio, "gpio40", "gpio"},
    {ConnectorKind::GpioDouble, "gpio40-pair", "gpio-pair"},
    {ConnectorKind::Ddr2Sodimm, "ddr2-sodimm", ""},
    {ConnectorKind::Ddr3Sodimm, "ddr3-sodimm", ""},
    {ConnectorKind::Ddr4Sodimm, "ddr4-sodimm", ""},
    {ConnectorKind::FmcHpc, "fmc-hpc", ""},
    {ConnectorKind::FmcLpc, "fmc-lpc", ""},
    {ConnectorKind::FmcPlus, "fmc-plus", ""},
    {ConnectorKind::Zrk2x6, "2x6", ""},
    {ConnectorKind::CorvantaDdr4, "ddr4-module", ""},
    {ConnectorKind::CorvantaDdr4Ecc, "ddr4-module-ecc", ""},
    {ConnectorKind::CorvantaDdr4EccA10, "ddr4-module-ecc-a10", ""},
    {ConnectorKind::CorvantaDdr4EccS10, "ddr4-module-ecc-s10", ""},
};
}  // namespace

std::string_view KindKey(ConnectorKind kind) {
  for (const KindKeyRow& row : kKindKeys) {
    if (row.kind == kind) return row.key;
  }
  // Only a value missing from the table gets the empty view.
  return {};
}

std::optional<ConnectorKind> KindOfKey(std::string_view key) {
  for (const KindKeyRow& row : kKindKeys) {
    // Matching is exact and case-sensitive: "GPIO40" finds nothing.
    if (key == row.key) return row.kind;
  }
  return std::nullopt;
}

std::optional<ConnectorKind> KindOfKeyOrAlias(std::string_view key) {
  for (const KindKeyRow& row : kKindKeys) {
    // A row with an empty alias is matched by its key alone.
    if (key == row.key || (*row.alias != '\0' && key == row.alias)) return row.kind;
  }
  return std::nullopt;
}

std::vector<std::string> KindKeys() {
  std::vector<std::string> keys;
  for (const KindKeyRow& row : kKindKeys) keys.emplace_back(row.key);
  return keys;
}

std::string KindName(ConnectorKind kind) {
  switch (kind) {
    case ConnectorKind::Hsmc:
      return "HSMC";
    case ConnectorKind::Qlnx:
      return "QLNX";
    case ConnectorKind::Gpio:
    // Both GPIO kinds share one report name.
    case ConnectorKind::GpioDouble:
      return "GPIO";
    case ConnectorKind::Ddr2Sodimm:
      return "DDR2 SODIMM";
    case ConnectorKind::Ddr3Sodimm:
      return "DDR3 SODIMM";
    case ConnectorKind::Ddr4Sodimm:
      return "DDR4 SODIMM";
    case ConnectorKind::FmcHpc:
      return "FMC HPC";
    case ConnectorKind::FmcLpc:
      return "FMC LPC";
    case ConnectorKind::FmcPlus:
      return "FMC Plus";
    case ConnectorKind::Zrk2x6:
      return "ZRK 2x6";
    case ConnectorKind::CorvantaDdr4:
      return "CORVANTA DDR4 SODIMM Interface";
    case ConnectorKind::CorvantaDdr4Ecc:
      return "CORVNATA DDR4 SODIMM  Interface with ECC";
    case ConnectorKind::CorvantaDdr4EccA10:
      return "CORVNATA DDR4 SODIMM  Interface with ECC(A10)";
    case ConnectorKind::CorvantaDdr4EccS10:
      return "CORVNATA DDR4 SODIMM  Interface with ECC(S10)";
    // OnBoard, like any value not listed, has no name.
    default:
      return {};
  }
}

}  // namespace brenvale

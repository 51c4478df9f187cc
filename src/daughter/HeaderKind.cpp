#include "daughter/HeaderKind.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>

namespace brenvale {
namespace {

using enum ConnectorKind;

// clang-format off
const std::vector<HeaderKindInfo> kKinds = {
    {OnBoard, 0, false},
    {Hsmc, 160, true},
    {Qlnx, 180, false},
    {Gpio, 40, true},
    {GpioDouble, 80, false},
    {Ddr2Sodimm, 0, false},
    {Ddr3Sodimm, 0, false},
    {Ddr4Sodimm, 0, false},
    {FmcHpc, 400, true},
    {FmcLpc, 400, true},
    {FmcPlus, 560, true},
    {Zrk2x6, 8, false},
    {CorvantaDdr4, 0, false},
    {CorvantaDdr4Ecc, 0, false},
    {CorvantaDdr4EccA10, 0, false},
    {CorvantaDdr4EccS10, 0, false},
};
// clang-format on

// The FMC connectors number their positions row by row, 40 pins a row: rows A, B, C, D, E, F,
// G, H, J, K (there is no row I), and on the FMC+ connector also L, M, Y, Z. Position C30 is
// header pin 2 * 40 + 30 = 110.
constexpr int At(char row, int column) {
  constexpr std::string_view kRows = "ABCDEFGHJKLMYZ";
  return static_cast<int>(kRows.find(row)) * 40 + column;
}

struct Position {
  char row;
  int column;
};

// The positive legs of the connector's differential pairs (the negative leg is the next
// column): the user pairs LA00-LA33, HA00-HA23 and HB00-HB21, the transceiver lanes in both
// directions (DP0-DP23), and the clock pairs.
// clang-format off
constexpr Position kPairs[] = {
    // LA
    {'G', 6},  {'D', 8},  {'H', 7},  {'G', 9},  {'H', 10}, {'D', 11}, {'C', 10}, {'H', 13},
    {'G', 12}, {'D', 14}, {'C', 14}, {'H', 16}, {'G', 15}, {'D', 17}, {'C', 18}, {'H', 19},
    {'G', 18}, {'D', 20}, {'C', 22}, {'H', 22}, {'G', 21}, {'H', 25}, {'G', 24}, {'D', 23},
    {'H', 28}, {'G', 27}, {'D', 26}, {'C', 26}, {'H', 31}, {'G', 30}, {'H', 34}, {'G', 33},
    {'H', 37}, {'G', 36},
    // HA
    {'F', 4},  {'E', 2},  {'K', 7},  {'J', 6},  {'F', 7},  {'E', 6},  {'K', 10}, {'J', 9},
    {'F', 10}, {'E', 9},  {'K', 13}, {'J', 12}, {'F', 13}, {'E', 12}, {'J', 15}, {'F', 16},
    {'E', 15}, {'K', 16}, {'J', 18}, {'F', 19}, {'E', 18}, {'K', 19}, {'J', 21}, {'K', 22},
    // HB
    {'K', 25}, {'J', 24}, {'F', 22}, {'E', 21}, {'F', 25}, {'E', 24}, {'K', 28}, {'J', 27},
    {'F', 28}, {'E', 27}, {'K', 31}, {'J', 30}, {'F', 31}, {'E', 30}, {'K', 34}, {'J', 33},
    {'F', 34}, {'K', 37}, {'J', 36}, {'E', 33}, {'F', 37}, {'E', 36},
    // DP, mezzanine to carrier
    {'C', 6},  {'A', 2},  {'A', 6},  {'A', 10}, {'A', 14}, {'A', 18}, {'B', 16}, {'B', 12},
    {'B', 8},  {'B', 4},  {'Y', 2},  {'Y', 6},  {'Y', 10}, {'Y', 14}, {'Y', 18}, {'Z', 16},
    {'Z', 12}, {'Z', 8},  {'Z', 4},  {'M', 2},  {'M', 6},  {'M', 10}, {'M', 14}, {'M', 18},
    // DP, carrier to mezzanine
    {'C', 2},  {'A', 22}, {'A', 26}, {'A', 30}, {'A', 34}, {'A', 38}, {'B', 36}, {'B', 32},
    {'B', 28}, {'B', 24}, {'Y', 22}, {'Y', 26}, {'Y', 30}, {'Y', 34}, {'Y', 38}, {'Z', 36},
    {'Z', 32}, {'Z', 28}, {'Z', 24}, {'M', 22}, {'M', 26}, {'M', 30}, {'M', 34}, {'M', 38},
    // CLK0_M2C, CLK1_M2C, CLK2_BIDIR, CLK3_BIDIR, GBTCLK0_M2C, GBTCLK1_M2C; the FMC+ REFCLK and
    // SYNC pairs
    {'H', 4},  {'G', 2},  {'K', 4},  {'J', 2},  {'D', 4},  {'B', 20},
    {'L', 20}, {'L', 24}, {'L', 28}, {'L', 32},
};
// The single-ended sideband pins: PG_C2M, PG_M2C, PRSNT_M2C_n, HSPC_PRSNT_M2C_n, SCL, SDA, GA0,
// GA1.
constexpr Position kSingles[] = {
    {'D', 1}, {'F', 1}, {'H', 2}, {'Z', 1}, {'C', 30}, {'C', 31}, {'C', 34}, {'D', 35},
};
// clang-format on

const std::set<int>& FmcSignalPins() {
  static const std::set<int> pins = [] {
    std::set<int> all;
    for (const Position& p : kPairs) {
      all.insert(At(p.row, p.column));
      all.insert(At(p.row, p.column) + 1);
    }
    for (const Position& p : kSingles) all.insert(At(p.row, p.column));
    return all;
  }();
  return pins;
}

bool IsPowerPin(ConnectorKind kind, int32_t pin) {
  switch (kind) {
    // A 40-pin GPIO header carries 5 V and ground on pins 11 and 12, 3.3 V and ground on 29
    // and 30; a card across two headers has them on both, the second header's from pin 41.
    case Gpio:
      return pin == 11 || pin == 12 || pin == 29 || pin == 30;
    case GpioDouble:
      return IsPowerPin(Gpio, pin > 40 ? pin - 40 : pin);
    // From pin 41 on, an HSMC header's signals come in groups of four between two power pins
    // (41-44, 47-50, ..., 155-158); pin 159 is power as well, pin 160 the card-present line.
    case Hsmc:
      return (pin >= 45 && pin <= 154 && (pin - 45) % 6 < 2) || pin == 159;
    // A QLNX header's pins 1-120 come in rows of six, two power pins followed by four signals,
    // except that pin 2 is the card-present line; from pin 121 on, every tenth pin is ground.
    case Qlnx:
      return pin <= 120 ? (pin - 1) % 6 < 2 && pin != 2 : pin % 10 == 0;
    case FmcHpc:
    case FmcLpc:
    case FmcPlus:
      return FmcSignalPins().count(pin) == 0;
    default:
      return false;
  }
}

}  // namespace

const std::vector<HeaderKindInfo>& HeaderKinds() { return kKinds; }

const HeaderKindInfo* FindHeaderKind(std::string_view key) {
  const std::optional<ConnectorKind> kind = KindOfKey(key);
  return kind ? &HeaderKindOf(*kind) : nullptr;
}

const HeaderKindInfo& HeaderKindOf(ConnectorKind kind) {
  for (const HeaderKindInfo& info : kKinds) {
    if (info.kind == kind) return info;
  }
  return kKinds.front();
}

bool CarriesSignal(ConnectorKind kind, int32_t pin) {
  return pin >= 1 && pin <= HeaderKindOf(kind).pins && !IsPowerPin(kind, pin);
}

bool HeaderOffersCardKind(ConnectorKind header, ConnectorKind card) {
  if (header == card) return true;
  switch (header) {
    case CorvantaDdr4Ecc:
      return card == CorvantaDdr4;
    case CorvantaDdr4EccA10:
    case CorvantaDdr4EccS10:
      return card == CorvantaDdr4 || card == CorvantaDdr4Ecc;
    case GpioDouble:
      return card == Gpio;
    case FmcHpc:
      return card == FmcLpc;
    case FmcPlus:
      return card == FmcHpc || card == FmcLpc;
    default:
      return false;
  }
}

std::vector<VoltageClass> DefaultCardVoltages(ConnectorKind cardKind, VoltageClass own) {
  if (IsFmcKind(cardKind)) return VoltageClasses();
  return {own};
}

bool DefaultCardVoltagesHold(ConnectorKind cardKind, VoltageClass own, VoltageClass voltage) {
  if (!IsFmcKind(cardKind)) return voltage == own;
  const std::vector<VoltageClass>& every = VoltageClasses();
  return std::find(every.begin(), every.end(), voltage) != every.end();
}

}  // namespace brenvale

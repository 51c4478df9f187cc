// Pin maps of the FMC cards (kinds 8, 9 and 10).
//
// Slots number the connector row by row, 40 slots a row: rows A, B, C, D, E, F, G, H, J, K
// (rows 0-9; there is no row I), and on the FMC+ connector also L, M, Y, Z (rows 10-13).
// Position C30 is slot 2 * 40 + 30 = 110; column 40 of a row has no slot of its own.
//
// Where the connector carries signals (the negative leg of a pair is the next column):
//   user pairs   LA00-LA33 on rows C, D, G, H; HA00-HA23 and HB00-HB21 on rows E, F, J, K
//   lanes        DP0 on C, DP1-DP5 on A, DP6-DP9 on B; FMC+ adds DP10-DP14 on Y,
//                DP15-DP18 on Z and DP19-DP23 on M
//   clocks       CLK0_M2C H4, CLK1_M2C G2, CLK2_BIDIR K4, CLK3_BIDIR J2, GBTCLK0_M2C D4,
//                GBTCLK1_M2C B20; FMC+ adds the REFCLK and SYNC pairs on row L
//   sideband     PG_C2M D1, PG_M2C F1, PRSNT_M2C_n H2, SCL C30, SDA C31, GA0 C34, GA1 D35;
//                FMC+ adds HSPC_PRSNT_M2C_n Z1
// An FMC header keeps its slot order in the generated files, so the application cards run
// their buses along the connector and their rows follow it.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <span>
#include <vector>

#include "daughter/CardMap.h"

namespace brenvale {

using enum PinDirection;
namespace {

// A connector position: row letter and column (1-39).
struct Position {
  char row;
  int column;
};

// The slot of a connector position.
constexpr int At(char row, int column) {
  constexpr char kRows[] = "ABCDEFGHJKLMYZ";
  int index = 0;
  while (kRows[index] != '\0' && kRows[index] != row) ++index;
  return index * 40 + column;
}

// Positive legs of the user pairs, in index order.
constexpr Position kLa[] = {
    {'G', 6},  {'D', 8},  {'H', 7},  {'G', 9},  {'H', 10}, {'D', 11}, {'C', 10},
    {'H', 13}, {'G', 12}, {'D', 14}, {'C', 14}, {'H', 16}, {'G', 15}, {'D', 17},
    {'C', 18}, {'H', 19}, {'G', 18}, {'D', 20}, {'C', 22}, {'H', 22}, {'G', 21},
    {'H', 25}, {'G', 24}, {'D', 23}, {'H', 28}, {'G', 27}, {'D', 26}, {'C', 26},
    {'H', 31}, {'G', 30}, {'H', 34}, {'G', 33}, {'H', 37}, {'G', 36},
};
constexpr Position kHa[] = {
    {'F', 4},  {'E', 2},  {'K', 7},  {'J', 6},  {'F', 7},  {'E', 6},  {'K', 10}, {'J', 9},
    {'F', 10}, {'E', 9},  {'K', 13}, {'J', 12}, {'F', 13}, {'E', 12}, {'J', 15}, {'F', 16},
    {'E', 15}, {'K', 16}, {'J', 18}, {'F', 19}, {'E', 18}, {'K', 19}, {'J', 21}, {'K', 22},
};
constexpr Position kHb[] = {
    {'K', 25}, {'J', 24}, {'F', 22}, {'E', 21}, {'F', 25}, {'E', 24}, {'K', 28}, {'J', 27},
    {'F', 28}, {'E', 27}, {'K', 31}, {'J', 30}, {'F', 31}, {'E', 30}, {'K', 34}, {'J', 33},
    {'F', 34}, {'K', 37}, {'J', 36}, {'E', 33}, {'F', 37}, {'E', 36},
};
// Positive legs of the transceiver lanes: mezzanine-to-carrier (receive) and
// carrier-to-mezzanine (transmit).
constexpr Position kDpM2C[] = {
    {'C', 6},  {'A', 2}, {'A', 6}, {'A', 10}, {'A', 14}, {'A', 18}, {'B', 16}, {'B', 12},
    {'B', 8},  {'B', 4}, {'Y', 2}, {'Y', 6},  {'Y', 10}, {'Y', 14}, {'Y', 18}, {'Z', 16},
    {'Z', 12}, {'Z', 8}, {'Z', 4}, {'M', 2},  {'M', 6},  {'M', 10}, {'M', 14}, {'M', 18},
};
constexpr Position kDpC2M[] = {
    {'C', 2},  {'A', 22}, {'A', 26}, {'A', 30}, {'A', 34}, {'A', 38}, {'B', 36}, {'B', 32},
    {'B', 28}, {'B', 24}, {'Y', 22}, {'Y', 26}, {'Y', 30}, {'Y', 34}, {'Y', 38}, {'Z', 36},
    {'Z', 32}, {'Z', 28}, {'Z', 24}, {'M', 22}, {'M', 26}, {'M', 30}, {'M', 34}, {'M', 38},
};

// Positive legs of the clock pairs.
constexpr int kClk0M2C = At('H', 4);
constexpr int kClk1M2C = At('G', 2);
constexpr int kClk2Bidir = At('K', 4);
constexpr int kClk3Bidir = At('J', 2);
constexpr int kGbtClk0 = At('D', 4);
constexpr int kGbtClk1 = At('B', 20);
constexpr int kRefClkC2M = At('L', 20);
constexpr int kRefClkM2C = At('L', 24);
constexpr int kSyncC2M = At('L', 28);
constexpr int kSyncM2C = At('L', 32);
// Single-ended sideband pins.
constexpr int kPgC2M = At('D', 1);
constexpr int kPgM2C = At('F', 1);
constexpr int kPrsnt = At('H', 2);
constexpr int kHspcPrsnt = At('Z', 1);
constexpr int kScl = At('C', 30);
constexpr int kSda = At('C', 31);
constexpr int kGa0 = At('C', 34);
constexpr int kGa1 = At('D', 35);

using Bank = std::span<const Position>;

// The positive and the negative leg of pair `index` of a bank.
int Pos(Bank bank, int index) { return At(bank[index].row, bank[index].column); }
int Neg(Bank bank, int index) { return Pos(bank, index) + 1; }

// One leg of the pairs first..last, in index order.
std::vector<int> Pos(Bank bank, int first, int last) {
  std::vector<int> slots;
  for (int i = first; i <= last; ++i) slots.push_back(Pos(bank, i));
  return slots;
}
std::vector<int> Neg(Bank bank, int first, int last) {
  std::vector<int> slots;
  for (int i = first; i <= last; ++i) slots.push_back(Neg(bank, i));
  return slots;
}

// Both legs of every pair of the banks, in connector order.
std::vector<int> PinsInConnectorOrder(std::initializer_list<Bank> banks) {
  std::vector<int> slots;
  for (Bank bank : banks) {
    for (int i = 0; i < static_cast<int>(bank.size()); ++i) {
      slots.push_back(Pos(bank, i));
      slots.push_back(Neg(bank, i));
    }
  }
  std::sort(slots.begin(), slots.end());
  return slots;
}

// `count` pins of a list from the pin at slot `first` on.
std::vector<int> SpanOf(const std::vector<int>& pins, int first, int count) {
  auto from = std::find(pins.begin(), pins.end(), first);
  const auto available = std::distance(from, pins.end());
  return std::vector<int>(from, from + std::min<std::ptrdiff_t>(count, available));
}

// `count` user pins (single-ended use of both legs) from position `first` on, in connector
// order, stepping over the power and other pins between them: Span(At('C', 10), 4) is C10,
// C11, C14 and C15. LpcSpan walks only the rows of the low-pin-count connector (C, D, G, H).
std::vector<int> Span(int first, int count) {
  static const std::vector<int> pins = PinsInConnectorOrder({kLa, kHa, kHb});
  return SpanOf(pins, first, count);
}
std::vector<int> LpcSpan(int first, int count) {
  static const std::vector<int> pins = PinsInConnectorOrder({kLa});
  return SpanOf(pins, first, count);
}

void Append(std::vector<MapRow>& rows, const std::vector<MapRow>& more) {
  rows.insert(rows.end(), more.begin(), more.end());
}

// ---------------------------------------------------------------------------------------------
// Standard cards: the FMC signals under their standard names.

// The user pairs as buses LA_p/LA_n (and, on the high-pin-count connectors, HA and HB),
// bidirectional at the header standard.
std::vector<MapRow> UserPairRows(bool highPinCount) {
  std::vector<MapRow> rows = {
      Bus("LA_p[%d]", InOut, kHeaderStd, Pos(kLa, 0, 33)),
      Bus("LA_n[%d]", InOut, kHeaderStd, Neg(kLa, 0, 33)),
  };
  if (highPinCount) {
    Append(rows, {
                     Bus("HA_p[%d]", InOut, kHeaderStd, Pos(kHa, 0, 23)),
                     Bus("HA_n[%d]", InOut, kHeaderStd, Neg(kHa, 0, 23)),
                     Bus("HB_p[%d]", InOut, kHeaderStd, Pos(kHb, 0, 21)),
                     Bus("HB_n[%d]", InOut, kHeaderStd, Neg(kHb, 0, 21)),
                 });
  }
  return rows;
}

// FMC HPC, standard: the 160 user pins, all four clock pairs (CLK0 on LVDS, CLK1 on true
// differential, the bidirectional CLK2 and CLK3 at the header standard), both transceiver
// reference clocks, receive lanes 0-1 and transmit lanes 0-5, the I2C pair, presence, power
// good from the mezzanine and the geographic address.
CardMap FmcHpcStandard() {
  CardMap map;
  map.slotCount = 400;
  map.rows = {
      Bus("DP_M2C_p[%d]", Input, IoStandard::Pcml1V5, Pos(kDpM2C, 0, 1)),
      Bus("DP_M2C_n[%d]", Input, IoStandard::Pcml1V5, Neg(kDpM2C, 0, 1)),
      Bus("DP_C2M_p[%d]", Output, IoStandard::Pcml1V5, Pos(kDpC2M, 0, 5)),
      Bus("DP_C2M_n[%d]", Output, IoStandard::Pcml1V5, Neg(kDpC2M, 0, 5)),
      Signal("GBTCLK1_M2C_p", Input, IoStandard::Pcml1V5, kGbtClk1),
      Signal("GBTCLK1_M2C_n", Input, IoStandard::Pcml1V5, kGbtClk1 + 1),
      Signal("SCL", InOut, kHeaderStd, kScl),
      Signal("SDA", InOut, kHeaderStd, kSda),
      Bus("GA[%d]", Output, kHeaderStd, {kGa0, kGa1}),
      Signal("GBTCLK0_M2C_p", Input, IoStandard::Pcml1V5, kGbtClk0),
      Signal("GBTCLK0_M2C_n", Input, IoStandard::Pcml1V5, kGbtClk0 + 1),
      Signal("PG_M2C", Input, kHeaderStd, kPgM2C),
      Signal("CLK1_M2C_p", Input, IoStandard::TrueDiff, kClk1M2C),
      Signal("CLK1_M2C_n", Input, IoStandard::TrueDiff, kClk1M2C + 1),
      Signal("PRSNT_M2C_n", Input, kHeaderStd, kPrsnt),
      Signal("CLK0_M2C_p", Input, IoStandard::Lvds, kClk0M2C),
      Signal("CLK0_M2C_n", Input, IoStandard::Lvds, kClk0M2C + 1),
      Signal("CLK3_BIDIR_p", InOut, kHeaderStd, kClk3Bidir),
      Signal("CLK3_BIDIR_n", InOut, kHeaderStd, kClk3Bidir + 1),
      Signal("CLK2_BIDIR_p", InOut, kHeaderStd, kClk2Bidir),
      Signal("CLK2_BIDIR_n", InOut, kHeaderStd, kClk2Bidir + 1),
  };
  Append(map.rows, UserPairRows(true));
  return map;
}

// FMC LPC, standard: the 68 LA pins, CLK0 on true differential, transceiver lane 0 and its
// reference clock declared by their positive legs (the fitter places the negative legs), the
// I2C pair, and the address and presence lines as bidirectional pins.
CardMap FmcLpcStandard() {
  CardMap map;
  map.slotCount = 400;
  map.rows = {
      Signal("DP0_C2M_p", Output, IoStandard::Pcml1V5, Pos(kDpC2M, 0)),
      Signal("DP0_M2C_p", Input, IoStandard::Pcml1V5, Pos(kDpM2C, 0)),
      Signal("SCL", InOut, kHeaderStd, kScl),
      Signal("SDA", InOut, kHeaderStd, kSda),
      Bus("GA[%d]", InOut, kHeaderStd, {kGa0, kGa1}),
      Signal("GBTCLK0_M2C_p", Input, IoStandard::Lvds, kGbtClk0),
      Signal("PRSNT_M2C_n", InOut, kHeaderStd, kPrsnt),
      Signal("CLK0_M2C_p", Input, IoStandard::TrueDiff, kClk0M2C),
      Signal("CLK0_M2C_n", Input, IoStandard::TrueDiff, kClk0M2C + 1),
  };
  Append(map.rows, UserPairRows(false));
  return map;
}

// FMC+: the 160 user pins, CLK0 at the header standard, CLK1 on LVDS, the bidirectional CLK2
// and CLK3 at the header standard, reference clock 0, twelve full-duplex lanes, the REFCLK
// (LVDS) and SYNC (true differential) pairs of the extension rows, the I2C pair, the
// geographic address, and the presence and power-good lines as bidirectional pins.
CardMap FmcPlusStandard() {
  CardMap map;
  map.slotCount = 560;
  map.rows = {
      Bus("DP_M2C_p[%d]", Input, IoStandard::Pcml1V5, Pos(kDpM2C, 0, 11)),
      Bus("DP_M2C_n[%d]", Input, IoStandard::Pcml1V5, Neg(kDpM2C, 0, 11)),
      Bus("DP_C2M_p[%d]", Output, IoStandard::Pcml1V5, Pos(kDpC2M, 0, 11)),
      Bus("DP_C2M_n[%d]", Output, IoStandard::Pcml1V5, Neg(kDpC2M, 0, 11)),
      Signal("SCL", InOut, kHeaderStd, kScl),
      Signal("SDA", InOut, kHeaderStd, kSda),
      Bus("GA[%d]", Output, kHeaderStd, {kGa0, kGa1}),
      Signal("PG_C2M", InOut, kHeaderStd, kPgC2M),
      Signal("GBTCLK0_M2C_p", Input, IoStandard::Lvds, kGbtClk0),
      Signal("GBTCLK0_M2C_n", Input, IoStandard::Lvds, kGbtClk0 + 1),
      Signal("PG_M2C", InOut, kHeaderStd, kPgM2C),
      Signal("CLK1_M2C_p", Input, IoStandard::Lvds, kClk1M2C),
      Signal("CLK1_M2C_n", Input, IoStandard::Lvds, kClk1M2C + 1),
      Signal("PRSNT_M2C_n", InOut, kHeaderStd, kPrsnt),
      Signal("CLK0_M2C_p", Input, kHeaderStd, kClk0M2C),
      Signal("CLK0_M2C_n", Input, kHeaderStd, kClk0M2C + 1),
      Signal("CLK3_BIDIR_p", InOut, kHeaderStd, kClk3Bidir),
      Signal("CLK3_BIDIR_n", InOut, kHeaderStd, kClk3Bidir + 1),
      Signal("CLK2_BIDIR_p", InOut, kHeaderStd, kClk2Bidir),
      Signal("CLK2_BIDIR_n", InOut, kHeaderStd, kClk2Bidir + 1),
      Signal("REFCLK_C2M_p", Output, IoStandard::Lvds, kRefClkC2M),
      Signal("REFCLK_C2M_n", Output, IoStandard::Lvds, kRefClkC2M + 1),
      Signal("REFCLK_M2C_p", Input, IoStandard::TrueDiff, kRefClkM2C),
      Signal("REFCLK_M2C_n", Input, IoStandard::TrueDiff, kRefClkM2C + 1),
      Signal("SYNC_C2M_p", Output, IoStandard::TrueDiff, kSyncC2M),
      Signal("SYNC_C2M_n", Output, IoStandard::TrueDiff, kSyncC2M + 1),
      Signal("SYNC_M2C_p", Input, IoStandard::TrueDiff, kSyncM2C),
      Signal("SYNC_M2C_n", Input, IoStandard::TrueDiff, kSyncM2C + 1),
      Signal("HSPC_PRSNT_M2C_n", InOut, kHeaderStd, kHspcPrsnt),
  };
  Append(map.rows, UserPairRows(true));
  return map;
}

// ---------------------------------------------------------------------------------------------
// Parallel-link cards at 2.5 V (ids 43 to 46): a receive bus clocked by CLK0/CLK1_M2C, a
// transmit bus with its forwarded clock, the I2C pair and the address lines; the high-pin-count
// cards add the power-good lines.

// FMC LPC parallel link: 32 receive and 34 transmit lines.
CardMap LpcParallelLink() {
  CardMap map;
  map.slotCount = 400;
  map.rows = {
      Bus("RX_D[%d]", Input, IoStandard::Plain2V5, LpcSpan(At('C', 10), 32)),  // C10 .. G16
      Signal("SCL", InOut, IoStandard::Plain2V5, kScl),
      Signal("SDA", InOut, IoStandard::Plain2V5, kSda),
      Bus("GA[%d]", InOut, IoStandard::Plain2V5, {kGa0, kGa1}),
      Signal("CLK1_M2C_p", Input, IoStandard::Plain2V5, kClk1M2C),
      Signal("CLK1_M2C_n", Input, IoStandard::Plain2V5, kClk1M2C + 1),
      Signal("TX_CLK_p", Output, IoStandard::Plain2V5, At('G', 18)),
      Signal("TX_CLK_n", Output, IoStandard::Plain2V5, At('G', 19)),
      Bus("TX_D[%d]", Output, IoStandard::Plain2V5, LpcSpan(At('G', 21), 34)),  // G21 .. H38
      Signal("CLK0_M2C_p", Input, IoStandard::Plain2V5, kClk0M2C),
      Signal("CLK0_M2C_n", Input, IoStandard::Plain2V5, kClk0M2C + 1),
  };
  return map;
}

// The same with transceiver lane 0 (1.4-V PCML) and its reference clock, an LVDS input
// declared by its positive leg.
CardMap LpcParallelLinkWithTransceiver() {
  CardMap map = LpcParallelLink();
  Append(map.rows, {
                       Signal("DP0_C2M_p", Output, IoStandard::Pcml1V4, Pos(kDpC2M, 0)),
                       Signal("DP0_C2M_n", Output, IoStandard::Pcml1V4, Neg(kDpC2M, 0)),
                       Signal("DP0_M2C_p", Input, IoStandard::Pcml1V4, Pos(kDpM2C, 0)),
                       Signal("DP0_M2C_n", Input, IoStandard::Pcml1V4, Neg(kDpM2C, 0)),
                       Signal("GBTCLK0_M2C_p", Input, IoStandard::Lvds, kGbtClk0),
                   });
  return map;
}

// FMC HPC parallel link: 62 receive and 64 transmit lines.
CardMap HpcParallelLink() {
  CardMap map;
  map.slotCount = 400;
  map.rows = {
      Bus("RX_D[%d]", Input, IoStandard::Plain2V5, Span(At('C', 10), 62)),  // C10 .. F23
      Signal("SCL", InOut, IoStandard::Plain2V5, kScl),
      Signal("SDA", InOut, IoStandard::Plain2V5, kSda),
      Bus("GA[%d]", InOut, IoStandard::Plain2V5, {kGa0, kGa1}),
      Signal("PG_C2M", Output, IoStandard::Plain2V5, kPgC2M),
      Signal("PG_M2C", InOut, IoStandard::Plain2V5, kPgM2C),  // open-drain power-good line
      Signal("TX_CLK_p", Output, IoStandard::Plain2V5, At('F', 25)),
      Signal("TX_CLK_n", Output, IoStandard::Plain2V5, At('F', 26)),
      Bus("TX_D[%d]", Output, IoStandard::Plain2V5, Span(At('F', 28), 64)),  // F28 .. J22
      Signal("CLK1_M2C_p", Input, IoStandard::Plain2V5, kClk1M2C),
      Signal("CLK1_M2C_n", Input, IoStandard::Plain2V5, kClk1M2C + 1),
      Signal("CLK0_M2C_p", Input, IoStandard::Plain2V5, kClk0M2C),
      Signal("CLK0_M2C_n", Input, IoStandard::Plain2V5, kClk0M2C + 1),
  };
  return map;
}

// The same with sixteen full-duplex transceiver lanes (1.4-V PCML) and an LVDS reference
// clock: lanes 0-9 on the DP positions, lanes 10-15 on the free pairs of rows J and K.
CardMap HpcParallelLinkWithTransceivers() {
  constexpr Position kMoreM2C[] = {{'J', 24}, {'J', 27}, {'J', 30}, {'J', 33}, {'J', 36}, {'K', 7}};
  constexpr Position kMoreC2M[] = {{'K', 10}, {'K', 13}, {'K', 16},
                                   {'K', 19}, {'K', 22}, {'K', 25}};
  CardMap map = HpcParallelLink();
  Append(map.rows,
         {
             Bus("DP_M2C_p[%d]", Input, IoStandard::Pcml1V4, Slots({Pos(kDpM2C, 0, 9), Pos(kMoreM2C, 0, 5)})),
             Bus("DP_M2C_n[%d]", Input, IoStandard::Pcml1V4, Slots({Neg(kDpM2C, 0, 9), Neg(kMoreM2C, 0, 5)})),
             Bus("DP_C2M_p[%d]", Output, IoStandard::Pcml1V4, Slots({Pos(kDpC2M, 0, 9), Pos(kMoreC2M, 0, 5)})),
             Bus("DP_C2M_n[%d]", Output, IoStandard::Pcml1V4, Slots({Neg(kDpC2M, 0, 9), Neg(kMoreC2M, 0, 5)})),
             Signal("GBTCLK0_M2C_p", Input, IoStandard::Lvds, kGbtClk0),
             Signal("GBTCLK0_M2C_n", Input, IoStandard::Lvds, kGbtClk0 + 1),
         });
  return map;
}

// ---------------------------------------------------------------------------------------------
// Video cards

// Coax Breakout FMC: coaxial connectors for transceiver lane 0, its reference clock and a
// second reference clock fed single-ended into the positive leg of GBTCLK1; an LVDS clock
// input pair, a single-ended clock into the LVDS input CLK1_M2C and an LVDS clock output; eight
// coaxial general-purpose lines, the clock generator's SPI port and four LEDs.
CardMap CoaxBreakout() {
  CardMap map;
  map.slotCount = 400;
  map.rows = {
      Signal("COAX_REFCLK1", Input, IoStandard::Pcml1V5, kGbtClk1),
      Signal("COAX_TX_p", Output, IoStandard::Pcml1V5, Pos(kDpC2M, 0)),
      Signal("COAX_TX_n", Output, IoStandard::Pcml1V5, Neg(kDpC2M, 0)),
      Signal("COAX_RX_p", Input, IoStandard::Pcml1V5, Pos(kDpM2C, 0)),
      Signal("COAX_RX_n", Input, IoStandard::Pcml1V5, Neg(kDpM2C, 0)),
      Bus("COAX_GPIO[%d]", InOut, kHeaderStd, LpcSpan(At('C', 10), 8)),
      Signal("CLKGEN_SCLK", Output, kHeaderStd, At('C', 26)),
      Signal("CLKGEN_MOSI", Output, kHeaderStd, At('C', 27)),
      Signal("SCL", InOut, kHeaderStd, kScl),
      Signal("SDA", InOut, kHeaderStd, kSda),
      Signal("PG_C2M", Output, kHeaderStd, kPgC2M),
      Signal("COAX_REFCLK_p", Input, IoStandard::Pcml1V5, kGbtClk0),
      Signal("COAX_REFCLK_n", Input, IoStandard::Pcml1V5, kGbtClk0 + 1),
      Signal("CLKGEN_CS_n", Output, kHeaderStd, At('D', 8)),
      Signal("CLKGEN_RESET_n", Output, kHeaderStd, At('D', 9)),
      Signal("CLKGEN_MISO", Input, kHeaderStd, At('D', 11)),
      Signal("CLKGEN_LOCK", Input, kHeaderStd, At('D', 12)),
      Bus("USER_LED[%d]", Output, kHeaderStd, LpcSpan(At('D', 14), 4)),
      Signal("COAX_CLKIN1", Input, IoStandard::Lvds, kClk1M2C),
      Signal("COAX_CLKOUT_p", Output, IoStandard::Lvds, At('G', 6)),
      Signal("COAX_CLKOUT_n", Output, IoStandard::Lvds, At('G', 7)),
      Signal("PRSNT_M2C_n", Input, kHeaderStd, kPrsnt),
      Signal("COAX_CLKIN_p", Input, IoStandard::Lvds, kClk0M2C),
      Signal("COAX_CLKIN_n", Input, IoStandard::Lvds, kClk0M2C + 1),
  };
  return map;
}

// UHD Broadcast Video FMC: two serial-digital-video receivers and transmitters on transceiver
// lanes 0 and 1, their two LVDS reference clocks and the VCXO clock (an LVDS input declared by
// its positive leg); genlock sync and timecode, cable equalizer and driver control, the
// reclocker and VCXO PLL SPI ports, AES audio, and user switches, buttons and LEDs.
CardMap UhdBroadcastVideo() {
  CardMap map;
  map.slotCount = 400;
  map.rows = {
      Bus("SDI_RX_p[%d]", Input, IoStandard::HighSpeedDiff, Pos(kDpM2C, 0, 1)),
      Bus("SDI_RX_n[%d]", Input, IoStandard::HighSpeedDiff, Neg(kDpM2C, 0, 1)),
      Bus("SDI_TX_p[%d]", Output, IoStandard::HighSpeedDiff, Pos(kDpC2M, 0, 1)),
      Bus("SDI_TX_n[%d]", Output, IoStandard::HighSpeedDiff, Neg(kDpC2M, 0, 1)),
      Bus("SDI_REFCLK_p[%d]", Input, IoStandard::Lvds, {kGbtClk0, kGbtClk1}),
      Bus("SDI_REFCLK_n[%d]", Input, IoStandard::Lvds, {kGbtClk0 + 1, kGbtClk1 + 1}),
      Signal("GENLOCK_HSYNC", Input, kHeaderStd, At('C', 10)),
      Signal("GENLOCK_VSYNC", Input, kHeaderStd, At('C', 11)),
      Signal("GENLOCK_FIELD", Input, kHeaderStd, At('C', 14)),
      Signal("LTC_RX", Input, kHeaderStd, At('C', 15)),
      Signal("LTC_TX", Output, kHeaderStd, At('C', 18)),
      Signal("TEMP_ALERT_n", Input, kHeaderStd, At('C', 19)),
      Bus("SDI_EQ_CD_n[%d]", Input, kHeaderStd, Span(At('C', 22), 2)),
      Bus("SDI_EQ_BYPASS[%d]", Output, kHeaderStd, Span(At('C', 26), 2)),
      Signal("SCL", InOut, kHeaderStd, kScl),
      Signal("SDA", InOut, kHeaderStd, kSda),
      Signal("PG_C2M", Output, kHeaderStd, kPgC2M),
      Bus("SDI_EQ_SLEEP[%d]", Output, kHeaderStd, Span(At('D', 8), 2)),
      Bus("SDI_DRV_RATE[%d]", Output, kHeaderStd, Span(At('D', 11), 2)),
      Bus("SDI_DRV_DISABLE[%d]", Output, kHeaderStd, Span(At('D', 14), 2)),
      Bus("SDI_RCLK_LOCK[%d]", Input, kHeaderStd, Span(At('D', 17), 2)),
      Signal("SDI_RCLK_SCLK", Output, kHeaderStd, At('D', 20)),
      Signal("SDI_RCLK_MOSI", Output, kHeaderStd, At('D', 21)),
      Signal("SDI_RCLK_MISO", Input, kHeaderStd, At('D', 23)),
      Bus("SDI_RCLK_CS_n[%d]", Output, kHeaderStd, Span(At('D', 24), 2)),  // D24, D26
      Signal("VCXO_PLL_SCLK", Output, kHeaderStd, At('D', 27)),
      Signal("VCXO_PLL_MOSI", Output, kHeaderStd, At('E', 2)),
      Signal("VCXO_PLL_MISO", Input, kHeaderStd, At('E', 3)),
      Signal("VCXO_PLL_CS_n", Output, kHeaderStd, At('E', 6)),
      Signal("VCXO_PLL_RESET_n", Output, kHeaderStd, At('E', 7)),
      Signal("VCXO_PLL_LOCK", Input, kHeaderStd, At('E', 9)),
      Bus("AES_RX[%d]", Input, kHeaderStd, Span(At('E', 10), 4)),
      Bus("AES_TX[%d]", Output, kHeaderStd, Span(At('E', 16), 4)),
      Bus("VID_GPIO[%d]", InOut, kHeaderStd, Span(At('E', 22), 6)),
      Bus("DIP_SW[%d]", Input, kHeaderStd, Span(At('E', 31), 4)),
      Bus("PB_n[%d]", Input, kHeaderStd, Span(At('E', 37), 2)),  // E37, F4
      Bus("USER_LED[%d]", Output, kHeaderStd, Span(At('F', 5), 8)),
      Signal("PG_M2C", Input, kHeaderStd, kPgM2C),
      Signal("PRSNT_M2C_n", Input, kHeaderStd, kPrsnt),
      Signal("VCXO_CLK", Input, IoStandard::Lvds, kClk0M2C),
  };
  return map;
}

// HDMI Video FMC: an HDMI receiver and an HDMI transmitter, each with a 36-bit pixel bus, sync
// strobes, I2S and S/PDIF audio, its own I2C and CEC lines, interrupt, reset and hot-plug; the
// receiver on rows C to F (its pixel clock on CLK1_M2C), the transmitter on rows G, H and J; a
// video clock synthesizer on CLK0_M2C; user switches, buttons and LEDs.
CardMap HdmiVideo() {
  CardMap map;
  map.slotCount = 400;
  map.rows = {
      Bus("HDMIRX_D[%d]", Input, kHeaderStd, Span(At('C', 10), 36)),  // C10 .. E19
      Signal("SCL", InOut, kHeaderStd, kScl),
      Signal("SDA", InOut, kHeaderStd, kSda),
      Signal("PG_C2M", Output, kHeaderStd, kPgC2M),
      Signal("HDMIRX_DE", Input, kHeaderStd, At('E', 21)),
      Signal("HDMIRX_HS", Input, kHeaderStd, At('E', 22)),
      Signal("HDMIRX_VS", Input, kHeaderStd, At('E', 24)),
      Signal("HDMIRX_FIELD", Input, kHeaderStd, At('E', 25)),
      Signal("HDMIRX_I2S_SCLK", Input, kHeaderStd, At('E', 27)),
      Signal("HDMIRX_I2S_LRCLK", Input, kHeaderStd, At('E', 28)),
      Bus("HDMIRX_I2S_SD[%d]", Input, kHeaderStd, Span(At('E', 30), 4)),
      Signal("HDMIRX_MCLK", Input, kHeaderStd, At('E', 36)),
      Signal("HDMIRX_SPDIF", Input, kHeaderStd, At('E', 37)),
      Signal("HDMIRX_INT_n", Input, kHeaderStd, At('F', 4)),
      Signal("HDMIRX_PWR5V", Input, kHeaderStd, At('F', 5)),
      Signal("HDMIRX_RESET_n", Output, kHeaderStd, At('F', 7)),
      Signal("HDMIRX_HPD", Output, kHeaderStd, At('F', 8)),
      Signal("HDMIRX_I2C_SCL", InOut, kHeaderStd, At('F', 10)),
      Signal("HDMIRX_I2C_SDA", InOut, kHeaderStd, At('F', 11)),
      Signal("HDMIRX_CEC", InOut, kHeaderStd, At('F', 13)),
      Bus("DIP_SW[%d]", Input, kHeaderStd, Span(At('F', 14), 4)),
      Bus("PB_n[%d]", Input, kHeaderStd, Span(At('F', 20), 3)),
      Bus("USER_LED[%d]", Output, kHeaderStd, Span(At('F', 25), 4)),
      Signal("HDMIRX_PCLK", Input, kHeaderStd, kClk1M2C),
      Bus("HDMITX_D[%d]", Output, kHeaderStd, Span(At('G', 6), 36)),  // G6 .. H26
      Signal("PRSNT_M2C_n", Input, kHeaderStd, kPrsnt),
      Signal("VID_CLK", Input, kHeaderStd, kClk0M2C),
      Signal("HDMITX_PCLK", Output, kHeaderStd, At('H', 28)),
      Signal("HDMITX_DE", Output, kHeaderStd, At('H', 29)),
      Signal("HDMITX_HS", Output, kHeaderStd, At('H', 31)),
      Signal("HDMITX_VS", Output, kHeaderStd, At('H', 32)),
      Signal("HDMITX_I2S_SCLK", Output, kHeaderStd, At('H', 34)),
      Signal("HDMITX_I2S_LRCLK", Output, kHeaderStd, At('H', 35)),
      Bus("HDMITX_I2S_SD[%d]", Output, kHeaderStd, Span(At('H', 37), 4)),  // H37 .. J7
      Signal("HDMITX_MCLK", Output, kHeaderStd, At('J', 9)),
      Signal("HDMITX_SPDIF", Output, kHeaderStd, At('J', 10)),
      Signal("HDMITX_INT_n", Input, kHeaderStd, At('J', 12)),
      Signal("HDMITX_HPD", Input, kHeaderStd, At('J', 13)),
      Signal("HDMITX_RESET_n", Output, kHeaderStd, At('J', 15)),
      Signal("HDMITX_PD", Output, kHeaderStd, At('J', 16)),
      Signal("HDMITX_I2C_SCL", InOut, kHeaderStd, At('J', 18)),
      Signal("HDMITX_I2C_SDA", InOut, kHeaderStd, At('J', 19)),
      Signal("HDMITX_CEC", InOut, kHeaderStd, At('J', 21)),
  };
  return map;
}

// MIPI Camera (FMC): a MIPI CSI-2 bridge that hands the camera's pixels over as a 10-bit
// parallel bus (pixel clock on CLK0_M2C); the camera module's clock, reset, power-down,
// trigger, I2C and GPIO lines; and a parallel-to-DSI bridge that drives a display panel from a
// 24-bit pixel bus, with the panel's enable and backlight PWM.
CardMap MipiCameraFmc() {
  CardMap map;
  map.slotCount = 400;
  map.rows = {
      Bus("MIPI_PIXEL_D[%d]", Input, kHeaderStd, LpcSpan(At('C', 10), 10)),
      Signal("SCL", InOut, kHeaderStd, kScl),
      Signal("SDA", InOut, kHeaderStd, kSda),
      Signal("MIPI_PIXEL_HS", Input, kHeaderStd, At('D', 8)),
      Signal("MIPI_PIXEL_VS", Input, kHeaderStd, At('D', 9)),
      Signal("MIPI_INT_n", Input, kHeaderStd, At('D', 11)),
      Signal("MIPI_RESET_n", Output, kHeaderStd, At('D', 12)),
      Signal("MIPI_I2C_SCL", InOut, kHeaderStd, At('D', 14)),
      Signal("MIPI_I2C_SDA", InOut, kHeaderStd, At('D', 15)),
      Signal("MIPI_REFCLK", Output, kHeaderStd, At('D', 17)),
      Signal("SENSOR_XCLK", Output, kHeaderStd, At('D', 18)),
      Signal("SENSOR_RESET_n", Output, kHeaderStd, At('D', 20)),
      Signal("SENSOR_PWDN", Output, kHeaderStd, At('D', 21)),
      Signal("SENSOR_TRIGGER", Output, kHeaderStd, At('D', 23)),
      Signal("SENSOR_I2C_SCL", InOut, kHeaderStd, At('D', 24)),
      Signal("SENSOR_I2C_SDA", InOut, kHeaderStd, At('D', 26)),
      Bus("SENSOR_GPIO[%d]", InOut, kHeaderStd, LpcSpan(At('D', 27), 4)),    // D27, G6 .. G9
      Bus("DSI_PIXEL_D[%d]", Output, kHeaderStd, LpcSpan(At('G', 10), 24)),  // G10 .. H13
      Signal("MIPI_PIXEL_CLK", Input, kHeaderStd, kClk0M2C),
      Signal("DSI_PIXEL_CLK", Output, kHeaderStd, At('H', 14)),
      Signal("DSI_PIXEL_DE", Output, kHeaderStd, At('H', 16)),
      Signal("DSI_PIXEL_HS", Output, kHeaderStd, At('H', 17)),
      Signal("DSI_PIXEL_VS", Output, kHeaderStd, At('H', 19)),
      Signal("DSI_RESET_n", Output, kHeaderStd, At('H', 20)),
      Signal("DSI_REFCLK", Output, kHeaderStd, At('H', 22)),
      Signal("DSI_I2C_SCL", InOut, kHeaderStd, At('H', 23)),
      Signal("DSI_I2C_SDA", InOut, kHeaderStd, At('H', 25)),
      Bus("DSI_GPIO[%d]", InOut, kHeaderStd, LpcSpan(At('H', 26), 2)),
      Signal("DSI_PANEL_EN", Output, kHeaderStd, At('H', 29)),
      Signal("DSI_BL_PWM", Output, kHeaderStd, At('H', 31)),
      Bus("USER_LED[%d]", Output, kHeaderStd, LpcSpan(At('H', 32), 2)),
  };
  return map;
}

// ---------------------------------------------------------------------------------------------
// Converter cards

// Converter Link Adaptor FMC: ten full-duplex JESD204 lanes, two LVDS reference clocks, the
// converters' device clock (CLK0_M2C) and SYSREF (CLK1_M2C) on LVDS; the SYNC lines of both
// link directions, the converters' and the clock generator's SPI ports, status, fast-detect
// and interrupt lines, converter control and ten spare converter GPIOs.
CardMap ConverterLinkAdaptor() {
  CardMap map;
  map.slotCount = 400;
  map.rows = {
      Bus("DP_M2C_p[%d]", Input, IoStandard::Pcml1V5, Pos(kDpM2C, 0, 9)),
      Bus("DP_M2C_n[%d]", Input, IoStandard::Pcml1V5, Neg(kDpM2C, 0, 9)),
      Bus("DP_C2M_p[%d]", Output, IoStandard::Pcml1V5, Pos(kDpC2M, 0, 9)),
      Bus("DP_C2M_n[%d]", Output, IoStandard::Pcml1V5, Neg(kDpC2M, 0, 9)),
      Signal("GBTCLK1_M2C_p", Input, IoStandard::Lvds, kGbtClk1),
      Signal("GBTCLK1_M2C_n", Input, IoStandard::Lvds, kGbtClk1 + 1),
      Bus("ADC_SYNC_n[%d]", Output, IoStandard::Plain2V5, Span(At('C', 10), 2)),
      Bus("DAC_SYNC_n[%d]", Input, IoStandard::Plain2V5, Span(At('C', 14), 2)),
      Signal("SPI_SCLK", Output, IoStandard::Plain2V5, At('C', 18)),
      Signal("SPI_SDIO", InOut, IoStandard::Plain2V5, At('C', 19)),
      Bus("SPI_CS_n[%d]", Output, IoStandard::Plain2V5, Span(At('C', 22), 4)),
      Signal("SCL", InOut, IoStandard::Plain2V5, kScl),
      Signal("SDA", InOut, IoStandard::Plain2V5, kSda),
      Signal("PG_C2M", Output, IoStandard::Plain2V5, kPgC2M),
      Signal("GBTCLK0_M2C_p", Input, IoStandard::Lvds, kGbtClk0),
      Signal("GBTCLK0_M2C_n", Input, IoStandard::Lvds, kGbtClk0 + 1),
      Signal("CLKGEN_SCLK", Output, IoStandard::Plain2V5, At('D', 8)),
      Signal("CLKGEN_SDIO", InOut, IoStandard::Plain2V5, At('D', 9)),
      Signal("CLKGEN_CS_n", Output, IoStandard::Plain2V5, At('D', 11)),
      Signal("CLKGEN_RESET_n", Output, IoStandard::Plain2V5, At('D', 12)),
      Signal("CLKGEN_SYNC", Output, IoStandard::Plain2V5, At('D', 14)),
      Signal("CLKGEN_LD", Input, IoStandard::Plain2V5, At('D', 15)),
      Bus("CLKGEN_STATUS[%d]", Input, IoStandard::Plain2V5, Span(At('D', 17), 2)),
      Bus("ADC_FD[%d]", Input, IoStandard::Plain2V5, Span(At('D', 20), 4)),
      Signal("ADC_PDWN", Output, IoStandard::Plain2V5, At('D', 26)),
      Signal("ADC_RESET_n", Output, IoStandard::Plain2V5, At('D', 27)),
      Signal("ADC_IRQ_n", Input, IoStandard::Plain2V5, At('E', 2)),
      Signal("DAC_IRQ_n", Input, IoStandard::Plain2V5, At('E', 3)),
      Bus("DAC_TXEN[%d]", Output, IoStandard::Plain2V5, Span(At('E', 6), 2)),
      Signal("DAC_RESET_n", Output, IoStandard::Plain2V5, At('E', 9)),
      Signal("TEMP_ALERT_n", Input, IoStandard::Plain2V5, At('E', 10)),
      Bus("CONV_GPIO[%d]", InOut, IoStandard::Plain2V5, Span(At('E', 12), 10)),
      Signal("PG_M2C", Input, IoStandard::Plain2V5, kPgM2C),
      Signal("SYSREF_p", Input, IoStandard::Lvds, kClk1M2C),
      Signal("SYSREF_n", Input, IoStandard::Lvds, kClk1M2C + 1),
      Signal("PRSNT_M2C_n", Input, IoStandard::Plain2V5, kPrsnt),
      Signal("DEVCLK_p", Input, IoStandard::Lvds, kClk0M2C),
      Signal("DEVCLK_n", Input, IoStandard::Lvds, kClk0M2C + 1),
  };
  return map;
}

// The adaptor with the four-lane ADC evaluation module behind it: four receive lanes, the
// reference clock and SYSREF on LVDS; the ADC's SYNC, reset, power-down and fast-detect lines,
// and the module's serial port and spare lines through bidirectional level translators.
CardMap ConverterLinkAdcModule() {
  CardMap map;
  map.slotCount = 400;
  map.rows = {
      Bus("DP_M2C_p[%d]", Input, IoStandard::Pcml1V5, Pos(kDpM2C, 0, 3)),
      Bus("DP_M2C_n[%d]", Input, IoStandard::Pcml1V5, Neg(kDpM2C, 0, 3)),
      Signal("ADC_SYNC_n", Output, IoStandard::Plain2V5, At('C', 10)),
      Signal("ADC_RESET", Output, IoStandard::Plain2V5, At('C', 11)),
      Signal("ADC_PDN", Output, IoStandard::Plain2V5, At('C', 14)),
      Signal("CLKGEN_LD", Input, IoStandard::Plain2V5, At('C', 15)),
      Bus("ADC_FD[%d]", Input, IoStandard::Plain2V5, Span(At('C', 18), 2)),
      Signal("EVM_SPI_SCLK", InOut, IoStandard::Plain2V5, At('C', 22)),
      Signal("EVM_SPI_SDATA", InOut, IoStandard::Plain2V5, At('C', 23)),
      Signal("EVM_SPI_SEN", InOut, IoStandard::Plain2V5, At('C', 26)),
      Signal("EVM_SPI_SDOUT", InOut, IoStandard::Plain2V5, At('C', 27)),
      Signal("SCL", InOut, IoStandard::Plain2V5, kScl),
      Signal("SDA", InOut, IoStandard::Plain2V5, kSda),
      Signal("GBTCLK0_M2C_p", Input, IoStandard::Lvds, kGbtClk0),
      Signal("GBTCLK0_M2C_n", Input, IoStandard::Lvds, kGbtClk0 + 1),
      Bus("EVM_GPIO[%d]", InOut, IoStandard::Plain2V5, Span(At('D', 8), 3)),
      Signal("SYSREF_p", Input, IoStandard::Lvds, kClk1M2C),
      Signal("SYSREF_n", Input, IoStandard::Lvds, kClk1M2C + 1),
  };
  return map;
}

// Analog Capture FMC (1.8 V): four 14-bit ADC channels with their over-range flags, the data
// clocks of the two dual converters on the clock inputs CLK0_M2C and CLK1_M2C, the converters'
// and the sampling-clock generator's SPI ports and control, eight front-end gain lines, a
// trigger output, and two trigger inputs on reference-voltage (SSTL-18) inputs.
CardMap AnalogCapture() {
  CardMap map;
  map.slotCount = 400;
  map.rows = {
      Bus("ADCA_D[%d]", Input, IoStandard::Plain1V8, Span(At('C', 10), 14)),  // C10 .. D12
      Signal("SCL", InOut, IoStandard::Plain1V8, kScl),
      Signal("SDA", InOut, IoStandard::Plain1V8, kSda),
      Signal("ADCA_OR", Input, IoStandard::Plain1V8, At('D', 14)),
      Bus("ADCB_D[%d]", Input, IoStandard::Plain1V8, Span(At('D', 15), 14)),  // D15 .. E9
      Signal("ADCB_OR", Input, IoStandard::Plain1V8, At('E', 10)),
      Bus("ADCC_D[%d]", Input, IoStandard::Plain1V8, Span(At('E', 12), 14)),  // E12 .. E31
      Signal("ADCC_OR", Input, IoStandard::Plain1V8, At('E', 33)),
      Bus("ADCD_D[%d]", Input, IoStandard::Plain1V8, Span(At('E', 34), 14)),  // E34 .. F19
      Signal("ADCD_OR", Input, IoStandard::Plain1V8, At('F', 20)),
      Signal("ADC_SPI_SCLK", Output, IoStandard::Plain1V8, At('F', 22)),
      Signal("ADC_SPI_SDIO", InOut, IoStandard::Plain1V8, At('F', 23)),
      Bus("ADC_SPI_CS_n[%d]", Output, IoStandard::Plain1V8, Span(At('F', 25), 2)),
      Signal("ADC_PDWN", Output, IoStandard::Plain1V8, At('F', 28)),
      Signal("ADC_SYNC", Output, IoStandard::Plain1V8, At('F', 29)),
      Signal("CLKGEN_SCLK", Output, IoStandard::Plain1V8, At('F', 31)),
      Signal("CLKGEN_SDIO", InOut, IoStandard::Plain1V8, At('F', 32)),
      Signal("CLKGEN_CS_n", Output, IoStandard::Plain1V8, At('F', 34)),
      Signal("CLKGEN_RESET_n", Output, IoStandard::Plain1V8, At('F', 35)),
      Signal("CLKGEN_SYNC", Output, IoStandard::Plain1V8, At('F', 37)),
      Signal("CLKGEN_LD", Input, IoStandard::Plain1V8, At('F', 38)),
      Signal("ADC_DCO[1]", Input, IoStandard::Plain1V8, kClk1M2C),
      Bus("AFE_GAIN[%d]", Output, IoStandard::Plain1V8, Span(At('G', 6), 8)),
      Signal("TRIG_OUT", Output, IoStandard::Plain1V8, At('G', 18)),
      Bus("EXT_TRIG[%d]", Input, IoStandard::Sstl18ClassI, Span(At('G', 21), 2)),
      Signal("ADC_DCO[0]", Input, IoStandard::Plain1V8, kClk0M2C),
  };
  return map;
}

// ---------------------------------------------------------------------------------------------
// Network, USB and adaptor cards

// The 34 signals of one gigabit Ethernet port on GMII, in the order they run along the
// connector from `first` on: receive, transmit, management, interrupt, reset, the PHY's
// 125-MHz clock, three link LEDs and wake-on-LAN.
std::vector<MapRow> GmiiPortRows(bool second, int first) {
  const std::vector<int> at = Span(first, 34);
  auto take = [&at](int offset, int count) {
    return std::vector<int>(at.begin() + offset, at.begin() + offset + count);
  };
  return {
      Signal(second ? "ETH1_RX_CLK" : "ETH0_RX_CLK", Input, IoStandard::Plain2V5, at[0]),
      Signal(second ? "ETH1_RX_DV" : "ETH0_RX_DV", Input, IoStandard::Plain2V5, at[1]),
      Bus(second ? "ETH1_RXD[%d]" : "ETH0_RXD[%d]", Input, IoStandard::Plain2V5, take(2, 8)),
      Signal(second ? "ETH1_RX_ER" : "ETH0_RX_ER", Input, IoStandard::Plain2V5, at[10]),
      Signal(second ? "ETH1_COL" : "ETH0_COL", Input, IoStandard::Plain2V5, at[11]),
      Signal(second ? "ETH1_CRS" : "ETH0_CRS", Input, IoStandard::Plain2V5, at[12]),
      Signal(second ? "ETH1_TX_CLK" : "ETH0_TX_CLK", Input, IoStandard::Plain2V5, at[13]),
      Signal(second ? "ETH1_GTX_CLK" : "ETH0_GTX_CLK", Output, IoStandard::Plain2V5, at[14]),
      Signal(second ? "ETH1_TX_EN" : "ETH0_TX_EN", Output, IoStandard::Plain2V5, at[15]),
      Bus(second ? "ETH1_TXD[%d]" : "ETH0_TXD[%d]", Output, IoStandard::Plain2V5, take(16, 8)),
      Signal(second ? "ETH1_TX_ER" : "ETH0_TX_ER", Output, IoStandard::Plain2V5, at[24]),
      Signal(second ? "ETH1_MDC" : "ETH0_MDC", Output, IoStandard::Plain2V5, at[25]),
      Signal(second ? "ETH1_MDIO" : "ETH0_MDIO", InOut, IoStandard::Plain2V5, at[26]),
      Signal(second ? "ETH1_INT_n" : "ETH0_INT_n", Input, IoStandard::Plain2V5, at[27]),
      Signal(second ? "ETH1_RESET_n" : "ETH0_RESET_n", Output, IoStandard::Plain2V5, at[28]),
      Signal(second ? "ETH1_CLK125" : "ETH0_CLK125", Input, IoStandard::Plain2V5, at[29]),
      Bus(second ? "ETH1_LED[%d]" : "ETH0_LED[%d]", Input, IoStandard::Plain2V5, take(30, 3)),
      Signal(second ? "ETH1_WOL_n" : "ETH0_WOL_n", Input, IoStandard::Plain2V5, at[33]),
  };
}

// Dual Ethernet FMC: two copper ports on GMII PHYs (port 0 from E2 on, port 1 from J6 on) and
// two SFP cages on LVDS serial links, with the SerDes reference clocks, the recovered and the
// cleaned synchronous-Ethernet clocks and a PTP clock in and out on LVDS pairs; the SFP
// control lines and shared SFP I2C, the jitter cleaner's SPI port, PPS and event/trigger
// lines, and user switches, buttons and LEDs.
CardMap DualEthernet() {
  CardMap map;
  map.slotCount = 400;
  map.rows = {
      Signal("SFP0_TX_p", Output, IoStandard::Lvds, At('C', 10)),
      Signal("SFP0_TX_n", Output, IoStandard::Lvds, At('C', 11)),
      Signal("SFP0_RX_p", Input, IoStandard::Lvds, At('C', 14)),
      Signal("SFP0_RX_n", Input, IoStandard::Lvds, At('C', 15)),
      Signal("SFP1_TX_p", Output, IoStandard::Lvds, At('C', 18)),
      Signal("SFP1_TX_n", Output, IoStandard::Lvds, At('C', 19)),
      Signal("SFP1_RX_p", Input, IoStandard::Lvds, At('C', 22)),
      Signal("SFP1_RX_n", Input, IoStandard::Lvds, At('C', 23)),
      Signal("PTP_CLK_OUT_p", Output, IoStandard::Lvds, At('C', 26)),
      Signal("PTP_CLK_OUT_n", Output, IoStandard::Lvds, At('C', 27)),
      Signal("SCL", InOut, IoStandard::Plain2V5, kScl),
      Signal("SDA", InOut, IoStandard::Plain2V5, kSda),
      Signal("PG_C2M", Output, IoStandard::Plain2V5, kPgC2M),
      Bus("SERDES_REFCLK_p[%d]", Input, IoStandard::Lvds, {At('D', 8), At('D', 11)}),
      Bus("SERDES_REFCLK_n[%d]", Input, IoStandard::Lvds, {At('D', 9), At('D', 12)}),
      Bus("SYNCE_RCLK_p[%d]", Output, IoStandard::Lvds, {At('D', 14), At('D', 17)}),
      Bus("SYNCE_RCLK_n[%d]", Output, IoStandard::Lvds, {At('D', 15), At('D', 18)}),
      Bus("SYNCE_CLK_p[%d]", Input, IoStandard::Lvds, {At('D', 20), At('D', 23)}),
      Bus("SYNCE_CLK_n[%d]", Input, IoStandard::Lvds, {At('D', 21), At('D', 24)}),
      Signal("SFP_SCL", InOut, IoStandard::Plain2V5, At('D', 26)),
      Signal("SFP_SDA", InOut, IoStandard::Plain2V5, At('D', 27)),
  };
  Append(map.rows, GmiiPortRows(false, At('E', 2)));  // E2 .. F17
  Append(map.rows, {
                       Signal("PG_M2C", Input, IoStandard::Plain2V5, kPgM2C),
                       Signal("SFP0_TX_DISABLE", Output, IoStandard::Plain2V5, At('F', 19)),
                       Signal("SFP0_LOS", Input, IoStandard::Plain2V5, At('F', 20)),
                       Bus("SFP0_RS[%d]", Output, IoStandard::Plain2V5, Span(At('F', 22), 2)),
                       Signal("SFP0_MOD_ABS", Input, IoStandard::Plain2V5, At('F', 25)),
                       Signal("SFP0_TX_FAULT", Input, IoStandard::Plain2V5, At('F', 26)),
                       Signal("SFP1_TX_DISABLE", Output, IoStandard::Plain2V5, At('F', 28)),
                       Signal("SFP1_LOS", Input, IoStandard::Plain2V5, At('F', 29)),
                       Bus("SFP1_RS[%d]", Output, IoStandard::Plain2V5, Span(At('F', 31), 2)),
                       Signal("SFP1_MOD_ABS", Input, IoStandard::Plain2V5, At('F', 34)),
                       Signal("SFP1_TX_FAULT", Input, IoStandard::Plain2V5, At('F', 35)),
                       Signal("SFP_I2C_SEL", Output, IoStandard::Plain2V5, At('F', 37)),
                       Signal("TEMP_ALERT_n", Input, IoStandard::Plain2V5, At('F', 38)),
                       Signal("SYNCE_PLL_SCLK", Output, IoStandard::Plain2V5, At('G', 6)),
                       Signal("SYNCE_PLL_MOSI", Output, IoStandard::Plain2V5, At('G', 7)),
                       Signal("SYNCE_PLL_CS_n", Output, IoStandard::Plain2V5, At('G', 9)),
                       Signal("SYNCE_PLL_MISO", Input, IoStandard::Plain2V5, At('G', 10)),
                       Signal("SYNCE_PLL_RESET_n", Output, IoStandard::Plain2V5, At('G', 12)),
                       Signal("SYNCE_PLL_LOCK", Input, IoStandard::Plain2V5, At('G', 13)),
                       Bus("SYNCE_PLL_SEL[%d]", Output, IoStandard::Plain2V5, Span(At('G', 15), 2)),
                       Signal("SYNCE_PLL_SYNC", Output, IoStandard::Plain2V5, At('G', 18)),
                       Signal("PTP_PPS_IN", Input, IoStandard::Plain2V5, At('G', 19)),
                       Signal("PTP_PPS_OUT", Output, IoStandard::Plain2V5, At('G', 21)),
                       Bus("PTP_EVENT[%d]", Input, IoStandard::Plain2V5, Span(At('G', 22), 2)),  // G22, G24
                       Bus("PTP_TRIG[%d]", Output, IoStandard::Plain2V5, Span(At('G', 25), 2)),  // G25, G27
                       Bus("PB_n[%d]", Input, IoStandard::Plain2V5, Span(At('G', 28), 4)),
                       Signal("PRSNT_M2C_n", Input, IoStandard::Plain2V5, kPrsnt),
                       Signal("PTP_CLK_IN_p", Input, IoStandard::Lvds, kClk0M2C),
                       Signal("PTP_CLK_IN_n", Input, IoStandard::Lvds, kClk0M2C + 1),
                       Bus("DIP_SW[%d]", Input, IoStandard::Plain2V5, Span(At('H', 7), 8)),
                       Bus("USER_LED[%d]", Output, IoStandard::Plain2V5, Span(At('H', 19), 8)),
                   });
  Append(map.rows, GmiiPortRows(true, At('J', 6)));  // J6 .. K23
  return map;
}

// USB Type-C FMC: two Type-C receptacles whose SuperSpeed pairs run on transceiver lanes 0-3
// with two reference clocks; a USB controller with a 32-bit parallel FIFO bus; the Type-C
// port controller's I2C, alert and reset, the SBU lines, VBUS/VCONN switches, orientation
// muxes, redrivers and DisplayPort hot-plug inputs; four LEDs.
CardMap UsbTypeC() {
  CardMap map;
  map.slotCount = 400;
  map.rows = {
      Bus("TYPEC0_RX_p[%d]", Input, IoStandard::Pcml1V5, Pos(kDpM2C, 0, 1)),
      Bus("TYPEC0_RX_n[%d]", Input, IoStandard::Pcml1V5, Neg(kDpM2C, 0, 1)),
      Bus("TYPEC1_RX_p[%d]", Input, IoStandard::Pcml1V5, Pos(kDpM2C, 2, 3)),
      Bus("TYPEC1_RX_n[%d]", Input, IoStandard::Pcml1V5, Neg(kDpM2C, 2, 3)),
      Bus("TYPEC0_TX_p[%d]", Output, IoStandard::Pcml1V5, Pos(kDpC2M, 0, 1)),
      Bus("TYPEC0_TX_n[%d]", Output, IoStandard::Pcml1V5, Neg(kDpC2M, 0, 1)),
      Bus("TYPEC1_TX_p[%d]", Output, IoStandard::Pcml1V5, Pos(kDpC2M, 2, 3)),
      Bus("TYPEC1_TX_n[%d]", Output, IoStandard::Pcml1V5, Neg(kDpC2M, 2, 3)),
      Bus("USB_REFCLK_p[%d]", Input, IoStandard::Pcml1V5, {kGbtClk0, kGbtClk1}),
      Bus("USB_REFCLK_n[%d]", Input, IoStandard::Pcml1V5, {kGbtClk0 + 1, kGbtClk1 + 1}),
      Bus("USB_DQ[%d]", InOut, IoStandard::Plain2V5, Span(At('C', 10), 32)),  // C10 .. E13
      Signal("SCL", InOut, IoStandard::Plain2V5, kScl),
      Signal("SDA", InOut, IoStandard::Plain2V5, kSda),
      Signal("PG_C2M", Output, IoStandard::Plain2V5, kPgC2M),
      Bus("USB_CTL[%d]", InOut, IoStandard::Plain2V5, Span(At('E', 15), 12)),  // E15 .. E31
      Bus("USB_GPIO[%d]", InOut, IoStandard::Plain2V5, Span(At('E', 33), 2)),
      Signal("USB_PCLK", Output, IoStandard::Plain2V5, At('E', 36)),
      Signal("USB_RESET_n", Output, IoStandard::Plain2V5, At('E', 37)),
      Bus("USB_PMODE[%d]", Output, IoStandard::Plain2V5, Span(At('F', 4), 3)),
      Signal("TCPC_SCL", InOut, IoStandard::Plain2V5, At('F', 8)),
      Signal("TCPC_SDA", InOut, IoStandard::Plain2V5, At('F', 10)),
      Signal("TCPC_ALERT_n", Input, IoStandard::Plain2V5, At('F', 11)),
      Signal("TCPC_RESET_n", Output, IoStandard::Plain2V5, At('F', 13)),
      Bus("TYPEC0_SBU[%d]", InOut, IoStandard::Plain2V5, Span(At('F', 14), 2)),
      Bus("TYPEC1_SBU[%d]", InOut, IoStandard::Plain2V5, Span(At('F', 17), 2)),
      Signal("TYPEC0_VBUS_EN", Output, IoStandard::Plain2V5, At('F', 20)),
      Signal("TYPEC0_VCONN_EN", Output, IoStandard::Plain2V5, At('F', 22)),
      Signal("TYPEC1_VBUS_EN", Output, IoStandard::Plain2V5, At('F', 23)),
      Signal("TYPEC1_VCONN_EN", Output, IoStandard::Plain2V5, At('F', 25)),
      Signal("TYPEC0_MUX_SEL", Output, IoStandard::Plain2V5, At('F', 26)),
      Signal("TYPEC1_MUX_SEL", Output, IoStandard::Plain2V5, At('F', 28)),
      Bus("REDRIVER_EN[%d]", Output, IoStandard::Plain2V5, Span(At('F', 29), 2)),
      Signal("TYPEC0_HPD", Input, IoStandard::Plain2V5, At('F', 32)),
      Signal("TYPEC1_HPD", Input, IoStandard::Plain2V5, At('F', 34)),
      Bus("USER_LED[%d]", Output, IoStandard::Plain2V5, Span(At('G', 6), 4)),
      Signal("PRSNT_M2C_n", Input, IoStandard::Plain2V5, kPrsnt),
  };
  return map;
}

// FMC to GPIO Bridge: four 40-pin GPIO headers (36 lines each) and one 2x6 peripheral header
// (8 lines) on the user pins behind bidirectional level shifters with a common output enable;
// the headers' clock inputs on CLK0/CLK1_M2C, presence and power good.
CardMap FmcToGpioBridge() {
  CardMap map;
  map.slotCount = 400;
  map.rows = {
      Bus("GPIO0_D[%d]", InOut, kHeaderStd, Span(At('C', 10), 36)),  // C10 .. E19
      Signal("PG_C2M", Output, kHeaderStd, kPgC2M),
      Bus("GPIO1_D[%d]", InOut, kHeaderStd, Span(At('E', 21), 36)),  // E21 .. F38
      Signal("PG_M2C", Input, kHeaderStd, kPgM2C),
      Signal("CLK1_M2C_p", Input, kHeaderStd, kClk1M2C),
      Signal("CLK1_M2C_n", Input, kHeaderStd, kClk1M2C + 1),
      Bus("GPIO2_D[%d]", InOut, kHeaderStd, Span(At('G', 6), 36)),  // G6 .. H26
      Signal("PRSNT_M2C_n", Input, kHeaderStd, kPrsnt),
      Signal("CLK0_M2C_p", Input, kHeaderStd, kClk0M2C),
      Signal("CLK0_M2C_n", Input, kHeaderStd, kClk0M2C + 1),
      Bus("GPIO3_D[%d]", InOut, kHeaderStd, Span(At('H', 28), 36)),  // H28 .. K14
      Bus("ZRK_IO[%d]", InOut, kHeaderStd, Span(At('K', 16), 8)),    // K16 .. K26
      Signal("GPIO_OE", Output, kHeaderStd, At('K', 28)),
  };
  return map;
}

}  // namespace

void AddFmcCardMaps(CardMapTable& table) {
  table.Add({40}, FmcHpcStandard());
  table.Add({41}, FmcLpcStandard());
  table.Add({42}, FmcPlusStandard());
  table.Add({43}, HpcParallelLink());
  table.Add({44}, HpcParallelLinkWithTransceivers());
  table.Add({45}, LpcParallelLink());
  table.Add({46}, LpcParallelLinkWithTransceiver());
  table.Add({47}, CoaxBreakout());
  table.Add({48}, UhdBroadcastVideo());
  table.Add({49}, HdmiVideo());
  table.Add({50}, ConverterLinkAdaptor());
  table.Add({51}, ConverterLinkAdcModule());
  table.Add({52}, DualEthernet());
  table.Add({53}, UsbTypeC());
  table.Add({54}, AnalogCapture());
  table.Add({78}, MipiCameraFmc());
  table.Add({88}, FmcToGpioBridge());
}

}  // namespace brenvale

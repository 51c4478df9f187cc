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

#include "daughter/Cardmap.h"

namespace brenvale {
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
      Run("LA_p[%d]", InOut, kHeaderStd, Pos(kLa, 0, 33)),
      Run("LA_n[%d]", InOut, kHeaderStd, Neg(kLa, 0, 33)),
  };
  if (highPinCount) {
    Append(rows, {
                     Run("HA_p[%d]", InOut, kHeaderStd, Pos(kHa, 0, 23)),
                     Run("HA_n[%d]", InOut, kHeaderStd, Neg(kHa, 0, 23)),
                     Run("HB_p[%d]", InOut, kHeaderStd, Pos(kHb, 0, 21)),
                     Run("HB_n[%d]", InOut, kHeaderStd, Neg(kHb, 0, 21)),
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
      Run("DP_M2C_p[%d]", Input, 36, Pos(kDpM2C, 0, 1)),
      Run("DP_M2C_n[%d]", Input, 36, Neg(kDpM2C, 0, 1)),
      Run("DP_C2M_p[%d]", Output, 36, Pos(kDpC2M, 0, 5)),
      Run("DP_C2M_n[%d]", Output, 36, Neg(kDpC2M, 0, 5)),
      Pin("GBTCLK1_M2C_p", Input, 36, kGbtClk1),
      Pin("GBTCLK1_M2C_n", Input, 36, kGbtClk1 + 1),
      Pin("SCL", InOut, kHeaderStd, kScl),
      Pin("SDA", InOut, kHeaderStd, kSda),
      Run("GA[%d]", Output, kHeaderStd, {kGa0, kGa1}),
      Pin("GBTCLK0_M2C_p", Input, 36, kGbtClk0),
      Pin("GBTCLK0_M2C_n", Input, 36, kGbtClk0 + 1),
      Pin("PG_M2C", Input, kHeaderStd, kPgM2C),
      Pin("CLK1_M2C_p", Input, 60, kClk1M2C),
      Pin("CLK1_M2C_n", Input, 60, kClk1M2C + 1),
      Pin("PRSNT_M2C_n", Input, kHeaderStd, kPrsnt),
      Pin("CLK0_M2C_p", Input, 21, kClk0M2C),
      Pin("CLK0_M2C_n", Input, 21, kClk0M2C + 1),
      Pin("CLK3_BIDIR_p", InOut, kHeaderStd, kClk3Bidir),
      Pin("CLK3_BIDIR_n", InOut, kHeaderStd, kClk3Bidir + 1),
      Pin("CLK2_BIDIR_p", InOut, kHeaderStd, kClk2Bidir),
      Pin("CLK2_BIDIR_n", InOut, kHeaderStd, kClk2Bidir + 1),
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
      Pin("DP0_C2M_p", Output, 36, Pos(kDpC2M, 0)),
      Pin("DP0_M2C_p", Input, 36, Pos(kDpM2C, 0)),
      Pin("SCL", InOut, kHeaderStd, kScl),
      Pin("SDA", InOut, kHeaderStd, kSda),
      Run("GA[%d]", InOut, kHeaderStd, {kGa0, kGa1}),
      Pin("GBTCLK0_M2C_p", Input, 21, kGbtClk0),
      Pin("PRSNT_M2C_n", InOut, kHeaderStd, kPrsnt),
      Pin("CLK0_M2C_p", Input, 60, kClk0M2C),
      Pin("CLK0_M2C_n", Input, 60, kClk0M2C + 1),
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
      Run("DP_M2C_p[%d]", Input, 36, Pos(kDpM2C, 0, 11)),
      Run("DP_M2C_n[%d]", Input, 36, Neg(kDpM2C, 0, 11)),
      Run("DP_C2M_p[%d]", Output, 36, Pos(kDpC2M, 0, 11)),
      Run("DP_C2M_n[%d]", Output, 36, Neg(kDpC2M, 0, 11)),
      Pin("SCL", InOut, kHeaderStd, kScl),
      Pin("SDA", InOut, kHeaderStd, kSda),
      Run("GA[%d]", Output, kHeaderStd, {kGa0, kGa1}),
      Pin("PG_C2M", InOut, kHeaderStd, kPgC2M),
      Pin("GBTCLK0_M2C_p", Input, 21, kGbtClk0),
      Pin("GBTCLK0_M2C_n", Input, 21, kGbtClk0 + 1),
      Pin("PG_M2C", InOut, kHeaderStd, kPgM2C),
      Pin("CLK1_M2C_p", Input, 21, kClk1M2C),
      Pin("CLK1_M2C_n", Input, 21, kClk1M2C + 1),
      Pin("PRSNT_M2C_n", InOut, kHeaderStd, kPrsnt),
      Pin("CLK0_M2C_p", Input, kHeaderStd, kClk0M2C),
      Pin("CLK0_M2C_n", Input, kHeaderStd, kClk0M2C + 1),
      Pin("CLK3_BIDIR_p", InOut, kHeaderStd, kClk3Bidir),
      Pin("CLK3_BIDIR_n", InOut, kHeaderStd, kClk3Bidir + 1),
      Pin("CLK2_BIDIR_p", InOut, kHeaderStd, kClk2Bidir),
      Pin("CLK2_BIDIR_n", InOut, kHeaderStd, kClk2Bidir + 1),
      Pin("REFCLK_C2M_p", Output, 21, kRefClkC2M),
      Pin("REFCLK_C2M_n", Output, 21, kRefClkC2M + 1),
      Pin("REFCLK_M2C_p", Input, 60, kRefClkM2C),
      Pin("REFCLK_M2C_n", Input, 60, kRefClkM2C + 1),
      Pin("SYNC_C2M_p", Output, 60, kSyncC2M),
      Pin("SYNC_C2M_n", Output, 60, kSyncC2M + 1),
      Pin("SYNC_M2C_p", Input, 60, kSyncM2C),
      Pin("SYNC_M2C_n", Input, 60, kSyncM2C + 1),
      Pin("HSPC_PRSNT_M2C_n", InOut, kHeaderStd, kHspcPrsnt),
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
      Run("RX_D[%d]", Input, 6, LpcSpan(At('C', 10), 32)),  // C10 .. G16
      Pin("SCL", InOut, 6, kScl),
      Pin("SDA", InOut, 6, kSda),
      Run("GA[%d]", InOut, 6, {kGa0, kGa1}),
      Pin("CLK1_M2C_p", Input, 6, kClk1M2C),
      Pin("CLK1_M2C_n", Input, 6, kClk1M2C + 1),
      Pin("TX_CLK_p", Output, 6, At('G', 18)),
      Pin("TX_CLK_n", Output, 6, At('G', 19)),
      Run("TX_D[%d]", Output, 6, LpcSpan(At('G', 21), 34)),  // G21 .. H38
      Pin("CLK0_M2C_p", Input, 6, kClk0M2C),
      Pin("CLK0_M2C_n", Input, 6, kClk0M2C + 1),
  };
  return map;
}

// The same with transceiver lane 0 (1.4-V PCML) and its reference clock, an LVDS input
// declared by its positive leg.
CardMap LpcParallelLinkWithTransceiver() {
  CardMap map = LpcParallelLink();
  Append(map.rows, {
                       Pin("DP0_C2M_p", Output, 35, Pos(kDpC2M, 0)),
                       Pin("DP0_C2M_n", Output, 35, Neg(kDpC2M, 0)),
                       Pin("DP0_M2C_p", Input, 35, Pos(kDpM2C, 0)),
                       Pin("DP0_M2C_n", Input, 35, Neg(kDpM2C, 0)),
                       Pin("GBTCLK0_M2C_p", Input, 21, kGbtClk0),
                   });
  return map;
}

// FMC HPC parallel link: 62 receive and 64 transmit lines.
CardMap HpcParallelLink() {
  CardMap map;
  map.slotCount = 400;
  map.rows = {
      Run("RX_D[%d]", Input, 6, Span(At('C', 10), 62)),  // C10 .. F23
      Pin("SCL", InOut, 6, kScl),
      Pin("SDA", InOut, 6, kSda),
      Run("GA[%d]", InOut, 6, {kGa0, kGa1}),
      Pin("PG_C2M", Output, 6, kPgC2M),
      Pin("PG_M2C", InOut, 6, kPgM2C),  // open-drain power-good line
      Pin("TX_CLK_p", Output, 6, At('F', 25)),
      Pin("TX_CLK_n", Output, 6, At('F', 26)),
      Run("TX_D[%d]", Output, 6, Span(At('F', 28), 64)),  // F28 .. J22
      Pin("CLK1_M2C_p", Input, 6, kClk1M2C),
      Pin("CLK1_M2C_n", Input, 6, kClk1M2C + 1),
      Pin("CLK0_M2C_p", Input, 6, kClk0M2C),
      Pin("CLK0_M2C_n", Input, 6, kClk0M2C + 1),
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
             Run("DP_M2C_p[%d]", Input, 35, Slots({Pos(kDpM2C, 0, 9), Pos(kMoreM2C, 0, 5)})),
             Run("DP_M2C_n[%d]", Input, 35, Slots({Neg(kDpM2C, 0, 9), Neg(kMoreM2C, 0, 5)})),
             Run("DP_C2M_p[%d]", Output, 35, Slots({Pos(kDpC2M, 0, 9), Pos(kMoreC2M, 0, 5)})),
             Run("DP_C2M_n[%d]", Output, 35, Slots({Neg(kDpC2M, 0, 9), Neg(kMoreC2M, 0, 5)})),
             Pin("GBTCLK0_M2C_p", Input, 21, kGbtClk0),
             Pin("GBTCLK0_M2C_n", Input, 21, kGbtClk0 + 1),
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
      Pin("COAX_REFCLK1", Input, 36, kGbtClk1),
      Pin("COAX_TX_p", Output, 36, Pos(kDpC2M, 0)),
      Pin("COAX_TX_n", Output, 36, Neg(kDpC2M, 0)),
      Pin("COAX_RX_p", Input, 36, Pos(kDpM2C, 0)),
      Pin("COAX_RX_n", Input, 36, Neg(kDpM2C, 0)),
      Run("COAX_GPIO[%d]", InOut, kHeaderStd, LpcSpan(At('C', 10), 8)),
      Pin("CLKGEN_SCLK", Output, kHeaderStd, At('C', 26)),
      Pin("CLKGEN_MOSI", Output, kHeaderStd, At('C', 27)),
      Pin("SCL", InOut, kHeaderStd, kScl),
      Pin("SDA", InOut, kHeaderStd, kSda),
      Pin("PG_C2M", Output, kHeaderStd, kPgC2M),
      Pin("COAX_REFCLK_p", Input, 36, kGbtClk0),
      Pin("COAX_REFCLK_n", Input, 36, kGbtClk0 + 1),
      Pin("CLKGEN_CS_n", Output, kHeaderStd, At('D', 8)),
      Pin("CLKGEN_RESET_n", Output, kHeaderStd, At('D', 9)),
      Pin("CLKGEN_MISO", Input, kHeaderStd, At('D', 11)),
      Pin("CLKGEN_LOCK", Input, kHeaderStd, At('D', 12)),
      Run("USER_LED[%d]", Output, kHeaderStd, LpcSpan(At('D', 14), 4)),
      Pin("COAX_CLKIN1", Input, 21, kClk1M2C),
      Pin("COAX_CLKOUT_p", Output, 21, At('G', 6)),
      Pin("COAX_CLKOUT_n", Output, 21, At('G', 7)),
      Pin("PRSNT_M2C_n", Input, kHeaderStd, kPrsnt),
      Pin("COAX_CLKIN_p", Input, 21, kClk0M2C),
      Pin("COAX_CLKIN_n", Input, 21, kClk0M2C + 1),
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
      Run("SDI_RX_p[%d]", Input, 59, Pos(kDpM2C, 0, 1)),
      Run("SDI_RX_n[%d]", Input, 59, Neg(kDpM2C, 0, 1)),
      Run("SDI_TX_p[%d]", Output, 59, Pos(kDpC2M, 0, 1)),
      Run("SDI_TX_n[%d]", Output, 59, Neg(kDpC2M, 0, 1)),
      Run("SDI_REFCLK_p[%d]", Input, 21, {kGbtClk0, kGbtClk1}),
      Run("SDI_REFCLK_n[%d]", Input, 21, {kGbtClk0 + 1, kGbtClk1 + 1}),
      Pin("GENLOCK_HSYNC", Input, kHeaderStd, At('C', 10)),
      Pin("GENLOCK_VSYNC", Input, kHeaderStd, At('C', 11)),
      Pin("GENLOCK_FIELD", Input, kHeaderStd, At('C', 14)),
      Pin("LTC_RX", Input, kHeaderStd, At('C', 15)),
      Pin("LTC_TX", Output, kHeaderStd, At('C', 18)),
      Pin("TEMP_ALERT_n", Input, kHeaderStd, At('C', 19)),
      Run("SDI_EQ_CD_n[%d]", Input, kHeaderStd, Span(At('C', 22), 2)),
      Run("SDI_EQ_BYPASS[%d]", Output, kHeaderStd, Span(At('C', 26), 2)),
      Pin("SCL", InOut, kHeaderStd, kScl),
      Pin("SDA", InOut, kHeaderStd, kSda),
      Pin("PG_C2M", Output, kHeaderStd, kPgC2M),
      Run("SDI_EQ_SLEEP[%d]", Output, kHeaderStd, Span(At('D', 8), 2)),
      Run("SDI_DRV_RATE[%d]", Output, kHeaderStd, Span(At('D', 11), 2)),
      Run("SDI_DRV_DISABLE[%d]", Output, kHeaderStd, Span(At('D', 14), 2)),
      Run("SDI_RCLK_LOCK[%d]", Input, kHeaderStd, Span(At('D', 17), 2)),
      Pin("SDI_RCLK_SCLK", Output, kHeaderStd, At('D', 20)),
      Pin("SDI_RCLK_MOSI", Output, kHeaderStd, At('D', 21)),
      Pin("SDI_RCLK_MISO", Input, kHeaderStd, At('D', 23)),
      Run("SDI_RCLK_CS_n[%d]", Output, kHeaderStd, Span(At('D', 24), 2)),  // D24, D26
      Pin("VCXO_PLL_SCLK", Output, kHeaderStd, At('D', 27)),
      Pin("VCXO_PLL_MOSI", Output, kHeaderStd, At('E', 2)),
      Pin("VCXO_PLL_MISO", Input, kHeaderStd, At('E', 3)),
      Pin("VCXO_PLL_CS_n", Output, kHeaderStd, At('E', 6)),
      Pin("VCXO_PLL_RESET_n", Output, kHeaderStd, At('E', 7)),
      Pin("VCXO_PLL_LOCK", Input, kHeaderStd, At('E', 9)),
      Run("AES_RX[%d]", Input, kHeaderStd, Span(At('E', 10), 4)),
      Run("AES_TX[%d]", Output, kHeaderStd, Span(At('E', 16), 4)),
      Run("VID_GPIO[%d]", InOut, kHeaderStd, Span(At('E', 22), 6)),
      Run("DIP_SW[%d]", Input, kHeaderStd, Span(At('E', 31), 4)),
      Run("PB_n[%d]", Input, kHeaderStd, Span(At('E', 37), 2)),  // E37, F4
      Run("USER_LED[%d]", Output, kHeaderStd, Span(At('F', 5), 8)),
      Pin("PG_M2C", Input, kHeaderStd, kPgM2C),
      Pin("PRSNT_M2C_n", Input, kHeaderStd, kPrsnt),
      Pin("VCXO_CLK", Input, 21, kClk0M2C),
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
      Run("HDMIRX_D[%d]", Input, kHeaderStd, Span(At('C', 10), 36)),  // C10 .. E19
      Pin("SCL", InOut, kHeaderStd, kScl),
      Pin("SDA", InOut, kHeaderStd, kSda),
      Pin("PG_C2M", Output, kHeaderStd, kPgC2M),
      Pin("HDMIRX_DE", Input, kHeaderStd, At('E', 21)),
      Pin("HDMIRX_HS", Input, kHeaderStd, At('E', 22)),
      Pin("HDMIRX_VS", Input, kHeaderStd, At('E', 24)),
      Pin("HDMIRX_FIELD", Input, kHeaderStd, At('E', 25)),
      Pin("HDMIRX_I2S_SCLK", Input, kHeaderStd, At('E', 27)),
      Pin("HDMIRX_I2S_LRCLK", Input, kHeaderStd, At('E', 28)),
      Run("HDMIRX_I2S_SD[%d]", Input, kHeaderStd, Span(At('E', 30), 4)),
      Pin("HDMIRX_MCLK", Input, kHeaderStd, At('E', 36)),
      Pin("HDMIRX_SPDIF", Input, kHeaderStd, At('E', 37)),
      Pin("HDMIRX_INT_n", Input, kHeaderStd, At('F', 4)),
      Pin("HDMIRX_PWR5V", Input, kHeaderStd, At('F', 5)),
      Pin("HDMIRX_RESET_n", Output, kHeaderStd, At('F', 7)),
      Pin("HDMIRX_HPD", Output, kHeaderStd, At('F', 8)),
      Pin("HDMIRX_I2C_SCL", InOut, kHeaderStd, At('F', 10)),
      Pin("HDMIRX_I2C_SDA", InOut, kHeaderStd, At('F', 11)),
      Pin("HDMIRX_CEC", InOut, kHeaderStd, At('F', 13)),
      Run("DIP_SW[%d]", Input, kHeaderStd, Span(At('F', 14), 4)),
      Run("PB_n[%d]", Input, kHeaderStd, Span(At('F', 20), 3)),
      Run("USER_LED[%d]", Output, kHeaderStd, Span(At('F', 25), 4)),
      Pin("HDMIRX_PCLK", Input, kHeaderStd, kClk1M2C),
      Run("HDMITX_D[%d]", Output, kHeaderStd, Span(At('G', 6), 36)),  // G6 .. H26
      Pin("PRSNT_M2C_n", Input, kHeaderStd, kPrsnt),
      Pin("VID_CLK", Input, kHeaderStd, kClk0M2C),
      Pin("HDMITX_PCLK", Output, kHeaderStd, At('H', 28)),
      Pin("HDMITX_DE", Output, kHeaderStd, At('H', 29)),
      Pin("HDMITX_HS", Output, kHeaderStd, At('H', 31)),
      Pin("HDMITX_VS", Output, kHeaderStd, At('H', 32)),
      Pin("HDMITX_I2S_SCLK", Output, kHeaderStd, At('H', 34)),
      Pin("HDMITX_I2S_LRCLK", Output, kHeaderStd, At('H', 35)),
      Run("HDMITX_I2S_SD[%d]", Output, kHeaderStd, Span(At('H', 37), 4)),  // H37 .. J7
      Pin("HDMITX_MCLK", Output, kHeaderStd, At('J', 9)),
      Pin("HDMITX_SPDIF", Output, kHeaderStd, At('J', 10)),
      Pin("HDMITX_INT_n", Input, kHeaderStd, At('J', 12)),
      Pin("HDMITX_HPD", Input, kHeaderStd, At('J', 13)),
      Pin("HDMITX_RESET_n", Output, kHeaderStd, At('J', 15)),
      Pin("HDMITX_PD", Output, kHeaderStd, At('J', 16)),
      Pin("HDMITX_I2C_SCL", InOut, kHeaderStd, At('J', 18)),
      Pin("HDMITX_I2C_SDA", InOut, kHeaderStd, At('J', 19)),
      Pin("HDMITX_CEC", InOut, kHeaderStd, At('J', 21)),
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
      Run("MIPI_PIXEL_D[%d]", Input, kHeaderStd, LpcSpan(At('C', 10), 10)),
      Pin("SCL", InOut, kHeaderStd, kScl),
      Pin("SDA", InOut, kHeaderStd, kSda),
      Pin("MIPI_PIXEL_HS", Input, kHeaderStd, At('D', 8)),
      Pin("MIPI_PIXEL_VS", Input, kHeaderStd, At('D', 9)),
      Pin("MIPI_INT_n", Input, kHeaderStd, At('D', 11)),
      Pin("MIPI_RESET_n", Output, kHeaderStd, At('D', 12)),
      Pin("MIPI_I2C_SCL", InOut, kHeaderStd, At('D', 14)),
      Pin("MIPI_I2C_SDA", InOut, kHeaderStd, At('D', 15)),
      Pin("MIPI_REFCLK", Output, kHeaderStd, At('D', 17)),
      Pin("SENSOR_XCLK", Output, kHeaderStd, At('D', 18)),
      Pin("SENSOR_RESET_n", Output, kHeaderStd, At('D', 20)),
      Pin("SENSOR_PWDN", Output, kHeaderStd, At('D', 21)),
      Pin("SENSOR_TRIGGER", Output, kHeaderStd, At('D', 23)),
      Pin("SENSOR_I2C_SCL", InOut, kHeaderStd, At('D', 24)),
      Pin("SENSOR_I2C_SDA", InOut, kHeaderStd, At('D', 26)),
      Run("SENSOR_GPIO[%d]", InOut, kHeaderStd, LpcSpan(At('D', 27), 4)),    // D27, G6 .. G9
      Run("DSI_PIXEL_D[%d]", Output, kHeaderStd, LpcSpan(At('G', 10), 24)),  // G10 .. H13
      Pin("MIPI_PIXEL_CLK", Input, kHeaderStd, kClk0M2C),
      Pin("DSI_PIXEL_CLK", Output, kHeaderStd, At('H', 14)),
      Pin("DSI_PIXEL_DE", Output, kHeaderStd, At('H', 16)),
      Pin("DSI_PIXEL_HS", Output, kHeaderStd, At('H', 17)),
      Pin("DSI_PIXEL_VS", Output, kHeaderStd, At('H', 19)),
      Pin("DSI_RESET_n", Output, kHeaderStd, At('H', 20)),
      Pin("DSI_REFCLK", Output, kHeaderStd, At('H', 22)),
      Pin("DSI_I2C_SCL", InOut, kHeaderStd, At('H', 23)),
      Pin("DSI_I2C_SDA", InOut, kHeaderStd, At('H', 25)),
      Run("DSI_GPIO[%d]", InOut, kHeaderStd, LpcSpan(At('H', 26), 2)),
      Pin("DSI_PANEL_EN", Output, kHeaderStd, At('H', 29)),
      Pin("DSI_BL_PWM", Output, kHeaderStd, At('H', 31)),
      Run("USER_LED[%d]", Output, kHeaderStd, LpcSpan(At('H', 32), 2)),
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
      Run("DP_M2C_p[%d]", Input, 36, Pos(kDpM2C, 0, 9)),
      Run("DP_M2C_n[%d]", Input, 36, Neg(kDpM2C, 0, 9)),
      Run("DP_C2M_p[%d]", Output, 36, Pos(kDpC2M, 0, 9)),
      Run("DP_C2M_n[%d]", Output, 36, Neg(kDpC2M, 0, 9)),
      Pin("GBTCLK1_M2C_p", Input, 21, kGbtClk1),
      Pin("GBTCLK1_M2C_n", Input, 21, kGbtClk1 + 1),
      Run("ADC_SYNC_n[%d]", Output, 6, Span(At('C', 10), 2)),
      Run("DAC_SYNC_n[%d]", Input, 6, Span(At('C', 14), 2)),
      Pin("SPI_SCLK", Output, 6, At('C', 18)),
      Pin("SPI_SDIO", InOut, 6, At('C', 19)),
      Run("SPI_CS_n[%d]", Output, 6, Span(At('C', 22), 4)),
      Pin("SCL", InOut, 6, kScl),
      Pin("SDA", InOut, 6, kSda),
      Pin("PG_C2M", Output, 6, kPgC2M),
      Pin("GBTCLK0_M2C_p", Input, 21, kGbtClk0),
      Pin("GBTCLK0_M2C_n", Input, 21, kGbtClk0 + 1),
      Pin("CLKGEN_SCLK", Output, 6, At('D', 8)),
      Pin("CLKGEN_SDIO", InOut, 6, At('D', 9)),
      Pin("CLKGEN_CS_n", Output, 6, At('D', 11)),
      Pin("CLKGEN_RESET_n", Output, 6, At('D', 12)),
      Pin("CLKGEN_SYNC", Output, 6, At('D', 14)),
      Pin("CLKGEN_LD", Input, 6, At('D', 15)),
      Run("CLKGEN_STATUS[%d]", Input, 6, Span(At('D', 17), 2)),
      Run("ADC_FD[%d]", Input, 6, Span(At('D', 20), 4)),
      Pin("ADC_PDWN", Output, 6, At('D', 26)),
      Pin("ADC_RESET_n", Output, 6, At('D', 27)),
      Pin("ADC_IRQ_n", Input, 6, At('E', 2)),
      Pin("DAC_IRQ_n", Input, 6, At('E', 3)),
      Run("DAC_TXEN[%d]", Output, 6, Span(At('E', 6), 2)),
      Pin("DAC_RESET_n", Output, 6, At('E', 9)),
      Pin("TEMP_ALERT_n", Input, 6, At('E', 10)),
      Run("CONV_GPIO[%d]", InOut, 6, Span(At('E', 12), 10)),
      Pin("PG_M2C", Input, 6, kPgM2C),
      Pin("SYSREF_p", Input, 21, kClk1M2C),
      Pin("SYSREF_n", Input, 21, kClk1M2C + 1),
      Pin("PRSNT_M2C_n", Input, 6, kPrsnt),
      Pin("DEVCLK_p", Input, 21, kClk0M2C),
      Pin("DEVCLK_n", Input, 21, kClk0M2C + 1),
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
      Run("DP_M2C_p[%d]", Input, 36, Pos(kDpM2C, 0, 3)),
      Run("DP_M2C_n[%d]", Input, 36, Neg(kDpM2C, 0, 3)),
      Pin("ADC_SYNC_n", Output, 6, At('C', 10)),
      Pin("ADC_RESET", Output, 6, At('C', 11)),
      Pin("ADC_PDN", Output, 6, At('C', 14)),
      Pin("CLKGEN_LD", Input, 6, At('C', 15)),
      Run("ADC_FD[%d]", Input, 6, Span(At('C', 18), 2)),
      Pin("EVM_SPI_SCLK", InOut, 6, At('C', 22)),
      Pin("EVM_SPI_SDATA", InOut, 6, At('C', 23)),
      Pin("EVM_SPI_SEN", InOut, 6, At('C', 26)),
      Pin("EVM_SPI_SDOUT", InOut, 6, At('C', 27)),
      Pin("SCL", InOut, 6, kScl),
      Pin("SDA", InOut, 6, kSda),
      Pin("GBTCLK0_M2C_p", Input, 21, kGbtClk0),
      Pin("GBTCLK0_M2C_n", Input, 21, kGbtClk0 + 1),
      Run("EVM_GPIO[%d]", InOut, 6, Span(At('D', 8), 3)),
      Pin("SYSREF_p", Input, 21, kClk1M2C),
      Pin("SYSREF_n", Input, 21, kClk1M2C + 1),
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
      Run("ADCA_D[%d]", Input, 3, Span(At('C', 10), 14)),  // C10 .. D12
      Pin("SCL", InOut, 3, kScl),
      Pin("SDA", InOut, 3, kSda),
      Pin("ADCA_OR", Input, 3, At('D', 14)),
      Run("ADCB_D[%d]", Input, 3, Span(At('D', 15), 14)),  // D15 .. E9
      Pin("ADCB_OR", Input, 3, At('E', 10)),
      Run("ADCC_D[%d]", Input, 3, Span(At('E', 12), 14)),  // E12 .. E31
      Pin("ADCC_OR", Input, 3, At('E', 33)),
      Run("ADCD_D[%d]", Input, 3, Span(At('E', 34), 14)),  // E34 .. F19
      Pin("ADCD_OR", Input, 3, At('F', 20)),
      Pin("ADC_SPI_SCLK", Output, 3, At('F', 22)),
      Pin("ADC_SPI_SDIO", InOut, 3, At('F', 23)),
      Run("ADC_SPI_CS_n[%d]", Output, 3, Span(At('F', 25), 2)),
      Pin("ADC_PDWN", Output, 3, At('F', 28)),
      Pin("ADC_SYNC", Output, 3, At('F', 29)),
      Pin("CLKGEN_SCLK", Output, 3, At('F', 31)),
      Pin("CLKGEN_SDIO", InOut, 3, At('F', 32)),
      Pin("CLKGEN_CS_n", Output, 3, At('F', 34)),
      Pin("CLKGEN_RESET_n", Output, 3, At('F', 35)),
      Pin("CLKGEN_SYNC", Output, 3, At('F', 37)),
      Pin("CLKGEN_LD", Input, 3, At('F', 38)),
      Pin("ADC_DCO[1]", Input, 3, kClk1M2C),
      Run("AFE_GAIN[%d]", Output, 3, Span(At('G', 6), 8)),
      Pin("TRIG_OUT", Output, 3, At('G', 18)),
      Run("EXT_TRIG[%d]", Input, 31, Span(At('G', 21), 2)),
      Pin("ADC_DCO[0]", Input, 3, kClk0M2C),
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
      Pin(second ? "ETH1_RX_CLK" : "ETH0_RX_CLK", Input, 6, at[0]),
      Pin(second ? "ETH1_RX_DV" : "ETH0_RX_DV", Input, 6, at[1]),
      Run(second ? "ETH1_RXD[%d]" : "ETH0_RXD[%d]", Input, 6, take(2, 8)),
      Pin(second ? "ETH1_RX_ER" : "ETH0_RX_ER", Input, 6, at[10]),
      Pin(second ? "ETH1_COL" : "ETH0_COL", Input, 6, at[11]),
      Pin(second ? "ETH1_CRS" : "ETH0_CRS", Input, 6, at[12]),
      Pin(second ? "ETH1_TX_CLK" : "ETH0_TX_CLK", Input, 6, at[13]),
      Pin(second ? "ETH1_GTX_CLK" : "ETH0_GTX_CLK", Output, 6, at[14]),
      Pin(second ? "ETH1_TX_EN" : "ETH0_TX_EN", Output, 6, at[15]),
      Run(second ? "ETH1_TXD[%d]" : "ETH0_TXD[%d]", Output, 6, take(16, 8)),
      Pin(second ? "ETH1_TX_ER" : "ETH0_TX_ER", Output, 6, at[24]),
      Pin(second ? "ETH1_MDC" : "ETH0_MDC", Output, 6, at[25]),
      Pin(second ? "ETH1_MDIO" : "ETH0_MDIO", InOut, 6, at[26]),
      Pin(second ? "ETH1_INT_n" : "ETH0_INT_n", Input, 6, at[27]),
      Pin(second ? "ETH1_RESET_n" : "ETH0_RESET_n", Output, 6, at[28]),
      Pin(second ? "ETH1_CLK125" : "ETH0_CLK125", Input, 6, at[29]),
      Run(second ? "ETH1_LED[%d]" : "ETH0_LED[%d]", Input, 6, take(30, 3)),
      Pin(second ? "ETH1_WOL_n" : "ETH0_WOL_n", Input, 6, at[33]),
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
      Pin("SFP0_TX_p", Output, 21, At('C', 10)),
      Pin("SFP0_TX_n", Output, 21, At('C', 11)),
      Pin("SFP0_RX_p", Input, 21, At('C', 14)),
      Pin("SFP0_RX_n", Input, 21, At('C', 15)),
      Pin("SFP1_TX_p", Output, 21, At('C', 18)),
      Pin("SFP1_TX_n", Output, 21, At('C', 19)),
      Pin("SFP1_RX_p", Input, 21, At('C', 22)),
      Pin("SFP1_RX_n", Input, 21, At('C', 23)),
      Pin("PTP_CLK_OUT_p", Output, 21, At('C', 26)),
      Pin("PTP_CLK_OUT_n", Output, 21, At('C', 27)),
      Pin("SCL", InOut, 6, kScl),
      Pin("SDA", InOut, 6, kSda),
      Pin("PG_C2M", Output, 6, kPgC2M),
      Run("SERDES_REFCLK_p[%d]", Input, 21, {At('D', 8), At('D', 11)}),
      Run("SERDES_REFCLK_n[%d]", Input, 21, {At('D', 9), At('D', 12)}),
      Run("SYNCE_RCLK_p[%d]", Output, 21, {At('D', 14), At('D', 17)}),
      Run("SYNCE_RCLK_n[%d]", Output, 21, {At('D', 15), At('D', 18)}),
      Run("SYNCE_CLK_p[%d]", Input, 21, {At('D', 20), At('D', 23)}),
      Run("SYNCE_CLK_n[%d]", Input, 21, {At('D', 21), At('D', 24)}),
      Pin("SFP_SCL", InOut, 6, At('D', 26)),
      Pin("SFP_SDA", InOut, 6, At('D', 27)),
  };
  Append(map.rows, GmiiPortRows(false, At('E', 2)));  // E2 .. F17
  Append(map.rows, {
                       Pin("PG_M2C", Input, 6, kPgM2C),
                       Pin("SFP0_TX_DISABLE", Output, 6, At('F', 19)),
                       Pin("SFP0_LOS", Input, 6, At('F', 20)),
                       Run("SFP0_RS[%d]", Output, 6, Span(At('F', 22), 2)),
                       Pin("SFP0_MOD_ABS", Input, 6, At('F', 25)),
                       Pin("SFP0_TX_FAULT", Input, 6, At('F', 26)),
                       Pin("SFP1_TX_DISABLE", Output, 6, At('F', 28)),
                       Pin("SFP1_LOS", Input, 6, At('F', 29)),
                       Run("SFP1_RS[%d]", Output, 6, Span(At('F', 31), 2)),
                       Pin("SFP1_MOD_ABS", Input, 6, At('F', 34)),
                       Pin("SFP1_TX_FAULT", Input, 6, At('F', 35)),
                       Pin("SFP_I2C_SEL", Output, 6, At('F', 37)),
                       Pin("TEMP_ALERT_n", Input, 6, At('F', 38)),
                       Pin("SYNCE_PLL_SCLK", Output, 6, At('G', 6)),
                       Pin("SYNCE_PLL_MOSI", Output, 6, At('G', 7)),
                       Pin("SYNCE_PLL_CS_n", Output, 6, At('G', 9)),
                       Pin("SYNCE_PLL_MISO", Input, 6, At('G', 10)),
                       Pin("SYNCE_PLL_RESET_n", Output, 6, At('G', 12)),
                       Pin("SYNCE_PLL_LOCK", Input, 6, At('G', 13)),
                       Run("SYNCE_PLL_SEL[%d]", Output, 6, Span(At('G', 15), 2)),
                       Pin("SYNCE_PLL_SYNC", Output, 6, At('G', 18)),
                       Pin("PTP_PPS_IN", Input, 6, At('G', 19)),
                       Pin("PTP_PPS_OUT", Output, 6, At('G', 21)),
                       Run("PTP_EVENT[%d]", Input, 6, Span(At('G', 22), 2)),  // G22, G24
                       Run("PTP_TRIG[%d]", Output, 6, Span(At('G', 25), 2)),  // G25, G27
                       Run("PB_n[%d]", Input, 6, Span(At('G', 28), 4)),
                       Pin("PRSNT_M2C_n", Input, 6, kPrsnt),
                       Pin("PTP_CLK_IN_p", Input, 21, kClk0M2C),
                       Pin("PTP_CLK_IN_n", Input, 21, kClk0M2C + 1),
                       Run("DIP_SW[%d]", Input, 6, Span(At('H', 7), 8)),
                       Run("USER_LED[%d]", Output, 6, Span(At('H', 19), 8)),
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
      Run("TYPEC0_RX_p[%d]", Input, 36, Pos(kDpM2C, 0, 1)),
      Run("TYPEC0_RX_n[%d]", Input, 36, Neg(kDpM2C, 0, 1)),
      Run("TYPEC1_RX_p[%d]", Input, 36, Pos(kDpM2C, 2, 3)),
      Run("TYPEC1_RX_n[%d]", Input, 36, Neg(kDpM2C, 2, 3)),
      Run("TYPEC0_TX_p[%d]", Output, 36, Pos(kDpC2M, 0, 1)),
      Run("TYPEC0_TX_n[%d]", Output, 36, Neg(kDpC2M, 0, 1)),
      Run("TYPEC1_TX_p[%d]", Output, 36, Pos(kDpC2M, 2, 3)),
      Run("TYPEC1_TX_n[%d]", Output, 36, Neg(kDpC2M, 2, 3)),
      Run("USB_REFCLK_p[%d]", Input, 36, {kGbtClk0, kGbtClk1}),
      Run("USB_REFCLK_n[%d]", Input, 36, {kGbtClk0 + 1, kGbtClk1 + 1}),
      Run("USB_DQ[%d]", InOut, 6, Span(At('C', 10), 32)),  // C10 .. E13
      Pin("SCL", InOut, 6, kScl),
      Pin("SDA", InOut, 6, kSda),
      Pin("PG_C2M", Output, 6, kPgC2M),
      Run("USB_CTL[%d]", InOut, 6, Span(At('E', 15), 12)),  // E15 .. E31
      Run("USB_GPIO[%d]", InOut, 6, Span(At('E', 33), 2)),
      Pin("USB_PCLK", Output, 6, At('E', 36)),
      Pin("USB_RESET_n", Output, 6, At('E', 37)),
      Run("USB_PMODE[%d]", Output, 6, Span(At('F', 4), 3)),
      Pin("TCPC_SCL", InOut, 6, At('F', 8)),
      Pin("TCPC_SDA", InOut, 6, At('F', 10)),
      Pin("TCPC_ALERT_n", Input, 6, At('F', 11)),
      Pin("TCPC_RESET_n", Output, 6, At('F', 13)),
      Run("TYPEC0_SBU[%d]", InOut, 6, Span(At('F', 14), 2)),
      Run("TYPEC1_SBU[%d]", InOut, 6, Span(At('F', 17), 2)),
      Pin("TYPEC0_VBUS_EN", Output, 6, At('F', 20)),
      Pin("TYPEC0_VCONN_EN", Output, 6, At('F', 22)),
      Pin("TYPEC1_VBUS_EN", Output, 6, At('F', 23)),
      Pin("TYPEC1_VCONN_EN", Output, 6, At('F', 25)),
      Pin("TYPEC0_MUX_SEL", Output, 6, At('F', 26)),
      Pin("TYPEC1_MUX_SEL", Output, 6, At('F', 28)),
      Run("REDRIVER_EN[%d]", Output, 6, Span(At('F', 29), 2)),
      Pin("TYPEC0_HPD", Input, 6, At('F', 32)),
      Pin("TYPEC1_HPD", Input, 6, At('F', 34)),
      Run("USER_LED[%d]", Output, 6, Span(At('G', 6), 4)),
      Pin("PRSNT_M2C_n", Input, 6, kPrsnt),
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
      Run("GPIO0_D[%d]", InOut, kHeaderStd, Span(At('C', 10), 36)),  // C10 .. E19
      Pin("PG_C2M", Output, kHeaderStd, kPgC2M),
      Run("GPIO1_D[%d]", InOut, kHeaderStd, Span(At('E', 21), 36)),  // E21 .. F38
      Pin("PG_M2C", Input, kHeaderStd, kPgM2C),
      Pin("CLK1_M2C_p", Input, kHeaderStd, kClk1M2C),
      Pin("CLK1_M2C_n", Input, kHeaderStd, kClk1M2C + 1),
      Run("GPIO2_D[%d]", InOut, kHeaderStd, Span(At('G', 6), 36)),  // G6 .. H26
      Pin("PRSNT_M2C_n", Input, kHeaderStd, kPrsnt),
      Pin("CLK0_M2C_p", Input, kHeaderStd, kClk0M2C),
      Pin("CLK0_M2C_n", Input, kHeaderStd, kClk0M2C + 1),
      Run("GPIO3_D[%d]", InOut, kHeaderStd, Span(At('H', 28), 36)),  // H28 .. K14
      Run("ZRK_IO[%d]", InOut, kHeaderStd, Span(At('K', 16), 8)),    // K16 .. K26
      Pin("GPIO_OE", Output, kHeaderStd, At('K', 28)),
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

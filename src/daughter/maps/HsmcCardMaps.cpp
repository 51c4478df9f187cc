// Pin maps of the cards for the 160-pin HSMC header (kind 1).
//
// The header's layout: slots 1-32 carry eight transceiver lanes, lane 7 in slots 1-4 down to
// lane 0 in slots 29-32, each lane as TX p, RX p, TX n, RX n; slots 33 and 34 are the I2C data
// and clock, 35-38 JTAG, 39 and 40 the single-ended clock out and in. From slot 41 on, the
// signals come in groups of four between two power pins (41-44, 47-50, ..., 155-158): bank 2
// ends with the group 95-98, the first clock pairs (CLKOUT p/CLKIN p/CLKOUT n/CLKIN n), bank 3
// with 155-158, the second ones. In an LVDS group the four pins are TX p, RX p, TX n, RX n.
// Slot 160 is the card-present line.
#include <string>

#include "daughter/CardMap.h"

namespace brenvale {

using enum PinDirection;
namespace {

// One position (0..3) of every group of four in the range: the TX p, RX p, TX n or RX n pins
// of the LVDS pairs of those groups.
std::vector<int> GroupPosition(int firstGroupStart, int lastGroupStart, int position) {
  return GroupSlots(firstGroupStart, lastGroupStart, {position});
}

// One position (0..3: TX p, RX p, TX n, RX n) of the transceiver lanes 0 .. lanes-1.
std::vector<int> LaneSlots(int lanes, int position) {
  std::vector<int> slots;
  for (int lane = 0; lane < lanes; ++lane) slots.push_back(29 - 4 * lane + position);
  return slots;
}

// The transceiver lanes 0 .. lanes-1 in PCML: TX pairs out of the FPGA, RX pairs into it.
std::vector<MapRow> TransceiverRows(int lanes) {
  return {
      Bus("XCVR_TX_p[%d]", Output, IoStandard::Pcml1V5, LaneSlots(lanes, 0)),
      Bus("XCVR_RX_p[%d]", Input, IoStandard::Pcml1V5, LaneSlots(lanes, 1)),
      Bus("XCVR_TX_n[%d]", Output, IoStandard::Pcml1V5, LaneSlots(lanes, 2)),
      Bus("XCVR_RX_n[%d]", Input, IoStandard::Pcml1V5, LaneSlots(lanes, 3)),
  };
}

void Append(std::vector<MapRow>& rows, std::vector<MapRow> more) {
  rows.insert(rows.end(), more.begin(), more.end());
}

// The HSMC Default card as the Vardon board wires it: 77 data pins, three clock inputs, the
// I2C pair and the two bank-5B pins.
CardMap HsmcDefaultVardon() {
  CardMap map;
  map.slotCount = 160;
  map.rows = {
      Signal("I2C_SDA", InOut, kClass25Std, 33),
      Signal("I2C_SCL", InOut, kClass25Std, 34),
      Bus("D[%d]", InOut, kHeaderStd,
          Slots({Quads(41, 89), Quads(101, 149), {39, 95, 97, 98, 155}})),
      Bus("CLKIN[%d]", Input, kHeaderStd, {40, 96, 156}),
      Bus("B5B_D[%d]", InOut, kHeaderStd, {157, 158}),
  };
  return map;
}

// The HSMC Default card: every signal of the header, the eight transceiver lanes in PCML and
// the other 85 pins (data, clocks, I2C, card present) at the card's own I/O standard.
CardMap HsmcDefault(IoStandard standard) {
  CardMap map;
  map.slotCount = 160;
  map.rows = {
      Signal("HSMC_SDA", InOut, standard, 33),
      Signal("HSMC_SCL", Output, standard, 34),
      Signal("HSMC_CLKOUT0", Output, standard, 39),
      Signal("HSMC_CLKIN0", Input, standard, 40),
      Bus("HSMC_D[%d]", InOut, standard, Slots({Quads(41, 89), Quads(101, 149)})),
      Bus("HSMC_CLKOUT_p[%d]", Output, standard, {95, 155}, 1),
      Bus("HSMC_CLKIN_p[%d]", Input, standard, {96, 156}, 1),
      Bus("HSMC_CLKOUT_n[%d]", Output, standard, {97, 157}, 1),
      Bus("HSMC_CLKIN_n[%d]", Input, standard, {98, 158}, 1),
      Signal("HSMC_PSNT_n", Input, standard, 160),
  };
  Append(map.rows, TransceiverRows(8));
  return map;
}

// The HSMC LVDS Default card: four transceiver lanes, the LVDS pairs of bank 2 with its clock
// pairs and the second clock output pair, and a few 2.5-V pins.
CardMap HsmcLvdsDefault() {
  CardMap map;
  map.slotCount = 160;
  map.rows = {
      Signal("HSMC_SDA", InOut, IoStandard::Plain2V5, 33),
      Signal("HSMC_SCL", Output, IoStandard::Plain2V5, 34),
      Signal("HSMC_CLKIN0", Input, IoStandard::Plain2V5, 40),
      Bus("HSMC_D[%d]", InOut, IoStandard::Plain2V5, SlotRange(41, 44)),
      Bus("HSMC_TX_D_p[%d]", Output, IoStandard::Lvds, GroupPosition(47, 89, 0)),
      Bus("HSMC_RX_D_p[%d]", Input, IoStandard::Lvds, GroupPosition(47, 89, 1)),
      Bus("HSMC_TX_D_n[%d]", Output, IoStandard::Lvds, GroupPosition(47, 89, 2)),
      Bus("HSMC_RX_D_n[%d]", Input, IoStandard::Lvds, GroupPosition(47, 89, 3)),
      Bus("HSMC_CLKOUT_p[%d]", Output, IoStandard::Lvds, {95, 155}, 1),
      Bus("HSMC_CLKIN_p[%d]", Input, IoStandard::Lvds, {96}, 1),
      Bus("HSMC_CLKOUT_n[%d]", Output, IoStandard::Lvds, {97, 157}, 1),
      Bus("HSMC_CLKIN_n[%d]", Input, IoStandard::Lvds, {98}, 1),
      Signal("HSMC_PSNT_n", Input, IoStandard::Plain2V5, 160),
  };
  Append(map.rows, TransceiverRows(4));
  return map;
}

// The LVDS crossover card, which joins two boards' HSMC headers: all 17 LVDS data pairs and
// both clock pairs in each direction, the single-ended clocks and four single-ended lines.
CardMap HsmcLvdsCrossover() {
  CardMap map;
  map.slotCount = 160;
  const auto data = [](int position) {
    return Slots({GroupPosition(47, 89, position), GroupPosition(101, 149, position)});
  };
  map.rows = {
      Signal("HSMC_SDA", InOut, kClass25Std, 33),
      Signal("HSMC_SCL", InOut, kClass25Std, 34),
      Signal("HSMC_CLKOUT0", Output, IoStandard::Plain2V5, 39),
      Signal("HSMC_CLKIN0", Input, IoStandard::Plain2V5, 40),
      Bus("HSMC_SE_TX[%d]", Output, IoStandard::Plain2V5, {41, 43}),
      Bus("HSMC_SE_RX[%d]", Input, IoStandard::Plain2V5, {42, 44}),
      Bus("HSMC_TX_D_p[%d]", Output, IoStandard::Lvds, data(0)),
      Bus("HSMC_RX_D_p[%d]", Input, IoStandard::Lvds, data(1)),
      Bus("HSMC_TX_D_n[%d]", Output, IoStandard::Lvds, data(2)),
      Bus("HSMC_RX_D_n[%d]", Input, IoStandard::Lvds, data(3)),
      Bus("HSMC_CLKOUT_p[%d]", Output, IoStandard::Lvds, {95, 155}, 1),
      Bus("HSMC_CLKIN_p[%d]", Input, IoStandard::Lvds, {96, 156}, 1),
      Bus("HSMC_CLKOUT_n[%d]", Output, IoStandard::Lvds, {97, 157}, 1),
      Bus("HSMC_CLKIN_n[%d]", Input, IoStandard::Lvds, {98, 158}, 1),
  };
  return map;
}

// The 36 signal pins of one breakout header, passed straight through.
std::vector<MapRow> BreakoutGpioRows(const std::string& header, const std::vector<int>& slots) {
  return {Bus((header + "_GPIO[%d]").c_str(), InOut, kHeaderStd, slots)};
}

// A camera module on one breakout header. `slots` gives the HSMC slot of each of the header's 36
// signal pins in pin order (pins 11, 12, 29 and 30 of the 40-pin header are power): the pixel
// clock on the first, D[11] down to D[0] on the next ones, then the module's clock, reset, I2C,
// strobe, line and frame valid and trigger. The 15 pins the adaptor leaves unconnected stay
// named but unused.
std::vector<MapRow> BreakoutCameraRows(const std::string& header, const std::vector<int>& slots) {
  const auto at = [&slots](std::initializer_list<int> pins) {
    std::vector<int> list;
    for (int pin : pins) list.push_back(slots[static_cast<std::size_t>(pin)]);
    return list;
  };
  const std::string cam = header + "_CAM_";
  return {
      Signal((cam + "PIXCLK").c_str(), Input, kHeaderStd, slots[0]),
      Bus((cam + "D[%d]").c_str(), Input, kHeaderStd, at({13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 1})),
      Signal((cam + "XCLKIN").c_str(), Output, kHeaderStd, slots[14]),
      Signal((cam + "RESET_n").c_str(), Output, kHeaderStd, slots[15]),
      Signal((cam + "SDATA").c_str(), InOut, kHeaderStd, slots[17]),
      Signal((cam + "STROBE").c_str(), Input, kHeaderStd, slots[18]),
      Signal((cam + "LVAL").c_str(), Input, kHeaderStd, slots[19]),
      Signal((cam + "FVAL").c_str(), Input, kHeaderStd, slots[20]),
      Signal((cam + "SCLK").c_str(), InOut, kHeaderStd, slots[21]),
      Signal((cam + "TRIGGER").c_str(), Output, kHeaderStd, slots[22]),
      Bus((cam + "NC[%d]").c_str(), None, kHeaderStd,
          at({2, 16, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35})),
  };
}

// The HSMC breakout adaptor: two 40-pin headers, J2 and J3, each carrying either its 36 signals
// or a camera module.
CardMap HsmcBreakout(bool cameraOnJ2, bool cameraOnJ3) {
  CardMap map;
  map.slotCount = 160;
  map.vardonClockSlots = true;
  // J2 takes its 36 signals from bank 2, J3 from bank 3, in the order of the header's pins.
  const std::vector<int> j2 = Quads(41, 89);
  const std::vector<int> j3 = Quads(107, 155);
  Append(map.rows, cameraOnJ2 ? BreakoutCameraRows("J2", j2) : BreakoutGpioRows("J2", j2));
  Append(map.rows, cameraOnJ3 ? BreakoutCameraRows("J3", j3) : BreakoutGpioRows("J3", j3));
  return map;
}

// The HSMC debug card: every data pin of banks 2 and 3 goes to a test header; the card's
// oscillator drives CLKIN0.
CardMap HsmcDebug() {
  CardMap map;
  map.slotCount = 160;
  map.vardonClockSlots = true;
  map.rows = {
      Signal("HSMC_CLKIN0", Input, kHeaderStd, 40),
      Bus("HSMC_D[%d]", InOut, kHeaderStd, Quads(41, 155)),
  };
  return map;
}

// The HSMC loopback card: each data pin of banks 2 and 3 is looped to its neighbour, the
// card's oscillator drives CLKIN0 and the I2C pair reaches the card's ID memory.
std::vector<MapRow> LoopbackRows() {
  return {
      Signal("HSMC_SDA", InOut, kHeaderStd, 33),
      Signal("HSMC_SCL", InOut, kHeaderStd, 34),
      Signal("HSMC_CLKIN0", Input, kHeaderStd, 40),
      Bus("HSMC_D[%d]", InOut, kHeaderStd, Quads(41, 155)),
  };
}

CardMap HsmcLoopback() {
  CardMap map;
  map.slotCount = 160;
  map.vardonClockSlots = true;
  map.rows = LoopbackRows();
  return map;
}

// The loopback card that also loops the TX pair of transceiver lanes 0-3 to their RX pair.
CardMap HsmcLoopbackTransceiver() {
  CardMap map;
  map.slotCount = 160;
  map.vardonClockSlots = true;
  map.rows = TransceiverRows(4);
  Append(map.rows, LoopbackRows());
  return map;
}

}  // namespace

void AddHsmcCardMaps(CardMapTable& table) {
  table.Add({2}, HsmcDefaultVardon(), kVardonBoard);
  // The HSMC Default family: one layout, each card at its own I/O standard.
  table.Add({2, 3}, HsmcDefault(IoStandard::Plain2V5));
  table.Add({90, 93}, HsmcDefault(IoStandard::Lvttl3V3));
  table.Add({91, 95}, HsmcDefault(IoStandard::Plain1V8));
  table.Add({92, 96}, HsmcDefault(IoStandard::Plain1V5));
  table.Add({94, 98}, HsmcDefault(IoStandard::PciX3V0));
  table.Add({4}, HsmcLvdsDefault());
  table.Add({56}, HsmcLvdsCrossover());
  table.Add({17}, HsmcBreakout(/*cameraOnJ2=*/false, /*cameraOnJ3=*/false));
  table.Add({57}, HsmcBreakout(/*cameraOnJ2=*/true, /*cameraOnJ3=*/false));
  table.Add({58}, HsmcBreakout(/*cameraOnJ2=*/false, /*cameraOnJ3=*/true));
  table.Add({59}, HsmcBreakout(/*cameraOnJ2=*/true, /*cameraOnJ3=*/true));
  table.Add({18}, HsmcDebug());
  table.Add({19}, HsmcLoopback());
  table.Add({37}, HsmcLoopbackTransceiver());
}

}  // namespace brenvale

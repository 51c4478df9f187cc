// Pin maps of the application cards for the 160-pin HSMC header (kind 1).
//
// Slot layout of the header as these maps use it:
//   1-32     transceiver lanes, four slots a lane (TX_p, RX_p, TX_n, RX_n), lane 0 on 29-32
//   33, 34   I2C data (SDA) and clock (SCL) of the card
//   35-38    JTAG (no card here uses it)
//   39, 40   clock out 0, clock in 0
//   41-44    the first four single-ended signal slots
//   47-92    groups of four signal slots between two power pins (47-50, 53-56, ..., 89-92); as
//            LVDS pairs a group is TX_p, RX_p, TX_n, RX_n
//   95-98    clock out 1 p, clock in 1 p, clock out 1 n, clock in 1 n
//   101-152  groups of four signal slots (101-104, 107-110, ..., 149-152)
//   155-158  clock out 2 p, clock in 2 p, clock out 2 n, clock in 2 n
// The cards a user can pick for a header keep their signals on 33-34 and 39-158, the slots a
// main board wires to the FPGA; transceiver cards also use the lanes.
#include <vector>

#include "daughter/CardMap.h"

namespace brenvale {

using enum PinDirection;
namespace {

// The 72 single-ended signal slots in connector order: 41-44, then the groups of four of the
// second (47-92) and third (101-152) banks.
const std::vector<int>& SignalSlots() {
  static const std::vector<int> slots = [] {
    std::vector<int> list = {41, 42, 43, 44};
    for (int start = 47; start <= 89; start += 6) {
      for (int k = 0; k < 4; ++k) list.push_back(start + k);
    }
    for (int start = 101; start <= 149; start += 6) {
      for (int k = 0; k < 4; ++k) list.push_back(start + k);
    }
    return list;
  }();
  return slots;
}

// `count` signal slots from slot `first` on, stepping over the power pins between the groups:
// Span(41, 8) is 41-44 and 47-50.
std::vector<int> Span(int first, int count) {
  const std::vector<int>& all = SignalSlots();
  std::vector<int> slots;
  bool started = false;
  for (int slot : all) {
    if (slot == first) started = true;
    if (started && static_cast<int>(slots.size()) < count) slots.push_back(slot);
  }
  return slots;
}

// One leg of the first `count` transceiver lanes, lane 0 first.
enum LaneLeg { kTxP = 0, kRxP = 1, kTxN = 2, kRxN = 3 };
std::vector<int> Lanes(int count, LaneLeg leg) {
  std::vector<int> slots;
  for (int lane = 0; lane < count; ++lane) slots.push_back(29 - 4 * lane + leg);
  return slots;
}

void Append(std::vector<MapRow>& rows, const std::vector<MapRow>& more) {
  rows.insert(rows.end(), more.begin(), more.end());
}

// ---------------------------------------------------------------------------------------------
// Video and audio cards

// Video Transceiver Card: a video receiver and a video transmitter side by side, each with a
// 24-bit pixel bus, sync strobes and an I2S audio link; the receiver on the second bank, the
// transmitter on the third.
CardMap VideoTransceiverCard() {
  CardMap map;
  map.slotCount = 160;
  map.vardonClockSlots = true;
  map.rows = {
      Signal("VID_I2C_SDA", InOut, kClass25Std, 33),
      Signal("VID_I2C_SCL", InOut, kClass25Std, 34),
      // Receiver.
      Signal("VID_RX_PCLK", Input, kHeaderStd, 40),
      Bus("VID_RX_D[%d]", Input, kHeaderStd, Span(41, 24)),
      Signal("VID_RX_DE", Input, kHeaderStd, 77),
      Signal("VID_RX_HS", Input, kHeaderStd, 78),
      Signal("VID_RX_VS", Input, kHeaderStd, 79),
      Signal("VID_RX_LOCK", Input, kHeaderStd, 80),
      Signal("VID_RX_I2S_WS", Input, kHeaderStd, 83),
      Signal("VID_RX_I2S_SD", Input, kHeaderStd, 84),
      Signal("VID_RX_I2S_SCK", Input, kHeaderStd, 96),
      Bus("VID_GPIO[%d]", InOut, kHeaderStd, Span(89, 4)),
      // Transmitter.
      Signal("VID_TX_PCLK", Output, kHeaderStd, 39),
      Bus("VID_TX_D[%d]", Output, kHeaderStd, Span(101, 24)),
      Signal("VID_TX_DE", Output, kHeaderStd, 137),
      Signal("VID_TX_HS", Output, kHeaderStd, 138),
      Signal("VID_TX_VS", Output, kHeaderStd, 139),
      Signal("VID_TX_SPDIF", Output, kHeaderStd, 140),
      Signal("VID_TX_I2S_MCLK", Output, kHeaderStd, 143),
      Signal("VID_TX_I2S_SCK", Output, kHeaderStd, 144),
      Signal("VID_TX_I2S_WS", Output, kHeaderStd, 145),
      Bus("VID_TX_I2S_SD[%d]", Output, kHeaderStd, Span(149, 4)),
      // Power-down of both sides and the common reset.
      Signal("VID_RX_PDN", Output, kHeaderStd, 146),
      Signal("VID_TX_PDN", Output, kHeaderStd, 155),
      Signal("VID_RESET_n", Output, kHeaderStd, 157),
  };
  return map;
}

// Audio Video Card: a TV decoder with a 20-bit YCbCr output, a video encoder, a 30-bit VGA DAC,
// an audio codec and two PS/2 ports.
CardMap AudioVideoCard() {
  CardMap map;
  map.slotCount = 160;
  map.vardonClockSlots = true;
  map.rows = {
      Signal("AV_I2C_SDA", InOut, kClass25Std, 33),
      Signal("AV_I2C_SCL", InOut, kClass25Std, 34),
      // TV decoder.
      Signal("VIN_LLC", Input, kHeaderStd, 40),
      Bus("VIN_Y[%d]", Input, kHeaderStd, Span(41, 10)),
      Bus("VIN_C[%d]", Input, kHeaderStd, Span(55, 10)),
      Signal("VIN_HS", Input, kHeaderStd, 71),
      Signal("VIN_VS", Input, kHeaderStd, 72),
      Signal("VIN_FIELD", Input, kHeaderStd, 73),
      Signal("VIN_RESET_n", Output, kHeaderStd, 74),
      Signal("VIN_INT_n", Input, kHeaderStd, 96),
      // Video encoder.
      Signal("VOUT_CLK", Output, kHeaderStd, 39),
      Bus("VOUT_D[%d]", Output, kHeaderStd, Span(77, 10)),
      // Audio codec.
      Signal("CODEC_DACDAT", Output, kHeaderStd, 91),
      Signal("CODEC_BCLK", Output, kHeaderStd, 92),
      Signal("CODEC_ADCLRCK", InOut, kHeaderStd, 95),
      Signal("CODEC_DACLRCK", InOut, kHeaderStd, 97),
      Signal("CODEC_ADCDAT", Input, kHeaderStd, 98),
      Signal("CODEC_XCK", Output, kHeaderStd, 152),
      // VGA DAC.
      Bus("VGA_R[%d]", Output, kHeaderStd, Span(101, 10)),
      Bus("VGA_G[%d]", Output, kHeaderStd, Span(115, 10)),
      Bus("VGA_B[%d]", Output, kHeaderStd, Span(131, 10)),
      Signal("VGA_HS", Output, kHeaderStd, 145),
      Signal("VGA_VS", Output, kHeaderStd, 146),
      Signal("VGA_BLANK_n", Output, kHeaderStd, 149),
      Signal("VGA_SYNC_n", Output, kHeaderStd, 150),
      Signal("VGA_CLK", Output, kHeaderStd, 151),
      // PS/2 keyboard and mouse.
      Signal("PS2_KB_CLK", InOut, kHeaderStd, 155),
      Signal("PS2_KB_DAT", InOut, kHeaderStd, 156),
      Signal("PS2_MS_CLK", InOut, kHeaderStd, 157),
      Signal("PS2_MS_DAT", InOut, kHeaderStd, 158),
  };
  return map;
}

// HDMI TX: an HDMI transmitter fed with a 36-bit pixel bus, I2S, S/PDIF and DSD audio.
CardMap HdmiTxCard() {
  CardMap map;
  map.slotCount = 160;
  map.vardonClockSlots = true;
  map.rows = {
      Signal("HDMITX_I2C_SDA", InOut, kClass25Std, 33),
      Signal("HDMITX_I2C_SCL", InOut, kClass25Std, 34),
      Signal("HDMITX_PCLK", Output, kHeaderStd, 39),
      Bus("HDMITX_D[%d]", Output, kHeaderStd, Span(41, 36)),
      Signal("HDMITX_DE", Output, kHeaderStd, 101),
      Signal("HDMITX_HS", Output, kHeaderStd, 102),
      Signal("HDMITX_VS", Output, kHeaderStd, 103),
      Signal("HDMITX_INT", Input, kHeaderStd, 104),
      Signal("HDMITX_I2S_MCLK", Output, kHeaderStd, 107),
      Signal("HDMITX_I2S_SCK", Output, kHeaderStd, 108),
      Signal("HDMITX_I2S_WS", Output, kHeaderStd, 109),
      Signal("HDMITX_SPDIF", Output, kHeaderStd, 110),
      Bus("HDMITX_I2S_SD[%d]", Output, kHeaderStd, Span(113, 4)),
      Signal("HDMITX_DSD_CLK", Output, kHeaderStd, 119),
      Bus("HDMITX_DSD[%d]", Output, kHeaderStd, Span(120, 6)),
      Signal("HDMITX_CEC", InOut, kHeaderStd, 128),
      Signal("HDMITX_PD", Output, kHeaderStd, 131),
      Signal("HDMITX_5V_EN", Output, kHeaderStd, 132),
      Bus("HDMITX_LED[%d]", Output, kHeaderStd, {133, 134}),
      Signal("HDMITX_RESET_n", Output, kHeaderStd, 157),
  };
  return map;
}

// HDMI RX: an HDMI receiver with a 36-bit pixel bus, its audio port (six audio data pins with
// bit clock, word clock and master clock), CEC and the DDC lines of the input, on which the
// FPGA can serve the EDID.
CardMap HdmiRxCard() {
  CardMap map;
  map.slotCount = 160;
  map.rows = {
      Signal("HDMIRX_I2C_SDA", InOut, kClass25Std, 33),
      Signal("HDMIRX_I2C_SCL", InOut, kClass25Std, 34),
      Signal("HDMIRX_PCLK", Input, kHeaderStd, 40),
      Bus("HDMIRX_D[%d]", Input, kHeaderStd, Span(41, 36)),
      Signal("HDMIRX_SCLK", Input, kHeaderStd, 96),
      Signal("HDMIRX_MCLK", Input, kHeaderStd, 98),
      Signal("HDMIRX_DE", Input, kHeaderStd, 101),
      Signal("HDMIRX_HS", Input, kHeaderStd, 102),
      Signal("HDMIRX_VS", Input, kHeaderStd, 103),
      Signal("HDMIRX_FIELD", Input, kHeaderStd, 104),
      Bus("HDMIRX_AP[%d]", Input, kHeaderStd, Span(107, 6)),
      Signal("HDMIRX_LRCLK", Input, kHeaderStd, 115),
      Bus("HDMIRX_INT[%d]", Input, kHeaderStd, {116, 119}),
      Signal("HDMIRX_5V_DET", Input, kHeaderStd, 120),
      Signal("HDMIRX_RESET_n", Output, kHeaderStd, 121),
      Signal("HDMIRX_HPD", Output, kHeaderStd, 122),
      Signal("HDMIRX_PD", Output, kHeaderStd, 125),
      Bus("HDMIRX_LED[%d]", Output, kHeaderStd, {126, 127, 128}),
      Signal("HDMIRX_CEC", InOut, kHeaderStd, 131),
      Signal("HDMIRX_DDC_SCL", InOut, kHeaderStd, 132),
      Signal("HDMIRX_DDC_SDA", InOut, kHeaderStd, 133),
      Bus("HDMIRX_GPIO[%d]", InOut, kHeaderStd, {134, 137, 138}),
  };
  return map;
}

// Broadcast Video Card: two SDI channels, each with an input and an output, on transceiver
// lanes 0 and 1, with their cable drivers and equalizers, a genlock reference input, the VCXO
// PLL that makes the video clock, an analog monitor DAC and AES audio outputs.
CardMap BroadcastVideoCard() {
  CardMap map;
  map.slotCount = 160;
  map.rows = {
      Bus("SDI_TX_p[%d]", Output, IoStandard::Pcml1V4, Lanes(2, kTxP)),
      Bus("SDI_TX_n[%d]", Output, IoStandard::Pcml1V4, Lanes(2, kTxN)),
      Bus("SDI_RX_p[%d]", Input, IoStandard::Pcml1V4, Lanes(2, kRxP)),
      Bus("SDI_RX_n[%d]", Input, IoStandard::Pcml1V4, Lanes(2, kRxN)),
      Signal("VCXO_CLK_p", Input, IoStandard::Lvds, 96),
      Signal("VCXO_CLK_n", Input, IoStandard::Lvds, 98),
      // Cable drivers and equalizers.
      Bus("SDI_TX_SD_HD[%d]", Output, IoStandard::Plain2V5, {41, 42}),
      Bus("SDI_TX_EN[%d]", Output, IoStandard::Plain2V5, {43, 44}),
      Bus("SDI_RX_BYPASS[%d]", Output, IoStandard::Plain2V5, {47, 48}),
      Bus("SDI_RX_MUTE[%d]", Output, IoStandard::Plain2V5, {49, 50}),
      Bus("SDI_RX_CD_n[%d]", Input, IoStandard::Plain2V5, {53, 54}),
      // Genlock reference and video clock PLL.
      Signal("REF_HSYNC", Input, IoStandard::Plain2V5, 55),
      Signal("REF_VSYNC", Input, IoStandard::Plain2V5, 56),
      Signal("REF_FIELD", Input, IoStandard::Plain2V5, 59),
      Signal("REF_VALID", Input, IoStandard::Plain2V5, 60),
      Signal("PLL_SPI_SCLK", Output, IoStandard::Plain2V5, 61),
      Signal("PLL_SPI_CS_n", Output, IoStandard::Plain2V5, 62),
      Signal("PLL_SPI_MOSI", Output, IoStandard::Plain2V5, 65),
      Signal("PLL_LOCK", Input, IoStandard::Plain2V5, 66),
      // Monitor DAC, AES outputs and status LEDs.
      Bus("MON_DAC_D[%d]", Output, IoStandard::Plain2V5, Span(101, 10)),
      Signal("MON_DAC_SYNC_n", Output, IoStandard::Plain2V5, 115),
      Signal("MON_DAC_CLK", Output, IoStandard::Plain2V5, 155),
      Bus("AES_OUT[%d]", Output, IoStandard::Plain2V5, Span(119, 4)),
      Bus("SDI_LED[%d]", Output, IoStandard::Plain2V5, Span(125, 8)),
  };
  return map;
}

// ---------------------------------------------------------------------------------------------
// Network, storage and field-bus cards

// Dual Ethernet Card: two gigabit PHYs on GMII, each with its own management bus; port 0 on the
// second bank, port 1 on the third. The two PHY interrupt lines carry no header pin number.
CardMap DualEthernetCard() {
  CardMap map;
  map.slotCount = 160;
  map.rows = {
      Signal("ENET_I2C_SDA", InOut, kClass25Std, 33),
      Signal("ENET_I2C_SCL", Output, kClass25Std, 34),
      // Port 0.
      Signal("ENET0_GTX_CLK", Output, kHeaderStd, 39),
      Signal("ENET0_RX_CLK", Input, kHeaderStd, 40),
      Signal("ENET0_TX_CLK", Input, kHeaderStd, 96),
      Signal("ENET0_CLK125", Input, kHeaderStd, 98),
      Bus("ENET0_TXD[%d]", Output, kHeaderStd, Span(41, 8)),
      Signal("ENET0_TX_EN", Output, kHeaderStd, 53),
      Signal("ENET0_TX_ER", Output, kHeaderStd, 54),
      Bus("ENET0_RXD[%d]", Input, kHeaderStd, Span(59, 8)),
      Signal("ENET0_RX_DV", Input, kHeaderStd, 71),
      Signal("ENET0_RX_ER", Input, kHeaderStd, 72),
      Signal("ENET0_COL", Input, kHeaderStd, 73),
      Signal("ENET0_CRS", Input, kHeaderStd, 74),
      Signal("ENET0_MDC", Output, kHeaderStd, 77),
      Signal("ENET0_MDIO", InOut, kHeaderStd, 78),
      Signal("ENET0_RESET_n", Output, kHeaderStd, 79),
      WithHeaderPin(Signal("ENET0_INT_n", Input, kHeaderStd, 80), -1),
      // Port 1.
      Signal("ENET1_GTX_CLK", Output, kHeaderStd, 155),
      Signal("ENET1_RX_CLK", Input, kHeaderStd, 156),
      Signal("ENET1_TX_CLK", Input, kHeaderStd, 158),
      Signal("ENET1_CLK125", Input, kHeaderStd, 143),
      Bus("ENET1_TXD[%d]", Output, kHeaderStd, Span(101, 8)),
      Signal("ENET1_TX_EN", Output, kHeaderStd, 113),
      Signal("ENET1_TX_ER", Output, kHeaderStd, 114),
      Bus("ENET1_RXD[%d]", Input, kHeaderStd, Span(119, 8)),
      Signal("ENET1_RX_DV", Input, kHeaderStd, 131),
      Signal("ENET1_RX_ER", Input, kHeaderStd, 132),
      Signal("ENET1_COL", Input, kHeaderStd, 133),
      Signal("ENET1_CRS", Input, kHeaderStd, 134),
      Signal("ENET1_MDC", Output, kHeaderStd, 137),
      Signal("ENET1_MDIO", InOut, kHeaderStd, 138),
      Signal("ENET1_RESET_n", Output, kHeaderStd, 139),
      WithHeaderPin(Signal("ENET1_INT_n", Input, kHeaderStd, 140), -1),
  };
  return map;
}

// Optical Cage Card: four SFP cages. Cages 0 and 1 run on transceiver lanes 0 and 1 with a
// reference clock on the receive pair of lane 2; cages 2 and 3 run at 1.25 Gbit/s on LVDS pairs
// with their own LVDS clock. A jitter-cleaning PLL, LEDs and DIP switches complete the card.
CardMap OpticalCageCard() {
  CardMap map;
  map.slotCount = 160;
  map.rows = {
      Bus("SFP_TX_p[%d]", Output, IoStandard::Pcml1V5, Lanes(2, kTxP)),
      Bus("SFP_TX_n[%d]", Output, IoStandard::Pcml1V5, Lanes(2, kTxN)),
      Bus("SFP_RX_p[%d]", Input, IoStandard::Pcml1V5, Lanes(2, kRxP)),
      Bus("SFP_RX_n[%d]", Input, IoStandard::Pcml1V5, Lanes(2, kRxN)),
      Signal("XCVR_REFCLK_p", Input, IoStandard::Pcml1V5, 22),
      Signal("XCVR_REFCLK_n", Input, IoStandard::Pcml1V5, 24),
      Bus("SFP_TX_p[%d]", Output, IoStandard::Lvds, {47, 53}, 2),
      Bus("SFP_RX_p[%d]", Input, IoStandard::Lvds, {48, 54}, 2),
      Bus("SFP_TX_n[%d]", Output, IoStandard::Lvds, {49, 55}, 2),
      Bus("SFP_RX_n[%d]", Input, IoStandard::Lvds, {50, 56}, 2),
      Signal("SERDES_REFCLK_p", Input, IoStandard::Lvds, 96),
      Signal("SERDES_REFCLK_n", Input, IoStandard::Lvds, 98),
      // Low-speed pins of the cages, indexed by cage.
      Bus("SFP_TX_DISABLE[%d]", Output, IoStandard::Plain2V5, {59, 71, 83, 101}),
      Bus("SFP_RS0[%d]", Output, IoStandard::Plain2V5, {60, 72, 84, 102}),
      Bus("SFP_RS1[%d]", Output, IoStandard::Plain2V5, {61, 73, 85, 103}),
      Bus("SFP_TX_FAULT[%d]", Input, IoStandard::Plain2V5, {62, 74, 86, 104}),
      Bus("SFP_LOS[%d]", Input, IoStandard::Plain2V5, {65, 77, 89, 107}),
      Bus("SFP_MOD_ABS[%d]", Input, IoStandard::Plain2V5, {66, 78, 90, 108}),
      Bus("SFP_SCL[%d]", InOut, IoStandard::Plain2V5, {67, 79, 91, 109}),
      Bus("SFP_SDA[%d]", InOut, IoStandard::Plain2V5, {68, 80, 92, 110}),
      // Card EEPROM, SMA clock connectors and the jitter-cleaning PLL.
      Signal("OPT_I2C_SDA", InOut, IoStandard::Plain2V5, 33),
      Signal("OPT_I2C_SCL", InOut, IoStandard::Plain2V5, 34),
      Signal("OPT_SMA_CLKOUT", Output, IoStandard::Plain2V5, 39),
      Signal("OPT_SMA_CLKIN", Input, IoStandard::Plain2V5, 40),
      Signal("PLL_SPI_SCLK", Output, IoStandard::Plain2V5, 41),
      Signal("PLL_SPI_CS_n", Output, IoStandard::Plain2V5, 42),
      Signal("PLL_SPI_MOSI", Output, IoStandard::Plain2V5, 43),
      Signal("PLL_SPI_MISO", Input, IoStandard::Plain2V5, 44),
      Signal("PLL_CLK_SEL", Output, IoStandard::Plain2V5, 95),
      Signal("PLL_RESET_n", Output, IoStandard::Plain2V5, 97),
      Signal("PLL_LOL", Input, IoStandard::Plain2V5, 113),
      Signal("PLL_INT_n", Input, IoStandard::Plain2V5, 114),
      Signal("OPT_TEMP_ALERT_n", Input, IoStandard::Plain2V5, 115),
      Bus("OPT_LED[%d]", Output, IoStandard::Plain2V5, Span(119, 8)),
      Bus("OPT_DIP_SW[%d]", Input, IoStandard::Plain2V5, Span(131, 8)),
      Bus("OPT_GPIO[%d]", InOut, IoStandard::Plain2V5, {143, 144}),
  };
  return map;
}

// Disk Link Card: eight SATA links on transceiver lanes 0 to 7 with an LVDS reference clock,
// per-disk presence, activity and fault LEDs and power switches, and two SGPIO backplane
// sideband buses.
CardMap DiskLinkCard() {
  CardMap map;
  map.slotCount = 160;
  map.rows = {
      Bus("SATA_TX_p[%d]", Output, IoStandard::Pcml1V5, Lanes(8, kTxP)),
      Bus("SATA_TX_n[%d]", Output, IoStandard::Pcml1V5, Lanes(8, kTxN)),
      Bus("SATA_RX_p[%d]", Input, IoStandard::Pcml1V5, Lanes(8, kRxP)),
      Bus("SATA_RX_n[%d]", Input, IoStandard::Pcml1V5, Lanes(8, kRxN)),
      Signal("DL_REFCLK_p", Input, IoStandard::Lvds, 96),
      Signal("DL_REFCLK_n", Input, IoStandard::Lvds, 98),
      Signal("DL_I2C_SDA", InOut, kClass25Std, 33),
      Signal("DL_I2C_SCL", Output, kClass25Std, 34),
      Signal("DL_OSC_CLK", Input, IoStandard::Plain2V5, 40),
      // Per disk.
      Bus("DISK_PRESENT_n[%d]", Input, IoStandard::Plain2V5, Span(41, 8)),
      Bus("DISK_ACT_LED[%d]", Output, IoStandard::Plain2V5, Span(53, 8)),
      Bus("DISK_FAULT_LED[%d]", Output, IoStandard::Plain2V5, Span(65, 8)),
      Bus("DISK_PWR_EN[%d]", Output, IoStandard::Plain2V5, Span(77, 8)),
      // SGPIO buses.
      Bus("SGPIO_SCLK[%d]", Output, IoStandard::Plain2V5, {89, 101}),
      Bus("SGPIO_SLOAD[%d]", Output, IoStandard::Plain2V5, {90, 102}),
      Bus("SGPIO_DOUT[%d]", Output, IoStandard::Plain2V5, {91, 103}),
      Bus("SGPIO_DIN[%d]", Input, IoStandard::Plain2V5, {92, 104}),
      // Clock selection, power, fan and reset.
      Bus("DL_CLK_SEL[%d]", Output, IoStandard::Plain2V5, {107, 108}),
      Signal("DL_CLK_LOCK", Input, IoStandard::Plain2V5, 109),
      Signal("DL_PWR_GOOD", Input, IoStandard::Plain2V5, 110),
      Signal("DL_FAN_PWM", Output, IoStandard::Plain2V5, 113),
      Signal("DL_FAN_TACH", Input, IoStandard::Plain2V5, 114),
      Signal("DL_TEMP_ALERT_n", Input, IoStandard::Plain2V5, 115),
      Signal("DL_RESET_n", Output, IoStandard::Plain2V5, 116),
  };
  return map;
}

// Coax Breakout Card: transceiver lanes 0 and 1 and an LVDS clock pair in each direction
// brought out to SMA connectors, plus three single-ended SMA connectors.
CardMap CoaxBreakoutCard() {
  CardMap map;
  map.slotCount = 160;
  map.rows = {
      Bus("COAX_TX_p[%d]", Output, IoStandard::Pcml1V5, Lanes(2, kTxP)),
      Bus("COAX_TX_n[%d]", Output, IoStandard::Pcml1V5, Lanes(2, kTxN)),
      Bus("COAX_RX_p[%d]", Input, IoStandard::Pcml1V5, Lanes(2, kRxP)),
      Bus("COAX_RX_n[%d]", Input, IoStandard::Pcml1V5, Lanes(2, kRxN)),
      Signal("COAX_CLKOUT_p", Output, IoStandard::Lvds, 95),
      Signal("COAX_CLKOUT_n", Output, IoStandard::Lvds, 97),
      Signal("COAX_CLKIN_p", Input, IoStandard::Lvds, 96),
      Signal("COAX_CLKIN_n", Input, IoStandard::Lvds, 98),
      Signal("COAX_SMA_OUT", Output, IoStandard::Plain2V5, 39),
      Bus("COAX_SMA_IN[%d]", Input, IoStandard::Plain2V5, {40, 156}),
  };
  return map;
}

// Fieldbus Card: a communication module on a multiplexed 16-bit address/data bus, two CAN
// transceivers, two RS-485 transceivers, an RS-232 port and 36 isolated digital I/O lines.
CardMap FieldbusCard() {
  CardMap map;
  map.slotCount = 160;
  map.rows = {
      Signal("FB_I2C_SDA", InOut, kClass25Std, 33),
      Signal("FB_I2C_SCL", InOut, kClass25Std, 34),
      Signal("FB_OSC_CLK", Input, kHeaderStd, 40),
      // Communication module.
      Bus("FB_MOD_AD[%d]", InOut, kHeaderStd, Span(41, 16)),
      Signal("FB_MOD_ALE", Output, kHeaderStd, 65),
      Signal("FB_MOD_CS_n", Output, kHeaderStd, 66),
      Signal("FB_MOD_RD_n", Output, kHeaderStd, 67),
      Signal("FB_MOD_WR_n", Output, kHeaderStd, 68),
      Signal("FB_MOD_IRQ_n", Input, kHeaderStd, 71),
      Signal("FB_MOD_WAIT_n", Input, kHeaderStd, 72),
      Signal("FB_MOD_RESET_n", Output, kHeaderStd, 73),
      Signal("FB_ONEWIRE", InOut, kHeaderStd, 74),
      // CAN.
      Signal("FB_CAN0_TX", Output, kHeaderStd, 77),
      Signal("FB_CAN0_RX", Input, kHeaderStd, 78),
      Signal("FB_CAN1_TX", Output, kHeaderStd, 79),
      Signal("FB_CAN1_RX", Input, kHeaderStd, 80),
      Signal("FB_CAN0_STBY", Output, kHeaderStd, 83),
      Signal("FB_CAN1_STBY", Output, kHeaderStd, 84),
      // Serial ports.
      Signal("FB_RS232_TXD", Output, kHeaderStd, 85),
      Signal("FB_RS232_RXD", Input, kHeaderStd, 86),
      Signal("FB_RS232_RTS", Output, kHeaderStd, 155),
      Signal("FB_RS232_CTS", Input, kHeaderStd, 156),
      Signal("FB_RS485A_TXD", Output, kHeaderStd, 89),
      Signal("FB_RS485A_RXD", Input, kHeaderStd, 90),
      Signal("FB_RS485A_DE", Output, kHeaderStd, 91),
      Signal("FB_RS485A_RE_n", Output, kHeaderStd, 92),
      Signal("FB_RS485B_TXD", Output, kHeaderStd, 95),
      Signal("FB_RS485B_RXD", Input, kHeaderStd, 96),
      Signal("FB_RS485B_DE", Output, kHeaderStd, 97),
      Signal("FB_RS485B_RE_n", Output, kHeaderStd, 98),
      // Digital I/O and status LEDs.
      Bus("FB_DIO[%d]", InOut, kHeaderStd, Span(101, 36)),
      Bus("FB_LED[%d]", Output, kHeaderStd, {157, 158}),
  };
  return map;
}

// ---------------------------------------------------------------------------------------------
// Converter cards

// Analog Converter Card: a dual 14-bit ADC and a dual 14-bit DAC with their clocks, the ADC's
// serial control port, a clock oscillator, an SMA clock input and eight user I/O pins.
CardMap AnalogConverterCard() {
  CardMap map;
  map.slotCount = 160;
  map.vardonClockSlots = true;
  map.rows = {
      Signal("AD_I2C_SDA", InOut, kClass25Std, 33),
      Signal("AD_I2C_SCL", InOut, kClass25Std, 34),
      Signal("AD_OSC_CLK", Input, kHeaderStd, 40),
      Signal("AD_SMA_CLKIN", Input, kHeaderStd, 96),
      Signal("AD_TEMP_ALERT_n", Input, kHeaderStd, 97),
      Signal("AD_CLK_LOCK", Input, kHeaderStd, 98),
      // ADC.
      Signal("ADC_CLK_A", Output, kHeaderStd, 39),
      Signal("ADC_CLK_B", Output, kHeaderStd, 95),
      Bus("ADC_DA[%d]", Input, kHeaderStd, Span(41, 14)),
      Signal("ADC_OTR_A", Input, kHeaderStd, 61),
      Signal("ADC_DCO_A", Input, kHeaderStd, 62),
      Bus("ADC_DB[%d]", Input, kHeaderStd, Span(65, 14)),
      Signal("ADC_OTR_B", Input, kHeaderStd, 85),
      Signal("ADC_DCO_B", Input, kHeaderStd, 86),
      Signal("ADC_SPI_SCLK", Output, kHeaderStd, 89),
      Signal("ADC_SPI_CS_n", Output, kHeaderStd, 90),
      Signal("ADC_SPI_SDIO", InOut, kHeaderStd, 91),
      // DAC.
      Signal("DAC_MODE", Output, kHeaderStd, 92),
      Bus("DAC_DA[%d]", Output, kHeaderStd, Span(101, 14)),
      Signal("DAC_WRT_A", Output, kHeaderStd, 121),
      Signal("DAC_CLK_A", Output, kHeaderStd, 122),
      Bus("DAC_DB[%d]", Output, kHeaderStd, Span(125, 14)),
      Signal("DAC_WRT_B", Output, kHeaderStd, 145),
      Signal("DAC_CLK_B", Output, kHeaderStd, 146),
      Bus("AD_GPIO[%d]", InOut, kHeaderStd, {149, 150, 151, 152, 155, 156, 157, 158}),
  };
  return map;
}

// Mixed-Signal Card: a dual 14-bit ADC and a dual 14-bit DAC, with a clock oscillator and an SMA
// clock input.
CardMap MixedSignalCard() {
  CardMap map;
  map.slotCount = 160;
  map.vardonClockSlots = true;
  map.rows = {
      Signal("MS_I2C_SDA", InOut, kClass25Std, 33),
      Signal("MS_I2C_SCL", Output, kClass25Std, 34),
      Signal("MS_OSC_CLK", Input, kHeaderStd, 40),
      Signal("MS_SMA_CLKIN", Input, kHeaderStd, 158),
      // ADC.
      Signal("ADC_CLK_A", Output, kHeaderStd, 39),
      Signal("ADC_CLK_B", Output, kHeaderStd, 95),
      Bus("ADC_DA[%d]", Input, kHeaderStd, Span(41, 14)),
      Signal("ADC_OTR_A", Input, kHeaderStd, 61),
      Signal("ADC_OEB_A", Output, kHeaderStd, 62),
      Bus("ADC_DB[%d]", Input, kHeaderStd, Span(65, 14)),
      Signal("ADC_OTR_B", Input, kHeaderStd, 85),
      Signal("ADC_OEB_B", Output, kHeaderStd, 86),
      // DAC.
      Bus("DAC_DA[%d]", Output, kHeaderStd, Span(101, 14)),
      Signal("DAC_WRT_A", Output, kHeaderStd, 121),
      Signal("DAC_CLK_A", Output, kHeaderStd, 122),
      Bus("DAC_DB[%d]", Output, kHeaderStd, Span(125, 14)),
      Signal("DAC_WRT_B", Output, kHeaderStd, 145),
      Signal("DAC_CLK_B", Output, kHeaderStd, 146),
      Signal("DAC_MODE", Output, kHeaderStd, 157),
  };
  return map;
}

// ---------------------------------------------------------------------------------------------
// Camera and display cards

// Camera Link Receiver: two Camera Link base ports, A on the second bank and B on the third,
// each with its 28-bit channel-link receiver and clock, the serial link to the camera, the four
// camera controls and power over the link.
CardMap CameraLinkReceiverCard() {
  CardMap map;
  map.slotCount = 160;
  map.vardonClockSlots = true;
  map.rows = {
      // Port A.
      Signal("CLA_RXCLK", Input, kHeaderStd, 40),
      Bus("CLA_RXD[%d]", Input, kHeaderStd, Span(41, 28)),
      Signal("CLA_SERTFG", Input, kHeaderStd, 83),
      Signal("CLA_SERTC", Output, kHeaderStd, 84),
      Bus("CLA_CC[%d]", Output, kHeaderStd, {85, 86, 89, 90}, 1),
      Signal("CLA_POCL_EN", Output, kHeaderStd, 91),
      Signal("CLA_RX_PDN_n", Output, kHeaderStd, 92),
      Signal("CLA_POCL_FLT_n", Input, kHeaderStd, 95),
      Signal("CLA_CAM_DET_n", Input, kHeaderStd, 97),
      // Port B.
      Signal("CLB_RXCLK", Input, kHeaderStd, 156),
      Bus("CLB_RXD[%d]", Input, kHeaderStd, Span(101, 28)),
      Signal("CLB_SERTFG", Input, kHeaderStd, 143),
      Signal("CLB_SERTC", Output, kHeaderStd, 144),
      Bus("CLB_CC[%d]", Output, kHeaderStd, {145, 146, 149, 150}, 1),
      Signal("CLB_POCL_EN", Output, kHeaderStd, 151),
      Signal("CLB_RX_PDN_n", Output, kHeaderStd, 152),
      Signal("CLB_POCL_FLT_n", Input, kHeaderStd, 155),
      Signal("CLB_CAM_DET_n", Input, kHeaderStd, 158),
      // Card clock, power and LEDs.
      Signal("CL_OSC_CLK", Input, kHeaderStd, 96),
      Signal("CL_PWR_GOOD", Input, kHeaderStd, 98),
      Bus("CL_LED[%d]", Output, kHeaderStd, {39, 157}),
  };
  return map;
}

// Aptina Sensor Adaptor: an image sensor with a 12-bit parallel pixel port and a four-lane HiSPi
// serial port, all at 2.5 V. The HiSPi lanes are LVDS inputs given by their positive legs; each
// negative leg is the slot two further on and is placed with it.
CardMap AptinaSensorAdaptor() {
  CardMap map;
  map.slotCount = 160;
  map.rows = {
      Signal("SENSOR_SDATA", InOut, IoStandard::Plain2V5, 33),
      Signal("SENSOR_SCLK", Output, IoStandard::Plain2V5, 34),
      Signal("SENSOR_EXTCLK", Output, IoStandard::Plain2V5, 39),
      Signal("SENSOR_PIXCLK", Input, IoStandard::Plain2V5, 40),
      Bus("SENSOR_D[%d]", Input, IoStandard::Plain2V5, Span(41, 12)),
      Signal("SENSOR_FV", Input, IoStandard::Plain2V5, 59),
      Signal("SENSOR_LV", Input, IoStandard::Plain2V5, 60),
      Signal("SENSOR_RESET_n", Output, IoStandard::Plain2V5, 61),
      Signal("SENSOR_TRIGGER", Output, IoStandard::Plain2V5, 62),
      Signal("SENSOR_STANDBY", Output, IoStandard::Plain2V5, 65),
      Signal("SENSOR_OE_n", Output, IoStandard::Plain2V5, 66),
      Signal("SENSOR_SADDR", Output, IoStandard::Plain2V5, 67),
      Bus("SENSOR_GPI[%d]", Output, IoStandard::Plain2V5, {68, 71}),
      Bus("HISPI_D_p[%d]", Input, IoStandard::Lvds, {102, 108, 114, 120}),
      Signal("HISPI_CLK_p", Input, IoStandard::Lvds, 156),
  };
  return map;
}

// The 5-megapixel camera of the large touch displays: pixel clock, 12-bit pixel bus, frame and
// line valid, strobe, the sensor clock, reset, trigger and its I2C port.
std::vector<MapRow> DisplayCameraRows() {
  return {
      Signal("CAM_XCLKIN", Output, kHeaderStd, 39),
      Signal("CAM_PIXCLK", Input, kHeaderStd, 40),
      Bus("CAM_DATA[%d]", Input, kHeaderStd, Span(41, 12)),
      Signal("CAM_FVAL", Input, kHeaderStd, 59),
      Signal("CAM_LVAL", Input, kHeaderStd, 60),
      Signal("CAM_STROBE", Input, kHeaderStd, 61),
      Signal("CAM_RESET_n", Output, kHeaderStd, 62),
      Signal("CAM_TRIGGER", Output, kHeaderStd, 65),
      Signal("CAM_SCLK", Output, kHeaderStd, 66),
      Signal("CAM_SDATA", InOut, kHeaderStd, 67),
  };
}

// Large Touch Display with Camera: an 800x480 panel on a 16-bit RGB bus with a resistive touch
// controller on SPI, and the camera.
CardMap LargeTouchDisplayWithCamera() {
  CardMap map;
  map.slotCount = 160;
  map.vardonClockSlots = true;
  map.rows = DisplayCameraRows();
  const std::vector<MapRow> more = {
      Bus("LCD_R[%d]", Output, kHeaderStd, Span(101, 5)),
      Bus("LCD_G[%d]", Output, kHeaderStd, Span(108, 6)),
      Bus("LCD_B[%d]", Output, kHeaderStd, Span(116, 5)),
      Signal("LCD_DCLK", Output, kHeaderStd, 155),
      Signal("LCD_HSD", Output, kHeaderStd, 125),
      Signal("LCD_VSD", Output, kHeaderStd, 126),
      Signal("LCD_DE", Output, kHeaderStd, 127),
      Signal("LCD_DIM", Output, kHeaderStd, 157),
      Signal("TOUCH_SPI_SCLK", Output, kHeaderStd, 128),
      Signal("TOUCH_SPI_CS_n", Output, kHeaderStd, 131),
      Signal("TOUCH_SPI_MOSI", Output, kHeaderStd, 132),
      Signal("TOUCH_SPI_MISO", Input, kHeaderStd, 133),
      Signal("TOUCH_PENIRQ_n", Input, kHeaderStd, 134),
      Signal("TOUCH_BUSY", Input, kHeaderStd, 137),
  };
  Append(map.rows, more);
  return map;
}

// Large Touch Display with Camera 2: the same wiring, plus the panel's two id straps, three
// bezel keys and the interrupt of its ambient-light sensor.
CardMap LargeTouchDisplayWithCamera2() {
  CardMap map = LargeTouchDisplayWithCamera();
  const std::vector<MapRow> more = {
      Bus("LCD_ID[%d]", Input, kHeaderStd, {138, 139}),
      Bus("LCD_KEY[%d]", Input, kHeaderStd, {140, 143, 144}),
      Signal("LCD_ALS_INT_n", Input, kHeaderStd, 145),
  };
  Append(map.rows, more);
  return map;
}

// The capacitive touch panels with camera: a 24-bit RGB panel with its scan-direction, mode and
// standby controls and a 3-wire SPI set-up port, a capacitive touch controller on I2C, and the
// camera.
std::vector<MapRow> CapacitiveTouchCameraRows() {
  std::vector<MapRow> rows = DisplayCameraRows();
  const std::vector<MapRow> more = {
      Signal("TOUCH_I2C_SCL", InOut, kHeaderStd, 68),
      Signal("TOUCH_I2C_SDA", InOut, kHeaderStd, 71),
      Signal("TOUCH_INT_n", Input, kHeaderStd, 72),
      Signal("TOUCH_RESET_n", Output, kHeaderStd, 73),
      Bus("LCD_R[%d]", Output, kHeaderStd, Span(101, 8)),
      Bus("LCD_G[%d]", Output, kHeaderStd, Span(113, 8)),
      Bus("LCD_B[%d]", Output, kHeaderStd, Span(125, 8)),
      Signal("LCD_DCLK", Output, kHeaderStd, 155),
      Signal("LCD_HSD", Output, kHeaderStd, 137),
      Signal("LCD_VSD", Output, kHeaderStd, 138),
      Signal("LCD_DE", Output, kHeaderStd, 139),
      Signal("LCD_DIM", Output, kHeaderStd, 157),
      Signal("LCD_MODE", Output, kHeaderStd, 140),
      Signal("LCD_LR", Output, kHeaderStd, 143),
      Signal("LCD_UD", Output, kHeaderStd, 144),
      Signal("LCD_DITH", Output, kHeaderStd, 145),
      Signal("LCD_STBY_n", Output, kHeaderStd, 146),
      Signal("LCD_RESET_n", Output, kHeaderStd, 149),
      Signal("LCD_SPI_SCL", Output, kHeaderStd, 150),
      Signal("LCD_SPI_CS_n", Output, kHeaderStd, 151),
      Signal("LCD_SPI_SDA", InOut, kHeaderStd, 152),
  };
  Append(rows, more);
  return rows;
}

// Capacitive Touch Panel with Camera: the panel and camera, two LEDs and four keys.
CardMap CapacitiveTouchPanelWithCamera() {
  CardMap map;
  map.slotCount = 160;
  map.vardonClockSlots = true;
  map.rows = CapacitiveTouchCameraRows();
  const std::vector<MapRow> more = {
      Bus("PNL_LED[%d]", Output, kHeaderStd, {74, 77}),
      Bus("PNL_KEY[%d]", Input, kHeaderStd, {78, 79, 80, 83}),
  };
  Append(map.rows, more);
  return map;
}

// Capacitive Touch Panel with Camera 2: the panel and camera, a microSD slot and an
// ambient-light sensor and accelerometer on their own I2C bus.
CardMap CapacitiveTouchPanelWithCamera2() {
  CardMap map;
  map.slotCount = 160;
  map.vardonClockSlots = true;
  map.rows = CapacitiveTouchCameraRows();
  const std::vector<MapRow> more = {
      Signal("PNL_SD_CLK", Output, kHeaderStd, 74),
      Signal("PNL_SD_CMD", InOut, kHeaderStd, 77),
      Bus("PNL_SD_DAT[%d]", InOut, kHeaderStd, Span(78, 4)),
      Signal("PNL_SD_CD_n", Input, kHeaderStd, 84),
      Signal("SENSOR_I2C_SCL", InOut, kHeaderStd, 85),
      Signal("SENSOR_I2C_SDA", InOut, kHeaderStd, 86),
      Signal("SENSOR_ALS_INT_n", Input, kHeaderStd, 89),
      Signal("SENSOR_ACCEL_INT_n", Input, kHeaderStd, 90),
  };
  Append(map.rows, more);
  return map;
}

// ---------------------------------------------------------------------------------------------
// Adaptors

// Santa Cruz Adaptor Card: the 70 I/O lines of the three Santa Cruz connectors behind level
// translators with one output enable each, the connectors' clock lines, present and interrupt
// signals, and their reset.
CardMap SantaCruzAdaptorCard() {
  CardMap map;
  map.slotCount = 160;
  map.vardonClockSlots = true;
  map.rows = {
      Signal("SC_I2C_SDA", InOut, kClass25Std, 33),
      Signal("SC_I2C_SCL", InOut, kClass25Std, 34),
      Bus("SC_IO[%d]", InOut, kHeaderStd, Span(41, 70)),
      Bus("SC_CLKIN[%d]", Input, kHeaderStd, {40, 96, 156}),
      Bus("SC_CLKOUT[%d]", Output, kHeaderStd, {39, 95}),
      Signal("SC_INT_n", Input, kHeaderStd, 97),
      Signal("SC_PRSNT_n", Input, kHeaderStd, 98),
      Bus("SC_OE_n[%d]", Output, kHeaderStd, {151, 152, 155}),
      Signal("SC_RESET_n", Output, kHeaderStd, 157),
  };
  return map;
}

}  // namespace

void AddHsmcApplicationCardMaps(CardMapTable& table) {
  // Video and audio.
  table.Add({6}, VideoTransceiverCard());
  table.Add({14}, AudioVideoCard());
  table.Add({31}, HdmiTxCard());
  table.Add({32}, HdmiRxCard());
  table.Add({22}, BroadcastVideoCard());
  // Network, storage and field bus.
  table.Add({7}, DualEthernetCard());
  table.Add({21}, OpticalCageCard());
  table.Add({23}, DiskLinkCard());
  table.Add({26}, CoaxBreakoutCard());
  table.Add({27}, FieldbusCard());
  // Converters.
  table.Add({8}, AnalogConverterCard());
  table.Add({10}, MixedSignalCard());
  // Cameras and displays.
  table.Add({33}, CameraLinkReceiverCard());
  table.Add({35}, AptinaSensorAdaptor());
  table.Add({29}, LargeTouchDisplayWithCamera());
  table.Add({36}, LargeTouchDisplayWithCamera2());
  table.Add({60}, CapacitiveTouchPanelWithCamera());
  table.Add({61}, CapacitiveTouchPanelWithCamera2());
  // Adaptors.
  table.Add({28}, SantaCruzAdaptorCard());
}

}  // namespace brenvale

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

#include "daughter/Cardmap.h"

namespace brenvale {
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
      Pin("VID_I2C_SDA", InOut, kClass25Std, 33),
      Pin("VID_I2C_SCL", InOut, kClass25Std, 34),
      // Receiver.
      Pin("VID_RX_PCLK", Input, kHeaderStd, 40),
      Run("VID_RX_D[%d]", Input, kHeaderStd, Span(41, 24)),
      Pin("VID_RX_DE", Input, kHeaderStd, 77),
      Pin("VID_RX_HS", Input, kHeaderStd, 78),
      Pin("VID_RX_VS", Input, kHeaderStd, 79),
      Pin("VID_RX_LOCK", Input, kHeaderStd, 80),
      Pin("VID_RX_I2S_WS", Input, kHeaderStd, 83),
      Pin("VID_RX_I2S_SD", Input, kHeaderStd, 84),
      Pin("VID_RX_I2S_SCK", Input, kHeaderStd, 96),
      Run("VID_GPIO[%d]", InOut, kHeaderStd, Span(89, 4)),
      // Transmitter.
      Pin("VID_TX_PCLK", Output, kHeaderStd, 39),
      Run("VID_TX_D[%d]", Output, kHeaderStd, Span(101, 24)),
      Pin("VID_TX_DE", Output, kHeaderStd, 137),
      Pin("VID_TX_HS", Output, kHeaderStd, 138),
      Pin("VID_TX_VS", Output, kHeaderStd, 139),
      Pin("VID_TX_SPDIF", Output, kHeaderStd, 140),
      Pin("VID_TX_I2S_MCLK", Output, kHeaderStd, 143),
      Pin("VID_TX_I2S_SCK", Output, kHeaderStd, 144),
      Pin("VID_TX_I2S_WS", Output, kHeaderStd, 145),
      Run("VID_TX_I2S_SD[%d]", Output, kHeaderStd, Span(149, 4)),
      // Power-down of both sides and the common reset.
      Pin("VID_RX_PDN", Output, kHeaderStd, 146),
      Pin("VID_TX_PDN", Output, kHeaderStd, 155),
      Pin("VID_RESET_n", Output, kHeaderStd, 157),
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
      Pin("AV_I2C_SDA", InOut, kClass25Std, 33),
      Pin("AV_I2C_SCL", InOut, kClass25Std, 34),
      // TV decoder.
      Pin("VIN_LLC", Input, kHeaderStd, 40),
      Run("VIN_Y[%d]", Input, kHeaderStd, Span(41, 10)),
      Run("VIN_C[%d]", Input, kHeaderStd, Span(55, 10)),
      Pin("VIN_HS", Input, kHeaderStd, 71),
      Pin("VIN_VS", Input, kHeaderStd, 72),
      Pin("VIN_FIELD", Input, kHeaderStd, 73),
      Pin("VIN_RESET_n", Output, kHeaderStd, 74),
      Pin("VIN_INT_n", Input, kHeaderStd, 96),
      // Video encoder.
      Pin("VOUT_CLK", Output, kHeaderStd, 39),
      Run("VOUT_D[%d]", Output, kHeaderStd, Span(77, 10)),
      // Audio codec.
      Pin("CODEC_DACDAT", Output, kHeaderStd, 91),
      Pin("CODEC_BCLK", Output, kHeaderStd, 92),
      Pin("CODEC_ADCLRCK", InOut, kHeaderStd, 95),
      Pin("CODEC_DACLRCK", InOut, kHeaderStd, 97),
      Pin("CODEC_ADCDAT", Input, kHeaderStd, 98),
      Pin("CODEC_XCK", Output, kHeaderStd, 152),
      // VGA DAC.
      Run("VGA_R[%d]", Output, kHeaderStd, Span(101, 10)),
      Run("VGA_G[%d]", Output, kHeaderStd, Span(115, 10)),
      Run("VGA_B[%d]", Output, kHeaderStd, Span(131, 10)),
      Pin("VGA_HS", Output, kHeaderStd, 145),
      Pin("VGA_VS", Output, kHeaderStd, 146),
      Pin("VGA_BLANK_n", Output, kHeaderStd, 149),
      Pin("VGA_SYNC_n", Output, kHeaderStd, 150),
      Pin("VGA_CLK", Output, kHeaderStd, 151),
      // PS/2 keyboard and mouse.
      Pin("PS2_KB_CLK", InOut, kHeaderStd, 155),
      Pin("PS2_KB_DAT", InOut, kHeaderStd, 156),
      Pin("PS2_MS_CLK", InOut, kHeaderStd, 157),
      Pin("PS2_MS_DAT", InOut, kHeaderStd, 158),
  };
  return map;
}

// HDMI TX: an HDMI transmitter fed with a 36-bit pixel bus, I2S, S/PDIF and DSD audio.
CardMap HdmiTxCard() {
  CardMap map;
  map.slotCount = 160;
  map.vardonClockSlots = true;
  map.rows = {
      Pin("HDMITX_I2C_SDA", InOut, kClass25Std, 33),
      Pin("HDMITX_I2C_SCL", InOut, kClass25Std, 34),
      Pin("HDMITX_PCLK", Output, kHeaderStd, 39),
      Run("HDMITX_D[%d]", Output, kHeaderStd, Span(41, 36)),
      Pin("HDMITX_DE", Output, kHeaderStd, 101),
      Pin("HDMITX_HS", Output, kHeaderStd, 102),
      Pin("HDMITX_VS", Output, kHeaderStd, 103),
      Pin("HDMITX_INT", Input, kHeaderStd, 104),
      Pin("HDMITX_I2S_MCLK", Output, kHeaderStd, 107),
      Pin("HDMITX_I2S_SCK", Output, kHeaderStd, 108),
      Pin("HDMITX_I2S_WS", Output, kHeaderStd, 109),
      Pin("HDMITX_SPDIF", Output, kHeaderStd, 110),
      Run("HDMITX_I2S_SD[%d]", Output, kHeaderStd, Span(113, 4)),
      Pin("HDMITX_DSD_CLK", Output, kHeaderStd, 119),
      Run("HDMITX_DSD[%d]", Output, kHeaderStd, Span(120, 6)),
      Pin("HDMITX_CEC", InOut, kHeaderStd, 128),
      Pin("HDMITX_PD", Output, kHeaderStd, 131),
      Pin("HDMITX_5V_EN", Output, kHeaderStd, 132),
      Run("HDMITX_LED[%d]", Output, kHeaderStd, {133, 134}),
      Pin("HDMITX_RESET_n", Output, kHeaderStd, 157),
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
      Pin("HDMIRX_I2C_SDA", InOut, kClass25Std, 33),
      Pin("HDMIRX_I2C_SCL", InOut, kClass25Std, 34),
      Pin("HDMIRX_PCLK", Input, kHeaderStd, 40),
      Run("HDMIRX_D[%d]", Input, kHeaderStd, Span(41, 36)),
      Pin("HDMIRX_SCLK", Input, kHeaderStd, 96),
      Pin("HDMIRX_MCLK", Input, kHeaderStd, 98),
      Pin("HDMIRX_DE", Input, kHeaderStd, 101),
      Pin("HDMIRX_HS", Input, kHeaderStd, 102),
      Pin("HDMIRX_VS", Input, kHeaderStd, 103),
      Pin("HDMIRX_FIELD", Input, kHeaderStd, 104),
      Run("HDMIRX_AP[%d]", Input, kHeaderStd, Span(107, 6)),
      Pin("HDMIRX_LRCLK", Input, kHeaderStd, 115),
      Run("HDMIRX_INT[%d]", Input, kHeaderStd, {116, 119}),
      Pin("HDMIRX_5V_DET", Input, kHeaderStd, 120),
      Pin("HDMIRX_RESET_n", Output, kHeaderStd, 121),
      Pin("HDMIRX_HPD", Output, kHeaderStd, 122),
      Pin("HDMIRX_PD", Output, kHeaderStd, 125),
      Run("HDMIRX_LED[%d]", Output, kHeaderStd, {126, 127, 128}),
      Pin("HDMIRX_CEC", InOut, kHeaderStd, 131),
      Pin("HDMIRX_DDC_SCL", InOut, kHeaderStd, 132),
      Pin("HDMIRX_DDC_SDA", InOut, kHeaderStd, 133),
      Run("HDMIRX_GPIO[%d]", InOut, kHeaderStd, {134, 137, 138}),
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
      Run("SDI_TX_p[%d]", Output, 35, Lanes(2, kTxP)),
      Run("SDI_TX_n[%d]", Output, 35, Lanes(2, kTxN)),
      Run("SDI_RX_p[%d]", Input, 35, Lanes(2, kRxP)),
      Run("SDI_RX_n[%d]", Input, 35, Lanes(2, kRxN)),
      Pin("VCXO_CLK_p", Input, 21, 96),
      Pin("VCXO_CLK_n", Input, 21, 98),
      // Cable drivers and equalizers.
      Run("SDI_TX_SD_HD[%d]", Output, 6, {41, 42}),
      Run("SDI_TX_EN[%d]", Output, 6, {43, 44}),
      Run("SDI_RX_BYPASS[%d]", Output, 6, {47, 48}),
      Run("SDI_RX_MUTE[%d]", Output, 6, {49, 50}),
      Run("SDI_RX_CD_n[%d]", Input, 6, {53, 54}),
      // Genlock reference and video clock PLL.
      Pin("REF_HSYNC", Input, 6, 55),
      Pin("REF_VSYNC", Input, 6, 56),
      Pin("REF_FIELD", Input, 6, 59),
      Pin("REF_VALID", Input, 6, 60),
      Pin("PLL_SPI_SCLK", Output, 6, 61),
      Pin("PLL_SPI_CS_n", Output, 6, 62),
      Pin("PLL_SPI_MOSI", Output, 6, 65),
      Pin("PLL_LOCK", Input, 6, 66),
      // Monitor DAC, AES outputs and status LEDs.
      Run("MON_DAC_D[%d]", Output, 6, Span(101, 10)),
      Pin("MON_DAC_SYNC_n", Output, 6, 115),
      Pin("MON_DAC_CLK", Output, 6, 155),
      Run("AES_OUT[%d]", Output, 6, Span(119, 4)),
      Run("SDI_LED[%d]", Output, 6, Span(125, 8)),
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
      Pin("ENET_I2C_SDA", InOut, kClass25Std, 33),
      Pin("ENET_I2C_SCL", Output, kClass25Std, 34),
      // Port 0.
      Pin("ENET0_GTX_CLK", Output, kHeaderStd, 39),
      Pin("ENET0_RX_CLK", Input, kHeaderStd, 40),
      Pin("ENET0_TX_CLK", Input, kHeaderStd, 96),
      Pin("ENET0_CLK125", Input, kHeaderStd, 98),
      Run("ENET0_TXD[%d]", Output, kHeaderStd, Span(41, 8)),
      Pin("ENET0_TX_EN", Output, kHeaderStd, 53),
      Pin("ENET0_TX_ER", Output, kHeaderStd, 54),
      Run("ENET0_RXD[%d]", Input, kHeaderStd, Span(59, 8)),
      Pin("ENET0_RX_DV", Input, kHeaderStd, 71),
      Pin("ENET0_RX_ER", Input, kHeaderStd, 72),
      Pin("ENET0_COL", Input, kHeaderStd, 73),
      Pin("ENET0_CRS", Input, kHeaderStd, 74),
      Pin("ENET0_MDC", Output, kHeaderStd, 77),
      Pin("ENET0_MDIO", InOut, kHeaderStd, 78),
      Pin("ENET0_RESET_n", Output, kHeaderStd, 79),
      WithHeaderPin(Pin("ENET0_INT_n", Input, kHeaderStd, 80), -1),
      // Port 1.
      Pin("ENET1_GTX_CLK", Output, kHeaderStd, 155),
      Pin("ENET1_RX_CLK", Input, kHeaderStd, 156),
      Pin("ENET1_TX_CLK", Input, kHeaderStd, 158),
      Pin("ENET1_CLK125", Input, kHeaderStd, 143),
      Run("ENET1_TXD[%d]", Output, kHeaderStd, Span(101, 8)),
      Pin("ENET1_TX_EN", Output, kHeaderStd, 113),
      Pin("ENET1_TX_ER", Output, kHeaderStd, 114),
      Run("ENET1_RXD[%d]", Input, kHeaderStd, Span(119, 8)),
      Pin("ENET1_RX_DV", Input, kHeaderStd, 131),
      Pin("ENET1_RX_ER", Input, kHeaderStd, 132),
      Pin("ENET1_COL", Input, kHeaderStd, 133),
      Pin("ENET1_CRS", Input, kHeaderStd, 134),
      Pin("ENET1_MDC", Output, kHeaderStd, 137),
      Pin("ENET1_MDIO", InOut, kHeaderStd, 138),
      Pin("ENET1_RESET_n", Output, kHeaderStd, 139),
      WithHeaderPin(Pin("ENET1_INT_n", Input, kHeaderStd, 140), -1),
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
      Run("SFP_TX_p[%d]", Output, 36, Lanes(2, kTxP)),
      Run("SFP_TX_n[%d]", Output, 36, Lanes(2, kTxN)),
      Run("SFP_RX_p[%d]", Input, 36, Lanes(2, kRxP)),
      Run("SFP_RX_n[%d]", Input, 36, Lanes(2, kRxN)),
      Pin("XCVR_REFCLK_p", Input, 36, 22),
      Pin("XCVR_REFCLK_n", Input, 36, 24),
      Run("SFP_TX_p[%d]", Output, 21, {47, 53}, 2),
      Run("SFP_RX_p[%d]", Input, 21, {48, 54}, 2),
      Run("SFP_TX_n[%d]", Output, 21, {49, 55}, 2),
      Run("SFP_RX_n[%d]", Input, 21, {50, 56}, 2),
      Pin("SERDES_REFCLK_p", Input, 21, 96),
      Pin("SERDES_REFCLK_n", Input, 21, 98),
      // Low-speed pins of the cages, indexed by cage.
      Run("SFP_TX_DISABLE[%d]", Output, 6, {59, 71, 83, 101}),
      Run("SFP_RS0[%d]", Output, 6, {60, 72, 84, 102}),
      Run("SFP_RS1[%d]", Output, 6, {61, 73, 85, 103}),
      Run("SFP_TX_FAULT[%d]", Input, 6, {62, 74, 86, 104}),
      Run("SFP_LOS[%d]", Input, 6, {65, 77, 89, 107}),
      Run("SFP_MOD_ABS[%d]", Input, 6, {66, 78, 90, 108}),
      Run("SFP_SCL[%d]", InOut, 6, {67, 79, 91, 109}),
      Run("SFP_SDA[%d]", InOut, 6, {68, 80, 92, 110}),
      // Card EEPROM, SMA clock connectors and the jitter-cleaning PLL.
      Pin("OPT_I2C_SDA", InOut, 6, 33),
      Pin("OPT_I2C_SCL", InOut, 6, 34),
      Pin("OPT_SMA_CLKOUT", Output, 6, 39),
      Pin("OPT_SMA_CLKIN", Input, 6, 40),
      Pin("PLL_SPI_SCLK", Output, 6, 41),
      Pin("PLL_SPI_CS_n", Output, 6, 42),
      Pin("PLL_SPI_MOSI", Output, 6, 43),
      Pin("PLL_SPI_MISO", Input, 6, 44),
      Pin("PLL_CLK_SEL", Output, 6, 95),
      Pin("PLL_RESET_n", Output, 6, 97),
      Pin("PLL_LOL", Input, 6, 113),
      Pin("PLL_INT_n", Input, 6, 114),
      Pin("OPT_TEMP_ALERT_n", Input, 6, 115),
      Run("OPT_LED[%d]", Output, 6, Span(119, 8)),
      Run("OPT_DIP_SW[%d]", Input, 6, Span(131, 8)),
      Run("OPT_GPIO[%d]", InOut, 6, {143, 144}),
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
      Run("SATA_TX_p[%d]", Output, 36, Lanes(8, kTxP)),
      Run("SATA_TX_n[%d]", Output, 36, Lanes(8, kTxN)),
      Run("SATA_RX_p[%d]", Input, 36, Lanes(8, kRxP)),
      Run("SATA_RX_n[%d]", Input, 36, Lanes(8, kRxN)),
      Pin("DL_REFCLK_p", Input, 21, 96),
      Pin("DL_REFCLK_n", Input, 21, 98),
      Pin("DL_I2C_SDA", InOut, kClass25Std, 33),
      Pin("DL_I2C_SCL", Output, kClass25Std, 34),
      Pin("DL_OSC_CLK", Input, 6, 40),
      // Per disk.
      Run("DISK_PRESENT_n[%d]", Input, 6, Span(41, 8)),
      Run("DISK_ACT_LED[%d]", Output, 6, Span(53, 8)),
      Run("DISK_FAULT_LED[%d]", Output, 6, Span(65, 8)),
      Run("DISK_PWR_EN[%d]", Output, 6, Span(77, 8)),
      // SGPIO buses.
      Run("SGPIO_SCLK[%d]", Output, 6, {89, 101}),
      Run("SGPIO_SLOAD[%d]", Output, 6, {90, 102}),
      Run("SGPIO_DOUT[%d]", Output, 6, {91, 103}),
      Run("SGPIO_DIN[%d]", Input, 6, {92, 104}),
      // Clock selection, power, fan and reset.
      Run("DL_CLK_SEL[%d]", Output, 6, {107, 108}),
      Pin("DL_CLK_LOCK", Input, 6, 109),
      Pin("DL_PWR_GOOD", Input, 6, 110),
      Pin("DL_FAN_PWM", Output, 6, 113),
      Pin("DL_FAN_TACH", Input, 6, 114),
      Pin("DL_TEMP_ALERT_n", Input, 6, 115),
      Pin("DL_RESET_n", Output, 6, 116),
  };
  return map;
}

// Coax Breakout Card: transceiver lanes 0 and 1 and an LVDS clock pair in each direction
// brought out to SMA connectors, plus three single-ended SMA connectors.
CardMap CoaxBreakoutCard() {
  CardMap map;
  map.slotCount = 160;
  map.rows = {
      Run("COAX_TX_p[%d]", Output, 36, Lanes(2, kTxP)),
      Run("COAX_TX_n[%d]", Output, 36, Lanes(2, kTxN)),
      Run("COAX_RX_p[%d]", Input, 36, Lanes(2, kRxP)),
      Run("COAX_RX_n[%d]", Input, 36, Lanes(2, kRxN)),
      Pin("COAX_CLKOUT_p", Output, 21, 95),
      Pin("COAX_CLKOUT_n", Output, 21, 97),
      Pin("COAX_CLKIN_p", Input, 21, 96),
      Pin("COAX_CLKIN_n", Input, 21, 98),
      Pin("COAX_SMA_OUT", Output, 6, 39),
      Run("COAX_SMA_IN[%d]", Input, 6, {40, 156}),
  };
  return map;
}

// Fieldbus Card: a communication module on a multiplexed 16-bit address/data bus, two CAN
// transceivers, two RS-485 transceivers, an RS-232 port and 36 isolated digital I/O lines.
CardMap FieldbusCard() {
  CardMap map;
  map.slotCount = 160;
  map.rows = {
      Pin("FB_I2C_SDA", InOut, kClass25Std, 33),
      Pin("FB_I2C_SCL", InOut, kClass25Std, 34),
      Pin("FB_OSC_CLK", Input, kHeaderStd, 40),
      // Communication module.
      Run("FB_MOD_AD[%d]", InOut, kHeaderStd, Span(41, 16)),
      Pin("FB_MOD_ALE", Output, kHeaderStd, 65),
      Pin("FB_MOD_CS_n", Output, kHeaderStd, 66),
      Pin("FB_MOD_RD_n", Output, kHeaderStd, 67),
      Pin("FB_MOD_WR_n", Output, kHeaderStd, 68),
      Pin("FB_MOD_IRQ_n", Input, kHeaderStd, 71),
      Pin("FB_MOD_WAIT_n", Input, kHeaderStd, 72),
      Pin("FB_MOD_RESET_n", Output, kHeaderStd, 73),
      Pin("FB_ONEWIRE", InOut, kHeaderStd, 74),
      // CAN.
      Pin("FB_CAN0_TX", Output, kHeaderStd, 77),
      Pin("FB_CAN0_RX", Input, kHeaderStd, 78),
      Pin("FB_CAN1_TX", Output, kHeaderStd, 79),
      Pin("FB_CAN1_RX", Input, kHeaderStd, 80),
      Pin("FB_CAN0_STBY", Output, kHeaderStd, 83),
      Pin("FB_CAN1_STBY", Output, kHeaderStd, 84),
      // Serial ports.
      Pin("FB_RS232_TXD", Output, kHeaderStd, 85),
      Pin("FB_RS232_RXD", Input, kHeaderStd, 86),
      Pin("FB_RS232_RTS", Output, kHeaderStd, 155),
      Pin("FB_RS232_CTS", Input, kHeaderStd, 156),
      Pin("FB_RS485A_TXD", Output, kHeaderStd, 89),
      Pin("FB_RS485A_RXD", Input, kHeaderStd, 90),
      Pin("FB_RS485A_DE", Output, kHeaderStd, 91),
      Pin("FB_RS485A_RE_n", Output, kHeaderStd, 92),
      Pin("FB_RS485B_TXD", Output, kHeaderStd, 95),
      Pin("FB_RS485B_RXD", Input, kHeaderStd, 96),
      Pin("FB_RS485B_DE", Output, kHeaderStd, 97),
      Pin("FB_RS485B_RE_n", Output, kHeaderStd, 98),
      // Digital I/O and status LEDs.
      Run("FB_DIO[%d]", InOut, kHeaderStd, Span(101, 36)),
      Run("FB_LED[%d]", Output, kHeaderStd, {157, 158}),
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
      Pin("AD_I2C_SDA", InOut, kClass25Std, 33),
      Pin("AD_I2C_SCL", InOut, kClass25Std, 34),
      Pin("AD_OSC_CLK", Input, kHeaderStd, 40),
      Pin("AD_SMA_CLKIN", Input, kHeaderStd, 96),
      Pin("AD_TEMP_ALERT_n", Input, kHeaderStd, 97),
      Pin("AD_CLK_LOCK", Input, kHeaderStd, 98),
      // ADC.
      Pin("ADC_CLK_A", Output, kHeaderStd, 39),
      Pin("ADC_CLK_B", Output, kHeaderStd, 95),
      Run("ADC_DA[%d]", Input, kHeaderStd, Span(41, 14)),
      Pin("ADC_OTR_A", Input, kHeaderStd, 61),
      Pin("ADC_DCO_A", Input, kHeaderStd, 62),
      Run("ADC_DB[%d]", Input, kHeaderStd, Span(65, 14)),
      Pin("ADC_OTR_B", Input, kHeaderStd, 85),
      Pin("ADC_DCO_B", Input, kHeaderStd, 86),
      Pin("ADC_SPI_SCLK", Output, kHeaderStd, 89),
      Pin("ADC_SPI_CS_n", Output, kHeaderStd, 90),
      Pin("ADC_SPI_SDIO", InOut, kHeaderStd, 91),
      // DAC.
      Pin("DAC_MODE", Output, kHeaderStd, 92),
      Run("DAC_DA[%d]", Output, kHeaderStd, Span(101, 14)),
      Pin("DAC_WRT_A", Output, kHeaderStd, 121),
      Pin("DAC_CLK_A", Output, kHeaderStd, 122),
      Run("DAC_DB[%d]", Output, kHeaderStd, Span(125, 14)),
      Pin("DAC_WRT_B", Output, kHeaderStd, 145),
      Pin("DAC_CLK_B", Output, kHeaderStd, 146),
      Run("AD_GPIO[%d]", InOut, kHeaderStd, {149, 150, 151, 152, 155, 156, 157, 158}),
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
      Pin("MS_I2C_SDA", InOut, kClass25Std, 33),
      Pin("MS_I2C_SCL", Output, kClass25Std, 34),
      Pin("MS_OSC_CLK", Input, kHeaderStd, 40),
      Pin("MS_SMA_CLKIN", Input, kHeaderStd, 158),
      // ADC.
      Pin("ADC_CLK_A", Output, kHeaderStd, 39),
      Pin("ADC_CLK_B", Output, kHeaderStd, 95),
      Run("ADC_DA[%d]", Input, kHeaderStd, Span(41, 14)),
      Pin("ADC_OTR_A", Input, kHeaderStd, 61),
      Pin("ADC_OEB_A", Output, kHeaderStd, 62),
      Run("ADC_DB[%d]", Input, kHeaderStd, Span(65, 14)),
      Pin("ADC_OTR_B", Input, kHeaderStd, 85),
      Pin("ADC_OEB_B", Output, kHeaderStd, 86),
      // DAC.
      Run("DAC_DA[%d]", Output, kHeaderStd, Span(101, 14)),
      Pin("DAC_WRT_A", Output, kHeaderStd, 121),
      Pin("DAC_CLK_A", Output, kHeaderStd, 122),
      Run("DAC_DB[%d]", Output, kHeaderStd, Span(125, 14)),
      Pin("DAC_WRT_B", Output, kHeaderStd, 145),
      Pin("DAC_CLK_B", Output, kHeaderStd, 146),
      Pin("DAC_MODE", Output, kHeaderStd, 157),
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
      Pin("CLA_RXCLK", Input, kHeaderStd, 40),
      Run("CLA_RXD[%d]", Input, kHeaderStd, Span(41, 28)),
      Pin("CLA_SERTFG", Input, kHeaderStd, 83),
      Pin("CLA_SERTC", Output, kHeaderStd, 84),
      Run("CLA_CC[%d]", Output, kHeaderStd, {85, 86, 89, 90}, 1),
      Pin("CLA_POCL_EN", Output, kHeaderStd, 91),
      Pin("CLA_RX_PDN_n", Output, kHeaderStd, 92),
      Pin("CLA_POCL_FLT_n", Input, kHeaderStd, 95),
      Pin("CLA_CAM_DET_n", Input, kHeaderStd, 97),
      // Port B.
      Pin("CLB_RXCLK", Input, kHeaderStd, 156),
      Run("CLB_RXD[%d]", Input, kHeaderStd, Span(101, 28)),
      Pin("CLB_SERTFG", Input, kHeaderStd, 143),
      Pin("CLB_SERTC", Output, kHeaderStd, 144),
      Run("CLB_CC[%d]", Output, kHeaderStd, {145, 146, 149, 150}, 1),
      Pin("CLB_POCL_EN", Output, kHeaderStd, 151),
      Pin("CLB_RX_PDN_n", Output, kHeaderStd, 152),
      Pin("CLB_POCL_FLT_n", Input, kHeaderStd, 155),
      Pin("CLB_CAM_DET_n", Input, kHeaderStd, 158),
      // Card clock, power and LEDs.
      Pin("CL_OSC_CLK", Input, kHeaderStd, 96),
      Pin("CL_PWR_GOOD", Input, kHeaderStd, 98),
      Run("CL_LED[%d]", Output, kHeaderStd, {39, 157}),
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
      Pin("SENSOR_SDATA", InOut, 6, 33),
      Pin("SENSOR_SCLK", Output, 6, 34),
      Pin("SENSOR_EXTCLK", Output, 6, 39),
      Pin("SENSOR_PIXCLK", Input, 6, 40),
      Run("SENSOR_D[%d]", Input, 6, Span(41, 12)),
      Pin("SENSOR_FV", Input, 6, 59),
      Pin("SENSOR_LV", Input, 6, 60),
      Pin("SENSOR_RESET_n", Output, 6, 61),
      Pin("SENSOR_TRIGGER", Output, 6, 62),
      Pin("SENSOR_STANDBY", Output, 6, 65),
      Pin("SENSOR_OE_n", Output, 6, 66),
      Pin("SENSOR_SADDR", Output, 6, 67),
      Run("SENSOR_GPI[%d]", Output, 6, {68, 71}),
      Run("HISPI_D_p[%d]", Input, 21, {102, 108, 114, 120}),
      Pin("HISPI_CLK_p", Input, 21, 156),
  };
  return map;
}

// The 5-megapixel camera of the large touch displays: pixel clock, 12-bit pixel bus, frame and
// line valid, strobe, the sensor clock, reset, trigger and its I2C port.
std::vector<MapRow> DisplayCameraRows() {
  return {
      Pin("CAM_XCLKIN", Output, kHeaderStd, 39),
      Pin("CAM_PIXCLK", Input, kHeaderStd, 40),
      Run("CAM_DATA[%d]", Input, kHeaderStd, Span(41, 12)),
      Pin("CAM_FVAL", Input, kHeaderStd, 59),
      Pin("CAM_LVAL", Input, kHeaderStd, 60),
      Pin("CAM_STROBE", Input, kHeaderStd, 61),
      Pin("CAM_RESET_n", Output, kHeaderStd, 62),
      Pin("CAM_TRIGGER", Output, kHeaderStd, 65),
      Pin("CAM_SCLK", Output, kHeaderStd, 66),
      Pin("CAM_SDATA", InOut, kHeaderStd, 67),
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
      Run("LCD_R[%d]", Output, kHeaderStd, Span(101, 5)),
      Run("LCD_G[%d]", Output, kHeaderStd, Span(108, 6)),
      Run("LCD_B[%d]", Output, kHeaderStd, Span(116, 5)),
      Pin("LCD_DCLK", Output, kHeaderStd, 155),
      Pin("LCD_HSD", Output, kHeaderStd, 125),
      Pin("LCD_VSD", Output, kHeaderStd, 126),
      Pin("LCD_DE", Output, kHeaderStd, 127),
      Pin("LCD_DIM", Output, kHeaderStd, 157),
      Pin("TOUCH_SPI_SCLK", Output, kHeaderStd, 128),
      Pin("TOUCH_SPI_CS_n", Output, kHeaderStd, 131),
      Pin("TOUCH_SPI_MOSI", Output, kHeaderStd, 132),
      Pin("TOUCH_SPI_MISO", Input, kHeaderStd, 133),
      Pin("TOUCH_PENIRQ_n", Input, kHeaderStd, 134),
      Pin("TOUCH_BUSY", Input, kHeaderStd, 137),
  };
  Append(map.rows, more);
  return map;
}

// Large Touch Display with Camera 2: the same wiring, plus the panel's two id straps, three
// bezel keys and the interrupt of its ambient-light sensor.
CardMap LargeTouchDisplayWithCamera2() {
  CardMap map = LargeTouchDisplayWithCamera();
  const std::vector<MapRow> more = {
      Run("LCD_ID[%d]", Input, kHeaderStd, {138, 139}),
      Run("LCD_KEY[%d]", Input, kHeaderStd, {140, 143, 144}),
      Pin("LCD_ALS_INT_n", Input, kHeaderStd, 145),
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
      Pin("TOUCH_I2C_SCL", InOut, kHeaderStd, 68),
      Pin("TOUCH_I2C_SDA", InOut, kHeaderStd, 71),
      Pin("TOUCH_INT_n", Input, kHeaderStd, 72),
      Pin("TOUCH_RESET_n", Output, kHeaderStd, 73),
      Run("LCD_R[%d]", Output, kHeaderStd, Span(101, 8)),
      Run("LCD_G[%d]", Output, kHeaderStd, Span(113, 8)),
      Run("LCD_B[%d]", Output, kHeaderStd, Span(125, 8)),
      Pin("LCD_DCLK", Output, kHeaderStd, 155),
      Pin("LCD_HSD", Output, kHeaderStd, 137),
      Pin("LCD_VSD", Output, kHeaderStd, 138),
      Pin("LCD_DE", Output, kHeaderStd, 139),
      Pin("LCD_DIM", Output, kHeaderStd, 157),
      Pin("LCD_MODE", Output, kHeaderStd, 140),
      Pin("LCD_LR", Output, kHeaderStd, 143),
      Pin("LCD_UD", Output, kHeaderStd, 144),
      Pin("LCD_DITH", Output, kHeaderStd, 145),
      Pin("LCD_STBY_n", Output, kHeaderStd, 146),
      Pin("LCD_RESET_n", Output, kHeaderStd, 149),
      Pin("LCD_SPI_SCL", Output, kHeaderStd, 150),
      Pin("LCD_SPI_CS_n", Output, kHeaderStd, 151),
      Pin("LCD_SPI_SDA", InOut, kHeaderStd, 152),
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
      Run("PNL_LED[%d]", Output, kHeaderStd, {74, 77}),
      Run("PNL_KEY[%d]", Input, kHeaderStd, {78, 79, 80, 83}),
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
      Pin("PNL_SD_CLK", Output, kHeaderStd, 74),
      Pin("PNL_SD_CMD", InOut, kHeaderStd, 77),
      Run("PNL_SD_DAT[%d]", InOut, kHeaderStd, Span(78, 4)),
      Pin("PNL_SD_CD_n", Input, kHeaderStd, 84),
      Pin("SENSOR_I2C_SCL", InOut, kHeaderStd, 85),
      Pin("SENSOR_I2C_SDA", InOut, kHeaderStd, 86),
      Pin("SENSOR_ALS_INT_n", Input, kHeaderStd, 89),
      Pin("SENSOR_ACCEL_INT_n", Input, kHeaderStd, 90),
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
      Pin("SC_I2C_SDA", InOut, kClass25Std, 33),
      Pin("SC_I2C_SCL", InOut, kClass25Std, 34),
      Run("SC_IO[%d]", InOut, kHeaderStd, Span(41, 70)),
      Run("SC_CLKIN[%d]", Input, kHeaderStd, {40, 96, 156}),
      Run("SC_CLKOUT[%d]", Output, kHeaderStd, {39, 95}),
      Pin("SC_INT_n", Input, kHeaderStd, 97),
      Pin("SC_PRSNT_n", Input, kHeaderStd, 98),
      Run("SC_OE_n[%d]", Output, kHeaderStd, {151, 152, 155}),
      Pin("SC_RESET_n", Output, kHeaderStd, 157),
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

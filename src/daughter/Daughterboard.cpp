/*
 * Answers per-card questions from a fixed catalogue keyed by card id: label, connector kind,
 * voltage class, whether lists offer the card, transceiver need and picture name. Every query goes
 * through Find and falls back to a fixed default for an id without a row, so no query returns a
 * null. CardVoltageFits combines the kind and class columns. Cards of the catalogue's FMC kinds
 * accept a listed set of classes or any class, while every other card accepts only its own class.
 */
#include "daughter/Daughterboard.h"

#include <array>

namespace brenvale {
namespace {

// One catalogue entry. The strings point at literals inside a constexpr array, so a pointer to a
// row stays valid for the whole program.
struct CardRow {
  // The only key. Ids skip numbers, and labels repeat (ids 10 and 11 are both "Mixed-Signal
  // Card"), so neither array position nor label identifies a row.
  int32_t id;
  const char* label;
  // Connector kind as a plain integer. In this table 8, 9 and 10 are the kinds of the FMC HPC, FMC
  // LPC and FMC+ rows, which CardVoltageFits treats specially.
  int32_t kind;
  // A VoltageClass value from 1 to 5. For cards outside the FMC kinds it is the only class
  // CardVoltageFits accepts.
  int32_t voltageClass;
  // False keeps a card out of offered lists, while its id still answers every other query.
  bool offered;
  // Queried through CardNeedsTransceivers; rows with false and missing rows give the same answer.
  bool needsTransceivers;
  // Empty for cards without a picture, such as ids 0, 9 and 97. Names can repeat: ids 24 and 25
  // share one, as do 81 and 83.
  const char* picture;
};

// clang-format off
// id, label, kind, voltage class, offered, needs transceivers, picture
constexpr CardRow kCatalogue[] = {
    { 0, "None", 0, 3, true, false, ""},
    { 1, "GPIO Default", 3, 5, true, false, "GPIO_80_BITMAP"},
    { 2, "HSMC Default", 1, 3, true, false, "HSMC_DEFAULT_80_BITMAP"},
    { 3, "HSMC Default With Transceiver", 1, 3, true, true, "HSMC_DEFAULT_XCVR_80_BITMAP"},
    { 4, "HSMC LVDS Default", 1, 3, false, false, "HSMC_LVDS_80_BITMAP"},
    { 5, "QLNX Default", 2, 3, true, false, "QLNX_80_BITMAP"},
    { 6, "Video Transceiver Card", 1, 3, true, false, "VIDEO_XCVR_80_BITMAP"},
    { 7, "Dual Ethernet Card", 1, 3, true, false, "DUAL_ETH_80_BITMAP"},
    { 8, "Analog Converter Card", 1, 3, true, false, "ANALOG_CONV_80_BITMAP"},
    { 9, "DDR2 SODIMM", 5, 3, true, false, ""},
    {10, "Mixed-Signal Card", 1, 3, true, false, "MIXED_SIGNAL_HSMC_80_BITMAP"},
    {11, "Mixed-Signal Card", 4, 5, true, false, "MIXED_SIGNAL_GPIO_80_BITMAP"},
    {12, "Camera Card", 3, 5, true, false, "CAMERA_80_BITMAP"},
    {13, "Compact Touch Display Card", 3, 5, true, false, "COMPACT_TOUCH_80_BITMAP"},
    {14, "Audio Video Card", 1, 3, true, false, "AUDIO_VIDEO_80_BITMAP"},
    {15, "HDMI Transceiver Card", 2, 3, true, false, "HDMI_XCVR_80_BITMAP"},
    {16, "QLNX Breakout Adaptor", 2, 3, false, false, "QLNX_BREAKOUT_80_BITMAP"},
    {17, "HSMC Breakout Adaptor", 1, 3, true, false, "HSMC_BREAKOUT_80_BITMAP"},
    {18, "HSMC Debug", 1, 3, true, false, "HSMC_DEBUG_80_BITMAP"},
    {19, "HSMC Loopback", 1, 3, true, false, "HSMC_LOOPBACK_80_BITMAP"},
    {20, "QLNX Loopback", 2, 3, true, false, "QLNX_LOOPBACK_80_BITMAP"},
    {21, "Optical Cage Card", 1, 3, true, true, "OPTICAL_CAGE_80_BITMAP"},
    {22, "Broadcast Video Card", 1, 3, true, true, "BROADCAST_VIDEO_80_BITMAP"},
    {23, "Disk Link Card", 1, 3, true, true, "HSMC_DISK_LINK_80_BITMAP"},
    {24, "USB Bridge Card - FIFO", 3, 3, false, false, "USB_BRIDGE_80_BITMAP"},
    {25, "USB Bridge Card - Direct", 3, 3, false, false, "USB_BRIDGE_80_BITMAP"},
    {26, "Coax Breakout Card", 1, 3, true, true, "COAX_BREAKOUT_80_BITMAP"},
    {27, "Fieldbus Card", 1, 3, true, false, "FIELDBUS_HSMC_80_BITMAP"},
    {28, "Santa Cruz Adaptor Card", 1, 3, true, false, "SANTA_CRUZ_80_BITMAP"},
    {29, "Large Touch Display with Camera", 1, 3, true, false, "HSMC_LARGE_TOUCH_CAM_80_BITMAP"},
    {30, "Large Touch Display", 3, 3, false, false, "GPIO_LARGE_TOUCH_80_BITMAP"},
    {31, "HDMI TX", 1, 3, true, false, "HSMC_HDMI_TX_80_BITMAP"},
    {32, "HDMI RX", 1, 3, true, false, "HSMC_HDMI_RX_80_BITMAP"},
    {33, "Camera Link Receiver", 1, 3, true, false, "HSMC_CLR_80_BITMAP"},
    {34, "Sensor Array Card", 3, 5, false, false, "SENSOR_ARRAY_80_BITMAP"},
    {35, "Aptina Sensor Adaptor", 1, 3, true, false, "HSMC_APTINA_80_BITMAP"},
    {36, "Large Touch Display with Camera 2", 1, 3, true, false, "HSMC_LARGE_TOUCH_CAM2_80_BITMAP"},
    {37, "HSMC Loopback w/ Transceiver", 1, 3, true, true, "HSMC_LOOPBACK_XCVR_80_BITMAP"},
    {38, "DDR3 SODIMM", 6, 3, true, false, ""},
    {39, "DDR4 SODIMM", 7, 3, true, false, ""},
    {40, "FMC HPC - VITA Standard", 8, 3, true, true, "FMC_HPC_VITA_STD_80_BITMAP"},
    {41, "FMC LPC - VITA Standard", 9, 3, true, true, "FMC_LPC_VITA_STD_80_BITMAP"},
    {42, "FMC+ (VITA57.4)", 10, 3, true, false, "FMC_PLUS_VITA_STD_80_BITMAP"},
    {43, "FMC HPC - Altera Standard", 8, 3, false, false, "FMC_HPC_ALTERA_STD_80_BITMAP"},
    {44, "FMC HPC with XCVR - Altera Standard", 8, 3, false, true, "FMC_HPC_ALTERA_STD_XCVR_80_BITMAP"},
    {45, "FMC LPC - Altera Standard", 9, 3, false, false, "FMC_LPC_ALTERA_STD_80_BITMAP"},
    {46, "FMC LPC with XCVR - Altera Standard", 9, 3, false, true, "FMC_LPC_ALTERA_STD_XCVR_80_BITMAP"},
    {47, "Coax Breakout FMC", 9, 3, true, true, "FMC_COAX_BREAKOUT_80_BITMAP"},
    {48, "UHD Broadcast Video FMC", 8, 3, true, true, "FMC_BROADCAST_VIDEO_80_BITMAP"},
    {49, "HDMI Video FMC", 9, 3, true, false, "FMC_HDMI_VIDEO_80_BITMAP"},
    {50, "Converter Link Adaptor FMC", 8, 3, false, true, "FMC_CONV_LINK_80_BITMAP"},
    {51, "Converter Link Adaptor FMC + TI ADC34J45 EVM", 8, 3, false, true, "FMC_CONV_LINK_EVM_80_BITMAP"},
    {52, "Dual Ethernet FMC", 9, 3, true, false, "FMC_DUAL_ETH_80_BITMAP"},
    {53, "USB Type-C FMC", 8, 3, false, false, "FMC_USB_TYPEC_80_BITMAP"},
    {54, "Analog Capture FMC", 8, 2, true, false, "FMC_ANALOG_CAPTURE_80_BITMAP"},
    {55, "Capacitive Touch Panel", 3, 5, true, false, "CAP_TOUCH_80_BITMAP"},
    {56, "HSMC: LVDS Crossover", 1, 3, false, false, "HSMC_LVDS_CROSSOVER_80_BITMAP"},
    {57, "HSMC Breakout Adaptor with Camera on J2", 1, 5, true, false, "HSMC_BREAKOUT_CAM_J2_80_BITMAP"},
    {58, "HSMC Breakout Adaptor with Camera on J3", 1, 5, true, false, "HSMC_BREAKOUT_CAM_J3_80_BITMAP"},
    {59, "HSMC Breakout Adaptor with Two Cameras", 1, 5, true, false, "HSMC_BREAKOUT_CAM_x2_80_BITMAP"},
    {60, "Capacitive Touch Panel with Camera", 1, 3, false, false, "HSMC_CAP_TOUCH_CAM_80_BITMAP"},
    {61, "Capacitive Touch Panel with Camera 2", 1, 3, true, false, "HSMC_CAP_TOUCH_CAM2_80_BITMAP"},
    {62, "Mini Touch Display", 3, 5, true, false, "GPIO_MINI_TOUCH_80_BITMAP"},
    {63, "Capacitive Touch Panel 2", 3, 5, true, false, "GPIO_CAP_TOUCH2_80_BITMAP"},
    {64, "Robot Car Card", 3, 3, false, false, "GPIO_ROBOT_CAR_80_BITMAP"},
    {65, "Self-Balancing Robot Card", 3, 3, false, false, "GPIO_SELF_BALANCE_80_BITMAP"},
    {66, "Motion Control Kit", 3, 5, true, false, "GPIO_MOTION_KIT_80_BITMAP"},
    {67, "Wireless Sensor Card", 3, 5, true, false, "GPIO_WIRELESS_SENSOR_80_BITMAP"},
    {68, "Wireless Sensor Card 2", 3, 5, true, false, "GPIO_WIRELESS_SENSOR2_80_BITMAP"},
    {69, "RISC-V", 3, 5, true, false, "RISCV_80_BITMAP"},
    {70, "Arduino Digital", 3, 3, false, false, "ARDUINO_80_BITMAP"},
    {74, "ZRK Default", 11, 3, true, false, "ZRK_2x6_DEFAULT_BITMAP"},
    {75, "ZRK Bluetooth SPP", 11, 3, true, false, "ZRK_2x6_SPP_BLUETOOTH_BITMAP"},
    {76, "MIPI Camera (GPIO)", 3, 5, true, false, "MIPI_CAM_GPIO_80_BITMAP"},
    {78, "MIPI Camera (FMC)", 9, 3, true, false, "MIPI_CAM_FMC_80_BITMAP"},
    {79, "DDR4 SODIMM without ECC", 12, 3, true, false, "DDR4_SODIMM_80_BITMAP"},
    {80, "DDR4 SODIMM with ECC", 13, 3, true, false, "DDR4_ECC_SODIMM_80_BITMAP"},
    {81, "QDR-II+ Memory Module for Arria 10", 14, 3, true, false, "CORVANTA_DDR4_QDR2_BITMAP"},
    {82, "QDR-IV Memory Module for Arria 10", 14, 3, true, false, "CORVANTA_DDR4_QDR4_BITMAP"},
    {83, "QDR-II+ Memory Module for Stratix 10", 15, 3, true, false, "CORVANTA_DDR4_QDR2_BITMAP"},
    {84, "QDR-IV Memory Module for Stratix 10", 15, 3, true, false, "CORVANTA_DDR4_QDR4_BITMAP"},
    {85, "GPIO Default - 2.5V", 3, 3, true, false, "GPIO_80_2V5_BITMAP"},
    {86, "GPIO Default - 1.8V", 3, 2, true, false, "GPIO_80_1V8_BITMAP"},
    {87, "GPIO Default - 1.5V", 3, 1, true, false, "GPIO_80_1V5_BITMAP"},
    {88, "FMC to GPIO Bridge", 8, 3, true, false, "FMC_GPIO_BRIDGE_80_BITMAP"},
    {90, "HSMC Default - 3.3V", 1, 5, true, false, "HSMC_3V3_DEFAULT_80_BITMAP"},
    {91, "HSMC Default - 1.8V", 1, 2, true, false, "HSMC_1V8_DEFAULT_80_BITMAP"},
    {92, "HSMC Default - 1.5V", 1, 1, true, false, "HSMC_1V5_DEFAULT_80_BITMAP"},
    {93, "HSMC Default-3.3V w/ Transceiver", 1, 5, true, true, "HSMC_3V3_DEFAULT_XCVR_80_BITMAP"},
    {94, "HSMC Default-3.0V w/ Transceiver", 1, 4, true, false, "HSMC_3V0_DEFAULT_XCVR_80_BITMAP"},
    {95, "HSMC Default-1.8V w/ Transceiver", 1, 2, true, true, "HSMC_1V8_DEFAULT_XCVR_80_BITMAP"},
    {96, "HSMC Default-1.5V w/ Transceiver", 1, 1, true, true, "HSMC_1V5_DEFAULT_XCVR_80_BITMAP"},
    {97, "", 0, 4, true, false, ""},
    {98, "HSMC Default - 3.0V", 1, 4, true, false, "HSMC_3V0_DEFAULT_80_BITMAP"},
};
// clang-format on

// Ids 71, 72, 73, 77 and 89 have no row: no label, kind 0, voltage class 3, offered, no
// picture. Id 97 has no label either, but the 3.0 V class of its neighbours.
const CardRow* Find(int32_t cardId) {
  // A linear scan over the whole table, so it needs neither sorted nor contiguous ids. It returns
  // the first row carrying the id.
  for (const CardRow& row : kCatalogue) {
    if (row.id == cardId) return &row;
  }
  // Returned for an id without a row. Each query below maps this to its own default.
  return nullptr;
}

}  // namespace

// The const char* label becomes a std::string. A missing row and the label-less row 97 both give
// "".
std::string CardLabel(int32_t cardId) {
  const CardRow* row = Find(cardId);
  return row ? row->label : "";
}

int32_t CardKindOf(int32_t cardId) {
  const CardRow* row = Find(cardId);
  // Unlisted ids get kind 0, the same kind as the "None" row, so kind alone cannot tell them
  // apart.
  return row ? row->kind : 0;
}

int32_t CardVoltageClass(int32_t cardId) {
  const CardRow* row = Find(cardId);
  // Unlisted ids count as Volt2V5 (3), the class most rows carry as well.
  return row ? row->voltageClass : Volt2V5;
}

bool CardOffered(int32_t cardId) {
  const CardRow* row = Find(cardId);
  // Unlisted ids count as offered, unlike rows explicitly marked false.
  return row ? row->offered : true;
}

bool CardNeedsTransceivers(int32_t cardId) {
  const CardRow* row = Find(cardId);
  // The short-circuit means an unlisted id needs no transceivers.
  return row && row->needsTransceivers;
}

// Only id 17, the HSMC Breakout Adaptor, counts as voltage-independent here, although its row
// still gives class 3.
bool IsAnyVoltageCard(int32_t cardId) { return cardId == 17; }

// Card 85 (kind 3, class 3) fits Volt2V5 only. Card 49 (kind 9) fits every class but Volt3V0. Card
// 41 (kind 9, not listed below) fits any class.
bool CardVoltageFits(int32_t cardId, int32_t voltageClass) {
  const int32_t kind = CardKindOf(cardId);
  // Kind is looked up first, so an unlisted id (kind 0) always takes the exact-class path at the
  // end.
  if (kind == 8 || kind == 9 || kind == 10) {
    switch (cardId) {
      // Ids 49 and 52 accept every catalogue class except Volt3V0.
      case 49:
      case 52:
        return voltageClass == Volt1V5 || voltageClass == Volt1V8 || voltageClass == Volt2V5 ||
               voltageClass == Volt3V3;
      // Id 54 accepts only 1.8 V, the same as its table class 2.
      case 54:
        return voltageClass == Volt1V8;
      // Id 78 accepts 1.8, 2.5 or 3.3 V, not 1.5 or 3.0 V.
      case 78:
        return voltageClass == Volt1V8 || voltageClass == Volt2V5 || voltageClass == Volt3V3;
      // Every other card of these three kinds returns true whatever voltageClass is, even a value
      // outside the enum.
      default:
        return true;
    }
  }
  // Exact match: card 90 (class 5) fits Volt3V3 only, and an unlisted id fits Volt2V5 only.
  return voltageClass == CardVoltageClass(cardId);
}

std::string CardPictureName(int32_t cardId) {
  const CardRow* row = Find(cardId);
  // Empty for a missing row as well as for rows whose picture field is "".
  return row ? row->picture : "";
}

}  // namespace brenvale

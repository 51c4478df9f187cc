#include "daughter/CardCatalogue.h"

namespace brenvale {
namespace {

struct CardRow {
  CardId id;
  const char* label;
  ConnectorKind kind;
  VoltageClass voltageClass;
  bool offered;
  bool needsTransceivers;
  const char* picture;
};

using enum ConnectorKind;
using enum VoltageClass;

// clang-format off
// id, label, kind, voltage class, offered, needs transceivers, picture
constexpr CardRow kCatalogue[] = {
    { 0, "None", OnBoard, Volt2V5, true, false, ""},
    { 1, "GPIO Default", Gpio, Volt3V3, true, false, "GPIO_80_BITMAP"},
    { 2, "HSMC Default", Hsmc, Volt2V5, true, false, "HSMC_DEFAULT_80_BITMAP"},
    { 3, "HSMC Default With Transceiver", Hsmc, Volt2V5, true, true, "HSMC_DEFAULT_XCVR_80_BITMAP"},
    { 4, "HSMC LVDS Default", Hsmc, Volt2V5, false, false, "HSMC_LVDS_80_BITMAP"},
    { 5, "QLNX Default", Qlnx, Volt2V5, true, false, "QLNX_80_BITMAP"},
    { 6, "Video Transceiver Card", Hsmc, Volt2V5, true, false, "VIDEO_XCVR_80_BITMAP"},
    { 7, "Dual Ethernet Card", Hsmc, Volt2V5, true, false, "DUAL_ETH_80_BITMAP"},
    { 8, "Analog Converter Card", Hsmc, Volt2V5, true, false, "ANALOG_CONV_80_BITMAP"},
    { 9, "DDR2 SODIMM", Ddr2Sodimm, Volt2V5, true, false, ""},
    {10, "Mixed-Signal Card", Hsmc, Volt2V5, true, false, "MIXED_SIGNAL_HSMC_80_BITMAP"},
    {11, "Mixed-Signal Card", GpioDouble, Volt3V3, true, false, "MIXED_SIGNAL_GPIO_80_BITMAP"},
    {12, "Camera Card", Gpio, Volt3V3, true, false, "CAMERA_80_BITMAP"},
    {13, "Compact Touch Display Card", Gpio, Volt3V3, true, false, "COMPACT_TOUCH_80_BITMAP"},
    {14, "Audio Video Card", Hsmc, Volt2V5, true, false, "AUDIO_VIDEO_80_BITMAP"},
    {15, "HDMI Transceiver Card", Qlnx, Volt2V5, true, false, "HDMI_XCVR_80_BITMAP"},
    {16, "QLNX Breakout Adaptor", Qlnx, Volt2V5, false, false, "QLNX_BREAKOUT_80_BITMAP"},
    {17, "HSMC Breakout Adaptor", Hsmc, Volt2V5, true, false, "HSMC_BREAKOUT_80_BITMAP"},
    {18, "HSMC Debug", Hsmc, Volt2V5, true, false, "HSMC_DEBUG_80_BITMAP"},
    {19, "HSMC Loopback", Hsmc, Volt2V5, true, false, "HSMC_LOOPBACK_80_BITMAP"},
    {20, "QLNX Loopback", Qlnx, Volt2V5, true, false, "QLNX_LOOPBACK_80_BITMAP"},
    {21, "Optical Cage Card", Hsmc, Volt2V5, true, true, "OPTICAL_CAGE_80_BITMAP"},
    {22, "Broadcast Video Card", Hsmc, Volt2V5, true, true, "BROADCAST_VIDEO_80_BITMAP"},
    {23, "Disk Link Card", Hsmc, Volt2V5, true, true, "HSMC_DISK_LINK_80_BITMAP"},
    {24, "USB Bridge Card - FIFO", Gpio, Volt2V5, false, false, "USB_BRIDGE_80_BITMAP"},
    {25, "USB Bridge Card - Direct", Gpio, Volt2V5, false, false, "USB_BRIDGE_80_BITMAP"},
    {26, "Coax Breakout Card", Hsmc, Volt2V5, true, true, "COAX_BREAKOUT_80_BITMAP"},
    {27, "Fieldbus Card", Hsmc, Volt2V5, true, false, "FIELDBUS_HSMC_80_BITMAP"},
    {28, "Santa Cruz Adaptor Card", Hsmc, Volt2V5, true, false, "SANTA_CRUZ_80_BITMAP"},
    {29, "Large Touch Display with Camera", Hsmc, Volt2V5, true, false, "HSMC_LARGE_TOUCH_CAM_80_BITMAP"},
    {30, "Large Touch Display", Gpio, Volt2V5, false, false, "GPIO_LARGE_TOUCH_80_BITMAP"},
    {31, "HDMI TX", Hsmc, Volt2V5, true, false, "HSMC_HDMI_TX_80_BITMAP"},
    {32, "HDMI RX", Hsmc, Volt2V5, true, false, "HSMC_HDMI_RX_80_BITMAP"},
    {33, "Camera Link Receiver", Hsmc, Volt2V5, true, false, "HSMC_CLR_80_BITMAP"},
    {34, "Sensor Array Card", Gpio, Volt3V3, false, false, "SENSOR_ARRAY_80_BITMAP"},
    {35, "Aptina Sensor Adaptor", Hsmc, Volt2V5, true, false, "HSMC_APTINA_80_BITMAP"},
    {36, "Large Touch Display with Camera 2", Hsmc, Volt2V5, true, false, "HSMC_LARGE_TOUCH_CAM2_80_BITMAP"},
    {37, "HSMC Loopback w/ Transceiver", Hsmc, Volt2V5, true, true, "HSMC_LOOPBACK_XCVR_80_BITMAP"},
    {38, "DDR3 SODIMM", Ddr3Sodimm, Volt2V5, true, false, ""},
    {39, "DDR4 SODIMM", Ddr4Sodimm, Volt2V5, true, false, ""},
    {40, "FMC HPC - VITA Standard", FmcHpc, Volt2V5, true, true, "FMC_HPC_VITA_STD_80_BITMAP"},
    {41, "FMC LPC - VITA Standard", FmcLpc, Volt2V5, true, true, "FMC_LPC_VITA_STD_80_BITMAP"},
    {42, "FMC+ (VITA57.4)", FmcPlus, Volt2V5, true, false, "FMC_PLUS_VITA_STD_80_BITMAP"},
    {43, "FMC HPC - Altera Standard", FmcHpc, Volt2V5, false, false, "FMC_HPC_ALTERA_STD_80_BITMAP"},
    {44, "FMC HPC with XCVR - Altera Standard", FmcHpc, Volt2V5, false, true, "FMC_HPC_ALTERA_STD_XCVR_80_BITMAP"},
    {45, "FMC LPC - Altera Standard", FmcLpc, Volt2V5, false, false, "FMC_LPC_ALTERA_STD_80_BITMAP"},
    {46, "FMC LPC with XCVR - Altera Standard", FmcLpc, Volt2V5, false, true, "FMC_LPC_ALTERA_STD_XCVR_80_BITMAP"},
    {47, "Coax Breakout FMC", FmcLpc, Volt2V5, true, true, "FMC_COAX_BREAKOUT_80_BITMAP"},
    {48, "UHD Broadcast Video FMC", FmcHpc, Volt2V5, true, true, "FMC_BROADCAST_VIDEO_80_BITMAP"},
    {49, "HDMI Video FMC", FmcLpc, Volt2V5, true, false, "FMC_HDMI_VIDEO_80_BITMAP"},
    {50, "Converter Link Adaptor FMC", FmcHpc, Volt2V5, false, true, "FMC_CONV_LINK_80_BITMAP"},
    {51, "Converter Link Adaptor FMC + TI ADC34J45 EVM", FmcHpc, Volt2V5, false, true, "FMC_CONV_LINK_EVM_80_BITMAP"},
    {52, "Dual Ethernet FMC", FmcLpc, Volt2V5, true, false, "FMC_DUAL_ETH_80_BITMAP"},
    {53, "USB Type-C FMC", FmcHpc, Volt2V5, false, false, "FMC_USB_TYPEC_80_BITMAP"},
    {54, "Analog Capture FMC", FmcHpc, Volt1V8, true, false, "FMC_ANALOG_CAPTURE_80_BITMAP"},
    {55, "Capacitive Touch Panel", Gpio, Volt3V3, true, false, "CAP_TOUCH_80_BITMAP"},
    {56, "HSMC: LVDS Crossover", Hsmc, Volt2V5, false, false, "HSMC_LVDS_CROSSOVER_80_BITMAP"},
    {57, "HSMC Breakout Adaptor with Camera on J2", Hsmc, Volt3V3, true, false, "HSMC_BREAKOUT_CAM_J2_80_BITMAP"},
    {58, "HSMC Breakout Adaptor with Camera on J3", Hsmc, Volt3V3, true, false, "HSMC_BREAKOUT_CAM_J3_80_BITMAP"},
    {59, "HSMC Breakout Adaptor with Two Cameras", Hsmc, Volt3V3, true, false, "HSMC_BREAKOUT_CAM_x2_80_BITMAP"},
    {60, "Capacitive Touch Panel with Camera", Hsmc, Volt2V5, false, false, "HSMC_CAP_TOUCH_CAM_80_BITMAP"},
    {61, "Capacitive Touch Panel with Camera 2", Hsmc, Volt2V5, true, false, "HSMC_CAP_TOUCH_CAM2_80_BITMAP"},
    {62, "Mini Touch Display", Gpio, Volt3V3, true, false, "GPIO_MINI_TOUCH_80_BITMAP"},
    {63, "Capacitive Touch Panel 2", Gpio, Volt3V3, true, false, "GPIO_CAP_TOUCH2_80_BITMAP"},
    {64, "Robot Car Card", Gpio, Volt2V5, false, false, "GPIO_ROBOT_CAR_80_BITMAP"},
    {65, "Self-Balancing Robot Card", Gpio, Volt2V5, false, false, "GPIO_SELF_BALANCE_80_BITMAP"},
    {66, "Motion Control Kit", Gpio, Volt3V3, true, false, "GPIO_MOTION_KIT_80_BITMAP"},
    {67, "Wireless Sensor Card", Gpio, Volt3V3, true, false, "GPIO_WIRELESS_SENSOR_80_BITMAP"},
    {68, "Wireless Sensor Card 2", Gpio, Volt3V3, true, false, "GPIO_WIRELESS_SENSOR2_80_BITMAP"},
    {69, "RISC-V", Gpio, Volt3V3, true, false, "RISCV_80_BITMAP"},
    {70, "Arduino Digital", Gpio, Volt2V5, false, false, "ARDUINO_80_BITMAP"},
    {74, "ZRK Default", Zrk2x6, Volt2V5, true, false, "ZRK_2x6_DEFAULT_BITMAP"},
    {75, "ZRK Bluetooth SPP", Zrk2x6, Volt2V5, true, false, "ZRK_2x6_SPP_BLUETOOTH_BITMAP"},
    {76, "MIPI Camera (GPIO)", Gpio, Volt3V3, true, false, "MIPI_CAM_GPIO_80_BITMAP"},
    {78, "MIPI Camera (FMC)", FmcLpc, Volt2V5, true, false, "MIPI_CAM_FMC_80_BITMAP"},
    {79, "DDR4 SODIMM without ECC", CorvantaDdr4, Volt2V5, true, false, "DDR4_SODIMM_80_BITMAP"},
    {80, "DDR4 SODIMM with ECC", CorvantaDdr4Ecc, Volt2V5, true, false, "DDR4_ECC_SODIMM_80_BITMAP"},
    {81, "QDR-II+ Memory Module for Arria 10", CorvantaDdr4EccA10, Volt2V5, true, false, "CORVANTA_DDR4_QDR2_BITMAP"},
    {82, "QDR-IV Memory Module for Arria 10", CorvantaDdr4EccA10, Volt2V5, true, false, "CORVANTA_DDR4_QDR4_BITMAP"},
    {83, "QDR-II+ Memory Module for Stratix 10", CorvantaDdr4EccS10, Volt2V5, true, false, "CORVANTA_DDR4_QDR2_BITMAP"},
    {84, "QDR-IV Memory Module for Stratix 10", CorvantaDdr4EccS10, Volt2V5, true, false, "CORVANTA_DDR4_QDR4_BITMAP"},
    {85, "GPIO Default - 2.5V", Gpio, Volt2V5, true, false, "GPIO_80_2V5_BITMAP"},
    {86, "GPIO Default - 1.8V", Gpio, Volt1V8, true, false, "GPIO_80_1V8_BITMAP"},
    {87, "GPIO Default - 1.5V", Gpio, Volt1V5, true, false, "GPIO_80_1V5_BITMAP"},
    {88, "FMC to GPIO Bridge", FmcHpc, Volt2V5, true, false, "FMC_GPIO_BRIDGE_80_BITMAP"},
    {90, "HSMC Default - 3.3V", Hsmc, Volt3V3, true, false, "HSMC_3V3_DEFAULT_80_BITMAP"},
    {91, "HSMC Default - 1.8V", Hsmc, Volt1V8, true, false, "HSMC_1V8_DEFAULT_80_BITMAP"},
    {92, "HSMC Default - 1.5V", Hsmc, Volt1V5, true, false, "HSMC_1V5_DEFAULT_80_BITMAP"},
    {93, "HSMC Default-3.3V w/ Transceiver", Hsmc, Volt3V3, true, true, "HSMC_3V3_DEFAULT_XCVR_80_BITMAP"},
    {94, "HSMC Default-3.0V w/ Transceiver", Hsmc, Volt3V0, true, false, "HSMC_3V0_DEFAULT_XCVR_80_BITMAP"},
    {95, "HSMC Default-1.8V w/ Transceiver", Hsmc, Volt1V8, true, true, "HSMC_1V8_DEFAULT_XCVR_80_BITMAP"},
    {96, "HSMC Default-1.5V w/ Transceiver", Hsmc, Volt1V5, true, true, "HSMC_1V5_DEFAULT_XCVR_80_BITMAP"},
    {97, "", OnBoard, Volt3V0, true, false, ""},
    {98, "HSMC Default - 3.0V", Hsmc, Volt3V0, true, false, "HSMC_3V0_DEFAULT_80_BITMAP"},
};
// clang-format on

// Ids 71, 72, 73, 77 and 89 have no row: no label, kind 0, voltage class 2.5 V, offered, no
// picture. Id 97 has no label either, but the 3.0 V class of its neighbours.
const CardRow* Find(CardId cardId) {
  for (const CardRow& row : kCatalogue) {
    if (row.id == cardId) return &row;
  }
  return nullptr;
}

}  // namespace

std::string CardLabel(CardId cardId) {
  const CardRow* row = Find(cardId);
  return row ? row->label : "";
}

ConnectorKind CardKindOf(CardId cardId) {
  const CardRow* row = Find(cardId);
  return row ? row->kind : OnBoard;
}

VoltageClass CardVoltageClass(CardId cardId) {
  const CardRow* row = Find(cardId);
  return row ? row->voltageClass : Volt2V5;
}

bool CardOffered(CardId cardId) {
  const CardRow* row = Find(cardId);
  return row ? row->offered : true;
}

bool CardNeedsTransceivers(CardId cardId) {
  const CardRow* row = Find(cardId);
  return row && row->needsTransceivers;
}

bool IsAnyVoltageCard(CardId cardId) { return cardId == 17; }

bool CardVoltageFits(CardId cardId, VoltageClass voltageClass) {
  if (IsFmcKind(CardKindOf(cardId))) {
    switch (cardId) {
      case 49:
      case 52:
        return voltageClass == Volt1V5 || voltageClass == Volt1V8 || voltageClass == Volt2V5 ||
               voltageClass == Volt3V3;
      case 54:
        return voltageClass == Volt1V8;
      case 78:
        return voltageClass == Volt1V8 || voltageClass == Volt2V5 || voltageClass == Volt3V3;
      default:
        return true;
    }
  }
  return voltageClass == CardVoltageClass(cardId);
}

std::string CardPictureName(CardId cardId) {
  const CardRow* row = Find(cardId);
  return row ? row->picture : "";
}

namespace {

// Whether a card of kind k (id i) fits a header of the kind at the voltage class, before the
// catalogue's offer and transceiver flags are asked.
bool CardFitsHeader(CardId i, ConnectorKind k, ConnectorKind kind, VoltageClass voltageClass) {
  if (k == kind) {
    switch (kind) {
      case Hsmc:
      case Gpio:
        return IsAnyVoltageCard(i) || CardVoltageClass(i) == voltageClass;
      case FmcHpc:
      case FmcLpc:
        return CardVoltageFits(i, voltageClass);
      case CorvantaDdr4EccA10:
        return i != 82;
      default:
        return true;
    }
  }
  return (kind == CorvantaDdr4Ecc && k == CorvantaDdr4) ||
         ((kind == CorvantaDdr4EccA10 || kind == CorvantaDdr4EccS10) &&
          (k == CorvantaDdr4 || k == CorvantaDdr4Ecc)) ||
         (kind == GpioDouble && k == Gpio) ||
         (kind == Qlnx && k == Hsmc && ((i >= 6 && i <= 8) || (i >= 21 && i <= 23))) ||
         (kind == FmcHpc && k == FmcLpc && CardVoltageFits(i, voltageClass)) ||
         (kind == FmcPlus && (k == FmcHpc || k == FmcLpc) && CardVoltageFits(i, voltageClass));
}

}  // namespace

std::vector<CardId> OfferedCards(ConnectorKind headerKind, bool includeRestricted,
                                 VoltageClass voltageClass) {
  std::vector<CardId> cards = {0};
  for (CardId i = 0; i <= kLastListedCardId; ++i) {
    if (!CardFitsHeader(i, CardKindOf(i), headerKind, voltageClass) || !CardOffered(i)) continue;
    if (CardNeedsTransceivers(i) && !includeRestricted) continue;
    cards.push_back(i);
  }
  return cards;
}

std::string_view VoltageClassName(VoltageClass voltageClass) {
  switch (voltageClass) {
    case Volt1V5:
      return "1.5 V";
    case Volt1V8:
      return "1.8 V";
    case Volt2V5:
      return "2.5 V";
    case Volt3V0:
      return "3.0 V";
    case Volt3V3:
      return "3.3 V";
  }
  return {};
}

}  // namespace brenvale

/*
 * Holds the Vardon board's wiring as function-local static tables returned by const reference:
 * fifteen peripheral groups, the 40-pin GPIO header and the 160-slot HSMC header.
 * VardonBoard::BuildModel hands the group list to AddFlaggedGroups with one flag per group in this
 * list's order, so moving or adding a group here needs the flag list there to follow. Some groups
 * hang on other flags there: the I2C group on Audio or VideoIn, DDR4 on DDR4 or HPS, and HDMI Out
 * on the VGA flag. The GPIO table goes to AddGpioHeader, and the HSMC table to BuildHeader when an
 * HSMC card is chosen.
 */
#include "boards/vardon/VardonPinTable.h"

namespace brenvale {
namespace {

using enum IoStandard;
using enum PinDirection;

// This board's 50 MHz clocks carry the frequency printed with six decimals.
constexpr const char* kClock50 = "50.000000 MHz";
// Reference clock of the DDR4 interface, given as a number to ClockFrequency on DDR4_REFCLK_p; the
// Tamsel LPDDR4 clocks use 166.666 instead.
constexpr double kDdr4RefClockMHz = 150.0;

// clang-format off
const std::vector<GroupTable>& Groups() {
  // Built once on the first call and kept until exit, so the returned reference stays valid. Each
  // PinRun gives one row per listed pin: KEY has 4 after CPU_RESET_n, SW and LEDR 10 each, each
  // HEXn digit of Seg7 7, DRAM_ADDR 13, DRAM_DQ 16, HDMI_TX_D 24, DDR4_A 17, DDR4_DQ 32, and 4
  // each of DQS, DQS_n and DBI_n. The three clocks each use a different standard, HDMI Out puts
  // HDMI_TX_CLK on 1.2 V and the rest on 3.3-V LVCMOS, and HPS uses Plain1V8 where the Tamsel
  // table uses Std1V8.
  static const std::vector<GroupTable> table = {
    {"CLOCK", {
        ClockText(OnePin("CLOCK0_50", "CH128", Lvcmos3V3, Input), kClock50),
        ClockText(OnePin("CLOCK1_50", "D8", Lvcmos1V8, Input), kClock50),
        ClockText(OnePin("CLOCK2_50", "BM71", Std1V2, Input), kClock50),
    }},
    {"KEY", {
        OnePin("CPU_RESET_n", "BM78", Std1V2, Input),
        PinRun("KEY[%d]", {"BW59", "CA59", "CF71", "CH71"}, Std1V2, Input),
    }},
    {"SW", {
        PinRun("SW[%d]", {"BM62", "BP62", "BH62", "BH59", "BM59", "BK59", "BU62", "CF59", "BU59",
                          "BR59"}, Std1V2, Input),
    }},
    {"LED", {
        PinRun("LEDR[%d]", {"CC71", "BH78", "CH69", "CF69", "CA62", "CC62", "CF62", "BM69",
                            "CA71", "BR62"}, Std1V2, Output),
    }},
    {"Seg7", {
        PinRun("HEX0[%d]", {"BP81", "BM81", "BM89", "BK89", "BH92", "BM92", "BP92"}, Std1V2, Output),
        PinRun("HEX1[%d]", {"CA78", "BW78", "BU78", "BR78", "BU81", "BR81", "CA89"}, Std1V2, Output),
        PinRun("HEX2[%d]", {"BW89", "BU92", "BR92", "BU89", "BR89", "CF78", "CH78"}, Std1V2, Output),
        PinRun("HEX3[%d]", {"CC81", "CA81", "CH81", "CF81", "CF89", "CH89", "CH92"}, Std1V2, Output),
        PinRun("HEX4[%d]", {"CF92", "CA92", "CC92", "CL76", "CK76", "CL82", "CK80"}, Std1V2, Output),
        PinRun("HEX5[%d]", {"CL85", "CK85", "BK69", "BP71", "BH89", "BH71", "CH62"}, Std1V2, Output),
    }},
    {"SDRAM", {
        OnePin("DRAM_CLK", "B39", Lvcmos1V8, Output),
        OnePin("DRAM_CKE", "B35", Lvcmos1V8, Output),
        PinRun("DRAM_ADDR[%d]", {"F27", "F24", "H27", "D24", "H18", "D15", "F18", "F15", "K8",
                                 "F8", "C2", "A17", "D4"}, Lvcmos1V8, Output),
        OnePin("DRAM_BA[0]", "D34", Lvcmos1V8, Output),
        OnePin("DRAM_BA[1]", "F4", Lvcmos1V8, Output),
        PinRun("DRAM_DQ[%d]", {"A14", "A11", "B14", "B11", "A20", "A8", "A23", "B4",
                               "B20", "B23", "B26", "B30", "A39", "A30", "A35", "A33"}, Lvcmos1V8, InOut),
        OnePin("DRAM_LDQM", "K4", Lvcmos1V8, Output),
        OnePin("DRAM_UDQM", "G2", Lvcmos1V8, Output),
        OnePin("DRAM_CS_n", "H8", Lvcmos1V8, Output),
        OnePin("DRAM_WE_n", "J2", Lvcmos1V8, Output),
        OnePin("DRAM_CAS_n", "J1", Lvcmos1V8, Output),
        OnePin("DRAM_RAS_n", "G1", Lvcmos1V8, Output),
    }},
    {"Video-In", {
        OnePin("TD_CLK27", "BF75", Std1V2, Input),
        OnePin("TD_HS", "BE93", Std1V2, Input),
        OnePin("TD_VS", "BE96", Std1V2, Input),
        PinRun("TD_DATA[%d]", {"BF72", "BE75", "BE79", "BF83", "BE83", "BE86", "BF86", "BF90"},
               Std1V2, Input),
        OnePin("TD_RESET_n", "BF93", Std1V2, Output),
    }},
    {"HDMI Out", {
        OnePin("HDMI_TX_CLK", "CH59", Std1V2, Output),
        OnePin("HDMI_TX_HS", "BR109", Lvcmos3V3, Output),
        OnePin("HDMI_TX_VS", "BE107", Lvcmos3V3, Output),
        OnePin("HDMI_TX_DE", "BK109", Lvcmos3V3, Output),
        OnePin("HDMI_TX_INT", "BE111", Lvcmos3V3, Input),
        PinRun("HDMI_TX_D[%d]", {"CD134", "CD135", "CG134", "CG135", "CH132", "CF132", "CF128",
                                 "CK134", "CL125", "CF121", "CF118", "BU118", "BR118", "CA118",
                                 "BW118", "CL128", "CL130", "CK125", "CK128", "BF111", "BH109",
                                 "BE115", "BF115", "BU109"}, Lvcmos3V3, Output),
        OnePin("HDMI_I2S", "BK118", Lvcmos3V3, Output),
        OnePin("HDMI_LRCLK", "BP112", Lvcmos3V3, Output),
        OnePin("HDMI_MCLK", "BM118", Lvcmos3V3, Output),
        OnePin("HDMI_SCLK", "BM112", Lvcmos3V3, Output),
    }},
    {"Audio", {
        OnePin("AUD_BCLK", "CL97", Std1V2, InOut),
        OnePin("AUD_XCK", "CK97", Std1V2, Output),
        OnePin("AUD_ADCLRCK", "CK88", Std1V2, InOut),
        OnePin("AUD_ADCDAT", "CL91", Std1V2, Input),
        OnePin("AUD_DACLRCK", "CK94", Std1V2, InOut),
        OnePin("AUD_DACDAT", "CL88", Std1V2, Output),
    }},
    {"MIPI CAM", {
        OnePin("CAM_GPIO", "BK112", Lvcmos3V3, InOut),
        OnePin("CAM_CLK_p", "BW69", Dphy, Input),
        OnePin("CAM_CLK_n", "CA69", Dphy, Input),
        OnePin("CAM_D_p[0]", "BR69", Dphy, Input),
        OnePin("CAM_D_n[0]", "BU69", Dphy, Input),
        OnePin("CAM_D_p[1]", "BR71", Dphy, Input),
        OnePin("CAM_D_n[1]", "BU71", Dphy, Input),
        OnePin("CAM_RZQ1", "BH69", Std1V2, Input),
    }},
    {"ADC", {
        OnePin("ADC_CS_n", "BP22", Lvcmos3V3, Output),
        OnePin("ADC_SCK", "CH4", Lvcmos3V3, Output),
        OnePin("ADC_SDI", "BF32", Lvcmos3V3, Output),
        OnePin("ADC_SDO", "CK4", Lvcmos3V3, Input),
    }},
    {"I2C for Camera, Audio, Video-In, Temerature Sensor and Fan Control", {
        OnePin("FPGA_I2C_SCLK", "BF120", Lvcmos3V3, InOut),
        OnePin("FPGA_I2C_SDAT", "BH118", Lvcmos3V3, InOut),
    }},
    {"DDR4", {
        ClockFrequency(OnePin("DDR4_REFCLK_p", "AB117", TrueDiff1V2, Input), kDdr4RefClockMHz),
        PinRun("DDR4_A[%d]", {"T114", "P114", "V117", "T117", "M114", "K114", "V108", "T108",
                              "T105", "P105", "M105", "K105", "AG111", "Y114", "AB114", "AK107",
                              "AK104"}, Sstl12, Output),
        OnePin("DDR4_BA[0]", "AB108", Sstl12, Output),
        OnePin("DDR4_BA[1]", "Y105", Sstl12, Output),
        OnePin("DDR4_BG[0]", "AB105", Sstl12, Output),
        OnePin("DDR4_CK", "H108", DiffSstl1V2, Output),
        OnePin("DDR4_CK_n", "F108", DiffSstl1V2, Output),
        OnePin("DDR4_CKE", "F105", Sstl12, Output),
        PinRun("DDR4_DQS[%d]", {"B122", "AG90", "K95", "F95"}, DiffPod1V2, InOut),
        PinRun("DDR4_DQS_n[%d]", {"A125", "AG93", "M95", "D95"}, DiffPod1V2, InOut),
        PinRun("DDR4_DQ[%d]", {"B128", "A116", "A128", "B116", "B130", "B113", "A130", "A113",
                               "AG100", "Y98", "AG104", "Y95", "AC96", "Y87", "AC100", "Y84",
                               "T95", "K84", "P95", "M84", "T98", "V98", "T84", "P84",
                               "M98", "D84", "K98", "K87", "F98", "F84", "H98", "M87"}, Pod1V2, InOut),
        PinRun("DDR4_DBI_n[%d]", {"B119", "AC90", "V87", "H87"}, Pod1V2, InOut),
        OnePin("DDR4_CS_n", "K117", Sstl12, Output),
        OnePin("DDR4_RESET_n", "H117", Sstl12, Output),
        OnePin("DDR4_ODT", "F114", Sstl12, Output),
        OnePin("DDR4_PAR", "K108", Sstl12, Output),
        OnePin("DDR4_ALERT_n", "Y108", Std1V2, Input),
        OnePin("DDR4_ACT_n", "M117", Sstl12, Output),
        OnePin("DDR4_RZQ", "AK111", Std1V2, Input),
    }},
    {"HPS", {
        OnePin("HPS_CLK_25", "AG123", Plain1V8, Input),
        OnePin("HPS_ENET_MDC", "D124", Plain1V8, Output),
        OnePin("HPS_ENET_MDIO", "F124", Plain1V8, InOut),
        OnePin("HPS_ENET_RX_CLK", "J135", Plain1V8, Input),
        OnePin("HPS_ENET_RX_CTL", "AD135", Plain1V8, Input),
        PinRun("HPS_ENET_RX_DATA[%d]", {"K132", "AG129", "G134", "G135"}, Plain1V8, Input),
        OnePin("HPS_ENET_TX_CLK", "P132", Plain1V8, Output),
        OnePin("HPS_ENET_TX_CTL", "L135", Plain1V8, Output),
        PinRun("HPS_ENET_TX_DATA[%d]", {"M132", "AD134", "J134", "AG120"}, Plain1V8, Output),
        OnePin("HPS_GPIO[0]", "T127", Plain1V8, InOut),
        OnePin("HPS_GPIO[1]", "Y132", Plain1V8, InOut),
        OnePin("HPS_GSENSOR_INT", "B134", Plain1V8, InOut),
        OnePin("HPS_I2C_SCL", "K127", Plain1V8, InOut),
        OnePin("HPS_I2C_SDA", "M127", Plain1V8, InOut),
        OnePin("HPS_KEY", "K124", Plain1V8, InOut),
        OnePin("HPS_LCM_BK", "H127", Plain1V8, InOut),
        OnePin("HPS_LCM_D_C", "P124", Plain1V8, InOut),
        OnePin("HPS_LCM_RST_n", "T124", Plain1V8, InOut),
        OnePin("HPS_LCM_SPIM_CLK", "F127", Plain1V8, Output),
        OnePin("HPS_LCM_SPIM_MOSI", "Y124", Plain1V8, Output),
        OnePin("HPS_LCM_SPIM_SS", "AB124", Plain1V8, Output),
        OnePin("HPS_LED", "Y127", Plain1V8, InOut),
        OnePin("HPS_SD_CLK", "D132", Plain1V8, Output),
        OnePin("HPS_SD_CMD", "AB132", Plain1V8, InOut),
        PinRun("HPS_SD_DATA[%d]", {"E135", "F132", "AA135", "V127"}, Plain1V8, InOut),
        OnePin("HPS_UART_RX", "AB127", Plain1V8, Input),
        OnePin("HPS_UART_TX", "M124", Plain1V8, Output),
        OnePin("HPS_USB_CLK", "W135", Plain1V8, Input),
        PinRun("HPS_USB_DATA[%d]", {"AK115", "U134", "R134", "AG115", "N135", "AK120", "N134",
                                    "T132"}, Plain1V8, InOut),
        OnePin("HPS_USB_DIR", "W134", Plain1V8, Input),
        OnePin("HPS_USB_NXT", "AL120", Plain1V8, Input),
        OnePin("HPS_USB_STP", "U135", Plain1V8, Output),
    }},
    {"IR", {
        OnePin("IRDA_TXD", "BK78", Std1V2, Output),
        OnePin("IRDA_RXD", "BH81", Std1V2, Input),
    }},
  };
  // The same static vector comes back on every call.
  return table;
}

// Index i holds header pin i + 1: pin 1 is "BK31" at index 0 and pin 40 is "BE21" at index 39.
const std::vector<std::string>& GpioHeader() {
  // "-" marks header pins 11, 12, 29 and 30, which reach no FPGA pin. The table keeps all 40
  // entries so indices stay matched to pin numbers.
  static const std::vector<std::string> table = {
    "BK31", "BE43", "BF29", "BF40", "BK28", "BM31", "BM28", "BP31", "BR31", "BU28",  // 1-10
    "-",    "-",    "BU31", "BW28", "BR22", "BU19", "BU22", "BW19", "BH28", "BR28",  // 11-20
    "BF36", "BE29", "BM22", "BK22", "BR19", "BM19", "BK19", "BH19", "-",    "-",     // 21-30
    "BF25", "CF9",  "CH12", "CF12", "CK2",  "CJ2",  "BE25", "BF21", "BF16", "BE21",  // 31-40
  };
  return table;
}

// Ten slots a line: slots 1-10 on the first line, 151-160 on the last.
const std::vector<std::string>& HsmcHeader() {
  // Index i holds HSMC slot i + 1, so slot 17 is "AL129" at index 16. Slots 157 and 158, the clock
  // pins that HsmcCardHeader in VardonBoard puts on 3.3-V LVCMOS, are "BF107" and "BF104" at
  // indices 156 and 157. Slots 1 to 16 and every other "-" reach no FPGA pin, and the size must
  // stay 160.
  static const std::vector<std::string> table = {
    "-",     "-",     "-",     "-",     "-",     "-",     "-",     "-",     "-",     "-",
    "-",     "-",     "-",     "-",     "-",     "-",     "AL129", "AK135", "AL126", "AK133",
    "AN129", "AM135", "AN126", "AM133", "AR129", "AP135", "AR126", "AP133", "AU129", "AT135",
    "AU126", "AT133", "BM109", "BR112", "-",     "-",     "-",     "-",     "F37",   "V18",
    "K34",   "F34",   "K37",   "H37",   "-",     "-",     "P34",   "M37",   "Y34",   "Y15",
    "-",     "-",     "AK32",  "M34",   "AL32",  "AK21",  "-",     "-",     "AG29",  "AL16",
    "AL29",  "AJ1",   "-",     "-",     "AL25",  "AB8",   "AK25",  "Y8",    "-",     "-",
    "AK16",  "AF2",   "AG13",  "AB4",   "-",     "-",     "AH8",   "AD1",   "AH4",   "AD2",
    "-",     "-",     "AE4",   "V8",    "T15",   "Y4",    "-",     "-",     "T34",   "AA1",
    "T37",   "AC43",  "-",     "-",     "Y37",   "W2",    "AC46",  "AG40",  "-",     "-",
    "AC36",  "Y27",   "AG36",  "Y24",   "-",     "-",     "AB27",  "AB18",  "AB24",  "T8",
    "-",     "-",     "V27",   "U1",    "AG21",  "T18",   "-",     "-",     "T27",   "T4",
    "AJ2",   "R2",    "-",     "-",     "AB15",  "P15",   "Y18",   "P4",    "-",     "-",
    "T24",   "N2",    "W1",    "L1",    "-",     "-",     "P24",   "M4",    "U2",    "M8",
    "-",     "-",     "M27",   "M15",   "M24",   "M18",   "-",     "-",     "N1",    "K15",
    "K27",   "K18",   "-",     "-",     "K24",   "V37",   "BF107", "BF104", "-",     "-",
  };
  // As with the other tables, the reference is to the one static vector.
  return table;
}
// clang-format on

}  // namespace

// Public names for the anonymous-namespace tables. Each forwards to the builder above, which makes
// its table on the first call.
const std::vector<GroupTable>& VardonGroupTables() { return Groups(); }
// Used by VardonBoard::BuildModel for the GPIO connector, together with the GPIO card number.
const std::vector<std::string>& VardonGpioHeaderLocations() { return GpioHeader(); }
// Used by VardonBoard::BuildModel only when HsmcCard is not 0, to build the HSMC connector.
const std::vector<std::string>& VardonHsmcHeaderLocations() { return HsmcHeader(); }

}  // namespace brenvale

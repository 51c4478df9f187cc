/*
 * Holds the Tamsel board's wiring as function-local static tables, reached only through the four
 * accessors at the end of the file. Each group pairs a caption with rows: OnePin names one signal
 * on one FPGA pin, PinRun takes a %d name pattern and a list of pins, and every row carries an I/O
 * standard and a direction. TamselBoard::BuildModel copies the group list, may append the two
 * FanHdmiI2c rows to the FAN group, and selects groups with one flag each in list order, so the
 * order here is part of that contract. The two header tables give the FPGA pin behind each of the
 * 40 header pins.
 */
#include "boards/tamsel/TamselPinTable.h"

namespace brenvale {
namespace {

using enum IoStandard;
using enum PinDirection;

// Frequency text that ClockText gives to all three 50 MHz clock inputs, although CLOCK3_50 uses
// the 1.1-V standard and the other two 3.3-V LVCMOS.
constexpr const char* kClock50 = "50.0 MHz";
// Reference clock of both LPDDR4 interfaces, given to ClockFrequency as a number on the two
// REFCLK_p pins.
constexpr double kLpddr4RefClockMHz = 166.666;

// clang-format off
const std::vector<GroupTable>& Groups() {
  // Built once on the first call, as C++ does for a function-local static even with concurrent
  // first callers, and kept until exit, so the returned reference stays valid. FAN must stay at
  // index 6 (CLOCK, KEY, LED, SW, UART, ADC, FAN) because kTamselFanGroup names that index.
  // HDMI_I2C_SCL and HDMI_I2C_SDA appear both in HDMI OUT here and in FanHdmiI2c below. BuildModel
  // uses the latter only when the HdmiTx flag, which also selects HDMI OUT, is off.
  static const std::vector<GroupTable> table = {
    {"CLOCK", {
        ClockText(OnePin("CLOCK1_50", "V16", Lvcmos3V3, Input), kClock50),
        ClockText(OnePin("CLOCK2_50", "BF23", Lvcmos3V3, Input), kClock50),
        ClockText(OnePin("CLOCK3_50", "DJ35", Std1V1, Input), kClock50),
    }},
    {"KEY", {
        PinRun("KEY[%d]", {"C8", "C11"}, Lvcmos3V3, Input),
    }},
    {"LED", {
        PinRun("LED[%d]", {"DF35", "DJ32", "DN22", "DP23", "DN25", "DP25", "DJ27", "DP30"}, Std1V1,
               Output),
    }},
    {"SW", {
        PinRun("SW[%d]", {"DK24", "DD24", "DD27", "DF27"}, Std1V1, Input),
    }},
    {"UART", {
        OnePin("FPGA_UART_TX", "H14", Lvcmos3V3, Output),
        OnePin("FPGA_UART_RX", "BR19", Lvcmos3V3, Input),
    }},
    {"ADC", {
        OnePin("ADC_CS_n", "CE19", Lvcmos3V3, Output),
        OnePin("ADC_SCK", "CH6", Lvcmos3V3, Output),
        OnePin("ADC_SDI", "CR8", Lvcmos3V3, Output),
        OnePin("ADC_SDO", "CH19", Lvcmos3V3, Input),
    }},
    {"FAN (I2C bus shared with HDMI OUT)", {
        OnePin("FAN_ALERT_n", "CJ1", Lvcmos3V3, Input),
    }},
    {"HDMI OUT", {
        OnePin("HDMI_I2C_SCL", "BT1", Lvcmos3V3, InOut),
        OnePin("HDMI_I2C_SDA", "BW2", Lvcmos3V3, InOut),
        OnePin("HDMI_I2S", "CB2", Lvcmos3V3, InOut),
        OnePin("HDMI_LRCLK", "BR6", Lvcmos3V3, InOut),
        OnePin("HDMI_MCLK", "CF1", Lvcmos3V3, InOut),
        OnePin("HDMI_SCLK", "BW1", Lvcmos3V3, InOut),
        OnePin("HDMI_TX_CLK", "DJ24", Std1V1, Output),
        PinRun("HDMI_TX_D[%d]", {"AV19", "AT11", "BE11", "AV14", "AT19", "AT14", "AV16", "AV11",
                                 "BH11", "BE14", "BE19", "BH14", "BV6", "BJ23", "BV4", "BU23",
                                 "BH16", "DA1", "BH19", "CP2", "CM1", "DA2", "CP1", "CU2"},
               Lvcmos3V3, Output),
        OnePin("HDMI_TX_DE", "CJ2", Lvcmos3V3, Output),
        OnePin("HDMI_TX_HS", "BR11", Lvcmos3V3, Output),
        OnePin("HDMI_TX_INT", "CF2", Lvcmos3V3, Input),
        OnePin("HDMI_TX_VS", "BR14", Lvcmos3V3, Output),
    }},
    {"MIPI CAM", {
        OnePin("CAM_I2C_SCL", "BP2", Lvcmos3V3, InOut),
        OnePin("CAM_I2C_SDA", "BP1", Lvcmos3V3, InOut),
        OnePin("CAM_GPIO", "BR8", Lvcmos3V3, InOut),
        OnePin("CAM_CLK_p", "DP33", Dphy, Input),
        OnePin("CAM_CLK_n", "DN30", Dphy, Input),
        OnePin("CAM_D_p[0]", "DP36", Dphy, Input),
        OnePin("CAM_D_n[0]", "DN33", Dphy, Input),
        OnePin("CAM_D_p[1]", "DP38", Dphy, Input),
        OnePin("CAM_D_n[1]", "DN38", Dphy, Input),
        OnePin("CAM_RZQ1", "DD35", Std1V1, Input),
    }},
    {"LPDDR4A", {
        ClockFrequency(OnePin("LPDDR4A_REFCLK_p", "B55", TrueDiff1V1, Input), kLpddr4RefClockMHz),
        PinRun("LPDDR4A_CA[%d]", {"B66", "A68", "B68", "A70", "B63", "A66"}, Lvstl1V1, Output),
        OnePin("LPDDR4A_CK", "J42", DiffLvstl1V1, Output),
        OnePin("LPDDR4A_CK_n", "G42", DiffLvstl1V1, Output),
        OnePin("LPDDR4A_CKE", "A61", Lvstl1V1, Output),
        PinRun("LPDDR4A_DM[%d]", {"J59", "T59", "J27", "A25"}, Lvstl1V1, InOut),
        PinRun("LPDDR4A_DQS[%d]", {"G62", "AB56", "G32", "B28"}, DiffLvstl1V1, InOut),
        PinRun("LPDDR4A_DQS_n[%d]", {"E62", "W56", "E32", "A30"}, DiffLvstl1V1, InOut),
        PinRun("LPDDR4A_DQ[%d]", {"T62", "T56", "G56", "E56", "G65", "J65", "M56", "M62",
                                  "W62", "M65", "M51", "T51", "AB48", "W48", "T65", "AB62",
                                  "G24", "E24", "J35", "T32", "M32", "T24", "G35", "M24",
                                  "A22", "A23", "A33", "B33", "B30", "A36", "A20", "B22"},
               Lvstl1V1, InOut),
        OnePin("LPDDR4A_CS_n", "B58", Lvstl1V1, Output),
        OnePin("LPDDR4A_RESET_n", "M48", Lvstl1V1, Output),
        OnePin("LPDDR4A_RZQ", "T48", Std1V1, Input),
    }},
    {"LPDDR4B (for FPGA)", {
        ClockFrequency(OnePin("LPDDR4B_REFCLK_p", "DK39", TrueDiff1V1, Input), kLpddr4RefClockMHz),
        PinRun("LPDDR4B_CA[%d]", {"DJ51", "DF51", "DD51", "DD48", "DK48", "DJ48"}, Lvstl1V1, Output),
        OnePin("LPDDR4B_CK", "DP47", DiffLvstl1V1, Output),
        OnePin("LPDDR4B_CK_n", "DN45", DiffLvstl1V1, Output),
        OnePin("LPDDR4B_CKE", "DJ42", Lvstl1V1, Output),
        PinRun("LPDDR4B_DM[%d]", {"DJ59", "DP66", "DP10", "DJ12"}, Lvstl1V1, InOut),
        PinRun("LPDDR4B_DQS[%d]", {"DK62", "DP68", "DP15", "DK18"}, DiffLvstl1V1, InOut),
        PinRun("LPDDR4B_DQS_n[%d]", {"DJ62", "DN66", "DN15", "DJ18"}, DiffLvstl1V1, InOut),
        PinRun("LPDDR4B_DQ[%d]", {"DJ65", "DF65", "DD59", "DJ56", "DD56", "DK56", "DD65", "DD62",
                                  "DN73", "DN74", "DP60", "DN58", "DN61", "DP61", "DN68", "DP70",
                                  "DN10", "DN17", "DP20", "DN20", "DP7", "DP22", "DN3", "DN7",
                                  "DD9", "DD12", "DJ21", "DD21", "DF21", "DD18", "DJ9", "DK9"},
               Lvstl1V1, InOut),
        OnePin("LPDDR4B_CS_n", "DD42", Lvstl1V1, Output),
        OnePin("LPDDR4B_RESET_n", "DN55", Lvstl1V1, Output),
        OnePin("LPDDR4B_RZQ", "DP58", Std1V1, Input),
    }},
    {"SDRAM", {
        OnePin("DRAM_CLK", "R11", Lvcmos1V8, Output),
        OnePin("DRAM_CKE", "AE8", Lvcmos1V8, Output),
        PinRun("DRAM_ADDR[%d]", {"AC1", "AH6", "AC2", "R8", "AE11", "AH14", "V4", "AG26", "AG23",
                                 "V11", "BE8", "R6", "AH11"}, Lvcmos1V8, Output),
        OnePin("DRAM_BA[0]", "AT6", Lvcmos1V8, Output),
        OnePin("DRAM_BA[1]", "AV4", Lvcmos1V8, Output),
        PinRun("DRAM_DQ[%d]", {"AU1", "AJ1", "BA1", "AP1", "AM2", "BL1", "AJ2", "AP2",
                               "BH4", "AH4", "BH6", "AU2", "BE6", "BD2", "BG2", "BL2"}, Lvcmos1V8, InOut),
        OnePin("DRAM_LDQM", "BD1", Lvcmos1V8, Output),
        OnePin("DRAM_UDQM", "AT8", Lvcmos1V8, Output),
        OnePin("DRAM_CS_n[0]", "AF1", Lvcmos1V8, Output),
        OnePin("DRAM_CS_n[1]", "AE14", Lvcmos1V8, Output),
        OnePin("DRAM_WE_n", "AV6", Lvcmos1V8, Output),
        OnePin("DRAM_CAS_n", "AE6", Lvcmos1V8, Output),
        OnePin("DRAM_RAS_n", "V6", Lvcmos1V8, Output),
    }},
    {"HPS", {
        OnePin("HPS_CLK_25", "AN67", Std1V8, Input),
        OnePin("HPS_ENET_MDC", "D71", Std1V8, Output),
        OnePin("HPS_ENET_MDIO", "C74", Std1V8, InOut),
        OnePin("HPS_ENET_RX_CLK", "BL75", Std1V8, Input),
        OnePin("HPS_ENET_RX_CTL", "AP74", Std1V8, Input),
        PinRun("HPS_ENET_RX_DATA[%d]", {"BD74", "AN71", "AJ74", "AJ75"}, Std1V8, Input),
        OnePin("HPS_ENET_TX_CLK", "BP75", Std1V8, Output),
        OnePin("HPS_ENET_TX_CTL", "BL74", Std1V8, Output),
        PinRun("HPS_ENET_TX_DATA[%d]", {"BG74", "AP75", "BD75", "AM74"}, Std1V8, Output),
        OnePin("HPS_SD_CLK", "AC74", Std1V8, Output),
        OnePin("HPS_SD_CMD", "AK69", Std1V8, InOut),
        PinRun("HPS_SD_DATA[%d]", {"AF75", "AC75", "AN64", "Y74"}, Std1V8, InOut),
        OnePin("HPS_UART_RX", "AD72", Std1V8, Input),
        OnePin("HPS_UART_TX", "N71", Std1V8, Output),
        OnePin("HPS_LED", "AD71", Std1V8, InOut),
        OnePin("HPS_KEY", "F75", Std1V8, InOut),
        OnePin("HPS_GSENSOR_INT", "Y75", Std1V8, InOut),
        OnePin("HPS_GSENSOR_INT2", "AK67", Std1V8, InOut),
        OnePin("HPS_GSENSOR_I2C_EN", "P75", Std1V8, InOut),
        OnePin("HPS_I2C_SCL", "N72", Std1V8, InOut),
        OnePin("HPS_I2C_SDA", "L75", Std1V8, InOut),
        OnePin("HPS_USB_CLK", "BC64", Std1V8, Input),
        PinRun("HPS_USB_DATA[%d]", {"AN72", "AY69", "BC71", "AU74", "AY71", "AU75", "BC72",
                                    "BP74"}, Std1V8, InOut),
        OnePin("HPS_USB_DIR", "AY67", Std1V8, Input),
        OnePin("HPS_USB_NXT", "BA75", Std1V8, Input),
        OnePin("HPS_USB_STP", "BC67", Std1V8, Output),
    }},
  };
  // Callers get the table itself, not a copy. Changes go into a copy first, as in BuildModel.
  return table;
}

// Without the HDMI output its I2C bus still serves the fan controller, so the FAN group takes
// over the two bus pins.
const std::vector<PinRow>& FanHdmiI2c() {
  // The same two pins, with the same standard and direction as the first two HDMI OUT rows, kept
  // apart so the FAN group can take them over.
  static const std::vector<PinRow> table = {
    OnePin("HDMI_I2C_SCL", "BT1", Lvcmos3V3, InOut),
    OnePin("HDMI_I2C_SDA", "BW2", Lvcmos3V3, InOut),
  };
  return table;
}

// Index i holds header pin i + 1, so pin 1 is "H16" at index 0 and pin 40 is "AL34" at index 39.
// The size must stay 40 to match the header.
const std::vector<std::string>& Gpio0Header() {
  // Pins 11, 12, 29 and 30 hold "-" because they reach no FPGA pin; they keep their slots so later
  // indices still match pin numbers.
  static const std::vector<std::string> table = {
    "H16", "Y1",   "C2",  "P1",  "Y2",   "U2",  "L1",   "F2",   "P2",   "B3",    // 1-10
    "-",   "-",    "H4",  "B2",  "C6",   "H6",  "B5",   "H11",  "C14",  "B10",   // 11-20
    "A15", "A10",  "B17", "B15", "AH16", "A13", "AE19", "C19",  "-",    "-",     // 21-30
    "H19", "AH19", "R19", "R14", "V19",  "V14", "AG31", "AL31", "AL37", "AL34",  // 31-40
  };
  return table;
}

// Same layout as GPIO_0: header pin 1 is "BV14" at index 0 and pin 40 is "BV16" at index 39, with
// "-" at pins 11, 12, 29 and 30.
const std::vector<std::string>& Gpio1Header() {
  static const std::vector<std::string> table = {
    "BV14", "CG26", "DM2", "CD23", "CG23", "CE14", "CA23", "CH16", "CV16", "CH14",  // 1-10
    "-",    "-",    "CR6", "CH11", "CV6",  "CR14", "CR19", "CR11", "CV19", "CV11",  // 11-20
    "CV14", "DJ3",  "DF3", "DN2",  "CV4",  "DD3",  "CE11", "CE8",  "-",    "-",     // 21-30
    "DE1",  "DH1",  "DH2", "CH4",  "DC2",  "DC1",  "BV19", "CE6",  "BV11", "BV16",  // 31-40
  };
  return table;
}
// clang-format on

}  // namespace

// These four accessors are the only way out of the anonymous namespace. Each returns the static
// table itself, built on its first call.
const std::vector<GroupTable>& TamselGroupTables() { return Groups(); }
// Rows for the FAN group only; the HDMI OUT group lists the same pins itself.
const std::vector<PinRow>& TamselFanHdmiI2cRows() { return FanHdmiI2c(); }
// Both header tables have 40 entries, the first for header pin 1.
const std::vector<std::string>& TamselGpio0HeaderLocations() { return Gpio0Header(); }
const std::vector<std::string>& TamselGpio1HeaderLocations() { return Gpio1Header(); }

}  // namespace brenvale

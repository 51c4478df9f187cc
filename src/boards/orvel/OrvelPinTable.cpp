/*
 * Holds the Orvel board's wiring as two tables, built once in function-local statics and returned
 * by reference. The first holds eleven peripheral groups of named signals, each with FPGA pin, I/O
 * standard and direction; the second gives the FPGA pin behind each of the 40 GPIO_D header pins.
 * OrvelBoard::BuildModel pairs the groups with its flags by position and hands the header table to
 * AddGpioHeader.
 */
#include "boards/orvel/OrvelPinTable.h"

namespace brenvale {
namespace {

using enum IoStandard;
using enum PinDirection;

// Shared by all four CLOCK pins.
constexpr const char* kClock50 = "50.0 MHz";

// clang-format off
const std::vector<GroupTable>& Groups() {
  // The groups must stay in the order of the flags in OrvelBoard::BuildModel, which pairs them by
  // position: CLOCK with OSC, KEY with Button, LED, SW with Switch, UART, SDCARD, Gigabit Ethernet
  // with Ethernet, PMOD_0, PMOD_1, HDMI OUT with HdmiTx, SDRAM. Adding or moving a group here
  // without changing that list turns groups on by the wrong flag. HDMI OUT holds its own I2C pins,
  // so HdmiTx alone brings them in.
  static const std::vector<GroupTable> table = {
    {"CLOCK", {
        ClockText(OnePin("CLOCK0_50", "K43", Std1V2, Input), kClock50),
        ClockText(OnePin("CLOCK1_50", "A8", Lvcmos3V3, Input), kClock50),
        ClockText(OnePin("CLOCK2_50", "AH9", Lvcmos3V3, Input), kClock50),
        ClockText(OnePin("CLOCK3_50", "R2", Lvcmos3V3, Input), kClock50),
    }},
    {"KEY", {
        PinRun("KEY[%d]", {"E2", "K3"}, Lvcmos3V3, Input),
    }},
    {"LED", {
        PinRun("LED[%d]", {"AG2", "AM6", "AF1", "AF2"}, Lvcmos3V3, Output),
    }},
    {"SW", {
        PinRun("SW[%d]", {"A19", "B24"}, Std1V2, Input),
    }},
    {"UART", {
        OnePin("FPGA_UART_TX", "T6", Lvcmos3V3, Output),
        OnePin("FPGA_UART_RX", "L1", Lvcmos3V3, Input),
    }},
    {"SDCARD", {
        OnePin("SD_CLK", "Y1", Lvcmos3V3, Output),
        PinRun("SD_DATA[%d]", {"AC2", "AC1", "V2", "V1"}, Lvcmos3V3, InOut),
        OnePin("SD_CMD", "N1", Lvcmos3V3, InOut),
    }},
    {"Gigabit Ethernet", {
        OnePin("NET_TX_CLK", "AY6", Lvcmos1V8, Output),
        PinRun("NET_TX_DATA[%d]", {"BH10", "BK10", "BM2", "BM3"}, Lvcmos1V8, Output),
        OnePin("NET_TX_CTRL", "AU6", Lvcmos1V8, Output),
        OnePin("NET_RX_CLK", "AT9", Lvcmos1V8, Input),
        PinRun("NET_RX_DATA[%d]", {"BF12", "BF9", "BB12", "BH3"}, Lvcmos1V8, Input),
        OnePin("NET_RX_CTRL", "AU4", Lvcmos1V8, Input),
        OnePin("NET_MDC", "BB9", Lvcmos1V8, Output),
        OnePin("NET_MDIO", "BH7", Lvcmos1V8, InOut),
        OnePin("NET_RESET_n", "AW12", Lvcmos1V8, Output),
    }},
    {"PMOD_0", {
        PinRun("ZRK0_D[%d]", {"AD6", "P6", "AB9", "AE12", "P4", "AA4", "AH12", "AA6"}, Lvcmos3V3, InOut),
    }},
    {"PMOD_1", {
        PinRun("ZRK1_D[%d]", {"AR2", "AJ6", "AK1", "AR1", "AL12", "AJ4", "AV1", "AK2"}, Lvcmos3V3, InOut),
    }},
    {"HDMI OUT", {
        OnePin("HDMI_I2C_SCL", "M2", Lvcmos3V3, InOut),
        OnePin("HDMI_I2C_SDA", "N2", Lvcmos3V3, InOut),
        OnePin("HDMI_TX_CLK_p", "L51", DiffSstl1V2, Output),
        PinRun("HDMI_TX_D[%d]", {"G52", "J52", "G51", "J51", "M51", "H43", "A34", "A29", "B29",
                                 "B27", "A26", "B26", "A31", "H35", "A37", "F35", "F40", "F32",
                                 "V52", "K35", "V51", "K32", "K40", "A24"}, Std1V2, Output),
        OnePin("HDMI_TX_DE", "R51", Std1V2, Output),
        OnePin("HDMI_TX_HS", "R52", Std1V2, Output),
        OnePin("HDMI_TX_VS", "N52", Std1V2, Output),
        OnePin("DDC_I2C_SCL", "AV2", Lvcmos3V3, InOut),
        OnePin("DDC_I2C_SDA", "AN1", Lvcmos3V3, InOut),
        OnePin("HDMI_ISEL", "J2", Lvcmos3V3, Output),
        OnePin("HDMI_PD_n", "J1", Lvcmos3V3, Output),
    }},
    {"SDRAM", {
        OnePin("DRAM_CLK", "BK32", Lvcmos1V8, Output),
        OnePin("DRAM_CKE", "BK40", Lvcmos1V8, Output),
        PinRun("DRAM_ADDR[%d]", {"BN26", "BH27", "BM26", "BH21", "BH26", "BH18", "BK18", "BH32",
                                 "BM24", "BH35", "BN27", "BN29", "BK26"}, Lvcmos1V8, Output),
        OnePin("DRAM_BA[0]", "BH43", Lvcmos1V8, Output),
        OnePin("DRAM_BA[1]", "BM29", Lvcmos1V8, Output),
        PinRun("DRAM_DQ[%d]", {"BM50", "BM51", "BN47", "BM47", "BL51", "BH50", "BK50", "BH46",
                               "BM37", "BN37", "BM42", "BN42", "BM44", "BN45", "BN39", "BM45",
                               "BG2", "BA2", "BC2", "BJ1", "BE4", "BG1", "BC1", "BD1",
                               "BN5", "BM9", "BM8", "BN11", "BN8", "BN14", "BM11", "BN16"},
               Lvcmos1V8, InOut),
        OnePin("DRAM_DQM[0]", "BE6", Lvcmos1V8, Output),
        OnePin("DRAM_DQM[1]", "BM19", Lvcmos1V8, Output),
        OnePin("DRAM_DQM[2]", "BJ2", Lvcmos1V8, Output),
        OnePin("DRAM_DQM[3]", "BM14", Lvcmos1V8, Output),
        OnePin("DRAM_CS_n", "BN34", Lvcmos1V8, Output),
        OnePin("DRAM_WE_n", "BM34", Lvcmos1V8, Output),
        OnePin("DRAM_CAS_n", "BH40", Lvcmos1V8, Output),
        OnePin("DRAM_RAS_n", "BM31", Lvcmos1V8, Output),
    }},
  };
  return table;
}

const std::vector<std::string>& GpioHeader() {
  // Index i holds header pin i + 1, ten to a row; "-" at pins 11, 12, 29 and 30 marks header pins
  // with no FPGA pin. All 40 entries must stay in header order.
  static const std::vector<std::string> table = {
    "B3",  "A11", "D18", "B11", "H7",  "B5",  "W9",  "F3",  "U9",  "C2",   // 1-10
    "-",   "-",   "U12", "F7",  "P9",  "K7",  "K10", "K13", "D3",  "H13",  // 11-20
    "B8",  "F10", "A9",  "D10", "F13", "K18", "F18", "H21", "-",   "-",    // 21-30
    "D26", "K21", "H27", "F26", "B14", "F27", "B16", "A14", "F21", "B19",  // 31-40
  };
  return table;
}
// clang-format on

}  // namespace

// Each call returns the same table object, so callers may keep the reference.
const std::vector<GroupTable>& OrvelGroupTables() { return Groups(); }
const std::vector<std::string>& OrvelGpioHeaderLocations() { return GpioHeader(); }

}  // namespace brenvale

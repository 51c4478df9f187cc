/*
 * Holds the Kestrin board's wiring as two tables, built on first use in function-local statics and
 * handed out by reference for the rest of the run. The group table lists each peripheral group's
 * signals with FPGA pin, I/O standard and direction; the header table maps GPIO_D header pins to
 * FPGA pins. KestrinBoard::BuildModel pairs the groups with its flags by position and hands the
 * header table to AddGpioHeader.
 */
#include "boards/kestrin/KestrinPinTable.h"

namespace brenvale {
namespace {

using enum IoStandard;
using enum PinDirection;

// Shared by both CLOCK pins, which differ only in pin and I/O standard.
constexpr const char* kClock50 = "50.0 MHz";

// clang-format off
const std::vector<GroupTable>& Groups() {
  // The nine groups must stay in the order of the flag list in KestrinBoard::BuildModel, which
  // pairs them by position: CLOCK with OSC, KEY with Button, LED, SW with Switch, UART, Seg7 with
  // HEX, the I2C group with ADC or HdmiTx, HDMI Out with HdmiTx, SDRAM. Moving a group switches it
  // on with another flag. In Seg7, HEX2 and HEX3 span I/O standards, so they are split into runs
  // whose trailing number continues the bit index, as HEX2's second run starts at 5 after its
  // first five bits.
  static const std::vector<GroupTable> table = {
    {"CLOCK", {
        ClockText(OnePin("CLOCK0_50", "K43", Std1V2, Input), kClock50),
        ClockText(OnePin("CLOCK1_50", "A8", Lvcmos3V3, Input), kClock50),
    }},
    {"KEY", {
        PinRun("KEY[%d]", {"K26", "K27", "BK10", "W12"}, Lvcmos3V3, Input),
    }},
    {"LED", {
        PinRun("LEDR[%d]", {"B39", "B42", "K35", "F32", "A19", "B24", "A24", "A44", "B34", "D40"},
               Std1V2, Output),
    }},
    {"SW", {
        PinRun("SW[%d]", {"A37", "B37", "B26", "A42", "K32", "A26", "B27", "A29", "D32", "A34"},
               Std1V2, Input),
    }},
    {"UART", {
        OnePin("UART_TX", "J1", Lvcmos3V3, Output),
        OnePin("UART_RX", "BH10", Lvcmos3V3, Input),
    }},
    {"Seg7", {
        PinRun("HEX0[%d]", {"L51", "J51", "G51", "J52", "M51", "M52", "R51"}, Std1V2, Output),
        PinRun("HEX1[%d]", {"F40", "K40", "N52", "V51", "R52", "V52", "G52"}, Std1V2, Output),
        PinRun("HEX2[%d]", {"H43", "F35", "A31", "B29", "H35"}, Std1V2, Output),
        PinRun("HEX2[%d]", {"BN24", "BN19"}, Lvcmos1V8, Output, 5),
        OnePin("HEX3[0]", "BM22", Lvcmos1V8, Output),
        PinRun("HEX3[%d]", {"BH13", "BM3", "AY6", "AU6", "AU4", "AW12"}, Lvcmos3V3, Output, 1),
        PinRun("HEX4[%d]", {"AT9", "AT12", "AP9", "BK7", "BM2", "BL2", "BH7"}, Lvcmos3V3, Output),
        PinRun("HEX5[%d]", {"BH3", "BF12", "BF9", "BB12", "BB9", "E2", "K3"}, Lvcmos3V3, Output),
    }},
    {"I2C for HDMI and ADC", {
        OnePin("I2C_SCL", "M2", Lvcmos3V3, InOut),
        OnePin("I2C_SDA", "N2", Lvcmos3V3, InOut),
    }},
    {"HDMI Out", {
        OnePin("HDMI_TX_CLK", "A22", Std1V2, Output),
        OnePin("HDMI_TX_HS", "V1", Lvcmos3V3, Output),
        OnePin("HDMI_TX_VS", "R2", Lvcmos3V3, Output),
        OnePin("HDMI_TX_DE", "Y1", Lvcmos3V3, Output),
        OnePin("HDMI_TX_INT", "AL12", Lvcmos3V3, Input),
        PinRun("HDMI_TX_D[%d]", {"AC2", "N1", "P4", "V2", "P6", "AA6", "AD6", "AA4", "AB9", "AC1",
                                 "AF2", "AF1", "AG2", "AK1", "AK2", "AM6", "AR1", "AR2", "AV1",
                                 "AE12", "AH9", "AJ4", "AJ6", "AH12"}, Lvcmos3V3, Output),
        OnePin("HDMI_I2S0", "M1", Lvcmos3V3, InOut),
        OnePin("HDMI_LRCLK", "L1", Lvcmos3V3, InOut),
        OnePin("HDMI_MCLK", "T6", Lvcmos3V3, InOut),
        OnePin("HDMI_SCLK", "J2", Lvcmos3V3, InOut),
    }},
    {"SDRAM", {
        OnePin("DRAM_CLK", "BK32", Lvcmos1V8, Output),
        OnePin("DRAM_CKE", "BH40", Lvcmos1V8, Output),
        PinRun("DRAM_ADDR[%d]", {"BN26", "BH27", "BM26", "BH18", "BH26", "BK18", "BH21", "BH32",
                                 "BK26", "BH35", "BN27", "BN29", "BM24"}, Lvcmos1V8, Output),
        OnePin("DRAM_BA[0]", "BH43", Lvcmos1V8, Output),
        OnePin("DRAM_BA[1]", "BM29", Lvcmos1V8, Output),
        PinRun("DRAM_DQ[%d]", {"BM51", "BM50", "BK50", "BN47", "BM47", "BH50", "BL51", "BH46",
                               "BN37", "BM37", "BN39", "BM44", "BM42", "BM45", "BN42", "BN45",
                               "BM9", "BC1", "BN5", "BJ1", "BJ2", "BG2", "BC2", "BG1",
                               "BN8", "BN11", "BM8", "BM14", "BM11", "BN16", "BN14", "BM19"},
               Lvcmos1V8, InOut),
        PinRun("DRAM_DQM[%d]", {"BE4", "BA2", "BE6", "BD1"}, Lvcmos1V8, Output),
        OnePin("DRAM_CS_n", "BN34", Lvcmos1V8, Output),
        OnePin("DRAM_WE_n", "BM34", Lvcmos1V8, Output),
        OnePin("DRAM_CAS_n", "BK40", Lvcmos1V8, Output),
        OnePin("DRAM_RAS_n", "BM31", Lvcmos1V8, Output),
    }},
  };
  return table;
}

const std::vector<std::string>& GpioHeader() {
  // Index i holds header pin i + 1, ten pins to a row; "-" marks pins 11, 12, 29 and 30, which
  // have no FPGA pin. All 40 entries must stay in header order.
  static const std::vector<std::string> table = {
    "B3",  "C2",  "D18", "F3",  "W9",  "K7",  "F7",  "H7",  "B8",  "B5",   // 1-10
    "-",   "-",   "K10", "F10", "F13", "D10", "K13", "H13", "U9",  "D3",   // 11-20
    "B11", "A9",  "B14", "A11", "U12", "A14", "B19", "B16", "-",   "-",    // 21-30
    "F18", "P9",  "F26", "D26", "K21", "F21", "H27", "H21", "K18", "F27",  // 31-40
  };
  return table;
}
// clang-format on

}  // namespace

// Each call returns the same table object, so callers may keep the reference.
const std::vector<GroupTable>& KestrinGroupTables() { return Groups(); }
const std::vector<std::string>& KestrinGpioHeaderLocations() { return GpioHeader(); }

}  // namespace brenvale

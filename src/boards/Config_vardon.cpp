/*
 * Defines the Vardon board as fixed tables and builds a model from its settings block. The fifteen
 * pin groups, the 40-slot GPIO header and the 160-slot HSMC header live at file scope.
 * BuildBoardVardon starts the model, adds each group whose flag is set and each header whose card
 * field is non-zero. The accessors hand the same tables to code that reads the definition without
 * building a model. Groups and flags are matched by position, so the two lists must change
 * together.
 */
#include "boards/Config_vardon.h"

namespace brenvale {
namespace {

// This board's 50 MHz clocks carry the frequency printed with six decimals.
constexpr const char* kClock50 = "50.000000 MHz";
constexpr double kDdr4RefClockMHz = 150.0;

// clang-format off
const std::vector<GroupTable> kGroups = {
    {"CLOCK", {
        ClockText(OnePin("CLOCK0_50", "CH128", 7, Input), kClock50),
        ClockText(OnePin("CLOCK1_50", "D8", 63, Input), kClock50),
        ClockText(OnePin("CLOCK2_50", "BM71", 40, Input), kClock50),
    }},
    {"KEY", {
        OnePin("CPU_RESET_n", "BM78", 40, Input),
        PinRun("KEY[%d]", {"BW59", "CA59", "CF71", "CH71"}, 40, Input),
    }},
    {"SW", {
        PinRun("SW[%d]", {"BM62", "BP62", "BH62", "BH59", "BM59", "BK59", "BU62", "CF59", "BU59",
                          "BR59"}, 40, Input),
    }},
    {"LED", {
        PinRun("LEDR[%d]", {"CC71", "BH78", "CH69", "CF69", "CA62", "CC62", "CF62", "BM69",
                            "CA71", "BR62"}, 40, Output),
    }},
    {"Seg7", {
        PinRun("HEX0[%d]", {"BP81", "BM81", "BM89", "BK89", "BH92", "BM92", "BP92"}, 40, Output),
        PinRun("HEX1[%d]", {"CA78", "BW78", "BU78", "BR78", "BU81", "BR81", "CA89"}, 40, Output),
        PinRun("HEX2[%d]", {"BW89", "BU92", "BR92", "BU89", "BR89", "CF78", "CH78"}, 40, Output),
        PinRun("HEX3[%d]", {"CC81", "CA81", "CH81", "CF81", "CF89", "CH89", "CH92"}, 40, Output),
        PinRun("HEX4[%d]", {"CF92", "CA92", "CC92", "CL76", "CK76", "CL82", "CK80"}, 40, Output),
        PinRun("HEX5[%d]", {"CL85", "CK85", "BK69", "BP71", "BH89", "BH71", "CH62"}, 40, Output),
    }},
    {"SDRAM", {
        OnePin("DRAM_CLK", "B39", 63, Output),
        OnePin("DRAM_CKE", "B35", 63, Output),
        PinRun("DRAM_ADDR[%d]", {"F27", "F24", "H27", "D24", "H18", "D15", "F18", "F15", "K8",
                                 "F8", "C2", "A17", "D4"}, 63, Output),
        OnePin("DRAM_BA[0]", "D34", 63, Output),
        OnePin("DRAM_BA[1]", "F4", 63, Output),
        PinRun("DRAM_DQ[%d]", {"A14", "A11", "B14", "B11", "A20", "A8", "A23", "B4",
                               "B20", "B23", "B26", "B30", "A39", "A30", "A35", "A33"}, 63, InOut),
        OnePin("DRAM_LDQM", "K4", 63, Output),
        OnePin("DRAM_UDQM", "G2", 63, Output),
        OnePin("DRAM_CS_n", "H8", 63, Output),
        OnePin("DRAM_WE_n", "J2", 63, Output),
        OnePin("DRAM_CAS_n", "J1", 63, Output),
        OnePin("DRAM_RAS_n", "G1", 63, Output),
    }},
    {"Video-In", {
        OnePin("TD_CLK27", "BF75", 40, Input),
        OnePin("TD_HS", "BE93", 40, Input),
        OnePin("TD_VS", "BE96", 40, Input),
        PinRun("TD_DATA[%d]", {"BF72", "BE75", "BE79", "BF83", "BE83", "BE86", "BF86", "BF90"},
               40, Input),
        OnePin("TD_RESET_n", "BF93", 40, Output),
    }},
    {"HDMI Out", {
        OnePin("HDMI_TX_CLK", "CH59", 40, Output),
        OnePin("HDMI_TX_HS", "BR109", 7, Output),
        OnePin("HDMI_TX_VS", "BE107", 7, Output),
        OnePin("HDMI_TX_DE", "BK109", 7, Output),
        OnePin("HDMI_TX_INT", "BE111", 7, Input),
        PinRun("HDMI_TX_D[%d]", {"CD134", "CD135", "CG134", "CG135", "CH132", "CF132", "CF128",
                                 "CK134", "CL125", "CF121", "CF118", "BU118", "BR118", "CA118",
                                 "BW118", "CL128", "CL130", "CK125", "CK128", "BF111", "BH109",
                                 "BE115", "BF115", "BU109"}, 7, Output),
        OnePin("HDMI_I2S", "BK118", 7, Output),
        OnePin("HDMI_LRCLK", "BP112", 7, Output),
        OnePin("HDMI_MCLK", "BM118", 7, Output),
        OnePin("HDMI_SCLK", "BM112", 7, Output),
    }},
    {"Audio", {
        OnePin("AUD_BCLK", "CL97", 40, InOut),
        OnePin("AUD_XCK", "CK97", 40, Output),
        OnePin("AUD_ADCLRCK", "CK88", 40, InOut),
        OnePin("AUD_ADCDAT", "CL91", 40, Input),
        OnePin("AUD_DACLRCK", "CK94", 40, InOut),
        OnePin("AUD_DACDAT", "CL88", 40, Output),
    }},
    {"MIPI CAM", {
        OnePin("CAM_GPIO", "BK112", 7, InOut),
        OnePin("CAM_CLK_p", "BW69", 61, Input),
        OnePin("CAM_CLK_n", "CA69", 61, Input),
        OnePin("CAM_D_p[0]", "BR69", 61, Input),
        OnePin("CAM_D_n[0]", "BU69", 61, Input),
        OnePin("CAM_D_p[1]", "BR71", 61, Input),
        OnePin("CAM_D_n[1]", "BU71", 61, Input),
        OnePin("CAM_RZQ1", "BH69", 40, Input),
    }},
    {"ADC", {
        OnePin("ADC_CS_n", "BP22", 7, Output),
        OnePin("ADC_SCK", "CH4", 7, Output),
        OnePin("ADC_SDI", "BF32", 7, Output),
        OnePin("ADC_SDO", "CK4", 7, Input),
    }},
    {"I2C for Camera, Audio, Video-In, Temerature Sensor and Fan Control", {
        OnePin("FPGA_I2C_SCLK", "BF120", 7, InOut),
        OnePin("FPGA_I2C_SDAT", "BH118", 7, InOut),
    }},
    {"DDR4", {
        ClockFrequency(OnePin("DDR4_REFCLK_p", "AB117", 62, Input), kDdr4RefClockMHz),
        PinRun("DDR4_A[%d]", {"T114", "P114", "V117", "T117", "M114", "K114", "V108", "T108",
                              "T105", "P105", "M105", "K105", "AG111", "Y114", "AB114", "AK107",
                              "AK104"}, 55, Output),
        OnePin("DDR4_BA[0]", "AB108", 55, Output),
        OnePin("DDR4_BA[1]", "Y105", 55, Output),
        OnePin("DDR4_BG[0]", "AB105", 55, Output),
        OnePin("DDR4_CK", "H108", 56, Output),
        OnePin("DDR4_CK_n", "F108", 56, Output),
        OnePin("DDR4_CKE", "F105", 55, Output),
        PinRun("DDR4_DQS[%d]", {"B122", "AG90", "K95", "F95"}, 54, InOut),
        PinRun("DDR4_DQS_n[%d]", {"A125", "AG93", "M95", "D95"}, 54, InOut),
        PinRun("DDR4_DQ[%d]", {"B128", "A116", "A128", "B116", "B130", "B113", "A130", "A113",
                               "AG100", "Y98", "AG104", "Y95", "AC96", "Y87", "AC100", "Y84",
                               "T95", "K84", "P95", "M84", "T98", "V98", "T84", "P84",
                               "M98", "D84", "K98", "K87", "F98", "F84", "H98", "M87"}, 53, InOut),
        PinRun("DDR4_DBI_n[%d]", {"B119", "AC90", "V87", "H87"}, 53, InOut),
        OnePin("DDR4_CS_n", "K117", 55, Output),
        OnePin("DDR4_RESET_n", "H117", 55, Output),
        OnePin("DDR4_ODT", "F114", 55, Output),
        OnePin("DDR4_PAR", "K108", 55, Output),
        OnePin("DDR4_ALERT_n", "Y108", 40, Input),
        OnePin("DDR4_ACT_n", "M117", 55, Output),
        OnePin("DDR4_RZQ", "AK111", 40, Input),
    }},
    {"HPS", {
        OnePin("HPS_CLK_25", "AG123", 3, Input),
        OnePin("HPS_ENET_MDC", "D124", 3, Output),
        OnePin("HPS_ENET_MDIO", "F124", 3, InOut),
        OnePin("HPS_ENET_RX_CLK", "J135", 3, Input),
        OnePin("HPS_ENET_RX_CTL", "AD135", 3, Input),
        PinRun("HPS_ENET_RX_DATA[%d]", {"K132", "AG129", "G134", "G135"}, 3, Input),
        OnePin("HPS_ENET_TX_CLK", "P132", 3, Output),
        OnePin("HPS_ENET_TX_CTL", "L135", 3, Output),
        PinRun("HPS_ENET_TX_DATA[%d]", {"M132", "AD134", "J134", "AG120"}, 3, Output),
        OnePin("HPS_GPIO[0]", "T127", 3, InOut),
        OnePin("HPS_GPIO[1]", "Y132", 3, InOut),
        OnePin("HPS_GSENSOR_INT", "B134", 3, InOut),
        OnePin("HPS_I2C_SCL", "K127", 3, InOut),
        OnePin("HPS_I2C_SDA", "M127", 3, InOut),
        OnePin("HPS_KEY", "K124", 3, InOut),
        OnePin("HPS_LCM_BK", "H127", 3, InOut),
        OnePin("HPS_LCM_D_C", "P124", 3, InOut),
        OnePin("HPS_LCM_RST_n", "T124", 3, InOut),
        OnePin("HPS_LCM_SPIM_CLK", "F127", 3, Output),
        OnePin("HPS_LCM_SPIM_MOSI", "Y124", 3, Output),
        OnePin("HPS_LCM_SPIM_SS", "AB124", 3, Output),
        OnePin("HPS_LED", "Y127", 3, InOut),
        OnePin("HPS_SD_CLK", "D132", 3, Output),
        OnePin("HPS_SD_CMD", "AB132", 3, InOut),
        PinRun("HPS_SD_DATA[%d]", {"E135", "F132", "AA135", "V127"}, 3, InOut),
        OnePin("HPS_UART_RX", "AB127", 3, Input),
        OnePin("HPS_UART_TX", "M124", 3, Output),
        OnePin("HPS_USB_CLK", "W135", 3, Input),
        PinRun("HPS_USB_DATA[%d]", {"AK115", "U134", "R134", "AG115", "N135", "AK120", "N134",
                                    "T132"}, 3, InOut),
        OnePin("HPS_USB_DIR", "W134", 3, Input),
        OnePin("HPS_USB_NXT", "AL120", 3, Input),
        OnePin("HPS_USB_STP", "U135", 3, Output),
    }},
    {"IR", {
        OnePin("IRDA_TXD", "BK78", 40, Output),
        OnePin("IRDA_RXD", "BH81", 40, Input),
    }},
};

// Entry i is the location of header pin i + 1. BuildHeader makes one slot per entry: a null slot
// for each "-" (pins 11, 12, 29 and 30 here) and a placeholder pin elsewhere, so removing or
// reordering an entry shifts every later pin. The HSMC table below keeps the same rule with 160
// entries, its first sixteen slots all null.
const std::vector<std::string> kGpioHeader = {
    "BK31", "BE43", "BF29", "BF40", "BK28", "BM31", "BM28", "BP31", "BR31", "BU28",  // 1-10
    "-",    "-",    "BU31", "BW28", "BR22", "BU19", "BU22", "BW19", "BH28", "BR28",  // 11-20
    "BF36", "BE29", "BM22", "BK22", "BR19", "BM19", "BK19", "BH19", "-",    "-",     // 21-30
    "BF25", "CF9",  "CH12", "CF12", "CK2",  "CJ2",  "BE25", "BF21", "BF16", "BE21",  // 31-40
};

// Ten slots a line: slots 1-10 on the first line, 151-160 on the last.
const std::vector<std::string> kHsmcHeader = {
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
// clang-format on

}  // namespace

// The accessors return references to the file-scope tables themselves, which live for the whole
// program, so callers see exactly what BuildBoardVardon reads.
const std::vector<GroupTable>& VardonGroupTables() { return kGroups; }
const std::vector<std::string>& VardonGpioHeaderLocations() { return kGpioHeader; }
const std::vector<std::string>& VardonHsmcHeaderLocations() { return kHsmcHeader; }

void BuildBoardVardon(TMainBoard& model, const TConfigVardon& settings) {
  // Every flag and card number below comes from the Settings member of the block.
  const VardonSettings& s = settings.Settings;
  // Must run before any AddConnector, being the first step Boardtable.h names for every board
  // definition. The pin count 1591 is non-zero and the speed grade "4" non-empty, so both of
  // DeviceIdentity's filters apply.
  StartBoardModel(model, s.BoardId, {"Agilex 5", "A5ED013BB32AE4SR1", "VPBGA", 1591, "4"});

  // The HPS needs the DDR4 group as well; the shared I2C bus serves the audio codec and the
  // video decoder. Either flag of a pair builds its group, once.
  const uint8_t flags[] = {s.OSC,           s.Button, s.Switch,  s.LED,
                           s.Seg7,          s.SDRAM,  s.VideoIn, s.VGA,
                           s.Audio,         s.MIPI,   s.ADC,     s.Audio || s.VideoIn,
                           s.HPS || s.DDR4, s.HPS,    s.IR};
  // The loop reads flags[g] for each of the kGroups tables, so a group added to or removed from
  // kGroups needs its flag at the same position; the assertion pins the flag count to fifteen,
  // matching the fifteen tables.
  static_assert(std::size(flags) == 15);
  // Worked cases: VGA at position 7 builds the "HDMI Out" group; with Audio off and VideoIn on,
  // position 11 is true and the I2C group is added once; HPS alone sets positions 12 and 13,
  // adding both DDR4 and HPS. Groups are added in table order, so the model's connectors keep
  // CLOCK-to-IR order whatever subset is on.
  for (std::size_t g = 0; g < kGroups.size(); ++g) {
    // BuildGroup makes one pin per OnePin row and one per location of a PinRun, in row order, so
    // SW alone contributes ten pins.
    if (flags[g]) model.AddConnector(BuildGroup(kGroups[g]));
  }

  // A card field of 0 means no card and then no GPIO connector at all; any other value names the
  // card whose label HeaderCaption puts after "GPIO connect to ".
  if (s.GpioCard != 0) {
    model.AddConnector(BuildHeader("GPIO", HeaderCaption("GPIO connect to %s", s.GpioCard),
                                   KindGpio, 16, kGpioHeader));
  }
  // The HSMC header follows the GPIO header, so when both cards are set the two header connectors
  // come after all groups in that order.
  if (s.HsmcCard != 0) {
    // Same shape as the GPIO call, with KindHsmc, header number 8 and the 160 HSMC slots.
    model.AddConnector(BuildHeader("HSMC", HeaderCaption("HSMC connect to %s", s.HsmcCard),
                                   KindHsmc, 8, kHsmcHeader));
  }
}

}  // namespace brenvale

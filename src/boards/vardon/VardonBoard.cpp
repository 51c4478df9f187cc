#include "boards/vardon/VardonBoard.h"

#include <algorithm>
#include <array>

#include "boards/vardon/VardonPinTable.h"
#include "daughter/CardAttachment.h"

namespace brenvale {
namespace {

// The HSMC voltage entries, in list order: their text, the command line's key, the card
// list's voltage class and the I/O standard of the HSMC card.
struct HsmcVoltage {
  const char* text;
  const char* key;
  VoltageClass voltageClass;
  IoStandard standard;
};
constexpr std::array<HsmcVoltage, 3> kHsmcVoltages = {{
    {"3.3 V", "3.3", VoltageClass::Volt3V3, IoStandard::Lvcmos3V3},
    {"2.5 V (Default)", "2.5", VoltageClass::Volt2V5, IoStandard::Lvcmos2V5},
    {"1.8 V", "1.8", VoltageClass::Volt1V8, IoStandard::Lvcmos1V8},
}};
constexpr int32_t kDefaultHsmcVoltage = 1;

bool IsVoltageEntry(int32_t entry) {
  return entry >= 0 && entry < static_cast<int32_t>(kHsmcVoltages.size());
}

std::vector<CardId> HsmcCards(int32_t entry) {
  if (!IsVoltageEntry(entry)) return {};
  return OfferedCards(ConnectorKind::Hsmc, false,
                      kHsmcVoltages[static_cast<std::size_t>(entry)].voltageClass);
}

// What the HSMC header gives its card at the voltage entry: the entry's standard, 3.3-V LVCMOS
// on the clock pins 157 and 158, 2.5-V LVCMOS for the 2.5-V class, and the header's own
// wiring of the HSMC Default card.
CardHeader HsmcCardHeader(int32_t entry) {
  const int32_t known = IsVoltageEntry(entry) ? entry : kDefaultHsmcVoltage;
  return {kHsmcVoltages[static_cast<std::size_t>(known)].standard,
          IoStandard::Lvcmos3V3,
          IoStandard::Lvcmos2V5,
          {"bank-5b"}};
}

}  // namespace

const BoardInfo VardonBoard::kInfo = {BoardId::Vardon, "Vardon", "Vardon", "Vardon", true};

std::vector<HeaderChoice> VardonBoard::Headers() const {
  const VardonSettings& s = Block();
  return {{"GPIO header", "GpioCard", "PrefixGpio", HeaderNumber::Gpio0, s.GpioCard,
           s.PrefixGpio.str(), GpioHeaderCards(), "", ""},
          {"HSMC header", "HsmcCard", "PrefixHsmc", HeaderNumber::Hsmc, s.HsmcCard,
           s.PrefixHsmc.str(), HsmcCards(s.HsmcVoltage), "", "", HsmcCardHeader(s.HsmcVoltage)}};
}

std::vector<ChoiceList> VardonBoard::Choices() const {
  ChoiceList voltage{"HsmcVoltage", {}, "", "", false};
  for (const HsmcVoltage& v : kHsmcVoltages) voltage.entries.push_back({v.text, v.key, "", ""});
  return {{"FileType", {{"Verilog", "verilog", "", ""}, {"VHDL", "vhdl", "", ""}}, "", "", true},
          std::move(voltage)};
}

bool VardonBoard::SetChoice(std::string_view field, int32_t entry) {
  if (!EqualsIgnoringCase(field, "HsmcVoltage")) return Board::SetChoice(field, entry);
  if (!IsVoltageEntry(entry)) return false;
  VardonSettings& s = Block();
  if (entry == s.HsmcVoltage) return true;
  s.HsmcVoltage = entry;
  const std::vector<CardId> offered = HsmcCards(entry);
  if (std::find(offered.begin(), offered.end(), s.HsmcCard) == offered.end()) {
    s.HsmcCard = offered.front();
    s.PrefixHsmc.Set("");
  }
  return true;
}

std::vector<std::string> VardonBoard::LockedFlags() const {
  if (Block().HPS) return {"DDR4"};
  return {};
}

std::string VardonBoard::ChoiceProblem() const {
  // The program writes 0 or 1; any other byte is damage, not a third way to ask for VHDL.
  if (const uint8_t fileType = Block().FileType; fileType > 1) {
    return "the field FileType holds " + std::to_string(fileType) +
           "; it must be 0 (Verilog) or 1 (VHDL)";
  }
  const int32_t entry = Block().HsmcVoltage;
  if (IsVoltageEntry(entry)) return {};
  return "the field HsmcVoltage holds " + std::to_string(entry) +
         "; it must be 0 (3.3 V), 1 (2.5 V) or 2 (1.8 V)";
}

void VardonBoard::BuildModel(BoardModel& model) const {
  const VardonSettings& s = Block();
  StartBoardModel(model, kInfo.id, kInfo.displayName,
                  {"Agilex 5", "A5ED013BB32AE4SR1", "VPBGA", 1591, "4"},
                  ConfigurationSchemeBlock({scheme::kConfDone, scheme::kHpsColdReset,
                                            scheme::kInitDone, scheme::kActiveSerialX4,
                                            scheme::kSerialClock100, scheme::kInitClock}));
  // The HPS needs the DDR4 group as well; the shared I2C bus serves the audio codec and the
  // video decoder. Either flag of a pair builds its group, once.
  AddFlaggedGroups(model, VardonGroupTables(),
                   {s.OSC != 0, s.Button != 0, s.Switch != 0, s.LED != 0, s.Seg7 != 0,
                    s.SDRAM != 0, s.VideoIn != 0, s.VGA != 0, s.Audio != 0, s.MIPI != 0,
                    s.ADC != 0, s.Audio != 0 || s.VideoIn != 0, s.HPS != 0 || s.DDR4 != 0,
                    s.HPS != 0, s.IR != 0});
  AddGpioHeader(model, "GPIO", HeaderNumber::Gpio0, s.GpioCard, VardonGpioHeaderLocations());
  if (s.HsmcCard != 0) {
    model.AddConnector(BuildHeader("HSMC", HeaderCaption(kHsmcCaption, s.HsmcCard),
                                   ConnectorKind::Hsmc, HeaderNumber::Hsmc,
                                   VardonHsmcHeaderLocations()));
  }
}

void VardonBoard::AttachCards(BoardModel& model) {
  VardonSettings& s = Block();
  AttachGpioCard(model, HeaderNumber::Gpio0, s.GpioCard, s.PrefixGpio.str());
  if (s.HsmcCard <= 0) return;
  if (s.PrefixHsmc.str().empty() && (s.HsmcCard == 2 || s.HsmcCard == 3)) {
    s.PrefixHsmc.Set("HSMC_");
  }
  AttachCard(model, HeaderNumber::Hsmc, s.HsmcCard, s.PrefixHsmc.str(),
             HsmcCardHeader(s.HsmcVoltage));
}

std::vector<Message> VardonBoard::Notices() const {
  const VardonSettings& s = Block();
  std::vector<Message> notices;
  if (s.HsmcVoltage != kDefaultHsmcVoltage) {
    notices.push_back(
        {MessageIcon::Warning,
         "You have changed the default voltage level of HSMC interface. \nPlease remember to "
         "change the jumper position on JP3 accordingly.\n\nWanring:\nThe hardware could be "
         "damaged permanently without proper setting of voltage level.",
         {}});
  }
  if (s.MIPI || s.DDR4 || s.HPS) {
    std::string list;
    if (s.MIPI) list += "  MIPI\r\n";
    if (s.DDR4 && !s.HPS) list += "  DDR4\r\n";
    if (s.HPS) list += "  HPS\r\n";
    notices.push_back({MessageIcon::Information,
                       SystemWarning("HPS", "please add below Altera IP to your design.\r\n") + list,
                       {}});
  }
  return notices;
}

}  // namespace brenvale

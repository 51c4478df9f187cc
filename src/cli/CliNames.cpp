#include "cli/CliNames.h"

#include <array>

#include "cli/CliSupport.h"
#include "model/Suggestions.h"
#include "model/AsciiText.h"

namespace brenvale {
namespace {

struct KindEntry {
  ConnectorKind kind;
  const char* key;
};
constexpr std::array<KindEntry, 16> kKinds = {{
    {ConnectorKind::OnBoard, "on-board"},
    {ConnectorKind::Hsmc, "hsmc"},
    {ConnectorKind::Qlnx, "qlnx"},
    {ConnectorKind::Gpio, "gpio"},
    {ConnectorKind::GpioDouble, "gpio-pair"},
    {ConnectorKind::Ddr2Sodimm, "ddr2-sodimm"},
    {ConnectorKind::Ddr3Sodimm, "ddr3-sodimm"},
    {ConnectorKind::Ddr4Sodimm, "ddr4-sodimm"},
    {ConnectorKind::FmcHpc, "fmc-hpc"},
    {ConnectorKind::FmcLpc, "fmc-lpc"},
    {ConnectorKind::FmcPlus, "fmc-plus"},
    {ConnectorKind::Zrk2x6, "2x6"},
    {ConnectorKind::CorvantaDdr4, "ddr4-module"},
    {ConnectorKind::CorvantaDdr4Ecc, "ddr4-module-ecc"},
    {ConnectorKind::CorvantaDdr4EccA10, "ddr4-module-ecc-a10"},
    {ConnectorKind::CorvantaDdr4EccS10, "ddr4-module-ecc-s10"},
}};

std::string Key(std::string_view text) {
  std::string key = ToLowerAscii(text);
  for (char& c : key) {
    if (c == '_' || c == ' ') c = '-';
  }
  return key;
}

}  // namespace

std::string KindKey(ConnectorKind kind) {
  for (const KindEntry& entry : kKinds) {
    if (entry.kind == kind) return entry.key;
  }
  return std::to_string(ToInt(kind));
}

std::vector<std::string> KindKeys() {
  std::vector<std::string> keys;
  for (const KindEntry& entry : kKinds) keys.push_back(entry.key);
  return keys;
}

ConnectorKind ResolveConnectorKind(const std::string& text) {
  for (const KindEntry& entry : kKinds) {
    if (Key(text) == entry.key || std::to_string(ToInt(entry.kind)) == text) return entry.kind;
  }
  for (const KindEntry& entry : kKinds) {
    if (entry.kind != ConnectorKind::GpioDouble && !KindName(entry.kind).empty() &&
        EqualsIgnoringCase(KindName(entry.kind), text)) {
      return entry.kind;
    }
  }
  throw UsageError{"no header kind is called \"" + text + "\"." + DidYouMean(text, KindKeys()) +
                   " `brenvale-cli cards --help` lists the kinds"};
}

IoStandard ResolveIoStandard(const std::string& text) {
  std::vector<std::string> names;
  for (int32_t index = 0; index < kIoStandardCount; ++index) {
    const auto standard = static_cast<IoStandard>(index);
    const std::string name(IoStandardName(standard));
    if (std::to_string(index) == text || EqualsIgnoringCase(name, text)) return standard;
    names.push_back(name);
  }
  throw UsageError{"no I/O standard is called \"" + text + "\"." + DidYouMean(text, names) +
                   " `brenvale-cli io-standards` lists them"};
}

std::string VoltageClassKey(VoltageClass voltageClass) {
  std::string key(VoltageClassName(voltageClass));
  return key.substr(0, key.find(' '));
}

VoltageClass ResolveVoltageClass(const std::string& text) {
  std::string value = text;
  if (value.size() > 1 && (value.back() == 'V' || value.back() == 'v')) value.pop_back();
  while (!value.empty() && value.back() == ' ') value.pop_back();
  for (int number = 1; number <= 5; ++number) {
    const auto voltageClass = static_cast<VoltageClass>(number);
    if (std::to_string(number) == value || VoltageClassKey(voltageClass) == value) {
      return voltageClass;
    }
  }
  throw UsageError{"--voltage-class takes 1.5, 1.8, 2.5, 3.0 or 3.3 (or 1 to 5), not \"" + text +
                   "\""};
}

}  // namespace brenvale

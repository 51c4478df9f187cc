/*
 * Turns the text a user typed into a header kind, an I/O standard or a voltage class. Each
 * resolver tries the accepted forms in turn. When none fits, it throws a UsageError that names the
 * closest candidates.
 */
#include "cli/CliNames.h"

#include <array>

#include "cli/CliSupport.h"
#include "model/Suggestions.h"
#include "platform/AsciiText.h"

namespace brenvale {
namespace {

// Normalises a kind key: lower case, with '_' and ' ' turned into '-', so "FMC_HPC" and "fmc hpc"
// both give "fmc-hpc".
std::string Key(std::string_view text) {
  std::string key = ToLowerAscii(text);
  for (char& c : key) {
    if (c == '_' || c == ' ') c = '-';
  }
  return key;
}

}  // namespace

ConnectorKind ResolveConnectorKind(const std::string& text) {
  // Tried in this order: the normalised key or alias, then the kind's number as exact digits, then
  // its display name in any case. The last step skips GpioDouble and kinds whose name is empty.
  if (const std::optional<ConnectorKind> kind = KindOfKeyOrAlias(Key(text))) return *kind;
  for (const std::string& key : KindKeys()) {
    const ConnectorKind kind = *KindOfKey(key);
    if (std::to_string(ToInt(kind)) == text) return kind;
  }
  for (const std::string& key : KindKeys()) {
    const ConnectorKind kind = *KindOfKey(key);
    if (kind != ConnectorKind::GpioDouble && !KindName(kind).empty() &&
        EqualsIgnoringCase(KindName(kind), text)) {
      return kind;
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
    // The index must match digit for digit, so "07" does not find index 7; every name checked is
    // kept for the suggestions.
    if (std::to_string(index) == text || EqualsIgnoringCase(name, text)) return standard;
    names.push_back(name);
  }
  throw UsageError{"no I/O standard is called \"" + text + "\"." + DidYouMean(text, names) +
                   " `brenvale-cli io-standards` lists them"};
}

VoltageClass ResolveVoltageClass(const std::string& text) {
  std::string value = text;
  // One trailing V or v is dropped, then any trailing spaces, so "3.3 V" becomes "3.3". A lone "V"
  // is kept as it is. The result must equal a class number or a voltage key.
  if (value.size() > 1 && (value.back() == 'V' || value.back() == 'v')) value.pop_back();
  while (!value.empty() && value.back() == ' ') value.pop_back();
  for (VoltageClass voltageClass : VoltageClasses()) {
    if (std::to_string(static_cast<int32_t>(voltageClass)) == value ||
        VoltageKey(voltageClass) == value) {
      return voltageClass;
    }
  }
  throw UsageError{"--voltage-class takes 1.5, 1.8, 2.5, 3.0 or 3.3 (or 1 to 5), not \"" + text +
                   "\""};
}

}  // namespace brenvale

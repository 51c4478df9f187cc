#include "model/Pin.h"

#include <array>
#include <charconv>
#include <cstdio>

#include "platform/Host.h"

namespace brenvale {
namespace {

// clang-format off
constexpr std::array<const char*, kIoStandardCount> kIoStandardNames = {
    "1.5 V",                                // 0
    "1.5-V HSTL Class I",                   // 1
    "1.5-V HSTL Class II",                  // 2
    "1.8 V",                                // 3
    "1.8-V HSTL Class I",                   // 4
    "1.8-V HSTL Class II",                  // 5
    "2.5 V",                                // 6
    "3.3-V LVCMOS",                         // 7
    "3.3-V LVTTL",                          // 8
    "Differential 1.5-V HSTL Class I",      // 9
    "Differential 1.5-V HSTL Class II",     // 10
    "Differential 1.5-V SSTL",              // 11
    "Differential 1.5-V SSTL Class I",      // 12
    "Differential 1.5-V SSTL Class II",     // 13
    "Differential 1.8-V HSTL Class I",      // 14
    "Differential 1.8-V HSTL Class II",     // 15
    "Differential 1.8-V SSTL Class I",      // 16
    "Differential 1.8-V SSTL Class II",     // 17
    "Differential 2.5-V SSTL Class I",      // 18
    "Differential 2.5-V SSTL Class II",     // 19
    "Differential LVPECL",                  // 20
    "LVDS",                                 // 21
    "LVDS_E_1R",                            // 22
    "LVDS_E_3R",                            // 23
    "mini-LVDS",                            // 24
    "mini-LVDS_E_1R",                       // 25
    "RSDS",                                 // 26
    "RSDS_E_1R",                            // 27
    "SSTL-15",                              // 28
    "SSTL-15 Class I",                      // 29
    "SSTL-15 Class II",                     // 30
    "SSTL-18 Class I",                      // 31
    "SSTL-18 Class II",                     // 32
    "SSTL-2 Class I",                       // 33
    "SSTL-2 Class II",                      // 34
    "1.4-V PCML",                           // 35
    "1.5-V PCML",                           // 36
    "HCSL",                                 // 37
    "3.0-V PCI",                            // 38
    "3.0-V PCI-X",                          // 39
    "1.2-V",                                // 40
    "1.2-V HSTL Class I",                   // 41
    "1.2-V HSTL Class II",                  // 42
    "1.2-V HSUL",                           // 43
    "Differential 1.2-V HSTL Class I",      // 44
    "Differential 1.2-V HSTL Class II",     // 45
    "Differential 1.2-V HSUL",              // 46
    "1.5 V Schmitt Trigger",                // 47
    "1.8 V Schmitt Trigger",                // 48
    "2.5 V Schmitt Trigger",                // 49
    "3.3 V Schmitt Trigger",                // 50
    "SSTL-15",                              // 51
    "HSSI Differential I/O",                // 52
    "1.2-V POD",                            // 53
    "Differential 1.2-V POD",               // 54
    "SSTL-12",                              // 55
    "Differential 1.2-V SSTL",              // 56
    "3.0-V LVTTL",                          // 57
    "Current Mode Logic (CML)",             // 58
    "High Speed Differential I/O",          // 59
    "True Differential Signaling",          // 60
    "DPHY",                                 // 61
    "1.2V True Differential Signaling",     // 62
    "1.8-V LVCMOS",                         // 63
    "2.5-V LVCMOS",                         // 64
    "1.1-V",                                // 65
    "1.1-V LVSTL",                          // 66
    "DIFFERENTIAL 1.1-V LVSTL",             // 67
    "1.1V TRUE DIFFERENTIAL SIGNALING",     // 68
    "1.8-V",                                // 69
};
// clang-format on

}  // namespace

bool ParseDecimal(std::string_view text, int32_t* value) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  text.remove_prefix(i);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  int32_t parsed = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  *value = parsed;
  return true;
}

TPin::TPin() = default;

TPin::TPin(std::string_view name, std::string_view location, int32_t direction, int32_t ioStandard,
           double clockMHz)
    : Name(name), Location(location), Direction(direction), IoStandard(ioStandard), HeaderPin(-1) {
  if (clockMHz > 0) {
    char text[64];
    std::snprintf(text, sizeof text, "%.5f MHz", clockMHz);
    ClockRole = 1;
    ClockText = text;
  }
}

TPin::TPin(std::string_view name, int32_t direction, int32_t ioStandard, int32_t headerPin)
    : Name(name), Direction(direction), IoStandard(ioStandard), HeaderPin(headerPin) {}

void TPin::SetName(std::string_view name) {
  if (Name != name) Name = name;
}

void TPin::SetLocation(std::string_view location) {
  if (Location != location) Location = location;
}

void TPin::SetClockText(std::string_view text) {
  if (ClockText != text) ClockText = text;
}

const char* TPin::DirectionWord(int32_t direction) {
  switch (direction) {
    case PinDirection::InOut:
      return "inout ";
    case PinDirection::Input:
      return "input ";
    case PinDirection::Output:
      return "output";
    default:
      return "";
  }
}

std::string TPin::IoStandardName(int32_t index) {
  if (index >= 0 && index < kIoStandardCount) return kIoStandardNames[index];
  CurrentHost().Beep();
  return {};
}

bool TPin::IsBusName(std::string_view name) {
  return name.find('[') != std::string_view::npos && name.find(']') != std::string_view::npos;
}

bool TPin::TryBusIndex(std::string_view name, int32_t* index) {
  const std::size_t open = name.find('[');
  const std::size_t close = name.find(']');
  if (open == std::string_view::npos || close == std::string_view::npos) {
    *index = -1;
    return true;
  }
  if (close <= open) return false;
  return ParseDecimal(name.substr(open + 1, close - open - 1), index);
}

int32_t TPin::BusIndex(std::string_view name) {
  int32_t index = -1;
  return TryBusIndex(name, &index) ? index : -1;
}

std::string TPin::BusBaseName(std::string_view name) {
  const std::size_t open = name.find('[');
  return open == std::string_view::npos ? std::string() : std::string(name.substr(0, open));
}

}  // namespace brenvale

/*
 * Maps each I/O standard number to the text name it is written and read by, using a table indexed
 * by that number. IoStandardName goes from number to name, IoStandardOfName goes back by a linear
 * search, and IoStandardNames lists every name in number order. The three agree as long as the
 * table and the enum's numbering agree.
 */
#include "model/IoStandard.h"

#include <array>

namespace brenvale {
namespace {

// clang-format off
constexpr std::array<std::string_view, kIoStandardCount> kNames = {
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

std::string_view IoStandardName(IoStandard standard) {
  // Only a number that IsNamedIoStandard accepts indexes the table; any other number gets an empty
  // view.
  return IsNamedIoStandard(standard) ? kNames[static_cast<std::size_t>(ToInt(standard))]
                                     : std::string_view();
}

}  // namespace brenvale

namespace brenvale {

std::optional<IoStandard> IoStandardOfName(std::string_view name) {
  // Searches in number order and returns the first match, so a name held twice resolves to its
  // lower number: "SSTL-15" gives 28, never 51.
  for (int32_t i = 0; i < kIoStandardCount; ++i) {
    // The comparison is exact and case-sensitive: "LVDS" gives 21, while "lvds" gives nothing.
    if (IoStandardName(static_cast<IoStandard>(i)) == name) return static_cast<IoStandard>(i);
  }
  // A name that matches no number yields no value.
  return std::nullopt;
}

std::vector<std::string> IoStandardNames() {
  std::vector<std::string> names;
  // Every number from 0 up is visited, so position k of the result holds the name of standard k. A
  // number that IsNamedIoStandard rejects still takes its position, as an empty entry.
  for (int32_t i = 0; i < kIoStandardCount; ++i) {
    // Duplicates are kept, so "SSTL-15" appears at positions 28 and 51.
    names.emplace_back(IoStandardName(static_cast<IoStandard>(i)));
  }
  return names;
}

}  // namespace brenvale

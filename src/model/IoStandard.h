// The I/O standards a pin can be assigned, as indices into one table of names. Each
// enumerator is named after its entry; the comment gives the exact text the project files
// carry.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brenvale {

enum class IoStandard : int32_t {
  Plain1V5 = 0,             // "1.5 V"
  Hstl1V5ClassI = 1,        // "1.5-V HSTL Class I"
  Hstl1V5ClassII = 2,       // "1.5-V HSTL Class II"
  Plain1V8 = 3,             // "1.8 V"
  Hstl1V8ClassI = 4,        // "1.8-V HSTL Class I"
  Hstl1V8ClassII = 5,       // "1.8-V HSTL Class II"
  Plain2V5 = 6,             // "2.5 V"
  Lvcmos3V3 = 7,            // "3.3-V LVCMOS"
  Lvttl3V3 = 8,             // "3.3-V LVTTL"
  DiffHstl1V5ClassI = 9,    // "Differential 1.5-V HSTL Class I"
  DiffHstl1V5ClassII = 10,  // "Differential 1.5-V HSTL Class II"
  DiffSstl1V5 = 11,         // "Differential 1.5-V SSTL"
  DiffSstl1V5ClassI = 12,   // "Differential 1.5-V SSTL Class I"
  DiffSstl1V5ClassII = 13,  // "Differential 1.5-V SSTL Class II"
  DiffHstl1V8ClassI = 14,   // "Differential 1.8-V HSTL Class I"
  DiffHstl1V8ClassII = 15,  // "Differential 1.8-V HSTL Class II"
  DiffSstl1V8ClassI = 16,   // "Differential 1.8-V SSTL Class I"
  DiffSstl1V8ClassII = 17,  // "Differential 1.8-V SSTL Class II"
  DiffSstl2V5ClassI = 18,   // "Differential 2.5-V SSTL Class I"
  DiffSstl2V5ClassII = 19,  // "Differential 2.5-V SSTL Class II"
  DiffLvpecl = 20,          // "Differential LVPECL"
  Lvds = 21,                // "LVDS"
  LvdsE1R = 22,             // "LVDS_E_1R"
  LvdsE3R = 23,             // "LVDS_E_3R"
  MiniLvds = 24,            // "mini-LVDS"
  MiniLvdsE1R = 25,         // "mini-LVDS_E_1R"
  Rsds = 26,                // "RSDS"
  RsdsE1R = 27,             // "RSDS_E_1R"
  Sstl15 = 28,              // "SSTL-15"
  Sstl15ClassI = 29,        // "SSTL-15 Class I"
  Sstl15ClassII = 30,       // "SSTL-15 Class II"
  Sstl18ClassI = 31,        // "SSTL-18 Class I"
  Sstl18ClassII = 32,       // "SSTL-18 Class II"
  Sstl2ClassI = 33,         // "SSTL-2 Class I"
  Sstl2ClassII = 34,        // "SSTL-2 Class II"
  Pcml1V4 = 35,             // "1.4-V PCML"
  Pcml1V5 = 36,             // "1.5-V PCML"
  Hcsl = 37,                // "HCSL"
  Pci3V0 = 38,              // "3.0-V PCI"
  PciX3V0 = 39,             // "3.0-V PCI-X"
  Std1V2 = 40,              // "1.2-V"
  Hstl1V2ClassI = 41,       // "1.2-V HSTL Class I"
  Hstl1V2ClassII = 42,      // "1.2-V HSTL Class II"
  Hsul1V2 = 43,             // "1.2-V HSUL"
  DiffHstl1V2ClassI = 44,   // "Differential 1.2-V HSTL Class I"
  DiffHstl1V2ClassII = 45,  // "Differential 1.2-V HSTL Class II"
  DiffHsul1V2 = 46,         // "Differential 1.2-V HSUL"
  Schmitt1V5 = 47,          // "1.5 V Schmitt Trigger"
  Schmitt1V8 = 48,          // "1.8 V Schmitt Trigger"
  Schmitt2V5 = 49,          // "2.5 V Schmitt Trigger"
  Schmitt3V3 = 50,          // "3.3 V Schmitt Trigger"
  Sstl15Second = 51,        // "SSTL-15" (a second entry of the same name)
  HssiDiff = 52,            // "HSSI Differential I/O"
  Pod1V2 = 53,              // "1.2-V POD"
  DiffPod1V2 = 54,          // "Differential 1.2-V POD"
  Sstl12 = 55,              // "SSTL-12"
  DiffSstl1V2 = 56,         // "Differential 1.2-V SSTL"
  Lvttl3V0 = 57,            // "3.0-V LVTTL"
  Cml = 58,                 // "Current Mode Logic (CML)"
  HighSpeedDiff = 59,       // "High Speed Differential I/O"
  TrueDiff = 60,            // "True Differential Signaling"
  Dphy = 61,                // "DPHY"
  TrueDiff1V2 = 62,         // "1.2V True Differential Signaling"
  Lvcmos1V8 = 63,           // "1.8-V LVCMOS"
  Lvcmos2V5 = 64,           // "2.5-V LVCMOS"
  Std1V1 = 65,              // "1.1-V"
  Lvstl1V1 = 66,            // "1.1-V LVSTL"
  DiffLvstl1V1 = 67,        // "DIFFERENTIAL 1.1-V LVSTL"
  TrueDiff1V1 = 68,         // "1.1V TRUE DIFFERENTIAL SIGNALING"
  Std1V8 = 69,              // "1.8-V"
  NoStandard = 71,          // a header placeholder before a card is attached; has no name
};

inline constexpr int32_t kIoStandardCount = 70;

constexpr int32_t ToInt(IoStandard standard) { return static_cast<int32_t>(standard); }
// True for the 70 entries of the table.
constexpr bool IsNamedIoStandard(IoStandard standard) {
  return ToInt(standard) >= 0 && ToInt(standard) < kIoStandardCount;
}
// The name of an entry; empty text outside the table.
std::string_view IoStandardName(IoStandard standard);
// The entry of a name (the first of two entries of one name); nothing for any other text.
std::optional<IoStandard> IoStandardOfName(std::string_view name);
// Every name of the table, in its order.
std::vector<std::string> IoStandardNames();

}  // namespace brenvale

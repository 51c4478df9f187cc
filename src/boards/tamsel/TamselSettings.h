// The Tamsel board's settings block (board 43, 416 bytes): the file format of its .cfg files.
#pragma once

#include "settings/SettingsBlock.h"
#include "model/BoardId.h"

namespace brenvale {

// Mirrors one 416-byte Tamsel block. kLayout gives each member its byte offset, FieldType and
// caption, so a new field needs both a member and an entry there.
struct TamselSettings {
  static constexpr brenvale::BoardId kBoard = brenvale::BoardId::Tamsel;
  static constexpr std::size_t kSize = 416;

  int32_t BoardId = 0;
  int32_t Size = 0;
  // Text field from offset 8 to 135, 128 bytes before the first flag at 136.
  FixedText ProjectName;
  // The thirteen flag bytes run from 136 to 148. TamselBoard reads 0 as off and any other value as
  // on.
  uint8_t OSC = 0;
  uint8_t LED = 0;
  uint8_t Button = 0;
  uint8_t Switch = 0;
  uint8_t ADC = 0;
  uint8_t HdmiTx = 0;
  uint8_t MIPI = 0;
  uint8_t LPDDR4A = 0;
  uint8_t LPDDR4B = 0;
  uint8_t UART = 0;
  uint8_t FAN = 0;
  uint8_t SDRAM = 0;
  uint8_t HPS = 0;
  // Padding at 149 to 151 moves Gpio0Card to 152, a multiple of 4.
  uint8_t Padding149 = 0;
  uint8_t Padding150 = 0;
  uint8_t Padding151 = 0;
  // Gpio0Card sits at 152 and Gpio1Card at 156. Card 1 on both, with empty prefixes, is the case
  // that TamselBoard::BothHeadersDefault picks out.
  int32_t Gpio0Card = 0;
  int32_t Gpio1Card = 0;
  // PrefixGpio0 spans 160 to 287 and PrefixGpio1 spans 288 to 415, so the block ends exactly at
  // kSize, 416.
  FixedText PrefixGpio0;
  FixedText PrefixGpio1;

  static TamselSettings Defaults();

  using F = Field<TamselSettings>;
  // Twenty-three entries, one per member, with offsets running from 0 without gaps. The two
  // prefixes share the caption "Prefix Name:" and differ only by field name.
  static constexpr std::array<F, 23> kLayout = {{
      {"BoardId", 0, FieldType::Int32, &TamselSettings::BoardId},
      {"Size", 4, FieldType::Int32, &TamselSettings::Size},
      {"ProjectName", 8, FieldType::Text, &TamselSettings::ProjectName, "Project Name:"},
      {"OSC", 136, FieldType::Flag, &TamselSettings::OSC, "CLOCK"},
      {"LED", 137, FieldType::Flag, &TamselSettings::LED, "LED x 8"},
      {"Button", 138, FieldType::Flag, &TamselSettings::Button, "Button x 2"},
      {"Switch", 139, FieldType::Flag, &TamselSettings::Switch, "Switch x 4"},
      {"ADC", 140, FieldType::Flag, &TamselSettings::ADC, "ADC 2x5 Header"},
      {"HdmiTx", 141, FieldType::Flag, &TamselSettings::HdmiTx, "HDMI TX"},
      {"MIPI", 142, FieldType::Flag, &TamselSettings::MIPI, "MIPI"},
      {"LPDDR4A", 143, FieldType::Flag, &TamselSettings::LPDDR4A, "LPDDR4-A"},
      {"LPDDR4B", 144, FieldType::Flag, &TamselSettings::LPDDR4B, "LPDDR4-B"},
      {"UART", 145, FieldType::Flag, &TamselSettings::UART, "UART"},
      {"FAN", 146, FieldType::Flag, &TamselSettings::FAN, "FAN"},
      {"SDRAM", 147, FieldType::Flag, &TamselSettings::SDRAM, "SDRAM"},
      {"HPS", 148, FieldType::Flag, &TamselSettings::HPS, "HPS"},
      {"padding", 149, FieldType::Padding, &TamselSettings::Padding149},
      {"padding", 150, FieldType::Padding, &TamselSettings::Padding150},
      {"padding", 151, FieldType::Padding, &TamselSettings::Padding151},
      {"Gpio0Card", 152, FieldType::Int32, &TamselSettings::Gpio0Card, "GPIO-0 Header"},
      {"Gpio1Card", 156, FieldType::Int32, &TamselSettings::Gpio1Card, "GPIO-1 Header"},
      {"PrefixGpio0", 160, FieldType::Text, &TamselSettings::PrefixGpio0, "Prefix Name:"},
      {"PrefixGpio1", 288, FieldType::Text, &TamselSettings::PrefixGpio1, "Prefix Name:"},
  }};
};
// Compilation stops when LayoutFills rejects this table against 416 bytes, so a layout error shows
// at build time.
static_assert(LayoutFills(TamselSettings::kLayout, TamselSettings::kSize));

}  // namespace brenvale

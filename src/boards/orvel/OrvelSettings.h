// The Orvel board's settings block (board 44, 280 bytes): the file format of its .cfg files.
#pragma once

#include "settings/SettingsBlock.h"
#include "model/BoardId.h"

namespace brenvale {

// Mirrors one 280-byte Orvel block. kLayout, not the member order, gives each field its byte
// offset, FieldType and caption, so a new field needs both a member and a layout entry.
struct OrvelSettings {
  static constexpr brenvale::BoardId kBoard = brenvale::BoardId::Orvel;
  static constexpr std::size_t kSize = 280;

  int32_t BoardId = 0;
  int32_t Size = 0;
  // Text field from offset 8 up to 135: the next field starts at 136, which leaves it 128 bytes.
  FixedText ProjectName;
  // The eleven flag bytes occupy offsets 136 to 146, one byte each, in member order.
  uint8_t OSC = 0;
  uint8_t LED = 0;
  uint8_t Button = 0;
  uint8_t Switch = 0;
  uint8_t HdmiTx = 0;
  uint8_t PMOD_0 = 0;
  uint8_t PMOD_1 = 0;
  uint8_t UART = 0;
  uint8_t SDCARD = 0;
  uint8_t SDRAM = 0;
  uint8_t Ethernet = 0;
  // Fills byte 147 so that the Int32 Gpio0Card begins at 148, a multiple of 4.
  uint8_t Padding147 = 0;
  int32_t Gpio0Card = 0;
  // Starts at 152 and runs to the end of the block: 280 - 152 = 128 bytes, the same span as
  // ProjectName.
  FixedText PrefixGpio0;

  static OrvelSettings Defaults();

  using F = Field<OrvelSettings>;
  // Seventeen entries, one per member, and the std::array count must change with the list. The
  // offsets run from 0, each field starting where the previous one ends.
  static constexpr std::array<F, 17> kLayout = {{
      {"BoardId", 0, FieldType::Int32, &OrvelSettings::BoardId},
      {"Size", 4, FieldType::Int32, &OrvelSettings::Size},
      {"ProjectName", 8, FieldType::Text, &OrvelSettings::ProjectName, "Project Name:"},
      {"OSC", 136, FieldType::Flag, &OrvelSettings::OSC, "CLOCK"},
      {"LED", 137, FieldType::Flag, &OrvelSettings::LED, "LED x 4"},
      {"Button", 138, FieldType::Flag, &OrvelSettings::Button, "Button x 2"},
      {"Switch", 139, FieldType::Flag, &OrvelSettings::Switch, "Switch x 2"},
      {"HdmiTx", 140, FieldType::Flag, &OrvelSettings::HdmiTx, "HDMI Out"},
      {"PMOD_0", 141, FieldType::Flag, &OrvelSettings::PMOD_0, "PMOD 0"},
      {"PMOD_1", 142, FieldType::Flag, &OrvelSettings::PMOD_1, "PMOD 1"},
      {"UART", 143, FieldType::Flag, &OrvelSettings::UART, "UART"},
      {"SDCARD", 144, FieldType::Flag, &OrvelSettings::SDCARD, "SDCARD"},
      {"SDRAM", 145, FieldType::Flag, &OrvelSettings::SDRAM, "SDRAM"},
      {"Ethernet", 146, FieldType::Flag, &OrvelSettings::Ethernet, "Ethernet"},
      {"padding", 147, FieldType::Padding, &OrvelSettings::Padding147},
      {"Gpio0Card", 148, FieldType::Int32, &OrvelSettings::Gpio0Card, "GPIO Header"},
      {"PrefixGpio0", 152, FieldType::Text, &OrvelSettings::PrefixGpio0, "Prefix Name:"},
  }};
};
// Compilation stops when LayoutFills rejects the table against 280 bytes, so a wrong offset or
// size fails at build time rather than in a file.
static_assert(LayoutFills(OrvelSettings::kLayout, OrvelSettings::kSize));

}  // namespace brenvale

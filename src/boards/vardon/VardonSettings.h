// The Vardon board's settings block (board 42, 420 bytes): the file format of its .cfg files.
#pragma once

#include "settings/SettingsBlock.h"
#include "model/BoardId.h"

namespace brenvale {

// The in-memory form of one Vardon .cfg block. The members hold the values, and kLayout alone
// decides where each one sits in the 420 file bytes and how it is read, so a new member needs an
// entry there as well.
struct VardonSettings {
  static constexpr brenvale::BoardId kBoard = brenvale::BoardId::Vardon;
  // The sum of the layout's extents: each FixedText takes 128 bytes (ProjectName runs from 8 to
  // 136), so PrefixHsmc at 292 ends the block at 292 + 128 = 420.
  static constexpr std::size_t kSize = 420;

  int32_t BoardId = 0;
  int32_t Size = 0;
  FixedText ProjectName;
  // Byte 136, right after ProjectName's 128 bytes. The bytes from here through HPS at 150 are one
  // byte each.
  uint8_t FileType = 0;  // 0 Verilog, 1 VHDL
  uint8_t OSC = 0;
  uint8_t LED = 0;
  uint8_t Button = 0;
  uint8_t Switch = 0;
  uint8_t VGA = 0;
  uint8_t SDRAM = 0;
  uint8_t DDR4 = 0;
  uint8_t Audio = 0;
  uint8_t VideoIn = 0;
  uint8_t ADC = 0;
  uint8_t Seg7 = 0;
  uint8_t IR = 0;
  uint8_t MIPI = 0;
  uint8_t HPS = 0;
  // Fills byte 151 so that GpioCard, an Int32, starts at 152, a multiple of four.
  uint8_t Padding151 = 0;
  int32_t GpioCard = 0;
  FixedText PrefixGpio;
  // Defaults sets 1, the 2.5 V entry.
  int32_t HsmcVoltage = 0;  // 0 "3.3 V", 1 "2.5 V (Default)", 2 "1.8 V"
  int32_t HsmcCard = 0;
  FixedText PrefixHsmc;

  static VardonSettings Defaults();

  using F = Field<VardonSettings>;
  // Each entry gives the field's key, its byte offset in the block, how it is read, the member it
  // fills and, where present, its label text. The entries run in ascending offset order. BoardId,
  // Size and the padding byte carry no label.
  static constexpr std::array<F, 24> kLayout = {{
      {"BoardId", 0, FieldType::Int32, &VardonSettings::BoardId},
      {"Size", 4, FieldType::Int32, &VardonSettings::Size},
      {"ProjectName", 8, FieldType::Text, &VardonSettings::ProjectName, "Project Name:"},
      {"FileType", 136, FieldType::Choice, &VardonSettings::FileType, "Top File Type:"},
      {"OSC", 137, FieldType::Flag, &VardonSettings::OSC, "CLOCK"},
      {"LED", 138, FieldType::Flag, &VardonSettings::LED, "LED x 10"},
      {"Button", 139, FieldType::Flag, &VardonSettings::Button, "Button x 4"},
      {"Switch", 140, FieldType::Flag, &VardonSettings::Switch, "Switch x 10"},
      {"VGA", 141, FieldType::Flag, &VardonSettings::VGA, "HDMI-OUT"},
      {"SDRAM", 142, FieldType::Flag, &VardonSettings::SDRAM, "SDRAM, 32MB"},
      {"DDR4", 143, FieldType::Flag, &VardonSettings::DDR4, "DDR4"},
      {"Audio", 144, FieldType::Flag, &VardonSettings::Audio, "Audio"},
      {"VideoIn", 145, FieldType::Flag, &VardonSettings::VideoIn, "Video-In"},
      {"ADC", 146, FieldType::Flag, &VardonSettings::ADC, "ADC"},
      {"Seg7", 147, FieldType::Flag, &VardonSettings::Seg7, "7-Segment x 6"},
      {"IR", 148, FieldType::Flag, &VardonSettings::IR, "IR TX/RX"},
      {"MIPI", 149, FieldType::Flag, &VardonSettings::MIPI, "MIPI"},
      {"HPS", 150, FieldType::Flag, &VardonSettings::HPS, "HPS"},
      {"padding", 151, FieldType::Padding, &VardonSettings::Padding151},
      {"GpioCard", 152, FieldType::Int32, &VardonSettings::GpioCard, "GPIO Header (3.3V)"},
      {"PrefixGpio", 156, FieldType::Text, &VardonSettings::PrefixGpio, "Prefix Name:"},
      {"HsmcVoltage", 284, FieldType::Int32, &VardonSettings::HsmcVoltage, "IO Voltage:"},
      {"HsmcCard", 288, FieldType::Int32, &VardonSettings::HsmcCard, "HSMC Header"},
      {"PrefixHsmc", 292, FieldType::Text, &VardonSettings::PrefixHsmc, "Prefix Name:"},
  }};
};
// Fails the build when LayoutFills rejects kLayout for kSize, so offsets and the size must change
// together.
static_assert(LayoutFills(VardonSettings::kLayout, VardonSettings::kSize));

}  // namespace brenvale

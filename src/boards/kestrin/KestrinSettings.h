// The Kestrin board's settings block (board 45, 280 bytes): the file format of its .cfg files.
#pragma once

#include "settings/SettingsBlock.h"
#include "model/BoardId.h"

namespace brenvale {

// kLayout gives each member's byte offset and type in the 280-byte block, and its labels, where
// given.
struct KestrinSettings {
  static constexpr brenvale::BoardId kBoard = brenvale::BoardId::Kestrin;
  static constexpr std::size_t kSize = 280;

  int32_t BoardId = 0;
  int32_t Size = 0;
  // Takes 128 bytes of the block, from offset 8 up to the first flag at 136.
  FixedText ProjectName;
  uint8_t OSC = 0;
  uint8_t LED = 0;
  uint8_t HEX = 0;
  uint8_t Button = 0;
  uint8_t Switch = 0;
  uint8_t ADC = 0;
  uint8_t HdmiTx = 0;
  uint8_t UART = 0;
  uint8_t SDRAM = 0;
  // The three padding bytes fill offsets 145 to 147, so Gpio0Card starts at 148, a multiple of
  // four.
  uint8_t Padding145 = 0;
  uint8_t Padding146 = 0;
  uint8_t Padding147 = 0;
  int32_t Gpio0Card = 0;
  FixedText PrefixGpio0;

  static KestrinSettings Defaults();

  using F = Field<KestrinSettings>;
  // One entry per member, in offset order; the nine flags take one byte each at 136 to 144, and
  // PrefixGpio0 takes the last 128 bytes, 152 to 280.
  static constexpr std::array<F, 17> kLayout = {{
      {"BoardId", 0, FieldType::Int32, &KestrinSettings::BoardId},
      {"Size", 4, FieldType::Int32, &KestrinSettings::Size},
      {"ProjectName", 8, FieldType::Text, &KestrinSettings::ProjectName, "Project Name:"},
      {"OSC", 136, FieldType::Flag, &KestrinSettings::OSC, "CLOCK"},
      {"LED", 137, FieldType::Flag, &KestrinSettings::LED, "LED x 10"},
      {"HEX", 138, FieldType::Flag, &KestrinSettings::HEX, "HEX"},
      {"Button", 139, FieldType::Flag, &KestrinSettings::Button, "Button x 4"},
      {"Switch", 140, FieldType::Flag, &KestrinSettings::Switch, "Switch x 10"},
      {"ADC", 141, FieldType::Flag, &KestrinSettings::ADC, "ADC"},
      {"HdmiTx", 142, FieldType::Flag, &KestrinSettings::HdmiTx, "HDMI Out"},
      {"UART", 143, FieldType::Flag, &KestrinSettings::UART, "UART"},
      {"SDRAM", 144, FieldType::Flag, &KestrinSettings::SDRAM, "SDRAM"},
      {"padding", 145, FieldType::Padding, &KestrinSettings::Padding145},
      {"padding", 146, FieldType::Padding, &KestrinSettings::Padding146},
      {"padding", 147, FieldType::Padding, &KestrinSettings::Padding147},
      {"Gpio0Card", 148, FieldType::Int32, &KestrinSettings::Gpio0Card, "GPIO Header"},
      {"PrefixGpio0", 152, FieldType::Text, &KestrinSettings::PrefixGpio0, "Prefix Name:"},
  }};
};
// Checked at compile time, so changing a field's offset or size without kSize, or kSize alone,
// stops the build once LayoutFills no longer holds.
static_assert(LayoutFills(KestrinSettings::kLayout, KestrinSettings::kSize));

}  // namespace brenvale

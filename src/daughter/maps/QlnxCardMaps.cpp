// Pin maps of the cards for the QLNX header (kind 2).
//
// The header's layout: slots 1-120 come in rows of six, two power pins followed by four signals
// (3-6, 9-12, ..., 117-120), except that slot 2 is the card-present line. From slot 121 on
// every slot is a signal but every tenth (130, 140, ..., 180), which is ground; slots 131 and
// 132 are the I2C data and clock that reach the card's ID memory.
#include "daughter/CardMap.h"

namespace brenvale {

using enum PinDirection;
namespace {

// The first and third (first = 0) or second and fourth (first = 1) slot of each row of four.
std::vector<int> Pairs(int firstGroupStart, int lastGroupStart, int first) {
  return GroupSlots(firstGroupStart, lastGroupStart, {first, first + 2});
}

// The signal slots from first to last in the part of the header above slot 120: every slot but
// the grounds and the I2C pair.
std::vector<int> DenseSlots(int first, int last) {
  std::vector<int> slots;
  for (int slot = first; slot <= last; ++slot) {
    if (slot % 10 != 0 && slot != 131 && slot != 132) slots.push_back(slot);
  }
  return slots;
}

// The HDMI transceiver card: an HDMI transmitter fed with 16 bits per colour and an HDMI
// receiver giving 12 bits per colour, each with its I2S audio, configuration I2C, CEC and
// control lines, all at 3.3-V LVTTL.
CardMap HdmiTransceiver() {
  CardMap map;
  map.slotCount = 180;
  map.rows = {
      // Transmitter.
      Bus("HDMITX_D[%d]", Output, IoStandard::Lvttl3V3, Quads(3, 69)),
      Signal("HDMITX_PCLK", Output, IoStandard::Lvttl3V3, 75),
      Signal("HDMITX_DE", Output, IoStandard::Lvttl3V3, 76),
      Signal("HDMITX_HS", Output, IoStandard::Lvttl3V3, 77),
      Signal("HDMITX_VS", Output, IoStandard::Lvttl3V3, 78),
      Bus("HDMITX_I2S[%d]", Output, IoStandard::Lvttl3V3, SlotRange(81, 84)),
      Signal("HDMITX_SCLK", Output, IoStandard::Lvttl3V3, 87),
      Signal("HDMITX_LRCLK", Output, IoStandard::Lvttl3V3, 88),
      Signal("HDMITX_MCLK", Output, IoStandard::Lvttl3V3, 89),
      Signal("HDMITX_SPDIF", Output, IoStandard::Lvttl3V3, 90),
      Signal("HDMITX_RESET_n", Output, IoStandard::Lvttl3V3, 93),
      Signal("HDMITX_PD", Output, IoStandard::Lvttl3V3, 94),
      Signal("HDMITX_INT", Input, IoStandard::Lvttl3V3, 95),
      Signal("HDMITX_HPD", Input, IoStandard::Lvttl3V3, 96),
      Signal("HDMITX_SDA", InOut, IoStandard::Lvttl3V3, 99),
      Signal("HDMITX_SCL", InOut, IoStandard::Lvttl3V3, 100),
      Signal("HDMITX_DDC_SDA", InOut, IoStandard::Lvttl3V3, 101),
      Signal("HDMITX_DDC_SCL", InOut, IoStandard::Lvttl3V3, 102),
      Signal("HDMITX_CEC", InOut, IoStandard::Lvttl3V3, 105),
      // Receiver.
      Signal("HDMIRX_RESET_n", Output, IoStandard::Lvttl3V3, 106),
      Signal("HDMIRX_PD", Output, IoStandard::Lvttl3V3, 107),
      Signal("HDMIRX_HPD", Output, IoStandard::Lvttl3V3, 108),
      Signal("HDMIRX_INT", Input, IoStandard::Lvttl3V3, 111),
      Signal("HDMIRX_PWR5V", Input, IoStandard::Lvttl3V3, 112),
      Signal("HDMIRX_FIELD", Input, IoStandard::Lvttl3V3, 113),
      Signal("HDMIRX_LOCK", Input, IoStandard::Lvttl3V3, 114),
      Signal("HDMIRX_SDA", InOut, IoStandard::Lvttl3V3, 117),
      Signal("HDMIRX_SCL", InOut, IoStandard::Lvttl3V3, 118),
      Signal("HDMIRX_CEC", InOut, IoStandard::Lvttl3V3, 119),
      Bus("HDMIRX_D[%d]", Input, IoStandard::Lvttl3V3, DenseSlots(121, 162)),
      Signal("HDMIRX_PCLK", Input, IoStandard::Lvttl3V3, 163),
      Signal("HDMIRX_DE", Input, IoStandard::Lvttl3V3, 164),
      Signal("HDMIRX_HS", Input, IoStandard::Lvttl3V3, 165),
      Signal("HDMIRX_VS", Input, IoStandard::Lvttl3V3, 166),
      Bus("HDMIRX_I2S[%d]", Input, IoStandard::Lvttl3V3, SlotRange(171, 174)),
      Signal("HDMIRX_SCLK", Input, IoStandard::Lvttl3V3, 175),
      Signal("HDMIRX_LRCLK", Input, IoStandard::Lvttl3V3, 176),
      Signal("HDMIRX_MCLK", Input, IoStandard::Lvttl3V3, 177),
      Signal("HDMIRX_SPDIF", Input, IoStandard::Lvttl3V3, 178),
      // Card ID memory.
      Signal("QLNX_SDA", InOut, IoStandard::Lvttl3V3, 131),
      Signal("QLNX_SCL", InOut, IoStandard::Lvttl3V3, 132),
  };
  return map;
}

// The QLNX breakout adaptor: every signal of the first 160 slots brought out to pin headers.
CardMap QlnxBreakout() {
  CardMap map;
  map.slotCount = 160;
  map.rows = {
      Signal("QLNX_PSNT_n", InOut, IoStandard::Lvttl3V3, 2),
      Bus("QLNX_D[%d]", InOut, IoStandard::Lvttl3V3, Slots({Quads(3, 117), DenseSlots(121, 159)})),
      Signal("QLNX_SDA", InOut, IoStandard::Lvttl3V3, 131),
      Signal("QLNX_SCL", InOut, IoStandard::Lvttl3V3, 132),
  };
  return map;
}

// The QLNX loopback card: each of 32 outputs is looped to the input beside it, two pairs of
// bidirectional lines are looped to each other, and seven outputs light the card's LEDs.
CardMap QlnxLoopback() {
  CardMap map;
  map.slotCount = 160;
  map.rows = {
      Bus("LOOP_TX[%d]", Output, IoStandard::Plain2V5, Pairs(3, 93, 0)),
      Bus("LOOP_RX[%d]", Input, IoStandard::Plain2V5, Pairs(3, 93, 1)),
      Bus("LOOP_LED[%d]", Output, IoStandard::Plain2V5, Slots({SlotRange(99, 102), SlotRange(105, 107)})),
      Bus("LOOP_IO[%d]", InOut, IoStandard::Plain2V5, SlotRange(111, 114)),
      Signal("QLNX_SDA", InOut, IoStandard::Plain2V5, 131),
      Signal("QLNX_SCL", InOut, IoStandard::Plain2V5, 132),
  };
  return map;
}

}  // namespace

void AddQlnxCardMaps(CardMapTable& table) {
  table.Add({15}, HdmiTransceiver());
  table.Add({16}, QlnxBreakout());
  table.Add({20}, QlnxLoopback());
}

}  // namespace brenvale

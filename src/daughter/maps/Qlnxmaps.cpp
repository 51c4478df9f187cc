// Pin maps of the cards for the QLNX header (kind 2).
//
// The header's layout: slots 1-120 come in rows of six, two power pins followed by four signals
// (3-6, 9-12, ..., 117-120), except that slot 2 is the card-present line. From slot 121 on
// every slot is a signal but every tenth (130, 140, ..., 180), which is ground; slots 131 and
// 132 are the I2C data and clock that reach the card's ID memory.
#include "daughter/Cardmap.h"

namespace brenvale {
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
      Run("HDMITX_D[%d]", Output, 8, Quads(3, 69)),
      Pin("HDMITX_PCLK", Output, 8, 75),
      Pin("HDMITX_DE", Output, 8, 76),
      Pin("HDMITX_HS", Output, 8, 77),
      Pin("HDMITX_VS", Output, 8, 78),
      Run("HDMITX_I2S[%d]", Output, 8, SlotRange(81, 84)),
      Pin("HDMITX_SCLK", Output, 8, 87),
      Pin("HDMITX_LRCLK", Output, 8, 88),
      Pin("HDMITX_MCLK", Output, 8, 89),
      Pin("HDMITX_SPDIF", Output, 8, 90),
      Pin("HDMITX_RESET_n", Output, 8, 93),
      Pin("HDMITX_PD", Output, 8, 94),
      Pin("HDMITX_INT", Input, 8, 95),
      Pin("HDMITX_HPD", Input, 8, 96),
      Pin("HDMITX_SDA", InOut, 8, 99),
      Pin("HDMITX_SCL", InOut, 8, 100),
      Pin("HDMITX_DDC_SDA", InOut, 8, 101),
      Pin("HDMITX_DDC_SCL", InOut, 8, 102),
      Pin("HDMITX_CEC", InOut, 8, 105),
      // Receiver.
      Pin("HDMIRX_RESET_n", Output, 8, 106),
      Pin("HDMIRX_PD", Output, 8, 107),
      Pin("HDMIRX_HPD", Output, 8, 108),
      Pin("HDMIRX_INT", Input, 8, 111),
      Pin("HDMIRX_PWR5V", Input, 8, 112),
      Pin("HDMIRX_FIELD", Input, 8, 113),
      Pin("HDMIRX_LOCK", Input, 8, 114),
      Pin("HDMIRX_SDA", InOut, 8, 117),
      Pin("HDMIRX_SCL", InOut, 8, 118),
      Pin("HDMIRX_CEC", InOut, 8, 119),
      Run("HDMIRX_D[%d]", Input, 8, DenseSlots(121, 162)),
      Pin("HDMIRX_PCLK", Input, 8, 163),
      Pin("HDMIRX_DE", Input, 8, 164),
      Pin("HDMIRX_HS", Input, 8, 165),
      Pin("HDMIRX_VS", Input, 8, 166),
      Run("HDMIRX_I2S[%d]", Input, 8, SlotRange(171, 174)),
      Pin("HDMIRX_SCLK", Input, 8, 175),
      Pin("HDMIRX_LRCLK", Input, 8, 176),
      Pin("HDMIRX_MCLK", Input, 8, 177),
      Pin("HDMIRX_SPDIF", Input, 8, 178),
      // Card ID memory.
      Pin("QLNX_SDA", InOut, 8, 131),
      Pin("QLNX_SCL", InOut, 8, 132),
  };
  return map;
}

// The QLNX breakout adaptor: every signal of the first 160 slots brought out to pin headers.
CardMap QlnxBreakout() {
  CardMap map;
  map.slotCount = 160;
  map.rows = {
      Pin("QLNX_PSNT_n", InOut, 8, 2),
      Run("QLNX_D[%d]", InOut, 8, Slots({Quads(3, 117), DenseSlots(121, 159)})),
      Pin("QLNX_SDA", InOut, 8, 131),
      Pin("QLNX_SCL", InOut, 8, 132),
  };
  return map;
}

// The QLNX loopback card: each of 32 outputs is looped to the input beside it, two pairs of
// bidirectional lines are looped to each other, and seven outputs light the card's LEDs.
CardMap QlnxLoopback() {
  CardMap map;
  map.slotCount = 160;
  map.rows = {
      Run("LOOP_TX[%d]", Output, 6, Pairs(3, 93, 0)),
      Run("LOOP_RX[%d]", Input, 6, Pairs(3, 93, 1)),
      Run("LOOP_LED[%d]", Output, 6, Slots({SlotRange(99, 102), SlotRange(105, 107)})),
      Run("LOOP_IO[%d]", InOut, 6, SlotRange(111, 114)),
      Pin("QLNX_SDA", InOut, 6, 131),
      Pin("QLNX_SCL", InOut, 6, 132),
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

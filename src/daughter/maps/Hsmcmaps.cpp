// Pin maps of the cards for the 160-pin HSMC header (kind 1).
#include "daughter/Cardmap.h"

namespace brenvale {
namespace {

// Four data slots out of every six, from the first slot of each group of the range.
std::vector<int> Quads(int firstGroupStart, int lastGroupStart) {
  std::vector<int> slots;
  for (int start = firstGroupStart; start <= lastGroupStart; start += 6) {
    for (int k = 0; k < 4; ++k) slots.push_back(start + k);
  }
  return slots;
}

// The HSMC Default card as the Vardon board wires it: 77 data pins, three clock inputs, the
// I2C pair and the two bank-5B pins.
CardMap HsmcDefaultVardon() {
  CardMap map;
  map.slotCount = 160;
  map.rows = {
      Pin("I2C_SDA", InOut, kClass25Std, 33),
      Pin("I2C_SCL", InOut, kClass25Std, 34),
      Run("D[%d]", InOut, kHeaderStd,
          Slots({Quads(41, 89), Quads(101, 149), {39, 95, 97, 98, 155}})),
      Run("CLKIN[%d]", Input, kHeaderStd, {40, 96, 156}),
      Run("B5B_D[%d]", InOut, kHeaderStd, {157, 158}),
  };
  return map;
}

}  // namespace

void AddHsmcCardMaps(CardMapTable& table) {
  table.Add({2}, HsmcDefaultVardon(), /*boardId=*/42);
}

}  // namespace brenvale

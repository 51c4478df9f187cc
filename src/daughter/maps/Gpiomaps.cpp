// Pin maps of the cards for the 40-pin GPIO header (kind 3) and of the card that spans two
// GPIO headers (kind 4). Slots 11 and 12 (5 V, ground) and 29 and 30 (3.3 V, ground) of a
// 40-pin header carry no signal.
#include "daughter/Cardmap.h"

namespace brenvale {
namespace {

CardMap GpioDefault() {
  CardMap map;
  map.slotCount = 40;
  map.baseNameOverridable = true;
  map.rows = {
      Run("GPIO_D[%d]", InOut, kHeaderStd,
          Slots({SlotRange(1, 10), SlotRange(13, 28), SlotRange(31, 40)})),
  };
  return map;
}

}  // namespace

void AddGpioCardMaps(CardMapTable& table) {
  table.Add({1, 85, 86, 87}, GpioDefault());
}

}  // namespace brenvale

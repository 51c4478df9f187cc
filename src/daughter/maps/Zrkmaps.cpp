// Pin maps of the cards for the 2x6 peripheral header (kind 11): eight signal pins.
#include "daughter/Cardmap.h"

namespace brenvale {
namespace {

CardMap ZrkDefault() {
  CardMap map;
  map.slotCount = 8;
  map.rows = {Run("GPIO[%d]", InOut, 8, SlotRange(1, 8))};
  return map;
}

CardMap ZrkBluetoothSpp() {
  CardMap map;
  map.slotCount = 8;
  map.rows = {
      Pin("BTS_UART_RX", Output, 8, 1),    Pin("BTS_UART_TX", Input, 8, 2),
      Pin("BTS_UART_RTS", Input, 8, 3),    Pin("BTS_UART_CTS", Output, 8, 4),
      Pin("BTS_PIO2_STATUS", Input, 8, 5), Pin("BTS_RESET_N", Output, 8, 6),
      Pin("BTS_GPIO9", InOut, 8, 7),       Pin("BTS_GPIO10", InOut, 8, 8),
  };
  return map;
}

}  // namespace

void AddZrkCardMaps(CardMapTable& table) {
  table.Add({74}, ZrkDefault());
  table.Add({75}, ZrkBluetoothSpp());
}

}  // namespace brenvale

// Pin maps of the cards for the 2x6 peripheral header (kind 11): eight signal pins.
#include "daughter/CardMap.h"

namespace brenvale {

using enum PinDirection;
namespace {

// A single bus row covers every slot from 1 to 8 as bidirectional 3.3 V LVTTL, with the slot
// filling the "%d" in its name.
CardMap ZrkDefault() {
  CardMap map;
  map.slotCount = 8;
  map.rows = {Bus("GPIO[%d]", InOut, IoStandard::Lvttl3V3, SlotRange(1, 8))};
  return map;
}

CardMap ZrkBluetoothSpp() {
  CardMap map;
  map.slotCount = 8;
  // One signal per slot, slots 1 to 8 each used once, all at 3.3 V LVTTL.
  map.rows = {
      Signal("BTS_UART_RX", Output, IoStandard::Lvttl3V3, 1),    Signal("BTS_UART_TX", Input, IoStandard::Lvttl3V3, 2),
      Signal("BTS_UART_RTS", Input, IoStandard::Lvttl3V3, 3),    Signal("BTS_UART_CTS", Output, IoStandard::Lvttl3V3, 4),
      Signal("BTS_PIO2_STATUS", Input, IoStandard::Lvttl3V3, 5), Signal("BTS_RESET_N", Output, IoStandard::Lvttl3V3, 6),
      Signal("BTS_GPIO9", InOut, IoStandard::Lvttl3V3, 7),       Signal("BTS_GPIO10", InOut, IoStandard::Lvttl3V3, 8),
  };
  return map;
}

}  // namespace

// Registers the plain GPIO map under card 74 and the Bluetooth map under card 75.
void AddZrkCardMaps(CardMapTable& table) {
  table.Add({74}, ZrkDefault());
  table.Add({75}, ZrkBluetoothSpp());
}

}  // namespace brenvale

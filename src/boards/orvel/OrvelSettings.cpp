/*
 * Builds the default Orvel block through NewBlock, switches on all eleven peripheral flags and
 * sets the GPIO header card field to 0.
 */
#include "boards/orvel/OrvelSettings.h"

namespace brenvale {

OrvelSettings OrvelSettings::Defaults() {
  OrvelSettings s = NewBlock<OrvelSettings>("Orvel");
  s.OSC = s.LED = s.Button = s.Switch = s.HdmiTx = s.PMOD_0 = s.PMOD_1 = s.UART = s.SDCARD =
      s.SDRAM = s.Ethernet = 1;
  s.Gpio0Card = 0;
  return s;
}

}  // namespace brenvale

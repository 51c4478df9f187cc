/*
 * A Kestrin block with every peripheral flag on; the header fields keep NewBlock's values.
 */
#include "boards/kestrin/KestrinSettings.h"

namespace brenvale {

KestrinSettings KestrinSettings::Defaults() {
  KestrinSettings s = NewBlock<KestrinSettings>("Kestrin");
  s.OSC = s.LED = s.HEX = s.Button = s.Switch = s.ADC = s.HdmiTx = s.UART = s.SDRAM = 1;
  return s;
}

}  // namespace brenvale

/*
 * Builds the default Tamsel block: eight peripheral flags on, and MIPI, both LPDDR4, FAN and HPS
 * off.
 */
#include "boards/tamsel/TamselSettings.h"

namespace brenvale {

TamselSettings TamselSettings::Defaults() {
  TamselSettings s = NewBlock<TamselSettings>("TAMSEL");
  s.OSC = s.LED = s.Button = s.Switch = s.ADC = s.HdmiTx = s.UART = s.SDRAM = 1;
  s.MIPI = s.LPDDR4A = s.LPDDR4B = s.FAN = s.HPS = 0;
  return s;
}

}  // namespace brenvale

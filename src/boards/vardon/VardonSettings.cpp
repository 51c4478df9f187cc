/*
 * Builds the Vardon board's default settings: Verilog, every listed peripheral ticked except HPS,
 * and the HSMC IO voltage at 2.5 V.
 */
#include "boards/vardon/VardonSettings.h"

namespace brenvale {

VardonSettings VardonSettings::Defaults() {
  VardonSettings s = NewBlock<VardonSettings>("Vardon");
  s.FileType = 0;
  s.OSC = s.LED = s.Button = s.Switch = s.VGA = s.SDRAM = s.DDR4 = s.Audio = s.VideoIn = s.ADC =
      s.Seg7 = s.IR = s.MIPI = 1;
  s.HPS = 0;
  s.HsmcVoltage = 1;
  return s;
}

}  // namespace brenvale

#include "boards/orvel/OrvelSettings.h"

namespace brenvale {

OrvelSettings OrvelSettings::Defaults() {
  OrvelSettings s;
  s.BoardId = ToInt(kBoard);
  s.Size = static_cast<int32_t>(kSize);
  s.ProjectName.Set("Orvel");
  s.OSC = s.LED = s.Button = s.Switch = s.HdmiTx = s.PMOD_0 = s.PMOD_1 = s.UART = s.SDCARD =
      s.SDRAM = s.Ethernet = 1;
  s.Gpio0Card = 0;
  return s;
}

}  // namespace brenvale

#include "boards/kestrin/KestrinSettings.h"

namespace brenvale {

KestrinSettings KestrinSettings::Defaults() {
  KestrinSettings s;
  s.BoardId = ToInt(kBoard);
  s.Size = static_cast<int32_t>(kSize);
  s.ProjectName.Set("Kestrin");
  s.OSC = s.LED = s.HEX = s.Button = s.Switch = s.ADC = s.HdmiTx = s.UART = s.SDRAM = 1;
  return s;
}

}  // namespace brenvale

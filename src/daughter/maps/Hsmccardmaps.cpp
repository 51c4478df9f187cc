// Pin maps of the application cards for the 160-pin HSMC header (kind 1).
#include "daughter/Cardmap.h"

namespace brenvale {

void AddHsmcApplicationCardMaps(CardMapTable& /*table*/) {}

}  // namespace brenvale

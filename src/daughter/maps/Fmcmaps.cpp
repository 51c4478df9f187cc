// Pin maps of the FMC cards (kinds 8, 9 and 10).
#include "daughter/Cardmap.h"

namespace brenvale {

void AddFmcCardMaps(CardMapTable& /*table*/) {}

}  // namespace brenvale

// Pin maps of the cards for the QLNX header (kind 2).
#include "daughter/Cardmap.h"

namespace brenvale {

void AddQlnxCardMaps(CardMapTable& /*table*/) {}

}  // namespace brenvale

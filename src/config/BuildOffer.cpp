// Compiled once per offer: BRENVALE_ENABLED_BOARDS holds the identifiers, checked by CMake.
#include "config/BuildOffer.h"

#ifndef BRENVALE_ENABLED_BOARDS
#error "BRENVALE_ENABLED_BOARDS must name the offered boards"
#endif

namespace brenvale {

const BoardOffer& BuildOffer() {
  static const BoardOffer offer = *BoardOffer::Parse(BRENVALE_ENABLED_BOARDS);
  return offer;
}

}  // namespace brenvale

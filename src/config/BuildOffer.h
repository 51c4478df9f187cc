// The boards this program offers: the build's BRENVALE_ENABLED_BOARDS setting, as the value
// the core takes. Each program links the offer of its build.
#pragma once

#include "boards/BoardCatalogue.h"

namespace brenvale {

const BoardOffer& BuildOffer();

}  // namespace brenvale

// The pin report (.htm): one table per peripheral group or header, with every used signal's
// location, direction, I/O standard and connector pin number.
#pragma once

#include <string>

#include "model/BoardModel.h"

namespace brenvale {

std::string ComposePinReport(const BoardModel& model);

}  // namespace brenvale

// The timing-constraints file (.sdc): a create_clock for every clock input of the model.
#pragma once

#include <string>

#include "model/BoardModel.h"

namespace brenvale {

std::string ComposeTimingConstraints(const BoardModel& model);

}  // namespace brenvale

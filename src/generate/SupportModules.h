// The text of a Verilog support module a board's projects carry, from the program's
// resources.
#pragma once

#include <string>

#include "model/BoardModel.h"

namespace brenvale {

// The content of a module's resource; false when the program carries no such resource.
bool SupportModuleText(const SupportModule& module, std::string* text);

}  // namespace brenvale

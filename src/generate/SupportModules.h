// The Verilog support modules that a board's projects carry beside the top level, copied
// from the program's resources.
#pragma once

#include <string>
#include <vector>

#include "model/BoardId.h"

namespace brenvale {

struct SupportModule {
  const char* fileName;
  const char* resourceName;
};

// The modules a board's projects carry, in the order they are written. The boards with a
// definition carry none.
std::vector<SupportModule> SupportModulesFor(BoardId board);

// The content of a module's resource; false when the program carries no such resource.
bool SupportModuleText(const SupportModule& module, std::string* text);

}  // namespace brenvale

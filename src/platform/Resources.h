// The program's own embedded data (the Verilog support modules), looked up by name.
#pragma once

#include <string_view>

namespace brenvale {

// The resource of that name, ignoring case; nullptr when the program carries none.
const std::string_view* FindResource(std::string_view name);

}  // namespace brenvale

// Names that both Verilog and VHDL accept as plain identifiers.
#pragma once

#include <string>
#include <string_view>

namespace brenvale {

// A letter first, then letters, digits and single underscores, not ending in an underscore,
// and no reserved word of either language (in any case).
bool IsHdlIdentifier(std::string_view name);
// Why a name is not such an identifier (empty text when it is one).
std::string IdentifierProblem(std::string_view name);
bool IsHdlReservedWord(std::string_view name);

}  // namespace brenvale

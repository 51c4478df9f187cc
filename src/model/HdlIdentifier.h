// Names that Verilog, SystemVerilog and VHDL all accept as plain identifiers of a top level
// and its ports.
#pragma once

#include <string>
#include <string_view>

namespace brenvale {

// A letter first, then letters, digits and single underscores, not ending in an underscore,
// and neither a reserved word of the three languages nor a name the generated VHDL's libraries
// make visible (in any case).
bool IsHdlIdentifier(std::string_view name);
// Why a name is not such an identifier (empty text when it is one).
std::string IdentifierProblem(std::string_view name);
bool IsHdlReservedWord(std::string_view name);
bool IsHdlLibraryName(std::string_view name);
// Why a text cannot begin such identifiers: the characters' rule alone, so a prefix may end in
// an underscore and may be a reserved word on its own.
std::string PrefixProblem(std::string_view prefix);

}  // namespace brenvale

// SHA-256 of a byte string, as lower-case hexadecimal: how a replacement recognises the files
// it wrote, and how `generate --json` names the content of each. The processor's SHA
// instructions are used where it has them.
#pragma once

#include <string>
#include <string_view>

namespace brenvale {

std::string Sha256Hex(std::string_view bytes);
// The same without the processor's SHA instructions: what the tests compare the fast one with.
std::string PortableSha256Hex(std::string_view bytes);

}  // namespace brenvale

# Turns the file INPUT into the generated source OUTPUT defining the function FUNCTION, which
# returns the file's bytes; HEADER is the header that declares it.
# Run with: cmake -DINPUT=... -DOUTPUT=... -DFUNCTION=... -DHEADER=... -P EmbedRecord.cmake
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hexlen)
math(EXPR size "${hexlen} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
file(WRITE "${OUTPUT}.tmp" "// Generated from the board and card files by brenvale-compile-data; do not edit.
#include \"${HEADER}\"

namespace brenvale {
namespace {
const char kRecord[] = {${bytes} 0};
}  // namespace

std::string_view ${FUNCTION}() { return std::string_view(kRecord, ${size}); }

}  // namespace brenvale
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")

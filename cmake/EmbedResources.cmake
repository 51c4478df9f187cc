# Turns every file given in RESOURCE_FILES into a named byte array of the generated source
# OUTPUT. The resource name is the file name without its extension, followed by "_verilog".
# Run with: cmake -DOUTPUT=... -DRESOURCE_FILES="a;b" -P EmbedResources.cmake
set(body "")
set(table "")
set(index 0)
foreach(file IN LISTS RESOURCE_FILES)
  get_filename_component(stem "${file}" NAME_WE)
  file(READ "${file}" hex HEX)
  string(LENGTH "${hex}" hexlen)
  math(EXPR size "${hexlen} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
  string(APPEND body "const char kData${index}[] = {${bytes} 0};\n")
  string(APPEND table "    {\"${stem}_verilog\", std::string_view(kData${index}, ${size})},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE "${OUTPUT}.tmp" "// Generated from resources/verilog; do not edit.
#include \"platform/Resources.h\"

#include <string_view>

#include \"platform/AsciiText.h\"

namespace brenvale {
namespace {
${body}
struct Entry {
  const char* name;
  std::string_view data;
};
const Entry kEntries[] = {
${table}    {nullptr, {}},
};
}  // namespace

const std::string_view* FindResource(std::string_view name) {
  for (const Entry& entry : kEntries) {
    if (entry.name && EqualsIgnoringCase(entry.name, name)) return &entry.data;
  }
  return nullptr;
}

}  // namespace brenvale
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")

#include "model/HdlIdentifier.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace brenvale {
namespace {

// The reserved words of Verilog (IEEE 1364-2005) and VHDL (IEEE 1076-2008), lower case,
// sorted.
// clang-format off
constexpr std::array<std::string_view, 213> kReserved = {
    "abs", "access", "after", "alias", "all", "always", "and", "architecture", "array",
    "assert", "assign", "assume", "attribute", "automatic", "begin", "block", "body", "buf",
    "buffer", "bufif0", "bufif1", "bus", "case", "casex", "casez", "cell", "cmos", "component",
    "config", "configuration", "constant", "context", "cover", "deassign", "default",
    "defparam", "design", "disable", "disconnect", "downto", "edge", "else", "elsif", "end",
    "endcase", "endconfig", "endfunction", "endgenerate", "endmodule", "endprimitive",
    "endspecify", "endtable", "endtask", "entity", "event", "exit", "fairness", "file", "for",
    "force", "forever", "fork", "function", "generate", "generic", "genvar", "group",
    "guarded", "highz0", "highz1", "if", "ifnone", "impure", "in", "incdir", "include",
    "inertial", "initial", "inout", "input", "instance", "integer", "is", "join", "label",
    "large", "liblist", "library", "linkage", "literal", "localparam", "loop", "macromodule",
    "map", "medium", "mod", "module", "nand", "negedge", "new", "next", "nmos", "nor",
    "noshowcancelled", "not", "notif0", "notif1", "null", "of", "on", "open", "or", "others",
    "out", "output", "package", "parameter", "pmos", "port", "posedge", "postponed",
    "primitive", "procedure", "process", "property", "protected", "pull0", "pull1",
    "pulldown", "pullup", "pulsestyle_ondetect", "pulsestyle_onevent", "pure", "range",
    "rcmos", "real", "realtime", "record", "reg", "register", "reject", "release", "rem",
    "repeat", "report", "restrict", "return", "rnmos", "rol", "ror", "rpmos", "rtran",
    "rtranif0", "rtranif1", "scalared", "select", "sequence", "severity", "shared",
    "showcancelled", "signal", "signed", "sla", "sll", "small", "specify", "specparam",
    "sra", "srl", "strong", "strong0", "strong1", "subtype", "supply0", "supply1", "table",
    "task", "then", "time", "to", "tran", "tranif0", "tranif1", "transport", "tri", "tri0",
    "tri1", "triand", "trior", "trireg", "type", "unaffected", "units", "unsigned", "until",
    "use", "uwire", "variable", "vectored", "vmode", "vprop", "vunit", "wait", "wand", "weak0",
    "weak1", "when", "while", "wire", "with", "wor", "xnor", "xor",
};
// clang-format on

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool IsHdlReservedWord(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::binary_search(kReserved.begin(), kReserved.end(), std::string_view(lower));
}

std::string IdentifierProblem(std::string_view name) {
  if (name.empty()) return "it is empty";
  if (!IsLetter(name.front())) return "it must begin with a letter (A-Z, a-z)";
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (IsLetter(c) || IsDigit(c)) continue;
    if (c == '_') {
      if (i + 1 < name.size() && name[i + 1] == '_') return "it holds two underscores in a row";
      continue;
    }
    const auto byte = static_cast<unsigned char>(c);
    std::string shown =
        byte >= 0x20 && byte < 0x7f ? std::string("'") + c + "'" : "a byte " + std::to_string(byte);
    return "it holds " + shown + "; only letters, digits and '_' are allowed";
  }
  if (name.back() == '_') return "it ends with an underscore";
  if (IsHdlReservedWord(name)) return "it is a reserved word of Verilog or VHDL";
  return {};
}

bool IsHdlIdentifier(std::string_view name) { return IdentifierProblem(name).empty(); }

}  // namespace brenvale

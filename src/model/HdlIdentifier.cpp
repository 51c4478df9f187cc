/*
 * Checks whether a name can serve as a top-level or port identifier in Verilog, SystemVerilog and
 * VHDL at once. The checks run in a fixed order: characters, trailing underscore, reserved words,
 * then VHDL library names. Only the first failing check's message is returned, so a name that
 * breaks several rules gets one reason. The two word lists are compile-time arrays, searched by
 * binary search after the name is folded to lower case. static_asserts prove at compile time that
 * both lists are sorted and that no word is longer than the 32-character folding buffer.
 */
#include "model/HdlIdentifier.h"

#include <algorithm>
#include <array>

namespace brenvale {
namespace {

// The reserved words of Verilog (IEEE 1364-2005), SystemVerilog (IEEE 1800-2017) and VHDL
// (IEEE 1076-2008), lower case, sorted.
// clang-format off
constexpr std::array<std::string_view, 316> kReserved = {
    "abs", "accept_on", "access", "after", "alias", "all", "always", "always_comb", "always_ff",
    "always_latch", "and", "architecture", "array", "assert", "assign", "assume",
    "assume_guarantee", "attribute", "automatic", "before", "begin", "bind", "bins", "binsof",
    "block", "body", "break", "buf", "buffer", "bufif0", "bufif1", "bus", "byte", "case", "casex",
    "casez", "cell", "chandle", "checker", "class", "clocking", "cmos", "component", "config",
    "configuration", "const", "constant", "constraint", "context", "continue", "cover",
    "covergroup", "coverpoint", "cross", "deassign", "default", "defparam", "design", "disable",
    "disconnect", "dist", "do", "downto", "edge", "else", "elsif", "end", "endcase", "endchecker",
    "endclass", "endclocking", "endconfig", "endfunction", "endgenerate", "endgroup",
    "endinterface", "endmodule", "endpackage", "endprimitive", "endprogram", "endproperty",
    "endsequence", "endspecify", "endtable", "endtask", "entity", "enum", "event", "eventually",
    "exit", "expect", "export", "extends", "extern", "fairness", "file", "final", "first_match",
    "for", "force", "foreach", "forever", "fork", "forkjoin", "function", "generate", "generic",
    "genvar", "global", "group", "guarded", "highz0", "highz1", "if", "iff", "ifnone",
    "ignore_bins", "illegal_bins", "implements", "implies", "import", "impure", "in", "incdir",
    "include", "inertial", "initial", "inout", "input", "inside", "instance", "int",
    "interconnect", "interface", "intersect", "is", "join", "join_any", "join_none", "label",
    "large", "let", "liblist", "library", "linkage", "literal", "local", "localparam", "logic",
    "longint", "loop", "macromodule", "map", "matches", "medium", "mod", "modport", "module",
    "nand", "negedge", "nettype", "new", "next", "nexttime", "nmos", "nor", "noshowcancelled",
    "not", "notif0", "notif1", "null", "of", "on", "open", "or", "others", "out", "output",
    "package", "packed", "parameter", "pmos", "port", "posedge", "postponed", "primitive",
    "priority", "procedure", "process", "program", "property", "protected", "pull0", "pull1",
    "pulldown", "pullup", "pulsestyle_ondetect", "pulsestyle_onevent", "pure", "rand", "randc",
    "randcase", "randsequence", "range", "rcmos", "realtime", "record", "ref", "reg", "register",
    "reject", "reject_on", "release", "rem", "repeat", "report", "restrict", "restrict_guarantee",
    "return", "rnmos", "rol", "ror", "rpmos", "rtran", "rtranif0", "rtranif1", "s_always",
    "s_eventually", "s_nexttime", "s_until", "s_until_with", "scalared", "select", "sequence",
    "severity", "shared", "shortint", "shortreal", "showcancelled", "signal", "signed", "sla",
    "sll", "small", "soft", "solve", "specify", "specparam", "sra", "srl", "static", "strong",
    "strong0", "strong1", "struct", "subtype", "super", "supply0", "supply1", "sync_accept_on",
    "sync_reject_on", "table", "tagged", "task", "then", "this", "throughout", "timeprecision",
    "timeunit", "to", "tran", "tranif0", "tranif1", "transport", "tri", "tri0", "tri1", "triand",
    "trior", "trireg", "type", "typedef", "unaffected", "union", "unique", "unique0", "units",
    "unsigned", "until", "until_with", "untyped", "use", "uwire", "var", "variable", "vectored",
    "virtual", "vmode", "void", "vprop", "vunit", "wait", "wait_order", "wand", "weak", "weak0",
    "weak1", "when", "while", "wildcard", "wire", "with", "within", "wor", "xnor", "xor",
};

// The names a generated VHDL top level sees besides its own: the libraries (ieee, std, work)
// and every declaration of the packages it uses (std.standard, ieee.std_logic_1164), lower
// case, sorted. A top level or port of such a name clashes with the library's meaning
// (an entity std_logic makes its own ports' type refer to itself).
constexpr std::array<std::string_view, 146> kLibraryNames = {
    "ack", "append_mode", "bel", "bit", "bit_vector", "boolean", "boolean_vector", "bs", "c128",
    "c129", "c130", "c131", "c132", "c133", "c134", "c135", "c136", "c137", "c138", "c139", "c140",
    "c141", "c142", "c143", "c144", "c145", "c146", "c147", "c148", "c149", "c150", "c151", "c152",
    "c153", "c154", "c155", "c156", "c157", "c158", "c159", "can", "character", "cr", "dc1", "dc2",
    "dc3", "dc4", "del", "delay_length", "dle", "em", "enq", "eot", "error", "esc", "etb", "etx",
    "failure", "falling_edge", "false", "ff", "file_open_kind", "file_open_status", "foreign",
    "fs", "fsp", "gsp", "hr", "ht", "ieee", "integer", "integer_vector", "is_x", "lf", "maximum",
    "min", "minimum", "mode_error", "ms", "nak", "name_error", "natural", "note", "now", "ns",
    "nul", "open_ok", "positive", "ps", "read_mode", "real", "real_vector", "resolved",
    "rising_edge", "rsp", "sec", "severity_level", "si", "so", "soh", "standard", "status_error",
    "std", "std_logic", "std_logic_1164", "std_logic_vector", "std_ulogic", "std_ulogic_vector",
    "string", "stx", "sub", "syn", "time", "time_vector", "to_01", "to_binary_string", "to_bit",
    "to_bitvector", "to_bstring", "to_bv", "to_hex_string", "to_hstring", "to_octal_string",
    "to_ostring", "to_slv", "to_std_logic_vector", "to_std_ulogic_vector", "to_stdlogicvector",
    "to_stdulogic", "to_stdulogicvector", "to_string", "to_sulv", "to_ux01", "to_x01", "to_x01z",
    "true", "us", "usp", "ux01", "ux01z", "vt", "warning", "work", "write_mode", "x01", "x01z",
};
// clang-format on

constexpr bool NoWordLongerThan(const auto& words, std::size_t length) {
  // Runs at compile time for the static_assert below, over each word of a list.
  for (std::string_view word : words) {
    if (word.size() > length) return false;
  }
  return true;
}
// Contains rejects any name longer than 32 characters outright; this check makes that rejection
// correct, since no listed word could then match a longer name.
static_assert(NoWordLongerThan(kReserved, 32) && NoWordLongerThan(kLibraryNames, 32));

// Whether a list of lower-case words holds the name in any case. No word is longer
// than 32 characters, so the name is folded in place of allocating. The lists are sorted, so a
// run searches them as they are and spends nothing on them before its first look-up.
template <const auto& kWords>
bool Contains(std::string_view name) {
  // std::binary_search needs sorted input; a list edited out of order fails the build here rather
  // than giving wrong answers at run time.
  static_assert(std::is_sorted(kWords.begin(), kWords.end()));
  const auto& words = kWords;
  std::array<char, 32> lower{};
  // A name longer than every word cannot be in the list.
  if (name.size() > lower.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    // Only ASCII A-Z are folded; other bytes, including those above 127, stay as they are, so
    // "Wire" becomes "wire" and is found.
    lower[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  // The view covers only the folded characters, so the zeroed rest of the buffer plays no part in
  // the comparison.
  return std::binary_search(words.begin(), words.end(),
                            std::string_view(lower.data(), name.size()));
}

// ASCII letters only, independent of the locale, unlike std::isalpha.
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The characters of a name: a letter first, then letters, digits and single underscores.
std::string CharacterProblem(std::string_view name) {
  if (name.empty()) return "it is empty";
  // This also rejects a leading digit or underscore, so "1a" and "_a" fail here.
  if (!IsLetter(name.front())) return "it must begin with a letter (A-Z, a-z)";
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (IsLetter(c) || IsDigit(c)) continue;
    if (c == '_') {
      // The look-ahead reports "a__b" at its first underscore; a single trailing underscore passes
      // here and is left to IdentifierProblem.
      if (i + 1 < name.size() && name[i + 1] == '_') return "it holds two underscores in a row";
      continue;
    }
    const auto byte = static_cast<unsigned char>(c);
    // Printable ASCII is shown quoted, as '-' for "a-b"; a tab or any byte above 126 is shown by
    // number, as "a byte 9".
    std::string shown =
        byte >= 0x20 && byte < 0x7f ? std::string("'") + c + "'" : "a byte " + std::to_string(byte);
    return "it holds " + shown + "; only letters, digits and '_' are allowed";
  }
  // An empty result means every character passed.
  return {};
}

}  // namespace

bool IsHdlReservedWord(std::string_view name) { return Contains<kReserved>(name); }

bool IsHdlLibraryName(std::string_view name) { return Contains<kLibraryNames>(name); }

std::string IdentifierProblem(std::string_view name) {
  if (std::string problem = CharacterProblem(name); !problem.empty()) return problem;
  // back() is reached only for a non-empty name, since CharacterProblem refuses the empty one
  // first.
  if (name.back() == '_') return "it ends with an underscore";
  // Case is ignored, so "Signal" and "MODULE" are refused here.
  if (IsHdlReservedWord(name)) return "it is a reserved word of Verilog, SystemVerilog or VHDL";
  // This runs after the reserved-word check, so a word on both lists would get the reserved-word
  // message.
  if (IsHdlLibraryName(name)) {
    return "it is a name of the VHDL standard libraries the top level uses (such as ieee, "
           "std_logic or std_logic_vector)";
  }
  return {};
}

// Leaves out the trailing-underscore and word-list checks, so "io_" and "wire" pass as prefixes.
std::string PrefixProblem(std::string_view prefix) { return CharacterProblem(prefix); }

// Builds the full message only to test whether it is empty.
bool IsHdlIdentifier(std::string_view name) { return IdentifierProblem(name).empty(); }

}  // namespace brenvale

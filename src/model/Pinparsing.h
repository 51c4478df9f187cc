// TPinParsing: turns the used pins of one connector into the ports of the top-level design,
// folding bus members (BASE[i]) into one vector port, and renders each port as a Verilog or
// a VHDL declaration.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Connector.h"

namespace brenvale {

struct PortEntry {
  std::string BaseName;
  bool IsBus = false;
  int32_t MaxIndex = -1;
  int32_t MinIndex = -1;
  int32_t IoStandard = 0;
  int32_t Direction = 0;
};

class TPinParsing {
 public:
  // Discards the previous entries and builds those of the connector. Two scalar pins of the
  // same name and a bus member whose direction differs from its port's are reported in an
  // error box; the build goes on with the merged entry.
  void Build(const TConnector& connector);
  int PortCount() const { return static_cast<int>(Entries.size()); }
  const PortEntry& EntryAt(int index) const { return Entries[static_cast<std::size_t>(index)]; }
  std::string VerilogPortDecl(int index) const;
  std::string VhdlPortDecl(int index) const;

 private:
  std::vector<PortEntry> Entries;
};

// Splits a pin name into its port base name and bus index ("D[3]" -> "D", 3). A name
// without "[" before "]" is a scalar: its whole text, index -1.
struct SplitName {
  std::string base;
  int32_t index = -1;
  bool isBus = false;
};
SplitName SplitPinName(const std::string& name);

// ASCII case-insensitive equality, the rule by which HDL port names collide.
bool SameIgnoringCase(const std::string& a, const std::string& b);

}  // namespace brenvale

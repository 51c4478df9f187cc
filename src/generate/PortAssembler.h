// PortAssembler: turns the used pins of one connector into the ports of the top-level design,
// folding bus members (BASE[i]) into one vector port, and renders each port as a Verilog or a
// VHDL declaration.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Connector.h"
#include "platform/Message.h"

namespace brenvale {

struct PortEntry {
  std::string baseName;
  bool isBus = false;
  int32_t maxIndex = -1;
  int32_t minIndex = -1;
  IoStandard ioStandard = IoStandard::Plain1V5;
  PinDirection direction = PinDirection::None;
};

class PortAssembler {
 public:
  // Discards the previous entries and builds those of the connector. Two scalar pins of the
  // same name and a bus member whose direction differs from its port's are reported (with a
  // beep) in the messages; the build goes on with the merged entry.
  void Build(const Connector& connector);
  int PortCount() const { return static_cast<int>(entries_.size()); }
  const PortEntry& EntryAt(int index) const { return entries_[static_cast<std::size_t>(index)]; }
  std::string VerilogPortDecl(int index) const;
  std::string VhdlPortDecl(int index) const;
  // What the builds so far reported, in order.
  const std::vector<Message>& Messages() const { return messages_; }

 private:
  std::vector<PortEntry> entries_;
  std::vector<Message> messages_;
};

}  // namespace brenvale

/*
 * Folds the used pins of one connector into port entries and formats each entry as a Verilog or
 * VHDL declaration. Build scans the slots in order and matches each pin's base name against the
 * entries so far, ignoring case. The first pin of a base creates its entry and later ones widen
 * its index range. Each Build resets the entries, but messages accumulate across builds.
 */
#include "generate/PortAssembler.h"

#include <fmt/format.h>

#include "model/BusName.h"
#include "platform/AsciiText.h"

namespace brenvale {

void PortAssembler::Build(const Connector& connector) {
  entries_.clear();
  auto report = [&](std::string text) {
    messages_.push_back({MessageIcon::Error, std::move(text), {}, /*beep=*/true});
  };
  for (int i = 0; i < connector.PinCount(); ++i) {
    const Pin* pin = connector.PinAt(i);
    if (!pin || !pin->IsUsed()) continue;
    SplitName split = SplitPinName(pin->Name());
    PortEntry* found = nullptr;
    // The linear search keeps entries in order of first appearance, which is the order in which
    // the ports are declared.
    for (PortEntry& entry : entries_) {
      if (EqualsIgnoringCase(entry.baseName, split.base)) {
        found = &entry;
        break;
      }
    }
    if (!found) {
      PortEntry entry;
      entry.baseName = split.base;
      entry.isBus = split.isBus;
      entry.maxIndex = entry.minIndex = split.index;
      entry.ioStandard = pin->Standard();
      entry.direction = pin->Direction();
      entries_.push_back(std::move(entry));
      continue;
    }
    // A second pin with the same base that is not a bus member is reported, yet it is still merged
    // into the found entry.
    if (!split.isBus) {
      report("TPinParsing::Build fail\r\n,i=" + std::to_string(i) + ",name=" + split.base);
    }
    // The range is widened from the members seen: LED[7], LED[0] and LED[3] end with maxIndex 7
    // and minIndex 0.
    if (split.index > found->maxIndex) found->maxIndex = split.index;
    if (split.index < found->minIndex) found->minIndex = split.index;
    // Direction is compared with the first member's. A mismatch is reported, and the entry keeps
    // the first direction.
    if (pin->Direction() != found->direction) {
      report(split.isBus ? "Connector " + split.base + "[" + std::to_string(split.index) +
                               "]:" + std::to_string(i) + " has an unmathced pin direction"
                         : "Connector " + split.base + ":" + std::to_string(i) +
                               " has an unmathced pin direction");
    }
  }
}

namespace {
const char* VhdlDirectionWord(PinDirection direction) {
  switch (direction) {
    case PinDirection::InOut:
      return "inout ";
    case PinDirection::Input:
      return "in ";
    case PinDirection::Output:
      return "out";
    default:
      return "";
  }
}
}  // namespace

// The port names are HDL identifiers, ASCII only (the model check refuses others), so each
// padding below counts bytes.
std::string PortAssembler::VerilogPortDecl(int index) const {
  const PortEntry& entry = EntryAt(index);
  const std::string range =
      entry.isBus ? fmt::format("[{}:{}]", entry.maxIndex, entry.minIndex) : std::string();
  // The range is right-aligned in 10 columns, so "[9:0]" gets five leading spaces and a scalar
  // gets ten spaces.
  return fmt::format("{}\t\t{:>10}\t\t{}", DirectionText(entry.direction), range, entry.baseName);
}

std::string PortAssembler::VhdlPortDecl(int index) const {
  const PortEntry& entry = EntryAt(index);
  const std::string type =
      entry.isBus ? fmt::format("std_logic_vector({} downto {})", entry.maxIndex, entry.minIndex)
                  : std::string("std_logic");
  // The name is padded to 16 columns and the direction word to 6, so the colons and types line up
  // when names are short.
  return fmt::format("{:<16}\t:{:<6}\t{}", entry.baseName, VhdlDirectionWord(entry.direction),
                     type);
}

}  // namespace brenvale

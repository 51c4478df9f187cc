#include "generate/PortAssembler.h"

#include <cstdio>

#include "platform/AsciiText.h"
#include "model/BusName.h"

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
    if (!split.isBus) {
      report("TPinParsing::Build fail\r\n,i=" + std::to_string(i) + ",name=" + split.base);
    }
    if (split.index > found->maxIndex) found->maxIndex = split.index;
    if (split.index < found->minIndex) found->minIndex = split.index;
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

std::string PortAssembler::VerilogPortDecl(int index) const {
  const PortEntry& entry = EntryAt(index);
  char range[32] = "";
  if (entry.isBus) std::snprintf(range, sizeof range, "[%d:%d]", entry.maxIndex, entry.minIndex);
  std::string decl(DirectionText(entry.direction));
  char field[48];
  std::snprintf(field, sizeof field, "\t\t%10s\t\t", range);
  decl += field;
  decl += entry.baseName;
  return decl;
}

std::string PortAssembler::VhdlPortDecl(int index) const {
  const PortEntry& entry = EntryAt(index);
  char head[64];
  std::string decl = entry.baseName;
  if (decl.size() < 16) decl.append(16 - decl.size(), ' ');
  std::snprintf(head, sizeof head, "\t:%-6s\t", VhdlDirectionWord(entry.direction));
  decl += head;
  if (entry.isBus) {
    char type[80];
    std::snprintf(type, sizeof type, "std_logic_vector(%d downto %d)", entry.maxIndex,
                  entry.minIndex);
    decl += type;
  } else {
    decl += "std_logic";
  }
  return decl;
}

}  // namespace brenvale

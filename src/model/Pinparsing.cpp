/*
 * Gathers a connector's used pins into ports, matching base names without case. Each bus member
 * widens its port's index range. Build must run before PortCount, EntryAt or the declaration
 * methods, and each call replaces the previous entries. Conflicts beep and show an error box but
 * do not stop the build.
 */
#include "model/Pinparsing.h"

#include <cstdio>

#include "platform/Host.h"

namespace brenvale {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  // Texts of different lengths never match. Only ASCII letters fold, so "data" equals "DATA", but
  // bytes above 127 compare as they are.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

SplitName SplitPinName(const std::string& name) {
  SplitName split;
  const std::size_t open = name.find('[');
  const std::size_t close = name.find(']');
  // Uses the first '[' and the first ']' only, so "A]x[" is a scalar whose base is the whole name.
  if (open != std::string::npos && close != std::string::npos && open < close) {
    split.isBus = true;
    split.base = name.substr(0, open);
    int32_t index = -1;
    // The model check has refused index texts that are not decimal integers.
    if (ParseDecimal(std::string_view(name).substr(open + 1, close - open - 1), &index)) {
      split.index = index;
    }
  } else {
    split.base = name;
  }
  return split;
}

void TPinParsing::Build(const TConnector& connector) {
  Entries.clear();
  for (int i = 0; i < connector.PinCount(); ++i) {
    const TPin* pin = connector.PinAt(i);
    // Empty slots and pins with direction None make no port. Unassigned pins do make one.
    if (!pin || !pin->IsUsed()) continue;
    SplitName split = SplitPinName(pin->GetName());
    PortEntry* found = nullptr;
    for (PortEntry& entry : Entries) {
      // The first case-insensitive match wins, and the first pin's spelling becomes the port name.
      if (SameIgnoringCase(entry.BaseName, split.base)) {
        found = &entry;
        break;
      }
    }
    if (!found) {
      PortEntry entry;
      entry.BaseName = split.base;
      entry.IsBus = split.isBus;
      // Standard and direction come from the port's first pin, and later pins never change them.
      entry.MaxIndex = entry.MinIndex = split.index;
      entry.IoStandard = pin->GetIoStandard();
      entry.Direction = pin->GetDirection();
      Entries.push_back(std::move(entry));
      continue;
    }
    char message[512];
    // A bracketless name that meets an existing port is reported. A bus member meeting a scalar
    // port is not.
    if (!split.isBus) {
      CurrentHost().Beep();
      std::snprintf(message, sizeof message, "TPinParsing::Build fail\r\n,i=%d,name=%s", i,
                    split.base.c_str());
      ShowError(message);
    }
    // D[3], then D[0], then D[7] leave MaxIndex 7 and MinIndex 0.
    if (split.index > found->MaxIndex) found->MaxIndex = split.index;
    if (split.index < found->MinIndex) found->MinIndex = split.index;
    // Compared with the first pin's direction. After the report the entry keeps that first
    // direction.
    if (pin->GetDirection() != found->Direction) {
      CurrentHost().Beep();
      if (split.isBus) {
        std::snprintf(message, sizeof message, "Connector %s[%d]:%d has an unmathced pin direction",
                      split.base.c_str(), split.index, i);
      } else {
        std::snprintf(message, sizeof message, "Connector %s:%d has an unmathced pin direction",
                      split.base.c_str(), i);
      }
      ShowError(message);
    }
  }
}

namespace {
// VHDL spells the directions "in" and "out" where Verilog uses "input" and "output".
const char* VhdlDirectionWord(int32_t direction) {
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

std::string TPinParsing::VerilogPortDecl(int index) const {
  const PortEntry& entry = EntryAt(index);
  char range[32] = "";
  // The range goes high to low, e.g. "[7:0]". A scalar leaves the range empty.
  if (entry.IsBus) std::snprintf(range, sizeof range, "[%d:%d]", entry.MaxIndex, entry.MinIndex);
  std::string decl(TPin::DirectionWord(entry.Direction));
  char field[48];
  // The range is right-aligned in ten columns between double tabs, so base names line up.
  std::snprintf(field, sizeof field, "\t\t%10s\t\t", range);
  decl += field;
  decl += entry.BaseName;
  return decl;
}

std::string TPinParsing::VhdlPortDecl(int index) const {
  const PortEntry& entry = EntryAt(index);
  char head[64];
  std::string decl = entry.BaseName;
  // Pads the name to 16 characters so the colons align. Longer names are kept whole.
  if (decl.size() < 16) decl.append(16 - decl.size(), ' ');
  std::snprintf(head, sizeof head, "\t:%-6s\t", VhdlDirectionWord(entry.Direction));
  decl += head;
  if (entry.IsBus) {
    char type[80];
    // A bus from 7 to 0 gives "std_logic_vector(7 downto 0)".
    std::snprintf(type, sizeof type, "std_logic_vector(%d downto %d)", entry.MaxIndex,
                  entry.MinIndex);
    decl += type;
  } else {
    decl += "std_logic";
  }
  return decl;
}

}  // namespace brenvale

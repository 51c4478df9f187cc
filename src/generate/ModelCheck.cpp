/*
 * Validates a board model before any project file is written, returning the first problem found as
 * a message, or an empty string. ModelProblem walks every connector slot in order: each present
 * pin must have a well-formed name, and each used pin must also pass UsedPinProblem. Two hash
 * tables sharing one arena record the first pin seen for each FPGA location and for each port base
 * name, so a second claimant is reported together with the place of the first.
 */
#include "generate/ModelCheck.h"

#include <memory_resource>
#include <string_view>
#include <unordered_map>

#include "model/BusName.h"
#include "model/HdlIdentifier.h"
#include "platform/AsciiText.h"
#include "platform/ShownText.h"

namespace brenvale {
namespace {

// The pin's place in messages: "\"<name>\" of <connector>[ pin <n>]".
std::string PinPlace(const Connector& connector, int slot, const Pin& pin) {
  // Connector names go in raw while pin names go through ShownText. A header slot is shown
  // one-based, so slot 0 reads "pin 1".
  std::string place = "\"" + ShownText(pin.Name()) + "\" of " + connector.Name();
  if (connector.IsHeader()) place += " pin " + std::to_string(slot + 1);
  return place;
}

struct Seen {
  int connector;
  int slot;
};

// Port names are compared ignoring case, as VHDL does.
struct CaseBlindHash {
  // The hash must ignore case as well, or names that CaseBlindEqual finds equal could land in
  // different buckets and never be compared.
  std::size_t operator()(std::string_view text) const { return HashIgnoringCase(text); }
};
struct CaseBlindEqual {
  bool operator()(std::string_view a, std::string_view b) const { return EqualsIgnoringCase(a, b); }
};

// The problem of one used pin on its own; empty when it has none.
std::string UsedPinProblem(const Connector& connector, int s, const Pin& pin) {
  const std::string& name = pin.Name();
  // Length is checked before anything else, so an overlong name is reported as such even when it
  // is also not a valid identifier.
  if (name.size() > kMaxPinText) {
    return "the pin " + PinPlace(connector, s, pin) + " has a name of " +
           std::to_string(name.size()) + " characters; at most " + std::to_string(kMaxPinText) +
           " are allowed";
  }
  // An empty name can't be shown through PinPlace, so this message gives the one-based slot and
  // the connector directly.
  if (name.empty()) {
    return "pin " + std::to_string(s + 1) + " of " + connector.Name() +
           " has no signal name (no daughter card defines it)";
  }
  // Only the base part before any bus index has to be a valid identifier; for "LED[3]" that is
  // "LED".
  const std::string why = IdentifierProblem(PortBaseName(name));
  if (!why.empty()) {
    return "the pin " + PinPlace(connector, s, pin) +
           " cannot be a Verilog or VHDL port name: " + why;
  }
  if (!IsNamedIoStandard(pin.Standard())) {
    return "the pin " + PinPlace(connector, s, pin) + " has the I/O standard " +
           std::to_string(ToInt(pin.Standard())) + ", which has no name";
  }
  if (pin.Location().size() > kMaxPinText) {
    return "the pin " + PinPlace(connector, s, pin) + " has a location longer than " +
           std::to_string(kMaxPinText) + " characters";
  }
  return {};
}

}  // namespace

std::string ModelProblem(const BoardModel& model) {
  // The views point into the model's pins, which outlive the check.
  const std::size_t pinCount = model.SlotCount();
  // Both tables live in one arena, freed at once.
  std::pmr::monotonic_buffer_resource arena(pinCount * 96);
  std::pmr::unordered_map<std::string_view, Seen> locations(&arena);
  std::pmr::unordered_map<std::string_view, Seen, CaseBlindHash, CaseBlindEqual> ports(&arena);
  locations.reserve(pinCount);
  ports.reserve(pinCount);
  auto place = [&](const Seen& seen) {
    const Connector& other = *model.ConnectorAt(seen.connector);
    return PinPlace(other, seen.slot, *other.PinAt(seen.slot));
  };
  for (int c = 0; c < model.ConnectorCount(); ++c) {
    const Connector& connector = *model.ConnectorAt(c);
    for (int s = 0; s < connector.PinCount(); ++s) {
      const Pin* pin = connector.PinAt(s);
      if (!pin) continue;
      // Checked for every present pin, used or not, and before any of the used-pin checks.
      if (!IsWellFormedPinName(pin->Name())) {
        return "the pin " + PinPlace(connector, s, *pin) +
               " is neither a plain name nor a bus member NAME[index]";
      }
      if (!pin->IsUsed()) continue;
      if (std::string problem = UsedPinProblem(connector, s, *pin); !problem.empty()) {
        return problem;
      }
      // Pins without a location take no part in the shared-location check.
      if (!pin->Location().empty()) {
        const auto [it, fresh] = locations.emplace(pin->Location(), Seen{c, s});
        if (!fresh) {
          return "the pins " + place(it->second) + " and " + PinPlace(connector, s, *pin) +
                 " share the FPGA location " + pin->Location();
        }
      }
      const std::string_view base = PortBaseName(pin->Name());
      const auto [it, fresh] = ports.emplace(base, Seen{c, s});
      // A repeated base on the same connector is allowed, since bus members such as LED[0] and
      // LED[1] fold into one port. Only a base already taken by another connector is refused,
      // compared ignoring case.
      if (!fresh && it->second.connector != c) {
        return "the pins " + place(it->second) + " and " + PinPlace(connector, s, *pin) +
               " would both give the top level the port " + ShownText(base);
      }
    }
  }
  return {};
}

}  // namespace brenvale

// Pin: one signal of the generated design, with its FPGA location, direction, I/O standard,
// its pin number on an expansion header and, for clock inputs, the text of its clock
// constraint.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/IoStandard.h"

namespace brenvale {

enum class PinDirection : int32_t {
  None = 0,  // slot present but unused: every writer skips it
  InOut = 1,
  Input = 2,
  Output = 3,
  Unassigned = 4,  // header placeholder until a card's map is applied; counts as used
};

inline constexpr std::size_t kMaxPinText = 128;  // characters of a name or location

// The direction as the pin report writes it: "inout ", "input ", "output"; empty for the
// others.
std::string_view DirectionText(PinDirection direction);
// The direction's plain word, as listings and previews show it: "inout", "input", "output",
// "unassigned", "unused".
std::string_view DirectionName(PinDirection direction);
// The text of a clock constraint for a frequency in MHz: five decimals, "50.00000 MHz".
std::string FrequencyText(double mhz);

class Pin {
 public:
  Pin() = default;
  // Board definitions: an on-board pin. A frequency above 0 makes it a clock input whose
  // constraint text is FrequencyText(clockMHz).
  Pin(std::string_view name, std::string_view location, PinDirection direction,
      IoStandard ioStandard, double clockMHz = 0);
  // Card pin maps: a pin at a header pin number, without location.
  Pin(std::string_view name, PinDirection direction, IoStandard ioStandard, int32_t headerPin);

  const std::string& Name() const { return name_; }
  void SetName(std::string_view name) { name_ = name; }
  const std::string& Location() const { return location_; }
  void SetLocation(std::string_view location) { location_ = location; }
  PinDirection Direction() const { return direction_; }
  void SetDirection(PinDirection direction) { direction_ = direction; }
  bool IsUsed() const { return direction_ != PinDirection::None; }
  IoStandard Standard() const { return ioStandard_; }
  void SetStandard(IoStandard standard) { ioStandard_ = standard; }
  int32_t HeaderPin() const { return headerPin_; }
  void SetHeaderPin(int32_t pin) { headerPin_ = pin; }
  bool IsClock() const { return isClock_; }
  const std::string& ClockText() const { return clockText_; }
  // Marks the pin as a clock input with the period text of its constraint.
  void SetClock(std::string_view text);

 private:
  std::string name_;
  std::string location_;
  PinDirection direction_ = PinDirection::None;
  IoStandard ioStandard_ = IoStandard::Lvttl3V3;
  int32_t headerPin_ = 0;
  bool isClock_ = false;
  std::string clockText_;
};

}  // namespace brenvale

/*
 * Converts pin directions to the text used by the report and by listings, formats clock
 * frequencies, and constructs Pin objects. The location constructor turns a positive frequency
 * into clock-constraint text through SetClock, which is the only place a pin becomes a clock.
 */
#include "model/Pin.h"

#include <fmt/format.h>

namespace brenvale {

std::string_view DirectionText(PinDirection direction) {
  switch (direction) {
    // Input and InOut carry a trailing space so all three words are six characters wide, which
    // keeps report columns aligned.
    case PinDirection::InOut:
      return "inout ";
    case PinDirection::Input:
      return "input ";
    case PinDirection::Output:
      return "output";
    default:
      return "";
  }
}

std::string_view DirectionName(PinDirection direction) {
  switch (direction) {
    case PinDirection::Unassigned:
      return "unassigned";
    case PinDirection::None:
      return "unused";
    default: {
      std::string_view text = DirectionText(direction);
      // Trims the padding: "input " becomes "input". "output" has no space, so find returns npos
      // and substr keeps the whole word.
      return text.substr(0, text.find(' '));
    }
  }
}

// 50 gives "50.00000 MHz" and 33.333333 gives "33.33333 MHz".
std::string FrequencyText(double mhz) { return fmt::format("{:.5f} MHz", mhz); }

Pin::Pin(std::string_view name, std::string_view location, PinDirection direction,
         IoStandard ioStandard, double clockMHz)
    : name_(name),
      location_(location),
      direction_(direction),
      ioStandard_(ioStandard),
      headerPin_(-1) {
  // A frequency of zero or below leaves the pin a non-clock with empty clock text.
  if (clockMHz > 0) SetClock(FrequencyText(clockMHz));
}

Pin::Pin(std::string_view name, PinDirection direction, IoStandard ioStandard, int32_t headerPin)
    : name_(name), direction_(direction), ioStandard_(ioStandard), headerPin_(headerPin) {}

void Pin::SetClock(std::string_view text) {
  isClock_ = true;
  clockText_ = text;
}

}  // namespace brenvale

// TPin: one signal of the generated design, with its FPGA location, direction, I/O standard
// and, for clock inputs, the text of its clock constraint.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brenvale {

enum PinDirection : int32_t {
  None = 0,  // slot present but unused: every writer skips it
  InOut = 1,
  Input = 2,
  Output = 3,
  Unassigned = 4,  // header placeholder until a card's map is applied; counts as used
};

inline constexpr int32_t kIoStandardCount = 70;
inline constexpr int32_t NoIoStandard = 71;      // header placeholder; has no name
inline constexpr std::size_t kMaxPinText = 128;  // characters of a name or location

class TPin {
 public:
  TPin();
  // Board definitions: an on-board pin. A frequency above 0 makes it a clock input whose
  // constraint text is the frequency printed with "%.5f MHz".
  TPin(std::string_view name, std::string_view location, int32_t direction, int32_t ioStandard,
       double clockMHz);
  // Card pin maps: a pin at a header pin number, without location.
  TPin(std::string_view name, int32_t direction, int32_t ioStandard, int32_t headerPin);

  const std::string& GetName() const { return Name; }
  void SetName(std::string_view name);
  const std::string& GetLocation() const { return Location; }
  void SetLocation(std::string_view location);
  int32_t GetDirection() const { return Direction; }
  void SetDirection(int32_t direction) { Direction = direction; }
  bool IsUsed() const { return Direction != PinDirection::None; }
  std::string DirectionText() const { return DirectionWord(Direction); }
  // The Verilog word of a direction: "inout ", "input ", "output"; empty for the others.
  static const char* DirectionWord(int32_t direction);
  int32_t GetIoStandard() const { return IoStandard; }
  void SetIoStandard(int32_t index) { IoStandard = index; }
  std::string IoStandardName() const { return IoStandardName(IoStandard); }
  int32_t GetHeaderPin() const { return HeaderPin; }
  void SetHeaderPin(int32_t pin) { HeaderPin = pin; }
  std::string HeaderPinText() const { return std::to_string(HeaderPin); }
  int32_t GetClockRole() const { return ClockRole; }
  void SetClockRole(int32_t role) { ClockRole = role; }
  const std::string& GetClockText() const { return ClockText; }
  void SetClockText(std::string_view text);
  void CopyFrom(const TPin& other) { *this = other; }

  // The name of an I/O-standard index; empty text (and a beep) outside the table.
  static std::string IoStandardName(int32_t index);
  // Bus-member view of a signal name "BASE[index]", by the first "[" and the first "]".
  static bool IsBusName(std::string_view name);
  // The decimal index between the first "[" and the first "]"; -1 without both brackets.
  // The model check refuses names whose index text is no decimal integer before anything
  // reads it; for such a name this gives -1.
  static int32_t BusIndex(std::string_view name);
  // As BusIndex, false when the text between the brackets is not a decimal integer.
  static bool TryBusIndex(std::string_view name, int32_t* index);
  static std::string BusBaseName(std::string_view name);

 private:
  std::string Name;
  std::string Location;
  int32_t Direction = PinDirection::None;
  int32_t IoStandard = 8;
  int32_t HeaderPin = 0;
  int32_t ClockRole = 0;
  std::string ClockText;
};

// Reads a signed decimal integer filling the whole text (leading blanks and a sign allowed,
// as the runtime's integer conversion does); false for anything else.
bool ParseDecimal(std::string_view text, int32_t* value);

}  // namespace brenvale

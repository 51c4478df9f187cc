/*
 * Lists the voltage classes in order and names each one twice: as text for people, and as the
 * short key that files and the command line use.
 */
#include "daughter/CardId.h"

namespace brenvale {

const std::vector<VoltageClass>& VoltageClasses() {
  static const std::vector<VoltageClass> classes = {VoltageClass::Volt1V5, VoltageClass::Volt1V8,
                                                    VoltageClass::Volt2V5, VoltageClass::Volt3V0,
                                                    VoltageClass::Volt3V3};
  return classes;
}

std::string_view VoltageClassName(VoltageClass voltageClass) {
  switch (voltageClass) {
    case VoltageClass::Volt1V5:
      return "1.5 V";
    case VoltageClass::Volt1V8:
      return "1.8 V";
    case VoltageClass::Volt2V5:
      return "2.5 V";
    case VoltageClass::Volt3V0:
      return "3.0 V";
    case VoltageClass::Volt3V3:
      return "3.3 V";
  }
  // Reached only for a value outside the enum, such as a cast number, which then gets an empty
  // name.
  return {};
}

std::string VoltageKey(VoltageClass voltageClass) {
  const std::string_view name = VoltageClassName(voltageClass);
  // Keeps the name up to its space, so "3.0 V" gives "3.0".
  return std::string(name.substr(0, name.find(' ')));
}

}  // namespace brenvale

/*
 * Composes the project file and the settings file as CRLF-terminated text. The settings file
 * starts with the device assignments and the model's own settings block. It then goes connector by
 * connector, giving the I/O standard of each pin that has a direction and the FPGA location of
 * each such pin that has one. Both files use the same time stamp format, differing only in the
 * separator before the year.
 */
#include "generate/QuartusFiles.h"

#include <fmt/format.h>

namespace brenvale {
namespace {

constexpr const char* kVersion = "\"24.3\"";
constexpr const char* kGlobal = "set_global_assignment -name";
constexpr const char* kInstance = "set_instance_assignment -name IO_STANDARD";
constexpr const char* kLocation = "set_location_assignment";

// The time stamp "hh:mm:ss MM DD<separator>YYYY".
std::string Stamp(const LocalDateTime& now, const char* separator) {
  // Every field is zero-padded: hour 9 shows as "09", and the year fills four digits.
  return fmt::format("{:02}:{:02}:{:02} {:02} {:02}{}{:04}", now.hour, now.minute, now.second,
                     now.month, now.day, separator, now.year);
}

}  // namespace

std::string ComposeProjectFile(const std::string& topName, const LocalDateTime& now) {
  // The project file puts a comma and a space before the year, while the settings file uses a bare
  // comma.
  const std::string stamp = Stamp(now, ", ");
  std::string text;
  text += "DATE = \"" + stamp + "\"\r\n";
  text += "QUARTUS_VERSION = " + std::string(kVersion) + "\r\n";
  text += "\r\n";
  text += "# Revisions\r\n";
  text += "\r\n";
  text += "PROJECT_REVISION = \"" + topName + "\"";
  text += "\r\n";
  return text;
}

std::string ComposeSettingsFile(const BoardModel& model, const std::string& topName,
                                const LocalDateTime& now) {
  // A '#' followed by 60 '=' makes a 61-character banner line.
  const std::string banner = "#" + std::string(60, '=') + "\r\n";
  const std::string global = std::string(kGlobal) + " ";
  const std::string stamp = "\"" + Stamp(now, ",") + "\"";
  std::string text;
  text.reserve(16384);
  text += banner;
  text += "# Build by Corvanta Brenvale\r\n";
  text += banner + "\r\n";
  text += global + "FAMILY \"" + model.Device().family + "\"\r\n";
  text += global + "DEVICE " + model.Device().device + "\r\n";
  text += global + "TOP_LEVEL_ENTITY \"" + topName + "\"\r\n";
  text += global + "ORIGINAL_QUARTUS_VERSION " + kVersion + "\r\n";
  text += global + "LAST_QUARTUS_VERSION " + kVersion + "\r\n";
  text += global + "PROJECT_CREATION_TIME_DATE " + stamp + "\r\n";
  // The package, pin count and speed grade lines are optional. Empty strings and a pin count of
  // zero or less leave them out.
  if (!model.Device().package.empty()) {
    text += global + "DEVICE_FILTER_PACKAGE " + model.Device().package + "\r\n";
  }
  if (model.Device().pinCount > 0) {
    text += global + "DEVICE_FILTER_PIN_COUNT " + std::to_string(model.Device().pinCount) + "\r\n";
  }
  if (!model.Device().speedGrade.empty()) {
    text += global + "DEVICE_FILTER_SPEED_GRADE " + model.Device().speedGrade + "\r\n";
  }
  // The timing file's real name, so that case-sensitive file systems find it too.
  text += global + "SDC_FILE " + topName + ".sdc\r\n";
  text += "set_global_assignment -name PROJECT_OUTPUT_DIRECTORY output_files\r\n";
  text += model.SettingsFileBlock();

  // Only the three real directions count as assigned; a missing pin or one with no direction gets
  // neither an I/O standard nor a location.
  auto assigned = [](const Pin* pin) {
    const PinDirection d = pin ? pin->Direction() : PinDirection::None;
    return d == PinDirection::InOut || d == PinDirection::Input || d == PinDirection::Output;
  };
  for (int c = 0; c < model.ConnectorCount(); ++c) {
    const Connector& connector = *model.ConnectorAt(c);
    // The connector's banner appears only when it has used pins, while the loops below still run
    // for every connector.
    if (connector.UsedPinCount() > 0) {
      text += "\r\n" + banner + "# " + connector.Name();
      if (!connector.Caption().empty()) text += ", " + connector.Caption();
      text += "\r\n" + banner;
    }
    // All of the connector's I/O standard lines come first, then its location lines, in two passes
    // over the same slots.
    for (int s = 0; s < connector.PinCount(); ++s) {
      const Pin* pin = connector.PinAt(s);
      if (!assigned(pin)) continue;
      text.append(kInstance).append(" \"").append(IoStandardName(pin->Standard()));
      text.append("\" -to ").append(pin->Name()).append("\r\n");
    }
    for (int s = 0; s < connector.PinCount(); ++s) {
      const Pin* pin = connector.PinAt(s);
      // A pin without a location still gets its I/O standard line above, but no location line.
      if (!assigned(pin) || pin->Location().empty()) continue;
      text.append(kLocation).append(" PIN_").append(pin->Location());
      text.append(" -to ").append(pin->Name()).append("\r\n");
    }
  }
  text += "\r\n" + banner + "# End of pin assignments by Corvanta Brenvale\r\n" + banner + "\r\n";
  return text;
}

}  // namespace brenvale

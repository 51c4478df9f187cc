/*
 * Turns a checked board model into the files of an FPGA project: a project file, a settings file
 * with global and per-pin assignments, a Verilog or VHDL top level, support-module sources copied
 * from embedded resources, a timing-constraints file and an HTML pin report. Each Compose function
 * builds its whole text from the model, a top-level name and, for the project and settings files,
 * the current time. The matching TBrenvale writer then hands that text to WriteGeneratedFile or to
 * the HTML generator. Build runs CheckModel, sorts the pins and then calls the writers in a fixed
 * order, stopping at the first failure.
 */
#include "generate/Brenvale.h"

#include <cstdarg>
#include <cstdio>
#include <unordered_map>

#include "generate/Htmlgenerator.h"
#include "model/Hdlidentifier.h"
#include "model/Pinparsing.h"
#include "platform/Atomicfile.h"
#include "platform/Paths.h"
#include "platform/Resources.h"

namespace brenvale {
namespace {

// Written into the project and settings files as the tool version; the quotes are part of the
// constant, so the lines that use it add none of their own.
constexpr const char* kVersion = "\"24.3\"";
// Command prefixes for settings-file lines; each use appends a space and then its arguments (a
// name, a quoted standard, or a PIN_ location).
constexpr const char* kGlobal = "set_global_assignment -name";
constexpr const char* kInstance = "set_instance_assignment -name IO_STANDARD";
constexpr const char* kLocation = "set_location_assignment";

// printf-style formatting into a std::string; the attribute makes the compiler check the arguments
// against the format string.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  // The first vsnprintf pass consumes a va_list, so the length is measured on a copy and args
  // stays intact for the second pass.
  va_copy(copy, args);
  const int size = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  // A negative length, which vsnprintf returns on an encoding error, gives an empty string.
  // Otherwise the string is sized to the text, e.g. "%02d" with 7 measures 2. The second call is
  // allowed size + 1 bytes because it always writes a terminating zero, which lands in the
  // string's own terminator slot.
  std::string text(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  std::vsnprintf(text.data(), text.size() + 1, format, args);
  va_end(args);
  return text;
}

// Replaces the file with the text; on failure shows the system's reason and then
// "Failed to create file <name>".
bool WriteGeneratedFile(const std::string& path, const std::string& text) {
  // ReplaceFileAtomically reports success through its bool conversion. On failure, failedAt tells
  // which stage broke: only the Write stage is worded "write", and every other stage is worded
  // "create".
  const FileWriteResult result = ReplaceFileAtomically(path, text);
  if (result) return true;
  const char* verb = result.failedAt == FileWriteResult::Stage::Write ? "write" : "create";
  CurrentHost().ShowException(
      Format("Cannot %s file \"%s\". %s.", verb, path.c_str(), result.error.c_str()));
  // Two messages are shown in turn: the detailed one through the host, then the short one, which
  // names only the file part of the path.
  ShowError("Failed to create file " + ExtractFileName(path));
  return false;
}

// The pin's place in messages: "<connector> pin <n> (<name>)".
std::string PinPlace(const TConnector& connector, int slot, const TPin& pin) {
  // Example: a pin "LED" in slot 4 of a connector J1 whose header is 1 gives "\"LED\" of J1 pin
  // 5". Slots count from 0 but printed numbers count from 1. With any other header value the pin
  // number is left out.
  std::string place = "\"" + pin.GetName() + "\" of " + connector.GetName();
  if (connector.GetHeader() == 1) place += " pin " + std::to_string(slot + 1);
  return place;
}

// A pin name is a plain name without brackets, or a bus member BASE[n] with a non-empty base
// and a decimal index, the closing bracket last.
bool BracketsWellFormed(const std::string& name) {
  // Only the first '[' and the first ']' are located, and the checks below refuse every other
  // layout. "KEY" and "KEY[12]" pass. "[3]" fails for its empty base, "KEY[]" because close < open
  // + 2, "KEY[3]x" and "A]3[" because ']' is not last, and "A[[1]" for its second '['.
  const std::size_t open = name.find('[');
  const std::size_t close = name.find(']');
  if (open == std::string::npos && close == std::string::npos) return true;
  // Exactly one of the two brackets is present.
  if (open == std::string::npos || close == std::string::npos) return false;
  if (open == 0 || close != name.size() - 1 || close < open + 2) return false;
  if (name.find('[', open + 1) != std::string::npos) return false;
  // Only decimal digits may stand between the brackets, so a sign or a blank is refused before
  // ParseDecimal sees it.
  for (std::size_t i = open + 1; i < close; ++i) {
    if (name[i] < '0' || name[i] > '9') return false;
  }
  int32_t index = 0;
  // The index must also pass ParseDecimal into an int32_t; the parsed value itself is discarded.
  return ParseDecimal(std::string_view(name).substr(open + 1, close - open - 1), &index);
}

// Upper-cases ASCII letters only; every other byte, including those of multi-byte characters, is
// copied unchanged.
std::string UpperAscii(const std::string& text) {
  std::string upper = text;
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

}  // namespace

bool TBrenvale::CheckModel(const TMainBoard& model, std::string* problem) {
  // Stores the message only when the caller passed a buffer, and always yields false, so each
  // refusal is a one-line return. Because the walk returns at the first problem, *problem holds a
  // single reason.
  auto refuse = [&](std::string text) {
    if (problem) *problem = std::move(text);
    return false;
  };
  // Where a location or port name was first met, so that a clash message can name both pins.
  struct Seen {
    int connector;
    int slot;
  };
  // Keys are location texts exactly as stored, so "A1" and "a1" count as different locations.
  std::unordered_map<std::string, Seen> locations;
  std::unordered_map<std::string, Seen> ports;  // upper-case port name -> first pin
  for (int c = 0; c < model.ConnectorCount(); ++c) {
    const TConnector& connector = *model.ConnectorAt(c);
    for (int s = 0; s < connector.PinCount(); ++s) {
      const TPin* pin = connector.PinAt(s);
      // Empty slots have no pin and are skipped.
      if (!pin) continue;
      const std::string& name = pin->GetName();
      // The bracket form is checked before the IsUsed test, so a badly formed name on an unused
      // pin still refuses the model. The remaining checks apply only to used pins.
      if (!BracketsWellFormed(name)) {
        return refuse("the pin " + PinPlace(connector, s, *pin) +
                      " is neither a plain name nor a bus member NAME[index]");
      }
      if (!pin->IsUsed()) continue;
      // Measured in bytes over the whole name, brackets and index included.
      if (name.size() > kMaxPinText) {
        return refuse("the pin " + PinPlace(connector, s, *pin) + " has a name of " +
                      std::to_string(name.size()) + " characters; at most " +
                      std::to_string(kMaxPinText) + " are allowed");
      }
      // The base part is what is checked as an identifier and what is compared as the top-level
      // port name.
      const std::string base = SplitPinName(name).base;
      // An empty name passes the bracket check, so a used pin without a name is caught here.
      // PinPlace is not used because there is no name to quote.
      if (name.empty()) {
        return refuse("pin " + std::to_string(s + 1) + " of " + connector.GetName() +
                      " has no signal name (no daughter card defines it)");
      }
      // IdentifierProblem returns an empty string for an acceptable name and a reason otherwise.
      const std::string why = IdentifierProblem(base);
      if (!why.empty()) {
        return refuse("the pin " + PinPlace(connector, s, *pin) +
                      " cannot be a Verilog or VHDL port name: " + why);
      }
      if (pin->GetLocation().size() > kMaxPinText) {
        return refuse("the pin " + PinPlace(connector, s, *pin) + " has a location longer than " +
                      std::to_string(kMaxPinText) + " characters");
      }
      // Pins without a location are never compared, so any number of pins may leave it empty.
      if (!pin->GetLocation().empty()) {
        // On a clash, emplace keeps the earlier entry, so the message names the earlier pin first.
        const auto [it, fresh] = locations.emplace(pin->GetLocation(), Seen{c, s});
        if (!fresh) {
          const TConnector& other = *model.ConnectorAt(it->second.connector);
          return refuse("the pins " +
                        PinPlace(other, it->second.slot, *other.PinAt(it->second.slot)) + " and " +
                        PinPlace(connector, s, *pin) + " share the FPGA location " +
                        pin->GetLocation());
        }
      }
      // Bus members on one connector share a base name and become one port, so a repeat is refused
      // only when it comes from another connector. Upper-casing makes clk on one connector clash
      // with CLK on another, since VHDL ignores letter case.
      const auto [it, fresh] = ports.emplace(UpperAscii(base), Seen{c, s});
      if (!fresh && it->second.connector != c) {
        const TConnector& other = *model.ConnectorAt(it->second.connector);
        return refuse("the pins " +
                      PinPlace(other, it->second.slot, *other.PinAt(it->second.slot)) + " and " +
                      PinPlace(connector, s, *pin) + " would both give the top level the port " +
                      base);
      }
    }
  }
  // No refusal was made, so *problem is left untouched.
  return true;
}

bool TBrenvale::Build(TMainBoard& model, const std::string& projectPath, bool vhdl) {
  // CheckModel runs without a message buffer, so a refused model makes Build return false with
  // nothing shown and nothing written.
  if (!CheckModel(model)) return false;
  // Sorting comes after the check and before every writer, so all files list the pins in the same
  // order. It changes the caller's model.
  model.SortAllConnectorPins();
  // Every name comes from projectPath with its extension changed, e.g. "board.qpf" gives
  // board.qsf, board.v and so on, and the support modules go into its folder. The && chain stops
  // at the first writer that fails, and files already written stay on disk.
  return WriteProjectFile(ChangeFileExt(projectPath, ".qpf")) &&
         WriteSettingsFile(model, ChangeFileExt(projectPath, ".qsf")) &&
         (vhdl ? WriteVhdlTop(model, ChangeFileExt(projectPath, ".vhd"))
               : WriteVerilogTop(model, ChangeFileExt(projectPath, ".v"))) &&
         ExportIpFiles(model, ExtractFilePath(projectPath)) &&
         WriteTimingConstraints(model, ChangeFileExt(projectPath, ".sdc")) &&
         WritePinReport(model, ChangeFileExt(projectPath, ".htm"));
}

// ---------------------------------------------------------------- project and settings files

std::string ComposeProjectFile(const std::string& topName, const LocalDateTime& now) {
  // Hour, minute and second, then month, day and year, each zero-padded; 9 h 5 min 7 s prints as
  // "09:05:07".
  const std::string stamp = Format("%02d:%02d:%02d %02d %02d, %04d", now.hour, now.minute,
                                   now.second, now.month, now.day, now.year);
  std::string text;
  text += "DATE = \"" + stamp + "\"\r\n";
  text += "QUARTUS_VERSION = " + std::string(kVersion) + "\r\n";
  text += "\r\n";
  text += "# Revisions\r\n";
  text += "\r\n";
  // The revision is named after the top-level name, which is also the file name of the project.
  text += "PROJECT_REVISION = \"" + topName + "\"";
  text += "\r\n";
  return text;
}

std::string ComposeSettingsFile(const TMainBoard& model, const std::string& topName,
                                const LocalDateTime& now) {
  const std::string banner = "#" + std::string(60, '=') + "\r\n";
  const std::string global = std::string(kGlobal) + " ";
  // Quoted as a whole because it is a single argument that contains spaces.
  const std::string stamp = Format("\"%02d:%02d:%02d %02d %02d,%04d\"", now.hour, now.minute,
                                   now.second, now.month, now.day, now.year);
  std::string text;
  // Only a first guess at the size; longer texts grow the string as usual.
  text.reserve(16384);
  text += banner;
  text += "# Build by Corvanta Brenvale\r\n";
  text += banner + "\r\n";
  text += global + "FAMILY \"" + model.GetFamily() + "\"\r\n";
  text += global + "DEVICE " + model.GetDevice() + "\r\n";
  text += global + "TOP_LEVEL_ENTITY \"" + topName + "\"\r\n";
  text += global + "ORIGINAL_QUARTUS_VERSION " + kVersion + "\r\n";
  text += global + "LAST_QUARTUS_VERSION " + kVersion + "\r\n";
  text += global + "PROJECT_CREATION_TIME_DATE " + stamp + "\r\n";
  // Each filter line is written only when the model has a value: a non-empty package, a positive
  // pin count and, for the speed grade, the text form first, otherwise a positive number.
  if (!model.GetPackage().empty()) {
    text += global + "DEVICE_FILTER_PACKAGE " + model.GetPackage() + "\r\n";
  }
  if (model.GetPinCount() > 0) {
    text += global + "DEVICE_FILTER_PIN_COUNT " + std::to_string(model.GetPinCount()) + "\r\n";
  }
  if (!model.GetSpeedGradeText().empty()) {
    text += global + "DEVICE_FILTER_SPEED_GRADE " + model.GetSpeedGradeText() + "\r\n";
  } else if (model.GetSpeedGrade() > 0) {
    text += global + "DEVICE_FILTER_SPEED_GRADE " + std::to_string(model.GetSpeedGrade()) + "\r\n";
  }
  // The timing file's real name, so that case-sensitive file systems find it too.
  text += global + "SDC_FILE " + topName + ".sdc\r\n";
  text += "set_global_assignment -name PROJECT_OUTPUT_DIRECTORY output_files\r\n";
  // The model's extra assignments are appended verbatim; no line end is added after them.
  text += model.ExtraQsfAssignments();

  // Only pins with an input, output or inout direction get assignments. A missing slot is read as
  // direction 0.
  auto assigned = [](const TPin* pin) {
    const int32_t d = pin ? pin->GetDirection() : 0;
    return d == InOut || d == Input || d == Output;
  };
  for (int c = 0; c < model.ConnectorCount(); ++c) {
    const TConnector& connector = *model.ConnectorAt(c);
    // The connector banner depends on UsedPinCount, while the assignment lines below depend on the
    // direction test.
    if (connector.UsedPinCount() > 0) {
      text += "\r\n" + banner + "# " + connector.GetName();
      if (!connector.GetCaption().empty()) text += ", " + connector.GetCaption();
      text += "\r\n" + banner;
    }
    // A connector's IO-standard lines all come first, then its location lines, each group in slot
    // order.
    for (int s = 0; s < connector.PinCount(); ++s) {
      const TPin* pin = connector.PinAt(s);
      if (!assigned(pin)) continue;
      text += kInstance;
      text += " \"" + pin->IoStandardName() + "\" -to " + pin->GetName() + "\r\n";
    }
    for (int s = 0; s < connector.PinCount(); ++s) {
      const TPin* pin = connector.PinAt(s);
      // A pin without a location still gets its IO-standard line but no location line.
      if (!assigned(pin) || pin->GetLocation().empty()) continue;
      text += kLocation;
      // The location gets a PIN_ prefix, so "A1" becomes "PIN_A1".
      text += " PIN_" + pin->GetLocation() + " -to " + pin->GetName() + "\r\n";
    }
  }
  text += "\r\n" + banner + "# End of pin assignments by Corvanta Brenvale\r\n" + banner + "\r\n";
  return text;
}

bool TBrenvale::WriteProjectFile(const std::string& path) {
  // The top-level name is the .qpf file name without its extension. The host's clock is read once,
  // while the text is composed.
  return WriteGeneratedFile(path, ComposeProjectFile(FileBaseName(path), CurrentHost().Now()));
}

bool TBrenvale::WriteSettingsFile(const TMainBoard& model, const std::string& path) {
  return WriteGeneratedFile(path,
                            ComposeSettingsFile(model, FileBaseName(path), CurrentHost().Now()));
}

// ---------------------------------------------------------------- top-level HDL files

std::string ComposeVerilogTop(const TMainBoard& model, const std::string& topName) {
  // The port list, including its connector banners, comes from ComposePortList. The body has only
  // section banners for the user to fill in.
  const std::string banner = "//" + std::string(55, '=') + "\r\n";
  const PortListText ports = ComposePortList(model, /*vhdl=*/false);
  std::string text;
  text += "\r\n";
  text += banner;
  text += "//  This code is generated by Corvanta Brenvale\r\n";
  text += banner;
  text += "\r\n";
  // The module is named after the file's base name, so the file name and the module name match.
  text += "module " + topName + "(\r\n";
  text += ports.text;
  text += ");\r\n\r\n";
  text += "\r\n\r\n";
  text += banner + "//  REG/WIRE declarations\r\n" + banner;
  text += "\r\n\r\n";
  text += "\r\n\r\n";
  text += banner + "//  Structural coding\r\n" + banner;
  text += "\r\n\r\n";
  text += "\r\nendmodule\r\n";
  return text;
}

std::string ComposeVhdlTop(const TMainBoard& model, const std::string& topName) {
  const std::string banner = std::string(57, '-') + "\r\n";
  const PortListText ports = ComposePortList(model, /*vhdl=*/true);
  std::string text;
  text += "\r\n";
  text += banner;
  text += "--  This code is generated by Corvanta Brenvale\r\n";
  text += banner;
  text += "\r\n";
  text += "library ieee;\r\n";
  text += "use ieee.std_logic_1164.all;\r\n";
  text += "\r\n";
  text += "entity " + topName + " is\r\n";
  // With at least one port, the list is wrapped in a "port ( ... );" clause.
  if (ports.portCount > 0) {
    text += "port\r\n";
    text += "(\r\n";
    text += ports.text;
    text += ");\r\n\r\n";
  } else {
    // VHDL forbids an empty port clause: an entity without ports has none; the connector
    // banners stay as comments.
    text += ports.text;
    text += "\r\n";
  }
  text += "end " + topName + ";\r\n";
  text += "\r\n\r\n";
  text += banner + "--  Structural coding\r\n" + banner;
  text += "\r\n\r\n";
  // The architecture is an empty rtl shell, with marked places for declarations and statements.
  text += "architecture rtl of " + topName + " is\r\n";
  text += "\r\n-- declare --\r\n\r\n";
  text += "begin\r\n";
  text += "\r\n-- body --\r\n\r\n";
  text += "end rtl;\r\n";
  text += "\r\n";
  return text;
}

bool TBrenvale::WriteVerilogTop(const TMainBoard& model, const std::string& path) {
  return WriteGeneratedFile(path, ComposeVerilogTop(model, FileBaseName(path)));
}

bool TBrenvale::WriteVhdlTop(const TMainBoard& model, const std::string& path) {
  return WriteGeneratedFile(path, ComposeVhdlTop(model, FileBaseName(path)));
}

// ---------------------------------------------------------------- support modules

std::vector<SupportModule> SupportModulesFor(int32_t boardId) {
  // The tables are static, and the returned vector copies their entries in table order. The
  // pointers are string literals, so they stay valid after the call.
  static const SupportModule kPll[] = {{"EXT_PLL_CTRL.v", "EXT_PLL_CTRL_VERILOG"}};
  static const SupportModule kSupport[] = {
      {"si570_controller.v", "SI570_CONTROLLER_VERILOG"},
      {"clock_divider.v", "CLOCK_DIVIDER_VERILOG"},
      {"edge_detector.v", "EDGE_DETECTOR_VERILOG"},
      {"i2c_bus_controller.v", "I2C_BUS_CONTROLLER_VERILOG"},
      {"i2c_controller.v", "I2C_CONTROLLER_VERILOG"},
      {"i2c_reg_controller.v", "I2C_REG_CONTROLLER_VERILOG"},
      {"initial_config.v", "INITIAL_CONFIG_VERILOG"},
  };
  static const SupportModule kClockChip[] = {{"CDCM6100x_Config.v", "cdcm6100x_config_verilog"}};
  std::vector<SupportModule> modules;
  // Catalogue boards without a definition that carry a programmable clock: an external PLL
  // (32, 33), an Si570 oscillator (34, 35) or a CDCM6100x clock generator (35). The four boards
  // with a definition need none.
  if (boardId == 32 || boardId == 33)
    modules.insert(modules.end(), std::begin(kPll), std::end(kPll));
  // Board 35 gets the seven support modules and then the clock-chip module, eight files in all.
  // Boards 32 and 33 get one file. Any other id gets an empty list, so the export step writes
  // nothing.
  if (boardId == 34 || boardId == 35) {
    modules.insert(modules.end(), std::begin(kSupport), std::end(kSupport));
  }
  if (boardId == 35) modules.insert(modules.end(), std::begin(kClockChip), std::end(kClockChip));
  return modules;
}

bool TBrenvale::ExportResource(const std::string& filePath, const std::string& resourceName) {
  // A resource name with no embedded data fails at once, before any folder is created.
  const std::string_view* data = FindResource(resourceName);
  if (!data) return false;
  const std::string folder = ExtractFilePath(filePath);
  // The folder chain is created only when it is missing; the write below then replaces the file in
  // one step.
  if (!folder.empty() && !DirectoryExists(folder)) ForceDirectories(folder);
  // No message is shown here; ExportIpFiles reports the failure.
  return static_cast<bool>(ReplaceFileAtomically(filePath, *data));
}

bool TBrenvale::ExportIpFiles(const TMainBoard& model, const std::string& projectFolder) {
  // Files are exported in SupportModulesFor order, and the first failure stops the loop with one
  // generic message; files written before it stay. The folder and the file name are joined with no
  // separator added.
  for (const SupportModule& module : SupportModulesFor(model.GetBoardId())) {
    if (!ExportResource(projectFolder + module.fileName, module.resourceName)) {
      ShowError("Failed to export verilog IP");
      return false;
    }
  }
  return true;
}

// ---------------------------------------------------------------- timing constraints

std::string ComposeTimingConstraints(const TMainBoard& model) {
  const std::string stars = "#" + std::string(62, '*') + "\r\n";
  const std::string gap = "\r\n\r\n\r\n";
  // Draws a three-line heading: a star rule, then "# " with the title, then another star rule.
  auto section = [&](const char* title) { return stars + "# " + title + "\r\n" + stars; };
  std::string text;
  text += stars;
  text += "# This .sdc file is created by Corvanta Tool.\r\n";
  text += "# Users are recommended to modify this file to match users logic.\r\n";
  text += stars;
  text += "\r\n";
  text += section("Create Clock");
  for (int c = 0; c < model.ConnectorCount(); ++c) {
    const TConnector& connector = *model.ConnectorAt(c);
    for (int s = 0; s < connector.PinCount(); ++s) {
      const TPin* pin = connector.PinAt(s);
      // Only pins whose clock role equals 1 and that carry clock text get a create_clock line. The
      // text is used quoted, as stored, as the period, and the pin name goes into get_ports
      // unquoted.
      if (!pin || pin->GetClockRole() != 1 || pin->GetClockText().empty()) continue;
      text += "create_clock -period \"" + pin->GetClockText() + "\" [get_ports " + pin->GetName() +
              "]\r\n";
    }
  }
  text += "\r\n";
  // The remaining sections are fixed. Only the generated-clock and uncertainty sections carry a
  // command; the rest are empty headings, each followed by three line breaks.
  text += section("Create Generated Clock") + "derive_pll_clocks\r\n" + gap;
  text += section("Set Clock Latency") + gap;
  text += section("Set Clock Uncertainty") + "derive_clock_uncertainty\r\n" + gap;
  text += section("Set Input Delay") + gap;
  text += section("Set Output Delay") + gap;
  for (const char* title :
       {"Set Clock Groups", "Set False Path", "Set Multicycle Path", "Set Maximum Delay",
        "Set Minimum Delay", "Set Input Transition", "Set Load"}) {
    text += section(title) + gap;
  }
  return text;
}

bool TBrenvale::WriteTimingConstraints(const TMainBoard& model, const std::string& path) {
  return WriteGeneratedFile(path, ComposeTimingConstraints(model));
}

// ---------------------------------------------------------------- pin report

namespace {

// The report has a heading with the board name, a list of links to the connectors, then one table
// per connector listing only its used pins. Texts from the model go through HtmlEscape except
// DirectionText and HeaderPinText.
THtmlGenerator PinReport(const TMainBoard& model) {
  // Row letters for FMC pin numbers, indexed by number / 40. Example: 85 gives row 2, letter C,
  // and 85 % 40 = 5, so the cell reads "C5".
  static const char kRowLetters[] = "ABCDEFGHJKLMYZ";
  const std::string left = "left";
  const std::string khaki = "Khaki";
  THtmlGenerator html;
  html.BeginDocument();
  html.Heading(HtmlEscape(model.BoardDisplayName()) + " Configuration", 1, "center");
  html.LineBreaks(2);
  html.Heading("Pin Assignments:", 2, left);
  html.BeginList(false);
  for (int c = 0; c < model.ConnectorCount(); ++c) {
    const std::string name = HtmlEscape(model.ConnectorAt(c)->GetName());
    // Each link's text and target are the connector's escaped name, which is the same text the
    // table anchor below uses, so both must stay equal for the links to land.
    html.Link(name, THtmlGenerator::ListItemText(name));
    html.LineBreaks(1);
  }
  html.EndList(false);
  html.LineBreaks(3);
  html.Heading("Pin Assignment Table:", 2, left);
  for (int c = 0; c < model.ConnectorCount(); ++c) {
    const TConnector& connector = *model.ConnectorAt(c);
    const int32_t kind = connector.GetKind();
    // Any kind other than 0 makes this an expansion table: it is titled by the connector's caption
    // instead of its name and gets a pin-index column.
    const bool expansion = kind != 0;
    // A second index column, filled from HeaderPinText, appears only when the card's kind differs
    // from the connector's kind.
    const bool otherCardKind = expansion && kind != connector.GetCardKind();
    const bool fmc = kind == KindFmcHpc || kind == KindFmcLpc || kind == KindFmcPlus;
    html.Anchor(HtmlEscape(connector.GetName()), "");
    html.BeginTable(3, HtmlEscape(expansion ? connector.GetCaption() : connector.GetName()), left);
    html.LineBreaks(2);
    html.BeginRow();
    for (const char* title : {"Name", "Location", "Direction", "Standard"}) {
      html.Cell(title, left, true, khaki);
    }
    if (expansion) {
      html.Cell(HtmlEscape(TConnector::KindName(kind)) + " Pin Index", left, true, khaki);
      if (otherCardKind) {
        html.Cell(
            "Daughter " + HtmlEscape(TConnector::KindName(connector.GetCardKind())) + " Pin Index",
            left, true, khaki);
      }
    }
    html.EndRow();
    for (int s = 0; s < connector.PinCount(); ++s) {
      const TPin* pin = connector.PinAt(s);
      if (!pin || !pin->IsUsed()) continue;
      html.BeginRow();
      html.Cell(HtmlEscape(pin->GetName()), left, false, "");
      // On an expansion connector, a name starting with '$' shows dashes in place of location,
      // direction and standard.
      if (expansion && !pin->GetName().empty() && pin->GetName()[0] == '$') {
        for (int k = 0; k < 3; ++k) html.Cell("-", left, false, "");
      } else {
        html.Cell(HtmlEscape(pin->GetLocation()), left, false, "");
        html.Cell(pin->DirectionText(), left, false, "");
        html.Cell(HtmlEscape(pin->IoStandardName()), left, false, "");
      }
      if (expansion) {
        const int32_t number = pin->GetHeaderPin();
        std::string cell;
        if (fmc) {
          // A number whose row falls outside the 14 letters gets no letter, only the remainder.
          const int32_t row = number / 40;
          cell = (row >= 0 && row < 14 ? std::string(1, kRowLetters[row]) : std::string()) +
                 std::to_string(number % 40);
        } else {
          // Expansion kinds other than the three FMC kinds show the raw header pin number.
          cell = std::to_string(number);
        }
        html.Cell(cell, left, false, "");
        if (otherCardKind) html.Cell(pin->HeaderPinText(), left, false, "");
      }
      html.EndRow();
    }
    html.EndTable();
  }
  html.EndDocument();
  return html;
}

}  // namespace

// Both the text form and the file writer build the report afresh from the model.
std::string ComposePinReport(const TMainBoard& model) { return PinReport(model).Text(); }

bool TBrenvale::WritePinReport(const TMainBoard& model, const std::string& path) {
  // No message is shown here on failure; only WriteToFile's result is returned.
  return PinReport(model).WriteToFile(path);
}

}  // namespace brenvale

/*
 * Writes the text of new board and card files for the user to fill in: a fixed starting board, a
 * copy of a built-in board under a new name, and a card laid out over a header kind's signal pins.
 * Filled puts the name-derived values in place of the marks. NextUserCardId finds a free card
 * number, and NewBoardNameProblem vets a new board's name against the boards already defined.
 */
#include "boards/StartingFiles.h"

#include <string_view>

#include "boards/BoardRegistry.h"
#include "boards/BuiltinBoards.h"
#include "daughter/BuiltinCards.h"
#include "daughter/HeaderKind.h"
#include "platform/AsciiText.h"

namespace brenvale {
namespace {

// The starting board file; @NAME@, @FOLDER@ and @FILE@ stand for the board's own.
constexpr std::string_view kStartingBoard =
    R"(# @NAME@: a board file of your own, made by brenvale-cli board new. Put in your board's
# device, its peripherals with their pins, and the FPGA location of each header pin; then check
# it with brenvale-cli board check @FILE@ and put it in your boards folder (brenvale-cli
# settings where names it). The keys are described in docs/board-files.md.
format = 1

[board]
name = "@NAME@"  # the name you type: brenvale-cli generate --board @NAME@
folder = "@FOLDER@"  # projects go to CodeGenerated/<folder>/<project>/
heading = "@NAME@"  # the pin report's heading

[device]                            # the FPGA, as the assignment file names it
family = "Cyclone V"
part = "5CSEMA5F31C6"
package = "FBGA"
pin-count = 896
speed-grade = "6"
configuration = []                  # configuration-scheme lines of the assignment file

# The settings record: the layout of the board's settings, field by field (offset and size in
# bytes, no gaps). Each peripheral is ticked by a flag, each header has a card and a prefix
# field, and each choice a choice field.
[settings]
size = 276
fields = [
  { name = "BoardId", offset = 0, type = "int32" },
  { name = "Size", offset = 4, type = "int32" },
  { name = "ProjectName", offset = 8, type = "text", caption = "Project Name:", default = "@NAME@" },
  { name = "Clock", offset = 136, type = "flag", caption = "CLOCK", default = 1 },
  { name = "Led", offset = 137, type = "flag", caption = "LED x 4" },
  { name = "FileType", offset = 138, type = "choice", caption = "Language" },
  { name = "padding", offset = 139, type = "padding" },
  { name = "GpioCard", offset = 140, type = "int32", caption = "GPIO Header" },
  { name = "GpioPrefix", offset = 144, type = "text", caption = "Prefix Name:" },
  { name = "padding", offset = 272, type = "padding" },
  { name = "padding", offset = 273, type = "padding" },
  { name = "padding", offset = 274, type = "padding" },
  { name = "padding", offset = 275, type = "padding" },
]

# The peripherals, in the order the generated files list them.
[[peripheral]]
name = "CLOCK"
field = "Clock"
pins = [
  { name = "CLOCK_50", location = "AF14", standard = "3.3-V LVTTL", direction = "input", clock = "50.0 MHz" },
]

[[peripheral]]
name = "LED"
field = "Led"
pins = [
  # A bus: LED[0] at the first location, LED[1] at the next, and so on.
  { bus = "LED", locations = ["V16", "W16", "V17", "V18"], standard = "3.3-V LVTTL", direction = "output" },
]

# A 40-pin header: the FPGA location of each header pin from pin 1, "-" for power or ground.
[[header]]
name = "GPIO"
label = "GPIO header"
kind = "gpio40"
card-field = "GpioCard"
prefix-field = "GpioPrefix"
option = "gpio"                     # brenvale-cli generate --gpio-card and --gpio-prefix
standard = "3.3-V LVTTL"
voltage = "3.3"
locations = [
  "AC18", "Y17",  "AD17", "Y18",  "AK16", "AK18", "AK19", "AJ19", "AJ17", "AJ16",
  "-",    "-",    "AH18", "AH17", "AG16", "AE16", "AF16", "AG17", "AA18", "AA19",
  "AE17", "AC20", "AH19", "AJ20", "AH20", "AK21", "AD19", "AD20", "-",    "-",
  "AE18", "AE19", "AF20", "AF21", "AF19", "AG21", "AF18", "AG20", "AG18", "AJ21",
]

# The choice of the top level's language.
[[choice]]
field = "FileType"
option = "hdl"
hdl = true
entries = [
  { text = "Verilog", key = "verilog" },
  { text = "VHDL", key = "vhdl", flag = "vhdl" },
]
)";

std::string Filled(std::string_view text, const std::string& name) {
  // For the name "my-board", the folder is "MY_BOARD", the file is "my-board.toml" and @NAME@
  // stays "my-board".
  std::string folder = ToUpperAscii(name);
  for (char& c : folder) c = c == '-' ? '_' : c;
  std::string filled(text);
  const auto replace = [&](std::string_view mark, const std::string& value) {
    for (std::size_t at = filled.find(mark); at != std::string::npos;
         at = filled.find(mark, at + value.size())) {
      filled.replace(at, mark.size(), value);
    }
  };
  replace("@FOLDER@", folder);
  replace("@FILE@", ToLowerAscii(name) + ".toml");
  replace("@NAME@", name);
  return filled;
}

bool IsNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_';
}

// The key of a line of a TOML table ("name" of 'name = "Lynx"  # ...'); empty for other lines.
std::string_view KeyOf(std::string_view line) {
  // A line starting with "#" has no key even if it holds "=". Only trailing spaces are trimmed, so
  // an indented entry like "  { name = ..." gives "  { name", which never equals a bare key.
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos || line.empty() || line.front() == '#') return {};
  std::string_view key = line.substr(0, equals);
  while (!key.empty() && key.back() == ' ') key.remove_suffix(1);
  return key;
}

}  // namespace

std::string StartingBoardFile(const std::string& name) { return Filled(kStartingBoard, name); }

// Nothing is returned when no built-in entry has the board's number or the entry has no text.
std::optional<std::string> BoardFileFrom(BoardId board, const std::string& name) {
  for (const BuiltinBoardEntry& entry : BuiltinBoards().boards) {
    if (entry.number != ToInt(board) || entry.text.empty()) continue;
    std::string text = Filled(
        "# @NAME@: a board file of your own, made by brenvale-cli board new from the built-in\n"
        "# board " +
            entry.name +
            ". Check it with brenvale-cli board check @FILE@ and put it in\n"
            "# your boards folder (brenvale-cli settings where names it).\n",
        name);
    // The built-in file, its opening comment left out, its identity the new board's.
    std::string_view rest = entry.text;
    // Leading "#" lines are dropped until the first other line; an empty line also ends the
    // opening.
    bool opening = true;
    bool inBoard = false;
    while (!rest.empty()) {
      const std::size_t end = rest.find('\n');
      std::string_view line = rest.substr(0, end == std::string_view::npos ? rest.size() : end);
      rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
      if (opening && !line.empty() && line.front() == '#') continue;
      opening = false;
      // Every section line resets inBoard, and only the exact line "[board]" sets it, so keys in
      // other sections are copied unchanged.
      if (!line.empty() && line.front() == '[') inBoard = line == "[board]";
      const std::string_view key = KeyOf(line);
      // Dropped so the copy does not carry the built-in board's number or preferred key.
      if (inBoard && (key == "number" || key == "preferred")) continue;
      if (inBoard && (key == "name" || key == "heading")) {
        // The whole line is rewritten, so any trailing comment on the built-in's name or heading
        // line is lost.
        text += std::string(key) + " = \"" + name + "\"\n";
        continue;
      }
      if (inBoard && key == "folder") {
        text += Filled("folder = \"@FOLDER@\"\n", name);
        continue;
      }
      // This applies in any section. The offset 11 is the length of `default = "`, so `default =
      // "DE1"` becomes `default = "<name>"` and whatever follows the closing quote is kept; with
      // no closing quote, nothing after the name is kept.
      if (line.find("name = \"ProjectName\"") != std::string_view::npos) {
        const std::size_t value = line.find("default = \"");
        if (value != std::string_view::npos) {
          const std::size_t close = line.find('"', value + 11);
          text += std::string(line.substr(0, value + 11)) + name +
                  std::string(line.substr(close == std::string_view::npos ? line.size() : close)) +
                  "\n";
          continue;
        }
      }
      text += std::string(line) + "\n";
    }
    return text;
  }
  return std::nullopt;
}

std::optional<std::string> StartingCardFile(const std::string& label, std::string_view kind,
                                            CardId id, std::string* problem) {
  // An unknown kind and an on-board kind both yield the same problem, which lists every kind that
  // has pins.
  const HeaderKindInfo* info = FindHeaderKind(kind);
  if (!info || info->kind == ConnectorKind::OnBoard) {
    std::string keys;
    for (const HeaderKindInfo& known : HeaderKinds()) {
      if (known.pins == 0) continue;
      keys += (keys.empty() ? "" : ", ") + std::string(KindKey(known.kind));
    }
    *problem = "there is no header kind \"" + std::string(kind) + "\"; the kinds are " + keys;
    return std::nullopt;
  }
  // A kind that is known but has no pins is refused with its own message.
  if (info->pins == 0) {
    *problem = "a card of the kind " + std::string(kind) + " has no header pins to lay out";
    return std::nullopt;
  }
  // The header pins that carry a signal, as runs ("1-10", "13-28").
  std::string runs;
  // Consecutive signal pins are merged into one run. In a 40-pin kind whose pins 11, 12, 29 and 30
  // carry no signal, this gives "1-10", "13-28", "31-40"; a lone pin is written as just its
  // number, such as "5". Setting pin = last skips past the run.
  for (int32_t pin = 1; pin <= info->pins; ++pin) {
    if (!CarriesSignal(info->kind, pin)) continue;
    int32_t last = pin;
    while (last + 1 <= info->pins && CarriesSignal(info->kind, last + 1)) ++last;
    runs += (runs.empty() ? "\"" : ", \"") + std::to_string(pin) +
            (last > pin ? "-" + std::to_string(last) : "") + "\"";
    pin = last;
  }
  std::string text =
      "# " + label +
      ": a card file of your own, made by brenvale-cli card new. Name each\n"
      "# signal of the card and the header pins it sits on; then put the file in "
      "your cards\n# folder (brenvale-cli settings where names it). The keys are "
      "described in\n# docs/board-files.md.\n"
      "format = 1\n\n[[card]]\nid = " +
      std::to_string(id) +
      "  # from 1000 up, each card its own\n"
      "label = \"" +
      label + "\"\nkind = \"" + std::string(kind) + "\"\n" + "voltage = \"" +
      (info->kind == ConnectorKind::Gpio || info->kind == ConnectorKind::GpioDouble ||
               info->kind == ConnectorKind::Zrk2x6
           ? "3.3"
           : "2.5") +
      "\"  # the I/O voltage the card needs\n"
      "pins = " +
      std::to_string(info->pins) + "\n" +
      "signals = [\n"
      "  # A bus: D[0] on the first pin listed, D[1] on the next, and so on. A single "
      "signal\n  # is { name = \"NAME\", direction = \"input\", pin = 5 }.\n"
      "  { bus = \"D\", direction = \"inout\", pins = [" +
      runs + "] },\n]\n";
  return text;
}

CardId NextUserCardId() {
  CardId id = kFirstUserCardId;
  while (KnownCards().Find(id)) ++id;
  return id;
}

std::string NewBoardNameProblem(const std::string& name) {
  // Returns an empty string when the name is acceptable. Checks run in order: empty, longer than
  // 40, first character not a letter, a character outside IsNameCharacter, then a clash with a
  // defined board.
  if (name.empty()) return "a board needs a name";
  if (name.size() > 40) {
    return "the name is " + std::to_string(name.size()) + " characters long; at most 40 fit";
  }
  const char first = name.front();
  if (!((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z'))) {
    return "the name must begin with a letter";
  }
  for (char c : name) {
    if (!IsNameCharacter(c)) return "the name may hold only letters, digits, '-' and '_'";
  }
  for (const BoardInfo* info : DefinedBoards()) {
    // The clash test ignores case, so "lynx" clashes with a defined board named "Lynx".
    if (EqualsIgnoringCase(info->name, name)) {
      return "the board " + std::string(info->name) + " has that name already";
    }
  }
  return {};
}

}  // namespace brenvale

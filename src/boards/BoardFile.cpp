/*
 * Reads the board catalogue and board files written in TOML, reporting each problem through a
 * DataReport with the position of the value at fault. ReadBoardFile parses the text, rejects a
 * format newer than kBoardFileFormat, and hands the table to a BoardFileReader. Read fills a
 * BoardData table by table and also records the TOML node behind each part in vectors that follow
 * the board's own vectors index by index. Check cross-checks those parts afterwards, and it runs
 * only when reading reported nothing. Any problem, from either stage, makes the result empty.
 */
#include "boards/BoardFile.h"

#include <algorithm>
#include <map>
#include <set>

#include "data/Condition.h"
#include "data/DataTable.h"
#include "daughter/HeaderKind.h"
#include "model/BusName.h"
#include "model/HdlIdentifier.h"
#include "model/Suggestions.h"
#include "platform/AsciiText.h"
#include "platform/Resources.h"
#include "platform/Sha256.h"

namespace brenvale {
namespace {

// "did you mean "x"?" for the closest candidate, or the fallback.
std::string Suggest(std::string_view text, const std::vector<std::string>& candidates,
                    std::string fallback) {
  // Only the first of the names ClosestNames returns is offered; when it returns none, the
  // caller's fallback advice is used instead.
  const std::vector<std::string> close = ClosestNames(text, candidates);
  return close.empty() ? std::move(fallback) : "did you mean \"" + close.front() + "\"?";
}

// Enum values are kept as int so that one OneOf template serves every table; callers cast the
// result back to their enum.
struct NamedValue {
  const char* name;
  int value;
};

constexpr NamedValue kDirections[] = {{"input", static_cast<int>(PinDirection::Input)},
                                      {"output", static_cast<int>(PinDirection::Output)},
                                      {"inout", static_cast<int>(PinDirection::InOut)}};
constexpr NamedValue kVoltages[] = {{"1.5", static_cast<int>(VoltageClass::Volt1V5)},
                                    {"1.8", static_cast<int>(VoltageClass::Volt1V8)},
                                    {"2.5", static_cast<int>(VoltageClass::Volt2V5)},
                                    {"3.0", static_cast<int>(VoltageClass::Volt3V0)},
                                    {"3.3", static_cast<int>(VoltageClass::Volt3V3)}};
constexpr NamedValue kFieldTypes[] = {{"int32", static_cast<int>(FieldType::Int32)},
                                      {"flag", static_cast<int>(FieldType::Flag)},
                                      {"choice", static_cast<int>(FieldType::Choice)},
                                      {"text", static_cast<int>(FieldType::Text)},
                                      {"padding", static_cast<int>(FieldType::Padding)}};
constexpr NamedValue kIcons[] = {{"information", static_cast<int>(MessageIcon::Information)},
                                 {"warning", static_cast<int>(MessageIcon::Warning)},
                                 {"error", static_cast<int>(MessageIcon::Error)}};

// The names in table order, as candidates for Suggest.
template <std::size_t N>
std::vector<std::string> Names(const NamedValue (&table)[N]) {
  std::vector<std::string> names;
  for (const NamedValue& row : table) names.emplace_back(row.name);
  return names;
}

// Joins the names for a message. Three names give "a", "b" or "c", each in quotes; a single name
// gives just that name.
template <std::size_t N>
std::string List(const NamedValue (&table)[N]) {
  std::string list;
  for (std::size_t i = 0; i < N; ++i) {
    list += (i == 0 ? "" : i + 1 == N ? " or " : ", ") + std::string("\"") + table[i].name + "\"";
  }
  return list;
}

// A value of the key from a table of names; a problem naming the allowed ones otherwise.
template <std::size_t N>
std::optional<int> OneOf(DataTable& table, std::string_view key, const NamedValue (&names)[N],
                         Need need, const char* what) {
  // When Text yields nothing, OneOf yields nothing too and adds no problem of its own.
  const std::optional<std::string> text = table.Text(key, need);
  if (!text) return std::nullopt;
  // The match is exact and case-sensitive, so "Input" is no direction.
  for (const NamedValue& row : names) {
    if (*text == row.name) return row.value;
  }
  table.Problem(key, "\"" + *text + "\" is no " + what,
                Suggest(*text, Names(names), "use " + List(names)));
  return std::nullopt;
}

// Works like OneOf, but the names come from IoStandardOfName and IoStandardNames rather than a
// table in this file.
std::optional<IoStandard> StandardOf(DataTable& table, std::string_view key, Need need) {
  const std::optional<std::string> text = table.Text(key, need);
  if (!text) return std::nullopt;
  if (const std::optional<IoStandard> standard = IoStandardOfName(*text)) return standard;
  table.Problem(key, "\"" + *text + "\" is no I/O standard",
                Suggest(*text, IoStandardNames(), "brenvale-cli io-standards lists them"));
  return std::nullopt;
}

DataPlace PlaceOf(const toml::node* node) {
  const auto [line, column] = DataPosition(node);
  return {line, column};
}

std::size_t FieldWidthOf(FieldType type) { return FieldWidth(type); }

// Fills one BoardData from the tables of a board file. Read must run before Check, because the
// checks read the board and the node vectors that Read collects. The references to the report, the
// card directory and the board must outlive the reader.
class BoardFileReader {
 public:
  BoardFileReader(DataReport& report, const CardDirectory& cards, BoardData& board)
      : report_(report), cards_(cards), board_(board) {}

  // The three singular tables are required. The loops that follow run peripherals before headers,
  // so locationNodes_ holds pin locations first and header locations after them, the order
  // CheckLocationsAndNames walks.
  void Read(DataTable& root) {
    if (std::optional<DataTable> identity =
            root.Subtable("board", "the [board] table", Need::Required)) {
      ReadIdentity(*identity);
    }
    if (std::optional<DataTable> device =
            root.Subtable("device", "the [device] table", Need::Required)) {
      ReadDevice(*device);
    }
    if (std::optional<DataTable> settings =
            root.Subtable("settings", "the [settings] table", Need::Required)) {
      ReadSettings(*settings);
    }
    for (DataTable& table : root.Tables("peripheral", "peripheral")) ReadPeripheral(table);
    for (DataTable& table : root.Tables("header", "header")) ReadHeader(table);
    for (DataTable& table : root.Tables("choice", "choice")) ReadChoice(table);
    for (DataTable& table : root.Tables("rule", "rule")) ReadRule(table);
    for (DataTable& table : root.Tables("notice", "notice")) ReadNotice(table);
    for (DataTable& table : root.Tables("support-modules", "support module")) {
      SupportModuleData module;
      module.file = table.Text("file", Need::Required).value_or("");
      module.resource = table.Text("resource", Need::Required).value_or("");
      // A resource name is accepted only when FindResource knows it.
      if (!module.resource.empty() && !FindResource(module.resource)) {
        table.Problem("resource",
                      "the program carries no support module \"" + module.resource + "\"",
                      "name one of the program's Verilog resources");
      }
      // The file name may hold no folder separator and may not be "." or ".."; "lib/x.v" is
      // rejected.
      if (!module.file.empty() && (module.file.find_first_of("/\\") != std::string::npos ||
                                   module.file == "." || module.file == "..")) {
        table.Problem("file", "\"" + module.file + "\" is not a plain file name",
                      "name the file without a folder");
      }
      table.Finish();
      board_.supportModules.push_back(std::move(module));
    }
    // The root table is finished only after every table under it has been read.
    root.Finish();
  }

  // The checks are ordered, so the order of their messages follows it.
  void Check() {
    CheckLayout();
    CheckPeripherals();
    CheckHeaders();
    CheckChoices();
    CheckOptions();
    CheckRules();
    CheckLocationsAndNames();
    CheckConditions();
    CheckDefaults();
  }

 private:
  // ---- reading -----------------------------------------------------------------------------

  void ReadIdentity(DataTable& table) {
    // An absent number leaves 0, the value BoardData keeps for a board without a catalogue number.
    board_.number = static_cast<int32_t>(table.Integer("number", 1, 100000).value_or(0));
    board_.name = table.Text("name", Need::Required).value_or("");
    board_.folder = table.Text("folder", Need::Required).value_or("");
    board_.heading = table.Text("heading", Need::Required).value_or("");
    board_.preferred = table.Flag("preferred").value_or(false);
    // Has("name") separates an empty name from a missing one; a missing name is already reported
    // as required.
    if (board_.name.empty() && table.Has("name"))
      table.Problem("name", "the board's name is empty", "give it a name");
    const std::string& folder = board_.folder;
    if (table.Has("folder") && (folder.empty() || folder == "." || folder == ".." ||
                                folder.find_first_of("/\\:*?\"<>|") != std::string::npos)) {
      table.Problem("folder", "\"" + folder + "\" cannot name a folder of projects",
                    "use letters, digits, '-' and '_'");
    }
    // Remembers where the board's name sits in the file.
    nameNode_ = table.Get("name");
    table.Finish();
  }

  void ReadDevice(DataTable& table) {
    DeviceData& device = board_.device;
    device.family = table.Text("family", Need::Required).value_or("");
    device.part = table.Text("part", Need::Required).value_or("");
    device.package = table.Text("package", Need::Required).value_or("");
    device.pinCount = static_cast<int32_t>(table.Integer("pin-count", 0, 100000).value_or(0));
    device.speedGrade = table.Text("speed-grade").value_or("");
    // Lines that are not text are reported and left out, so configuration keeps only the text
    // lines, in file order.
    if (const toml::array* lines = table.Array("configuration")) {
      for (const toml::node& line : *lines) {
        if (const auto* text = line.as_string()) {
          device.configuration.push_back(text->get());
        } else {
          report_.Add(&line, "a line of \"configuration\" is " + DataTypeName(line) +
                                 "; each must be a text");
        }
      }
    }
    table.Finish();
  }

  void ReadSettings(DataTable& table) {
    SettingsLayoutData& layout = board_.settings;
    // The size must lie between 8 and 65536. A missing or unreadable size leaves 0, and
    // CheckLayout then skips its size comparison.
    layout.size =
        static_cast<uint32_t>(table.Integer("size", 8, 65536, Need::Required).value_or(0));
    // Problems about the record as a whole, or about a field FieldNode cannot place, point at the
    // [settings] table.
    settingsNode_ = &table.Table();
    for (DataTable& entry : table.Tables("fields", "settings field", Need::Required)) {
      FieldData field;
      field.name = entry.Text("name", Need::Required).value_or("");
      field.offset =
          static_cast<uint32_t>(entry.Integer("offset", 0, 65536, Need::Required).value_or(0));
      field.type = static_cast<FieldType>(
          OneOf(entry, "type", kFieldTypes, Need::Required, "field type").value_or(0));
      field.caption = entry.Text("caption").value_or("");
      if (const toml::node* given = entry.Get("default")) {
        if (field.type == FieldType::Text) {
          if (const auto* text = given->as_string()) {
            field.defaultText = text->get();
            // A text default must be shorter than kTextFieldSize, so its longest allowed length is
            // kTextFieldSize - 1 bytes, the figure the message gives.
            if (field.defaultText.size() >= kTextFieldSize) {
              entry.Problem("default",
                            "the default of " + field.name + " is " +
                                std::to_string(field.defaultText.size()) +
                                " bytes long; a text field holds at most " +
                                std::to_string(kTextFieldSize - 1),
                            "shorten it");
            }
          } else {
            entry.Problem("default", "the default of a text field must be a text", {});
          }
        } else if (const auto* number = given->as_integer()) {
          field.defaultNumber = number->get();
        } else {
          entry.Problem("default", "the default of " + field.name + " must be a whole number", {});
        }
      }
      // One node per field, pushed in the same order as layout.fields, which is what lets
      // FieldNode find a field's node by its index.
      fieldNodes_.push_back(&entry.Table());
      entry.Finish();
      layout.fields.push_back(std::move(field));
    }
    table.Finish();
  }

  void ReadPins(DataTable& table, PeripheralData& peripheral) {
    for (DataTable& entry : table.Tables("pins", "a pin of " + peripheral.name, Need::Required)) {
      PinData pin;
      pin.place = PlaceOf(&entry.Table());
      const std::optional<std::string> name = entry.Text("name");
      const std::optional<std::string> bus = entry.Text("bus");
      // A pin needs exactly one of "name" and "bus": giving both, or neither, is reported.
      if (name.has_value() == bus.has_value()) {
        report_.Add(&entry.Table(),
                    "a pin of " + peripheral.name +
                        " needs either \"name\" (one pin) or \"bus\" (a run of bus members)",
                    {});
      }
      pin.run = bus.has_value();
      pin.name = bus ? *bus : name.value_or("");
      // A run gives one location per bus member. With bus "D", first = 4 and three locations, the
      // members are D[4], D[5] and D[6]. "first" defaults to 0.
      if (pin.run) {
        pin.first = static_cast<int32_t>(entry.Integer("first", 0, 100000).value_or(0));
        if (const toml::array* locations = entry.Array("locations", Need::Required)) {
          for (const toml::node& location : *locations) {
            if (const auto* text = location.as_string()) {
              pin.locations.push_back(text->get());
              // Each text location also records its node, in the same order as the locations are
              // later walked.
              locationNodes_.push_back(&location);
            } else {
              report_.Add(&location, "a location of " + pin.name + " is " + DataTypeName(location) +
                                         "; each must be a text");
            }
          }
          if (locations->empty())
            report_.Add(locations, "the run " + pin.name + " has no locations",
                        "give one location per bus member");
        }
      } else if (const std::optional<std::string> location =
                     entry.Text("location", Need::Required)) {
        pin.locations.push_back(*location);
        locationNodes_.push_back(entry.Get("location"));
      }
      // The fallback standard and direction matter only when a problem has already been reported,
      // because that stops the checks.
      pin.standard = StandardOf(entry, "standard", Need::Required).value_or(IoStandard::Plain1V5);
      const std::optional<int> direction =
          OneOf(entry, "direction", kDirections, Need::Required, "direction");
      pin.direction = static_cast<PinDirection>(direction.value_or(0));
      // A clock is written as text or as a number of MHz. A value from which ClockText gets no
      // frequency is reported, and a value of any other type is reported too.
      if (const toml::node* clock = entry.Get("clock")) {
        if (const auto* text = clock->as_string()) {
          pin.clockText = text->get();
          if (ClockText(*clock).empty())
            entry.Problem("clock", "the clock " + pin.name + " has no frequency",
                          "give it, as \"50.0 MHz\" or a number of MHz");
        } else if (clock->is_number()) {
          pin.clockMHz = clock->value<double>().value_or(0);
          if (ClockText(*clock).empty())
            entry.Problem("clock", "the clock " + pin.name + " has no frequency",
                          "give a number of MHz above 0");
        } else {
          entry.Problem("clock", "the clock of " + pin.name + " is " + DataTypeName(*clock),
                        "give its frequency, as \"50.0 MHz\" or a number of MHz");
        }
        // The input check runs only when a direction was read, so a bad direction is not reported
        // a second time as a clock problem.
        if (direction && pin.direction != PinDirection::Input) {
          entry.Problem("clock", pin.name + " is a clock but not an input",
                        "make it an input, or take \"clock\" away");
        }
      }
      pin.when = entry.Text("when").value_or("");
      // Conditions are parsed later, in CheckConditions, together with those of notices.
      if (!pin.when.empty()) conditions_.push_back({pin.when, entry.Get("when")});
      // Locations of a shared pin are exempt from the twice-used check and from the port-case
      // check.
      if (entry.Flag("shared").value_or(false))
        shared_.insert(pin.locations.begin(), pin.locations.end());
      entry.Finish();
      // pinCount_ counts each location of a pin, so a run of eight adds eight. CheckPeripherals
      // compares the total with kMostBoardPins.
      pinCount_ += pin.locations.size();
      peripheral.pins.push_back(std::move(pin));
    }
  }

  void ReadPeripheral(DataTable& table) {
    PeripheralData peripheral;
    peripheral.place = PlaceOf(&table.Table());
    peripheral.name = table.Text("name", Need::Required).value_or("");
    peripheral.field = table.Text("field", Need::Required).value_or("");
    // Each flag named by a peripheral is checked later, in CheckPeripherals, against the settings
    // fields of type flag.
    flagUses_.push_back({peripheral.field, table.Get("field")});
    if (const toml::array* also = table.Array("also-ticked-by")) {
      for (const toml::node& item : *also) {
        if (const auto* text = item.as_string()) {
          peripheral.alsoTickedBy.push_back(text->get());
          flagUses_.push_back({text->get(), &item});
        } else {
          report_.Add(&item, "an item of \"also-ticked-by\" is " + DataTypeName(item) +
                                 "; each must be a flag's name");
        }
      }
    }
    ReadPins(table, peripheral);
    peripheralNodes_.push_back(&table.Table());
    table.Finish();
    board_.peripherals.push_back(std::move(peripheral));
  }

  void ReadHeader(DataTable& table) {
    HeaderData header;
    header.place = PlaceOf(&table.Table());
    header.name = table.Text("name", Need::Required).value_or("");
    header.label = table.Text("label", Need::Required).value_or("");
    // kindKnown stays false for an unknown kind and for the on-board kind, which a header may not
    // take. The pin-count check below is then skipped.
    bool kindKnown = false;
    if (const std::optional<std::string> kind = table.Text("kind", Need::Required)) {
      const std::optional<ConnectorKind> known = KindOfKey(*kind);
      if (known && *known != ConnectorKind::OnBoard) {
        header.kind = *known;
        kindKnown = true;
      } else {
        std::vector<std::string> kinds = KindKeys();
        // The on-board key is removed from the names offered as suggestions.
        std::erase(kinds, std::string(KindKey(ConnectorKind::OnBoard)));
        table.Problem("kind", "\"" + *kind + "\" is no header kind",
                      Suggest(*kind, kinds, "use \"gpio40\", \"hsmc\", \"2x6\", ..."));
      }
    }
    header.cardField = table.Text("card-field", Need::Required).value_or("");
    header.prefixField = table.Text("prefix-field", Need::Required).value_or("");
    header.option = table.Text("option").value_or("");
    header.voltageChoice = table.Text("voltage-choice").value_or("");
    // A header that takes its voltage from a choice may leave out "standard" and "voltage".
    // Without such a choice both are required.
    const Need fixed = header.voltageChoice.empty() ? Need::Required : Need::Optional;
    header.standard = StandardOf(table, "standard", fixed).value_or(IoStandard::Lvcmos3V3);
    header.clockStandard = StandardOf(table, "clock-standard", Need::Optional);
    header.class25Standard = StandardOf(table, "class-2v5-standard", Need::Optional);
    header.voltage =
        static_cast<VoltageClass>(OneOf(table, "voltage", kVoltages, fixed, "voltage")
                                      .value_or(static_cast<int>(VoltageClass::Volt3V3)));
    header.transceiverCards = table.Flag("transceiver-cards").value_or(false);
    // The card wirings depend on header.kind, so they are read only after the kind.
    ReadCardWirings(table, header);
    if (const toml::array* locations = table.Array("locations", Need::Required)) {
      for (const toml::node& location : *locations) {
        const auto* text = location.as_string();
        // A value that is not text, or is empty, is reported but still stored, as "-". This keeps
        // each later value at its header pin number.
        if (!text || text->get().empty()) {
          report_.Add(&location,
                      "header pin " + std::to_string(header.locations.size() + 1) + " of " +
                          header.name + " is neither an FPGA location nor marked \"-\"",
                      "give its location, or \"-\" for a power or unconnected pin");
        }
        header.locations.push_back(text ? text->get() : std::string("-"));
        // Positions marked "-" get no node, which matches CheckLocationsAndNames skipping "-" when
        // it walks header locations.
        if (text && text->get() != "-") locationNodes_.push_back(&location);
      }
      // A kind without a pin layout takes any number; a header of an unknown kind is held
      // to none.
      const auto count = static_cast<std::size_t>(HeaderKindOf(header.kind).pins);
      // The count is checked only for a known kind whose layout gives a pin count. A kind with
      // count 0 takes any number of locations.
      if (kindKnown && count != 0 && header.locations.size() != count) {
        report_.Add(locations,
                    "the header " + header.name + " has " +
                        std::to_string(header.locations.size()) + " pins; a " +
                        std::string(KindKey(header.kind)) + " header has " + std::to_string(count),
                    "give one location (or \"-\") for each header pin");
      }
    }
    // Every header position counts towards pinCount_, including those marked "-".
    pinCount_ += header.locations.size();
    headerNodes_.push_back(&table.Table());
    table.Finish();
    board_.headers.push_back(std::move(header));
  }

  void ReadChoice(DataTable& table) {
    ChoiceData choice;
    choice.place = PlaceOf(&table.Table());
    choice.field = table.Text("field", Need::Required).value_or("");
    choice.label = table.Text("label").value_or(choice.field);
    choice.option = table.Text("option").value_or("");
    choice.hdl = table.Flag("hdl").value_or(false);
    // One node per entry, nullptr when the entry has no flag, so that entryFlagNodes_[i][k]
    // belongs to entry k of choice i.
    std::vector<const toml::node*> flagNodes;
    for (DataTable& entry :
         table.Tables("entries", "an entry of choice " + choice.field, Need::Required)) {
      ChoiceEntryData item;
      item.text = entry.Text("text", Need::Required).value_or("");
      item.name = entry.Text("name").value_or(item.text);
      item.key = entry.Text("key", Need::Required).value_or("");
      item.flag = entry.Text("flag").value_or("");
      flagNodes.push_back(entry.Get("flag"));
      // An entry's voltage is kept only when the key is present. An unreadable value falls back to
      // 3.3 V once the problem has been reported.
      if (entry.Has("voltage")) {
        item.voltage =
            static_cast<VoltageClass>(OneOf(entry, "voltage", kVoltages, Need::Optional, "voltage")
                                          .value_or(static_cast<int>(VoltageClass::Volt3V3)));
      }
      item.standard = StandardOf(entry, "standard", Need::Optional);
      entry.Finish();
      choice.entries.push_back(std::move(item));
    }
    choiceNodes_.push_back(&table.Table());
    entryFlagNodes_.push_back(std::move(flagNodes));
    table.Finish();
    board_.choices.push_back(std::move(choice));
  }

  void ReadRule(DataTable& table) {
    // A rule's shape is chosen by which of the three keys it has, and exactly one must be present.
    const bool hold = table.Has("holds");
    const bool prefix = table.Has("prefix");
    const bool bus = table.Has("bus-named-after-header");
    if (static_cast<int>(hold) + static_cast<int>(prefix) + static_cast<int>(bus) != 1) {
      report_.Add(&table.Table(),
                  "a rule must be one of: holds with while, header with cards and prefix, or "
                  "headers with card and bus-named-after-header",
                  {});
      // The other rule keys are read without being used; the table is then finished and no rule is
      // kept.
      for (const char* key : {"while", "header", "cards", "headers", "card"}) table.Get(key);
      table.Finish();
      return;
    }
    if (hold) {
      HoldRule rule{table.Text("holds", Need::Required).value_or(""),
                    table.Text("while", Need::Required).value_or("")};
      flagUses_.push_back({rule.holds, table.Get("holds")});
      flagUses_.push_back({rule.whileTicked, table.Get("while")});
      // The names are compared ignoring case, so "Led" holding "LED" counts as holding itself.
      if (!rule.holds.empty() && EqualsIgnoringCase(rule.holds, rule.whileTicked)) {
        table.Problem("while", "the rule holds " + rule.holds + " ticked while itself is ticked",
                      "name another flag");
      }
      board_.holds.push_back(std::move(rule));
    } else if (prefix) {
      DefaultPrefixRule rule;
      rule.header = table.Text("header", Need::Required).value_or("");
      rule.cards = Cards(table, "cards");
      rule.prefix = table.Text("prefix", Need::Required).value_or("");
      if (const std::string why = PrefixProblem(rule.prefix);
          !why.empty() && !rule.prefix.empty()) {
        table.Problem(
            "prefix",
            "the prefix \"" + rule.prefix + "\" cannot begin Verilog and VHDL names: " + why, {});
      }
      // The header name is checked against the board's headers in CheckRules. prefixNodes_ follows
      // defaultPrefixes index by index.
      headerUses_.push_back({rule.header, table.Get("header")});
      prefixNodes_.push_back(table.Get("prefix"));
      board_.defaultPrefixes.push_back(std::move(rule));
    } else {
      BusNameRule rule;
      if (const toml::array* headers = table.Array("headers", Need::Required)) {
        for (const toml::node& item : *headers) {
          if (const auto* text = item.as_string()) {
            rule.headers.push_back(text->get());
            headerUses_.push_back({text->get(), &item});
            // A header named here is both checked to exist and checked as a Verilog and VHDL
            // identifier, because the card's bus takes its name.
            busHeaders_.push_back({text->get(), &item});
          } else {
            report_.Add(&item, "an item of \"headers\" is " + DataTypeName(item) +
                                   "; each must be a header's name");
          }
        }
      }
      const std::vector<CardId> card = Cards(table, "card");
      // Only the first card is kept; 0 stands for none found.
      rule.card = card.empty() ? 0 : card.front();
      // The comparison holds only for a "bus-named-after-header" value that was read and is false;
      // its presence is already known from Has.
      if (table.Flag("bus-named-after-header") == false) {
        table.Problem("bus-named-after-header", "\"bus-named-after-header\" must be true", {});
      }
      board_.busNames.push_back(std::move(rule));
    }
    table.Finish();
  }

  // The card wirings a header uses: each a wiring of a card the header takes.
  void ReadCardWirings(DataTable& table, HeaderData& header) {
    const toml::array* list = table.Array("card-wirings");
    if (!list) return;
    std::vector<std::string> known;
    for (const CardData& card : cards_.Cards()) {
      if (!OffersCardOnKind(card, header.kind)) continue;
      for (const CardWiringData& wiring : card.wirings) {
        if (std::find(known.begin(), known.end(), wiring.name) == known.end())
          known.push_back(wiring.name);
      }
    }
    for (const toml::node& item : *list) {
      const auto* text = item.as_string();
      if (!text) {
        report_.Add(&item, "an item of \"card-wirings\" is " + DataTypeName(item) +
                               "; each must be the name of a card wiring");
        continue;
      }
      if (std::find(known.begin(), known.end(), text->get()) == known.end()) {
        report_.Add(
            &item,
            "no card the header " + header.name + " takes has the wiring \"" + text->get() + "\"",
            Suggest(text->get(), known,
                    "name a [[card.wiring]] of a card file, or take the name away"));
      } else if (std::find(header.cardWirings.begin(), header.cardWirings.end(), text->get()) !=
                 header.cardWirings.end()) {
        report_.Add(&item,
                    "the header " + header.name + " names the wiring \"" + text->get() + "\" twice",
                    "name it once");
      } else {
        header.cardWirings.push_back(text->get());
      }
    }
  }

  // A card or a list of cards, by number or label.
  std::vector<CardId> Cards(DataTable& table, std::string_view key) {
    std::vector<CardId> cards;
    const toml::node* value = table.Get(key);
    if (!value) {
      report_.Add(&table.Table(), "the rule names no \"" + std::string(key) + "\"",
                  "give the card's number or label");
      return cards;
    }
    auto one = [&](const toml::node& node) {
      // Starting from -1 makes a label that matches no card fail the id < 1 test. When several
      // cards share a label, the last one in the directory wins.
      CardId id = -1;
      if (const auto* number = node.as_integer()) id = static_cast<CardId>(number->get());
      if (const auto* label = node.as_string()) {
        for (const CardData& card : cards_.Cards()) {
          if (card.id >= 1 && card.label == label->get()) id = card.id;
        }
      }
      const CardData* card = cards_.Find(id);
      // A card is rejected when its number is below 1, when the directory has no such card, or
      // when the card has no label.
      if (id < 1 || !card || card->label.empty()) {
        const std::string fallback = "name a card of brenvale-cli cards --all";
        if (const auto* label = node.as_string()) {
          std::vector<std::string> labels;
          for (const CardData& c : cards_.Cards()) {
            if (c.id >= 1 && !c.label.empty()) labels.push_back(c.label);
          }
          report_.Add(&node, "there is no card \"" + label->get() + "\"",
                      Suggest(label->get(), labels, fallback));
        } else {
          report_.Add(&node, "there is no card " + std::to_string(id), fallback);
        }
        return;
      }
      cards.push_back(id);
    };
    if (const auto* array = value->as_array()) {
      for (const toml::node& item : *array) one(item);
    } else {
      one(*value);
    }
    return cards;
  }

  void ReadNotice(DataTable& table) {
    NoticeData notice;
    // The notice's own condition and each line's condition are collected for CheckConditions. An
    // unreadable icon falls back to information.
    notice.when = table.Text("when").value_or("");
    if (!notice.when.empty()) conditions_.push_back({notice.when, table.Get("when")});
    notice.icon =
        static_cast<MessageIcon>(OneOf(table, "icon", kIcons, Need::Optional, "icon")
                                     .value_or(static_cast<int>(MessageIcon::Information)));
    notice.text = table.Text("text", Need::Required).value_or("");
    for (DataTable& line : table.Tables("lines", "a line of the notice")) {
      NoticeLine item{line.Text("when").value_or(""),
                      line.Text("text", Need::Required).value_or("")};
      if (!item.when.empty()) conditions_.push_back({item.when, line.Get("when")});
      line.Finish();
      notice.lines.push_back(std::move(item));
    }
    table.Finish();
    board_.notices.push_back(std::move(notice));
  }

  // ---- checks ------------------------------------------------------------------------------

  // Where the file gives a field of the settings record; the [settings] table for none.
  const toml::node* FieldNode(const FieldData* field) const {
    const std::vector<FieldData>& fields = board_.settings.fields;
    if (!field || fields.empty() || field < fields.data() || field >= fields.data() + fields.size())
      return settingsNode_;
    return fieldNodes_[static_cast<std::size_t>(field - fields.data())];
  }

  // Returns the first field whose name matches ignoring case, or nullptr.
  const FieldData* FindField(std::string_view name) const {
    for (const FieldData& field : board_.settings.fields) {
      if (EqualsIgnoringCase(field.name, name)) return &field;
    }
    return nullptr;
  }
  // Without a type, every field's name is returned, in record order.
  std::vector<std::string> FieldNames(std::optional<FieldType> type = std::nullopt) const {
    std::vector<std::string> names;
    for (const FieldData& field : board_.settings.fields) {
      if (!type || field.type == *type) names.push_back(field.name);
    }
    return names;
  }
  // A field the file names must be of one of the types.
  void NeedField(const std::string& name, const toml::node* at,
                 std::initializer_list<FieldType> types, const char* what) {
    // An empty name is skipped, because a missing required key was already reported while reading.
    if (name.empty()) return;
    const FieldData* field = FindField(name);
    // A field that exists with the wrong type is reported as "is no <what>". A name the record
    // lacks is reported as missing.
    const bool fits = field && std::find(types.begin(), types.end(), field->type) != types.end();
    if (fits) return;
    std::vector<std::string> candidates;
    for (FieldType type : types) {
      for (std::string& candidate : FieldNames(type)) candidates.push_back(std::move(candidate));
    }
    report_.Add(
        at,
        field ? "the settings field " + name + " is no " + what
              : "the settings record has no field " + name,
        Suggest(name, candidates,
                std::string(*what == 'i' ? "add an " : "add a ") + what + " field to [settings]"));
  }

  // Checks that the fields tile the record with no gap and no overlap, and that they end at its
  // size. It also requires BoardId and Size at the front and a text field ProjectName.
  void CheckLayout() {
    const SettingsLayoutData& layout = board_.settings;
    std::set<std::string, std::less<>> seen;
    std::vector<const FieldData*> byOffset;
    for (const FieldData& field : layout.fields) {
      const toml::node* at = FieldNode(&field);
      // Padding fields may share names. Any other two names that match ignoring case are
      // duplicates.
      if (field.type != FieldType::Padding && !seen.insert(ToLowerAscii(field.name)).second) {
        report_.Add(at, "the settings record has two fields named " + field.name, "rename one");
      }
      byOffset.push_back(&field);
    }
    // The stable sort keeps fields with the same offset in file order, so the overlap message
    // names the later one.
    std::stable_sort(byOffset.begin(), byOffset.end(),
                     [](const FieldData* a, const FieldData* b) { return a->offset < b->offset; });
    // end is the first byte past everything seen so far. For example, if a field at offset 0 were
    // 4 bytes wide and the next field sat at offset 8, end would be 4 and the message would name a
    // gap of 4 bytes, bytes 4 to 7.
    uint32_t end = 0;
    for (const FieldData* field : byOffset) {
      const toml::node* at = FieldNode(field);
      if (field->offset > end) {
        const uint32_t gap = field->offset - end;
        report_.Add(at,
                    "the settings record has a gap of " + std::to_string(gap) +
                        (gap == 1 ? " byte before " : " bytes before ") + field->name +
                        (gap == 1 ? " (byte " + std::to_string(end)
                                  : " (bytes " + std::to_string(end) + " to " +
                                        std::to_string(field->offset - 1)) +
                        ")",
                    "fill it with padding fields");
      } else if (field->offset < end) {
        report_.Add(at,
                    "the field " + field->name + " at " + std::to_string(field->offset) +
                        " overlaps the field before it, which ends at " + std::to_string(end),
                    "move it to " + std::to_string(end));
      }
      // std::max keeps end from moving back when a narrow field lies inside a wider one.
      end =
          std::max<uint32_t>(end, field->offset + static_cast<uint32_t>(FieldWidthOf(field->type)));
    }
    // A size of 0 means it was not read, and a record with no fields has nothing to compare.
    if (layout.size != 0 && end != layout.size && !layout.fields.empty()) {
      report_.Add(settingsNode_,
                  "the settings fields end at " + std::to_string(end) +
                      " bytes, but the record's size is " + std::to_string(layout.size),
                  "make them agree");
    }
    // The names are found ignoring case. Each wrong offset or type produces the same single
    // message.
    const FieldData* id = FindField("BoardId");
    const FieldData* size = FindField("Size");
    if (!layout.fields.empty() && (!id || id->offset != 0 || id->type != FieldType::Int32 ||
                                   !size || size->offset != 4 || size->type != FieldType::Int32)) {
      report_.Add(settingsNode_,
                  "a settings record begins with BoardId (int32 at 0) and Size (int32 at 4)",
                  "add them: every .cfg file says its board and size there");
    }
    const FieldData* name = FindField("ProjectName");
    if (!layout.fields.empty() && (!name || name->type != FieldType::Text)) {
      report_.Add(settingsNode_, "the settings record has no text field ProjectName",
                  "add one: it holds the project's name");
    }
  }

  // Peripheral names must differ ignoring case. Every flag collected while reading must name a
  // settings field of type flag.
  void CheckPeripherals() {
    std::set<std::string, std::less<>> names;
    for (std::size_t i = 0; i < board_.peripherals.size(); ++i) {
      const PeripheralData& peripheral = board_.peripherals[i];
      if (!names.insert(ToLowerAscii(peripheral.name)).second) {
        report_.Add(peripheralNodes_[i], "two peripherals are named " + peripheral.name,
                    "rename one");
      }
    }
    for (const auto& [flag, at] : flagUses_) NeedField(flag, at, {FieldType::Flag}, "flag");
    if (pinCount_ > kMostBoardPins) {
      report_.AddAt(0, 0,
                    "the board file describes " + std::to_string(pinCount_) +
                        " pins, more than the " + std::to_string(kMostBoardPins) +
                        " a board may have",
                    {});
    }
  }

  // Each header needs an int32 card field and a text prefix field. A header that follows a voltage
  // choice needs that choice to exist, with every entry giving both a voltage and a standard.
  void CheckHeaders() {
    std::set<std::string, std::less<>> names;
    for (std::size_t i = 0; i < board_.headers.size(); ++i) {
      const HeaderData& header = board_.headers[i];
      const toml::node* at = headerNodes_[i];
      if (!names.insert(ToLowerAscii(header.name)).second)
        report_.Add(at, "two headers are named " + header.name, "rename one");
      NeedField(header.cardField, at, {FieldType::Int32}, "int32");
      NeedField(header.prefixField, at, {FieldType::Text}, "text");
      if (!header.voltageChoice.empty()) {
        const auto choice = std::find_if(
            board_.choices.begin(), board_.choices.end(),
            [&](const ChoiceData& c) { return EqualsIgnoringCase(c.field, header.voltageChoice); });
        if (choice == board_.choices.end()) {
          std::vector<std::string> fields;
          for (const ChoiceData& c : board_.choices) fields.push_back(c.field);
          report_.Add(at,
                      "the header " + header.name + " follows the choice " + header.voltageChoice +
                          ", which the board does not have",
                      Suggest(header.voltageChoice, fields, "add a [[choice]] of that field"));
        } else {
          for (const ChoiceEntryData& entry : choice->entries) {
            if (!entry.voltage || !entry.standard) {
              // The problem points at the choice, found by the iterator's distance from begin().
              // It is reported once for each incomplete entry.
              report_.Add(choiceNodes_[static_cast<std::size_t>(choice - board_.choices.begin())],
                          "the entry \"" + entry.text + "\" of " + choice->field +
                              " gives the voltage of the header " + header.name +
                              " but no \"voltage\" and \"standard\"",
                          "give both");
            }
          }
        }
      }
    }
  }

  void CheckChoices() {
    // The map keeps the index of the first choice for each field, so a repeat can name the line of
    // the first.
    std::map<std::string, std::size_t> fields;  // lower case -> the first choice of the field
    for (std::size_t i = 0; i < board_.choices.size(); ++i) {
      const ChoiceData& choice = board_.choices[i];
      const toml::node* at = choiceNodes_[i];
      if (const auto [first, added] = fields.emplace(ToLowerAscii(choice.field), i);
          !added && !choice.field.empty()) {
        const DataPlace place = PlaceOf(choiceNodes_[first->second]);
        report_.Add(at,
                    "two choices set the field " + choice.field +
                        ": this one and the one at line " + std::to_string(place.line),
                    "keep one [[choice]] for each field");
      }
      // A choice's field may be a choice field or an int32 field.
      NeedField(choice.field, at, {FieldType::Choice, FieldType::Int32}, "choice");
      // Entry keys are compared with case, so "VHDL" and "vhdl" are two keys.
      std::set<std::string> keys;
      for (const ChoiceEntryData& entry : choice.entries) {
        if (!keys.insert(entry.key).second)
          report_.Add(at,
                      "the choice " + choice.field + " has two entries keyed \"" + entry.key + "\"",
                      "give each its own key");
      }
      // An HDL choice has exactly two entries, keyed "verilog" and "vhdl".
      if (choice.hdl && (!keys.count("verilog") || !keys.count("vhdl") || keys.size() != 2)) {
        report_.Add(at,
                    "the HDL choice " + choice.field +
                        " must have the entries keyed \"verilog\" and \"vhdl\"",
                    {});
      }
    }
  }

  // The command line's options the board adds: --<header>-card and --<header>-prefix, a
  // choice's --<option> and an entry's --<flag>. Each is a lower-case word (or words joined by
  // "-"), used once, and none is one the generate command has of its own.
  void CheckOptions() {
    static const std::set<std::string> kOwn = {
        "board",  "settings", "project", "output", "enable",   "disable", "card", "prefix",
        "choice", "dry-run",  "json",    "help",   "help-all", "version", "quiet"};
    std::map<std::string, std::string> used;  // option -> what it is
    // The problem points at the key inside the table when there is one. An entry's flag is passed
    // as its own node with an empty key, and since that node is no table, it points at the node
    // itself.
    const auto take = [&](const toml::node* table, const char* key, const std::string& option,
                          const std::string& what) {
      const toml::node* at = table;
      if (const toml::table* t = table ? table->as_table() : nullptr) {
        if (const toml::node* node = t->get(key)) at = node;
      }
      if (!IsOptionWord(option)) {
        report_.Add(at, "\"" + option + "\" cannot be a command-line option",
                    "use lower-case letters and digits, words joined by \"-\"");
        return;
      }
      if (kOwn.count(option)) {
        report_.Add(at,
                    "the option --" + option + " of " + what +
                        " is one the generate command has of its own",
                    "choose another option name");
        return;
      }
      // The first user of an option keeps it; each later one is reported by naming the first.
      const auto [it, added] = used.emplace(option, what);
      if (!added) {
        report_.Add(at, "the option --" + option + " of " + what + " is also that of " + it->second,
                    "give each its own option name");
      }
    };
    for (std::size_t i = 0; i < board_.headers.size(); ++i) {
      const HeaderData& header = board_.headers[i];
      if (header.option.empty()) continue;
      const std::string what = "the header " + header.name;
      // An option that is not a valid word is reported once, as written, rather than twice with
      // the suffixes added.
      if (!IsOptionWord(header.option)) {
        take(headerNodes_[i], "option", header.option, what);
        continue;
      }
      // The option "hsmc-a" yields --hsmc-a-card and --hsmc-a-prefix, and both go through the same
      // checks.
      take(headerNodes_[i], "option", header.option + "-card", what);
      take(headerNodes_[i], "option", header.option + "-prefix", what);
    }
    for (std::size_t i = 0; i < board_.choices.size(); ++i) {
      const ChoiceData& choice = board_.choices[i];
      const std::string what = "the choice " + choice.field;
      if (!choice.option.empty()) take(choiceNodes_[i], "option", choice.option, what);
      for (std::size_t k = 0; k < choice.entries.size(); ++k) {
        const ChoiceEntryData& entry = choice.entries[k];
        if (!entry.flag.empty()) {
          take(entryFlagNodes_[i][k], "", entry.flag,
               "the entry \"" + entry.text + "\" of " + choice.field);
        }
      }
    }
  }

  // Accepts at most 40 characters that begin with a lower-case letter and hold only lower-case
  // letters, digits and single dashes, with no dash at the end. "gpio-a" passes; "2x6", "gpio--a"
  // and "a-" fail.
  static bool IsOptionWord(const std::string& option) {
    if (option.empty() || option.size() > 40 || !(option.front() >= 'a' && option.front() <= 'z'))
      return false;
    bool dash = false;
    for (char c : option) {
      if (c == '-') {
        if (dash) return false;
        dash = true;
      } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
        dash = false;
      } else {
        return false;
      }
    }
    return !dash;
  }

  // Header names in rules must match the board's header names exactly, with case.
  void CheckRules() {
    std::vector<std::string> headers;
    for (const HeaderData& header : board_.headers) headers.push_back(header.name);
    for (const auto& [name, at] : headerUses_) {
      if (std::find(headers.begin(), headers.end(), name) == headers.end()) {
        report_.Add(at, "the rule names the header " + name + ", which the board does not have",
                    Suggest(name, headers, "name one of its headers"));
      }
    }
    for (const auto& [name, at] : busHeaders_) {
      // A header the board lacks was reported just above, so it is skipped here.
      if (std::find(headers.begin(), headers.end(), name) == headers.end()) continue;
      if (const std::string why = IdentifierProblem(name); !why.empty()) {
        report_.Add(at,
                    "the rule names a card's bus after the header " + name +
                        ", which cannot be named so in Verilog and VHDL: " + why,
                    "rename the header");
      }
    }
    // Giving one header and card the same prefix twice is allowed; two different prefixes are
    // reported.
    std::map<std::pair<std::string, CardId>, std::string> prefixes;
    for (std::size_t i = 0; i < board_.defaultPrefixes.size(); ++i) {
      const DefaultPrefixRule& rule = board_.defaultPrefixes[i];
      for (CardId card : rule.cards) {
        const auto [place, added] =
            prefixes.emplace(std::make_pair(rule.header, card), rule.prefix);
        if (!added && place->second != rule.prefix) {
          report_.Add(prefixNodes_[i],
                      "two rules give card " + std::to_string(card) + " on the header " +
                          rule.header + " the default prefixes " + place->second + " and " +
                          rule.prefix,
                      "keep one");
        }
      }
    }
  }

  // use() takes locations in the order locationNodes_ was filled: every peripheral's pins first,
  // then each header's positions without "-". node counts the calls, so that each problem points
  // at the node of the location being used.
  void CheckLocationsAndNames() {
    // A location used twice, unless a pin declares it shared.
    std::map<std::string, std::vector<std::string>> uses;
    std::size_t node = 0;
    auto use = [&](const std::string& location, const std::string& user) {
      auto& list = uses[location];
      // The message names the first user of the location. The bound on node keeps the index inside
      // locationNodes_.
      if (!list.empty() && !shared_.count(location) && node < locationNodes_.size()) {
        report_.Add(
            locationNodes_[node],
            "the location " + location + " is used twice: by " + list.front() + " and by " + user,
            "correct one, or mark the pin shared = true if both may use it");
      }
      list.push_back(user);
      ++node;
    };
    // Port names: one name, one case.
    std::map<std::string, std::string> ports;
    // A pin (a run's member by its index) at one location only: lower case -> the location.
    std::map<std::string, std::string> pinAt;
    for (const PeripheralData& peripheral : board_.peripherals) {
      for (const PinData& pin : peripheral.pins) {
        for (std::size_t k = 0; k < pin.locations.size(); ++k) {
          use(pin.locations[k], peripheral.name);
          const std::string member =
              pin.run ? pin.name + "[" + std::to_string(pin.first + static_cast<int32_t>(k)) + "]"
                      : pin.name;
          // The member's name is compared ignoring case. The same member at the same location
          // twice is allowed; the same member at a second location is reported.
          const auto [first, added] = pinAt.emplace(ToLowerAscii(member), pin.locations[k]);
          if (!added && first->second != pin.locations[k]) {
            report_.AddAt(pin.place.line, pin.place.column,
                          "the pin " + member + " is at " + pin.locations[k] + " here and at " +
                              first->second + " before: one port cannot sit at two locations",
                          "rename one, or give both the same location");
          }
        }
        const std::string port = pin.run ? pin.name : std::string(PortBaseName(pin.name));
        const toml::node* at = nullptr;
        // A malformed single-pin name skips the identifier and case checks for that pin.
        if (!pin.run && !IsWellFormedPinName(pin.name)) {
          report_.AddAt(pin.place.line, pin.place.column, "\"" + pin.name + "\" is not a pin name",
                        "write NAME or BUS[n]");
          continue;
        }
        if (const std::string why = IdentifierProblem(port); !why.empty()) {
          report_.AddAt(pin.place.line, pin.place.column,
                        "the port \"" + port + "\" of " + peripheral.name +
                            " cannot be named so in Verilog and VHDL: " + why,
                        "rename it");
          continue;
        }
        (void)at;
        const std::string folded = ToLowerAscii(port);
        const auto [place, added] = ports.emplace(folded, port);
        // Two ports that differ only in case are allowed when the pin's first location is shared.
        if (!added && place->second != port &&
            !shared_.count(pin.locations.empty() ? "" : pin.locations.front())) {
          report_.AddAt(pin.place.line, pin.place.column,
                        "the ports \"" + place->second + "\" and \"" + port +
                            "\" differ only in case, which VHDL does not tell apart",
                        "rename one");
        }
      }
    }
    // Headers are walked after peripherals, so a clash between a pin and a header pin names the
    // peripheral first.
    for (const HeaderData& header : board_.headers) {
      for (std::size_t k = 0; k < header.locations.size(); ++k) {
        if (header.locations[k] != "-")
          use(header.locations[k], "header " + header.name + " pin " + std::to_string(k + 1));
      }
    }
  }

  // Each condition collected while reading is parsed, and every field it reads must exist in the
  // settings record.
  void CheckConditions() {
    std::vector<std::string> fields = FieldNames();
    for (const auto& [text, at] : conditions_) {
      std::string problem;
      int column = 0;
      const std::optional<Condition> condition = Condition::Parse(text, &problem, &column);
      if (!condition) {
        // Condition::Parse gives a column within the condition's text; it is added to the node's
        // own column to place the problem on the line.
        const auto [line, start] = DataPosition(at);
        // The condition's column within the line: after the opening quote.
        report_.AddAt(line, start + column, "the condition \"" + text + "\": " + problem,
                      "write it as FIELD, not, and, or, (), FIELD == N or FIELD != N");
        continue;
      }
      for (const std::string& field : condition->Fields()) {
        if (!FindField(field)) {
          report_.Add(at,
                      "the condition \"" + text + "\" reads the field " + field +
                          ", which the settings record does not have",
                      Suggest(field, fields, "name a settings field"));
        }
      }
    }
  }

  void CheckDefaults() {
    // A field the record lacks counts as a default of 0.
    auto value = [&](std::string_view name) -> int64_t {
      const FieldData* field = FindField(name);
      return field ? field->defaultNumber : 0;
    };
    for (const HoldRule& rule : board_.holds) {
      // A default that ticks the while-flag but not the held flag breaks the hold rule from the
      // start.
      if (value(rule.whileTicked) != 0 && value(rule.holds) == 0) {
        report_.Add(FieldNode(FindField(rule.holds)),
                    "the defaults tick " + rule.whileTicked + " but not " + rule.holds +
                        ", which a rule holds ticked while " + rule.whileTicked + " is",
                    "tick " + rule.holds + " by default too");
      }
    }
    for (std::size_t i = 0; i < board_.choices.size(); ++i) {
      const ChoiceData& choice = board_.choices[i];
      const int64_t entry = value(choice.field);
      // The default of a choice's field must index one of its entries. With three entries, 0 to 2
      // pass and 3 or -1 are reported.
      if (!choice.entries.empty() &&
          (entry < 0 || entry >= static_cast<int64_t>(choice.entries.size()))) {
        report_.Add(FieldNode(FindField(choice.field)),
                    "the default of " + choice.field + " is " + std::to_string(entry) +
                        ", which is no entry of its choice",
                    "give 0 to " + std::to_string(choice.entries.size() - 1));
      }
    }
    for (const HeaderData& header : board_.headers) {
      const FieldData* prefix = FindField(header.prefixField);
      if (prefix && !prefix->defaultText.empty()) {
        // Only a non-empty default prefix is checked; the user may leave a prefix empty.
        if (const std::string why = PrefixProblem(prefix->defaultText); !why.empty()) {
          report_.Add(FieldNode(prefix),
                      "the default prefix \"" + prefix->defaultText + "\" of " + header.name +
                          " cannot begin Verilog and VHDL names: " + why,
                      {});
        }
      }
    }
    const FieldData* project = FindField("ProjectName");
    if (project && !project->defaultText.empty()) {
      // The default project name must itself be a valid identifier, because it names the top
      // level.
      if (const std::string why = IdentifierProblem(project->defaultText); !why.empty()) {
        report_.Add(FieldNode(project),
                    "the default project name \"" + project->defaultText +
                        "\" cannot name a top level: " + why,
                    {});
      }
    }
  }

  DataReport& report_;
  const CardDirectory& cards_;
  BoardData& board_;
  const toml::node* nameNode_ = nullptr;
  const toml::node* settingsNode_ = nullptr;
  std::vector<const toml::node*> fieldNodes_;  // one per settings field, in order
  std::vector<const toml::node*> peripheralNodes_;
  std::vector<const toml::node*> headerNodes_;
  std::vector<const toml::node*> choiceNodes_;
  // Per choice, the "flag" of each entry (nullptr for none).
  std::vector<std::vector<const toml::node*>> entryFlagNodes_;
  std::vector<const toml::node*> prefixNodes_;  // per default prefix rule
  // Locations in reading order, pins first and then header positions without "-";
  // CheckLocationsAndNames indexes it by the count of use() calls.
  std::vector<const toml::node*> locationNodes_;
  std::vector<std::pair<std::string, const toml::node*>> flagUses_;
  std::vector<std::pair<std::string, const toml::node*>> headerUses_;
  // The headers whose names a rule makes the name of a card's bus.
  std::vector<std::pair<std::string, const toml::node*>> busHeaders_;
  // Each condition's text, with the node of its "when" key for placing problems.
  std::vector<std::pair<std::string, const toml::node*>> conditions_;
  std::set<std::string> shared_;
  std::size_t pinCount_ = 0;
};

}  // namespace

// Any problem added since the start, from parsing or from the tables, makes the result empty; no
// partial catalogue is returned.
std::optional<std::vector<CatalogueRowData>> ReadCatalogueFile(std::string_view text,
                                                               const std::string& file,
                                                               DataProblems* problems) {
  DataReport report(file, problems);
  const std::size_t before = report.Count();
  const std::optional<toml::table> root = ParseData(text, report);
  if (!root) return std::nullopt;
  DataTable table(*root, "the catalogue", report);
  table.Integer("format", 1, kBoardFileFormat, Need::Required);
  std::vector<CatalogueRowData> rows;
  std::set<int32_t> numbers;
  for (DataTable& entry : table.Tables("board", "catalogue board", Need::Required)) {
    CatalogueRowData row;
    row.number =
        static_cast<int32_t>(entry.Integer("number", 1, 100000, Need::Required).value_or(0));
    row.name = entry.Text("name", Need::Required).value_or("");
    row.picture = entry.Text("picture", Need::Required).value_or("");
    // A number of 0 means it was not read, so it is not tested for repeats.
    if (row.number != 0 && !numbers.insert(row.number).second) {
      entry.Problem("number", "the catalogue names board " + std::to_string(row.number) + " twice",
                    "keep one");
    }
    entry.Finish();
    rows.push_back(std::move(row));
  }
  table.Finish();
  if (report.Count() != before) return std::nullopt;
  return rows;
}

// Reads the format over a wide range, then compares it with kBoardFileFormat, so a file that is
// only newer gets its own message and is dropped at once.
std::optional<BoardData> ReadBoardFile(std::string_view text, const std::string& file,
                                       const CardDirectory& cards, DataProblems* problems) {
  DataReport report(file, problems);
  const std::size_t before = report.Count();
  const std::optional<toml::table> root = ParseData(text, report);
  if (!root) return std::nullopt;
  DataTable table(*root, "the board file", report);
  if (const std::optional<int64_t> format = table.Integer("format", 1, 1000000, Need::Required)) {
    if (*format > kBoardFileFormat) {
      table.Problem(
          "format",
          "the file is of format " + std::to_string(*format) + ", newer than this program reads (" +
              std::to_string(kBoardFileFormat) + ")",
          "use a newer Brenvale, or write the file in format " + std::to_string(kBoardFileFormat));
      return std::nullopt;
    }
  }
  BoardData board;
  board.file = file;
  // The hash is taken over the raw text as given, before any parsing.
  board.fileSha256 = Sha256Hex(text);
  BoardFileReader reader(report, cards, board);
  reader.Read(table);
  // The checks run only when reading added no problem; any problem from either stage empties the
  // result.
  if (report.Count() == before) reader.Check();
  if (report.Count() != before) return std::nullopt;
  return board;
}

}  // namespace brenvale

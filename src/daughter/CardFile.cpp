/*
 * Reads a card file into CardData records and reports what is wrong. ReadCardFile parses the text
 * and hands the root to a CardFileReader. ReadFile checks the format, caps the card count, reads
 * each [[card]] table with ReadCard, then checks ids and labels across the file. Once the header
 * kind is known, ReadCard reads the pin map and each wiring through ReadMap, which reads every
 * signal with ReadSignal before checking names and pins over the whole map. The reader's pin
 * counter is shared by every map, so the pin cap holds per file. A card or signal lacking a
 * required part is reported and dropped.
 */
#include "daughter/CardFile.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "daughter/HeaderKind.h"
#include "model/BusName.h"
#include "model/HdlIdentifier.h"
#include "model/Suggestions.h"
#include "platform/AsciiText.h"

namespace brenvale {
namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// "a", "a or b", "a, b or c"
std::string OneOf(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Commas go between names and "or" before the last: {a, b, c} gives "a", "b" or "c", and an
    // empty list gives an empty string.
    if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
    text += Quoted(names[i]);
  }
  return text;
}

// What to do about a name that is none of the known ones.
std::string Suggest(std::string_view text, const std::vector<std::string>& known,
                    const std::string& otherwise) {
  // Names only the first of the close names; with none close enough, the caller's fallback text is
  // given instead.
  const std::vector<std::string> close = ClosestNames(text, known);
  return close.empty() ? otherwise : "did you mean " + Quoted(close.front()) + "?";
}

struct DirectionEntry {
  std::string_view key;
  PinDirection direction;
};
// The direction keys a card file may give and what each means; "unused" gives PinDirection::None,
// which later checks treat as having no direction.
constexpr DirectionEntry kDirections[] = {{"input", PinDirection::Input},
                                          {"output", PinDirection::Output},
                                          {"inout", PinDirection::InOut},
                                          {"unused", PinDirection::None}};

// The keys in table order, for messages and suggestions.
std::vector<std::string> DirectionKeys() {
  std::vector<std::string> keys;
  for (const DirectionEntry& d : kDirections) keys.emplace_back(d.key);
  return keys;
}

// The names a signal's standard may have: the header's, the 2.5-V class, or an entry of the
// table (a name the table has twice means its first entry).
constexpr std::string_view kHeaderStandard = "header";
constexpr std::string_view kClass2V5Standard = "2.5 V class";

// The two special names come first. A table name already present is skipped, so the list has no
// repeats.
std::vector<std::string> StandardNames() {
  std::vector<std::string> names = {std::string(kHeaderStandard), std::string(kClass2V5Standard)};
  for (int32_t i = 0; i < kIoStandardCount; ++i) {
    const std::string name(IoStandardName(static_cast<IoStandard>(i)));
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  return names;
}

struct StandardChoice {
  StandardSource source = StandardSource::Header;
  IoStandard standard = IoStandard::NoStandard;
};

std::optional<StandardChoice> FindStandard(std::string_view text) {
  // The special names are tested before the table, so they win over a table entry of the same
  // name. Among table entries the lowest index wins.
  if (text == kHeaderStandard) return StandardChoice{};
  if (text == kClass2V5Standard) return StandardChoice{StandardSource::Class2V5};
  for (int32_t i = 0; i < kIoStandardCount; ++i) {
    const auto standard = static_cast<IoStandard>(i);
    if (IoStandardName(standard) == text) return StandardChoice{StandardSource::Fixed, standard};
  }
  return std::nullopt;
}

std::optional<VoltageClass> FindVoltage(std::string_view text) {
  for (VoltageClass voltage : VoltageClasses()) {
    // The key must match exactly, case included.
    if (VoltageKey(voltage) == text) return voltage;
  }
  return std::nullopt;
}

std::vector<std::string> VoltageKeys() {
  std::vector<std::string> keys;
  for (VoltageClass voltage : VoltageClasses()) keys.push_back(VoltageKey(voltage));
  return keys;
}

// A signal while its map is read: its data, where each of its pins was given, how messages
// name it.
struct SignalRead {
  CardSignalData data;
  // pinAt[k] is the TOML item that gave pins[k], so later checks can point at the exact item. A
  // range item appears once for each pin it expands to.
  std::vector<const toml::node*> pinAt;
  // The signal's own table, where name problems are reported.
  const toml::node* table = nullptr;
  std::string what;  // "signal \"X\" of card 12", "bus \"D\" of card 12"
};

// The header pins a text gives: "7", "4-10" (counting down when the second is smaller) or
// "1-9/2"; false for a text that is none of these.
struct PinRange {
  int64_t first = 0;
  int64_t last = 0;
  // Stays 1 when the text gives no step.
  int64_t step = 1;
};

// On success, removes the digits from text and stores the number. On failure, text and value are
// left untouched.
bool ReadNumber(std::string_view& text, int64_t* value) {
  std::size_t i = 0;
  int64_t number = 0;
  // At most 9 digits are read, so the number stays below 10^9 and cannot overflow.
  while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i < 9) {
    number = number * 10 + (text[i] - '0');
    ++i;
  }
  // Fails with no digit, or when a tenth digit follows, so a long number is refused rather than
  // split in two.
  if (i == 0 || (i < text.size() && text[i] >= '0' && text[i] <= '9')) return false;
  text.remove_prefix(i);
  *value = number;
  return true;
}

// "4-10" gives first 4, last 10, step 1; "10-4" gives first 10, last 4; "1-9/2" gives step 2.
// Spaces and signs are not accepted, so "-3" and "4 - 10" fail. Bounds are checked by the caller.
std::optional<PinRange> ParseRange(std::string_view text) {
  PinRange range;
  if (!ReadNumber(text, &range.first)) return std::nullopt;
  if (text.empty()) {
    range.last = range.first;
    return range;
  }
  if (text.front() != '-') return std::nullopt;
  text.remove_prefix(1);
  if (!ReadNumber(text, &range.last)) return std::nullopt;
  if (!text.empty()) {
    if (text.front() != '/') return std::nullopt;
    text.remove_prefix(1);
    if (!ReadNumber(text, &range.step) || !text.empty()) return std::nullopt;
  }
  return range;
}

// Reads the cards of one file, sending every problem to the report it holds.
class CardFileReader {
 public:
  explicit CardFileReader(DataReport& report) : report_(report) {}

  void ReadFile(DataTable& root, std::vector<CardData>& cards);

 private:
  std::optional<CardData> ReadCard(const toml::table& table, std::size_t ordinal);
  void ReadVoltages(DataTable& table, const std::string& of, CardData& card);
  std::vector<ConnectorKind> ReadKinds(DataTable& table, std::string_view key,
                                       const std::string& of);
  void ReadMap(DataTable& table, const std::string& of, const HeaderKindInfo& kind, CardData& card,
               CardMapData& map);
  std::optional<SignalRead> ReadSignal(const toml::table& table, std::size_t ordinal,
                                       const std::string& of, int32_t limit,
                                       const StandardChoice& standard);
  void ReadPinItem(const toml::node& item, std::size_t ordinal, int32_t limit, SignalRead& signal);
  void AddPin(int64_t pin, const toml::node& at, int32_t limit, SignalRead& signal);
  void CheckNames(const std::vector<SignalRead>& signals, const std::string& of);
  void CheckPins(const std::vector<SignalRead>& signals, const std::string& of,
                 const HeaderKindInfo& kind, int32_t limit);
  void CheckOffer(DataTable& table, const std::string& of, const CardData& card);
  void CheckDuplicates(const std::vector<CardData>& cards,
                       const std::vector<const toml::table*>& tables);

  DataReport& report_;
  // Header pins accepted so far over every card and wiring of the file, counted against
  // kMaxCardFilePins.
  int32_t pinsGiven_ = 0;
  // Set once the cap has been reported, so the file gets that problem only once.
  bool pinsCapped_ = false;
};

void CardFileReader::ReadFile(DataTable& root, std::vector<CardData>& cards) {
  const toml::node* format = root.Get("format");
  // A missing or malformed format is reported, but reading goes on. Only a format newer than
  // kCardFileFormat returns before any card is read.
  if (!format) {
    report_.Add(&root.Table(), "the card file has no \"format\"",
                "add format = " + std::to_string(kCardFileFormat) + " at its top");
  } else if (const auto* number = format->as_integer(); !number || number->get() < 1) {
    report_.Add(format, "the format of the card file must be a whole number from 1 on",
                "write format = " + std::to_string(kCardFileFormat));
  } else if (number->get() > kCardFileFormat) {
    report_.Add(
        format,
        "the card file is of format " + std::to_string(number->get()) + ", newer than the format " +
            std::to_string(kCardFileFormat) + " this program reads",
        "use a newer Brenvale, or write the file in format " + std::to_string(kCardFileFormat));
    return;
  }
  const toml::node* list = root.Get("card");
  std::vector<const toml::table*> tables;
  if (!list) {
    report_.Add(&root.Table(), "the card file describes no card", "add a [[card]] table");
  } else if (const toml::array* array = list->as_array()) {
    for (std::size_t i = 0; i < array->size(); ++i) {
      const toml::node& item = *array->get(i);
      if (const toml::table* table = item.as_table()) {
        tables.push_back(table);
      } else {
        report_.Add(&item,
                    "item " + std::to_string(i + 1) + " of \"card\" is " + DataTypeName(item) +
                        "; it must be a table",
                    "write each card as a [[card]] table");
      }
    }
  } else {
    report_.Add(list, "\"card\" of the card file is " + DataTypeName(*list) + "; it must be tables",
                "write each card as a [[card]] table");
  }
  // Cards beyond kMaxCardFileCards are reported once, at the first extra table, and dropped before
  // any is read.
  if (tables.size() > static_cast<std::size_t>(kMaxCardFileCards)) {
    report_.Add(tables[static_cast<std::size_t>(kMaxCardFileCards)],
                "the file describes " + std::to_string(tables.size()) + " cards, more than the " +
                    std::to_string(kMaxCardFileCards) + " a card file may have",
                "split it into several files");
    tables.resize(static_cast<std::size_t>(kMaxCardFileCards));
  }
  // read pairs each kept card with its table, so CheckDuplicates can point at that table's id or
  // label. Tables whose cards were dropped are in neither list.
  std::vector<const toml::table*> read;
  for (std::size_t i = 0; i < tables.size(); ++i) {
    if (std::optional<CardData> card = ReadCard(*tables[i], i + 1)) {
      cards.push_back(std::move(*card));
      read.push_back(tables[i]);
    }
  }
  CheckDuplicates(cards, read);
  root.Finish();
}

std::optional<CardData> CardFileReader::ReadCard(const toml::table& table, std::size_t ordinal) {
  CardData card;
  std::string of = "card " + std::to_string(ordinal) + " of the file";
  // whole becomes false when a required key is missing or unreadable, and the card is then
  // dropped. Every other key is still read, so all of its problems are reported together.
  bool whole = true;
  // Messages name the card by its id when the id is an integer in range; otherwise by its place,
  // e.g. "card 3 of the file".
  if (const toml::node* id = table.get("id"); id && id->as_integer() &&
                                              id->as_integer()->get() >= 0 &&
                                              id->as_integer()->get() <= kMaxCardFileId) {
    of = "card " + std::to_string(id->as_integer()->get());
  }
  DataTable t(table, of, report_);
  if (auto id = t.Integer("id", 0, kMaxCardFileId, Need::Required)) {
    card.id = static_cast<CardId>(*id);
  } else {
    whole = false;
  }
  const HeaderKindInfo* kind = nullptr;
  // The kind decides whether a pin map is read at all, and how many header pins it may use.
  if (auto key = t.Text("kind", Need::Required)) {
    kind = FindHeaderKind(*key);
    if (kind) {
      card.kind = kind->kind;
    } else {
      t.Problem("kind", "the header kind " + Quoted(*key) + " of " + of + " is unknown",
                Suggest(*key, KindKeys(), "the kinds are " + OneOf(KindKeys())));
      whole = false;
    }
  } else {
    whole = false;
  }
  if (auto label = t.Text("label", Need::Required)) {
    card.label = *label;
    // An empty label is a problem only for a known kind other than on-board; the card is still
    // kept.
    if (label->empty() && kind && kind->kind != ConnectorKind::OnBoard) {
      t.Problem("label", of + " has an empty label", "give it the name lists show");
    }
  }
  if (auto voltage = t.Text("voltage", Need::Required)) {
    if (std::optional<VoltageClass> v = FindVoltage(*voltage)) {
      card.voltage = *v;
    } else {
      t.Problem("voltage", "the voltage " + Quoted(*voltage) + " of " + of + " is unknown",
                Suggest(*voltage, VoltageKeys(), "the voltages are " + OneOf(VoltageKeys())));
      whole = false;
    }
  } else {
    whole = false;
  }
  // Optional flags default as CardData's fields do: offered, no transceivers, no picture, not
  // renamable.
  card.offered = t.Flag("offered").value_or(true);
  card.transceivers = t.Flag("transceivers").value_or(false);
  card.picture = t.Text("picture").value_or("");
  card.renamableBus = t.Flag("renamable-bus").value_or(false);
  ReadVoltages(t, of, card);
  card.alsoOfferedOn = ReadKinds(t, "also-offered-on", of);
  card.notOfferedOn = ReadKinds(t, "not-offered-on", of);
  // The map and wirings are read only with a known kind, since the kind gives the pin count and
  // the power pins.
  if (kind) {
    ReadMap(t, of, *kind, card, card.map);
    // Wiring names seen on this card, to catch repeats. An empty name is reported but never added.
    std::set<std::string> names;
    const toml::array* wirings = t.Array("wiring");
    for (std::size_t i = 0; wirings && i < wirings->size(); ++i) {
      const toml::node& item = *wirings->get(i);
      const toml::table* wiringTable = item.as_table();
      // A wiring that is not a table is reported and skipped. A wiring with a bad name is still
      // kept.
      if (!wiringTable) {
        report_.Add(&item,
                    "a wiring of " + of + " is " + DataTypeName(item) + "; it must be a table",
                    "write it as a [[card.wiring]] table");
        continue;
      }
      CardWiringData wiring;
      const auto [line, column] = DataPosition(wiringTable);
      wiring.line = line;
      wiring.column = column;
      std::string wiringOf = "a wiring of " + of;
      // Messages name the wiring by its name whenever that name is a string, even before the name
      // is checked.
      if (const toml::node* name = wiringTable->get("name"); name && name->as_string()) {
        wiringOf = "wiring " + Quoted(name->as_string()->get()) + " of " + of;
      }
      DataTable w(*wiringTable, wiringOf, report_);
      if (auto name = w.Text("name", Need::Required)) {
        wiring.name = *name;
        if (name->empty()) {
          w.Problem("name", wiringOf + " has an empty name",
                    "name it as the headers that use it do");
        } else if (!names.insert(*name).second) {
          w.Problem("name", of + " has two wirings named " + Quoted(*name),
                    "give each wiring its own name");
        }
      }
      // Each wiring's map is checked against the card's own kind, just as the card's map is.
      ReadMap(w, wiringOf, *kind, card, wiring.map);
      w.Finish();
      card.wirings.push_back(std::move(wiring));
    }
    // Needs the kind lists and the voltages read above.
    CheckOffer(t, of, card);
  } else {
    // Without a kind the map cannot be checked; its keys are not reported as unknown.
    for (std::string_view key : {"pins", "standard", "header-clock-pins", "signals", "wiring"}) {
      t.Get(key);
    }
  }
  // The card's place is the start of its table; CardDirectory::Make names it this way when two
  // files give one id or label.
  const auto [line, column] = DataPosition(&table);
  card.file = report_.File();
  card.line = line;
  card.column = column;
  t.Finish();
  // Finish runs for a dropped card as well.
  if (!whole) return std::nullopt;
  return card;
}

void CardFileReader::ReadVoltages(DataTable& table, const std::string& of, CardData& card) {
  const toml::array* list = table.Array("voltages");
  if (!list) return;
  // Items that are bad, unknown or repeated are reported and skipped; the rest keep their order.
  for (std::size_t i = 0; i < list->size(); ++i) {
    const toml::node& item = *list->get(i);
    const auto* text = item.as_string();
    if (!text) {
      report_.Add(&item,
                  "item " + std::to_string(i + 1) + " of \"voltages\" of " + of + " is " +
                      DataTypeName(item) + "; it must be a voltage in quotes",
                  "write it as one of " + OneOf(VoltageKeys()));
      continue;
    }
    const std::optional<VoltageClass> voltage = FindVoltage(text->get());
    if (!voltage) {
      report_.Add(&item, "the voltage " + Quoted(text->get()) + " of " + of + " is unknown",
                  Suggest(text->get(), VoltageKeys(), "the voltages are " + OneOf(VoltageKeys())));
    } else if (std::find(card.voltages.begin(), card.voltages.end(), *voltage) !=
               card.voltages.end()) {
      report_.Add(&item, of + " lists the voltage " + Quoted(text->get()) + " twice",
                  "list each voltage once");
    } else {
      card.voltages.push_back(*voltage);
    }
  }
  // An empty array is reported and leaves card.voltages empty, which stands for the kind's
  // default.
  if (list->empty()) {
    report_.Add(list, of + " has an empty \"voltages\"",
                "list the voltages it is offered at, or leave the key out");
  }
}

std::vector<ConnectorKind> CardFileReader::ReadKinds(DataTable& table, std::string_view key,
                                                     const std::string& of) {
  // Returns the known kinds in the order given, each once; a missing key gives an empty list.
  std::vector<ConnectorKind> kinds;
  const toml::array* list = table.Array(key);
  if (!list) return kinds;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const toml::node& item = *list->get(i);
    const auto* text = item.as_string();
    if (!text) {
      report_.Add(&item,
                  "item " + std::to_string(i + 1) + " of " + Quoted(key) + " of " + of + " is " +
                      DataTypeName(item) + "; it must be a header kind in quotes",
                  "the kinds are " + OneOf(KindKeys()));
      continue;
    }
    const HeaderKindInfo* kind = FindHeaderKind(text->get());
    if (!kind) {
      report_.Add(&item, "the header kind " + Quoted(text->get()) + " of " + of + " is unknown",
                  Suggest(text->get(), KindKeys(), "the kinds are " + OneOf(KindKeys())));
    } else if (std::find(kinds.begin(), kinds.end(), kind->kind) != kinds.end()) {
      report_.Add(&item,
                  of + " lists the header kind " + Quoted(text->get()) + " twice in " + Quoted(key),
                  "list each kind once");
    } else {
      kinds.push_back(kind->kind);
    }
  }
  return kinds;
}

void CardFileReader::ReadMap(DataTable& table, const std::string& of, const HeaderKindInfo& kind,
                             CardData& card, CardMapData& map) {
  // All four keys are fetched first, so that any of them given for a kind without a pin map can be
  // reported.
  const toml::node* pinsValue = table.Get("pins");
  const toml::node* signalsValue = table.Get("signals");
  const toml::node* clockPinsValue = table.Get("header-clock-pins");
  const toml::node* standardValue = table.Get("standard");
  // A kind with 0 pins has no pin map, and the map stays empty with pins 0.
  if (kind.pins == 0) {
    for (const auto& [key, value] : {std::pair{"pins", pinsValue},
                                     {"signals", signalsValue},
                                     {"header-clock-pins", clockPinsValue},
                                     {"standard", standardValue}}) {
      if (value) {
        report_.Add(value,
                    of + " gives " + Quoted(key) + ", but cards of the kind " +
                        Quoted(KindKey(kind.kind)) + " have no pin map",
                    "remove it");
      }
    }
    return;
  }
  // Must lie between 1 and the kind's pin count. A missing or bad value leaves map.pins at 0.
  std::optional<int64_t> pins = table.Integer("pins", 1, kind.pins);
  // Signals given without pins are still read, checked against the kind's full pin count.
  if (signalsValue && !pinsValue) {
    report_.Add(signalsValue, of + " has \"signals\" but no \"pins\"",
                "add pins = the number of header pins the card has (" + std::to_string(kind.pins) +
                    " on a " + std::string(KindKey(kind.kind)) + " header)");
  }
  if (pins) map.pins = static_cast<int32_t>(*pins);
  // limit bounds every pin number below: the card's own count when given, else the kind's. For
  // example, a 40-pin card of an 80-pin kind is checked against pins 1 to 40.
  const int32_t limit = map.pins > 0 ? map.pins : kind.pins;

  // The map's default standard, which each signal may override. An unknown name is reported, and
  // the header's standard is kept.
  StandardChoice standard;
  if (auto text = table.Text("standard")) {
    if (std::optional<StandardChoice> found = FindStandard(*text)) {
      standard = *found;
    } else {
      table.Problem("standard",
                    "the I/O standard " + Quoted(*text) + " of " + of + " is not in the table",
                    Suggest(*text, StandardNames(), "`brenvale-cli io-standards` lists the table"));
    }
  }

  // Clock pins must be integers within limit on which the header kind carries signals. Bad items
  // are reported and left out; the rest are kept in order.
  if (const toml::array* list = table.Array("header-clock-pins")) {
    for (std::size_t i = 0; i < list->size(); ++i) {
      const toml::node& item = *list->get(i);
      const auto* number = item.as_integer();
      if (!number) {
        report_.Add(&item,
                    "item " + std::to_string(i + 1) + " of \"header-clock-pins\" of " + of +
                        " is " + DataTypeName(item) + "; it must be a header pin number",
                    {});
      } else if (number->get() < 1 || number->get() > limit) {
        report_.Add(&item,
                    "the header clock pin " + std::to_string(number->get()) + " of " + of +
                        " is not among its " + std::to_string(limit) + " pins",
                    "give pins from 1 to " + std::to_string(limit));
      } else if (!CarriesSignal(kind.kind, static_cast<int32_t>(number->get()))) {
        report_.Add(&item,
                    "the header clock pin " + std::to_string(number->get()) + " of " + of +
                        " is a power or ground pin of a " + std::string(KindKey(kind.kind)) +
                        " header",
                    "give pins that carry signals");
      } else {
        map.headerClockPins.push_back(static_cast<int32_t>(number->get()));
      }
    }
  }

  // Signals lacking a required part are dropped here, so the checks below see only whole signals.
  std::vector<SignalRead> signals;
  if (const toml::array* list = table.Array("signals")) {
    for (std::size_t i = 0; i < list->size(); ++i) {
      const toml::node& item = *list->get(i);
      const toml::table* signal = item.as_table();
      if (!signal) {
        report_.Add(&item,
                    "item " + std::to_string(i + 1) + " of \"signals\" of " + of + " is " +
                        DataTypeName(item) + "; it must be a table",
                    "write each signal as { name = \"...\", direction = \"...\", pin = ... }");
        continue;
      }
      if (std::optional<SignalRead> read = ReadSignal(*signal, i + 1, of, limit, standard)) {
        signals.push_back(std::move(*read));
      }
    }
  }
  // Both checks run over the whole map, so a clash can name the two signals involved.
  CheckNames(signals, of);
  CheckPins(signals, of, kind, limit);
  // A renamable card must be one bus: every signal a bus with the first signal's name. Two entries
  // for bus "D" on pins 1-8 and 9-16 pass this check.
  if (card.renamableBus && !signals.empty()) {
    const bool oneBus = std::all_of(signals.begin(), signals.end(), [&](const SignalRead& s) {
      return s.data.bus && s.data.name == signals.front().data.name;
    });
    if (!oneBus) {
      table.Problem("renamable-bus",
                    of + " may take its header's name, but its signals are not one bus",
                    "only a card whose signals form a single bus can take a header's name");
    }
  }
  // Signals with name or pin problems are still stored, because CheckNames and CheckPins only
  // report. The read-time positions are dropped.
  for (SignalRead& signal : signals) map.signals.push_back(std::move(signal.data));
}

std::optional<SignalRead> CardFileReader::ReadSignal(const toml::table& table, std::size_t ordinal,
                                                     const std::string& of, int32_t limit,
                                                     const StandardChoice& standard) {
  SignalRead signal;
  signal.table = &table;
  const toml::node* nameValue = table.get("name");
  const toml::node* busValue = table.get("bus");
  // "bus" makes a bus only when "name" is absent. With both keys, the signal is read as a single
  // pin and the clash is reported.
  const bool bus = busValue && !nameValue;
  const toml::node* shown = bus ? busValue : nameValue;
  // Messages name the signal by the string it gives, else by its position, e.g. "signal 3 of card
  // 12".
  signal.what = shown && shown->as_string() ? std::string(bus ? "bus " : "signal ") +
                                                  Quoted(shown->as_string()->get()) + " of " + of
                                            : "signal " + std::to_string(ordinal) + " of " + of;
  DataTable t(table, signal.what, report_);
  const auto [line, column] = DataPosition(&table);
  signal.data.line = line;
  signal.data.column = column;
  signal.data.bus = bus;
  bool whole = true;

  std::optional<std::string> name = t.Text("name");
  std::optional<std::string> busName = t.Text("bus");
  if (nameValue && busValue) {
    t.Problem("bus", signal.what + " has both \"name\" and \"bus\"",
              "keep name for a single pin, or bus for several");
  }
  if (!nameValue && !busValue) {
    report_.Add(&table, signal.what + " has neither \"name\" nor \"bus\"",
                "add name = \"...\" for a single pin, or bus = \"...\" for several");
    whole = false;
  }
  // The key that decides the signal must have read as text; otherwise the signal is dropped.
  if (bus ? !busName : !name) whole = false;
  signal.data.name = bus ? busName.value_or("") : name.value_or("");

  if (auto direction = t.Text("direction")) {
    const auto found = std::find_if(std::begin(kDirections), std::end(kDirections),
                                    [&](const DirectionEntry& d) { return d.key == *direction; });
    if (found != std::end(kDirections)) {
      signal.data.direction = found->direction;
    } else {
      t.Problem(
          "direction", "the direction " + Quoted(*direction) + " of " + signal.what + " is unknown",
          Suggest(*direction, DirectionKeys(), "the directions are " + OneOf(DirectionKeys())));
      whole = false;
    }
  } else {
    // Only a missing direction is reported here. Any direction that could not be read drops the
    // signal.
    if (!t.Has("direction")) {
      report_.Add(&table, signal.what + " has no \"direction\"",
                  "add direction = " + OneOf(DirectionKeys()));
    }
    whole = false;
  }

  // Starts from the map's standard. An unknown name here is reported, and the map's standard is
  // kept.
  StandardChoice choice = standard;
  if (auto text = t.Text("standard")) {
    if (std::optional<StandardChoice> found = FindStandard(*text)) {
      choice = *found;
    } else {
      t.Problem("standard",
                "the I/O standard " + Quoted(*text) + " of " + signal.what + " is not in the table",
                Suggest(*text, StandardNames(), "`brenvale-cli io-standards` lists the table"));
    }
  }
  signal.data.source = choice.source;
  signal.data.standard = choice.standard;

  // A bus takes pins = [...] of numbers and range strings; a single pin takes one pin = number.
  if (bus) {
    if (t.Has("pin")) {
      t.Problem("pin", signal.what + " gives \"pin\"",
                "give its members' header pins as pins = [...], in index order");
    }
    if (const toml::array* pins = t.Array("pins")) {
      for (std::size_t i = 0; i < pins->size(); ++i) {
        ReadPinItem(*pins->get(i), i + 1, limit, signal);
      }
      // An empty array is reported but the bus is kept, with no members.
      if (pins->empty()) {
        report_.Add(pins, signal.what + " has no pins", "list its members' header pins");
      }
    } else if (!t.Has("pins")) {
      report_.Add(&table, signal.what + " has no \"pins\"",
                  "add pins = [...], its members' header pins in index order");
    }
    // first defaults to 0 and is read in the range 0 to 1 << 20. With first = 4 and three pins,
    // the members are D[4], D[5] and D[6].
    signal.data.first = static_cast<int32_t>(t.Integer("first", 0, 1 << 20).value_or(0));
  } else {
    if (t.Has("pins")) {
      t.Problem("pins", signal.what + " is a single pin but gives \"pins\"",
                "give pin = its header pin, or make it a bus with bus = \"...\"");
    }
    // A missing "pin" is reported only when "name" was given and "pins" was not. A missing name
    // and a wrongly given "pins" are reported elsewhere.
    if (const toml::node* pin = t.Get("pin")) {
      // A pin that is not an integer is reported but keeps the signal, which then has no pins.
      if (const auto* number = pin->as_integer()) {
        AddPin(number->get(), *pin, limit, signal);
      } else {
        report_.Add(pin,
                    "\"pin\" of " + signal.what + " is " + DataTypeName(*pin) +
                        "; it must be a header pin number",
                    {});
      }
    } else if (nameValue && !t.Has("pins")) {
      report_.Add(&table, signal.what + " has no \"pin\"", "add pin = its header pin number");
    }
  }
  // Stored only when given and readable in the range -1 to 100000.
  if (auto headerPin = t.Integer("header-pin", -1, 100000)) {
    signal.data.headerPin = static_cast<int32_t>(*headerPin);
  }
  // A clock must give a frequency, and only an input may be one. Either problem is reported, but
  // the signal and its clock text are kept.
  if (const toml::node* clock = t.Get("clock")) {
    signal.data.clock = ClockText(*clock);
    if (signal.data.clock.empty()) {
      report_.Add(clock, "the clock of " + signal.what + " gives no frequency",
                  "write clock = \"25 MHz\", or a number of MHz");
    } else if (signal.data.direction != PinDirection::Input) {
      report_.Add(
          clock,
          signal.what + " is a clock, but " + std::string(DirectionName(signal.data.direction)),
          "only an input can be a clock: make it direction = \"input\", or remove "
          "\"clock\"");
    }
  }
  t.Finish();
  if (!whole) return std::nullopt;
  return signal;
}

void CardFileReader::ReadPinItem(const toml::node& item, std::size_t ordinal, int32_t limit,
                                 SignalRead& signal) {
  // An integer is one pin, a string is a range expanded into pins, and anything else is reported
  // and skipped.
  if (const auto* number = item.as_integer()) {
    AddPin(number->get(), item, limit, signal);
    return;
  }
  const auto* text = item.as_string();
  if (!text) {
    report_.Add(&item,
                "item " + std::to_string(ordinal) + " of the pins of " + signal.what + " is " +
                    DataTypeName(item) + "; it must be a header pin or a range",
                "write a number, or a range such as \"4-10\" or \"1-9/2\"");
    return;
  }
  const std::optional<PinRange> range = ParseRange(text->get());
  if (!range) {
    report_.Add(
        &item,
        Quoted(text->get()) + " in the pins of " + signal.what + " is no header pin or range",
        "write a number, or a range such as \"4-10\" or \"1-9/2\"");
    return;
  }
  const std::string shown = Quoted(text->get());
  // Both ends are checked before any pin is added, so a range reaching outside adds none.
  for (int64_t end : {range->first, range->last}) {
    if (end < 1 || end > limit) {
      report_.Add(&item,
                  "the range " + shown + " of " + signal.what + " reaches header pin " +
                      std::to_string(end) + ", outside the card's " + std::to_string(limit) +
                      " pins",
                  "keep it within pins 1 to " + std::to_string(limit));
      return;
    }
  }
  // ReadNumber yields no negative numbers, so this catches a step of "/0".
  if (range->step < 1) {
    report_.Add(&item, "the range " + shown + " of " + signal.what + " has the step 0",
                "give a step of 1 or more");
    return;
  }
  // span is the distance between the ends in either direction and must be a multiple of the step.
  // "1-9/2" spans 8 and gives 1, 3, 5, 7, 9, while "1-8/2" is refused.
  const int64_t span =
      range->last >= range->first ? range->last - range->first : range->first - range->last;
  if (span % range->step != 0) {
    report_.Add(&item,
                "the range " + shown + " of " + signal.what + " does not end on " +
                    std::to_string(range->last),
                "end it on a pin it reaches, or list the pins");
    return;
  }
  // A descending range walks down: "10-4/3" spans 6 and gives 10, 7, 4.
  const int64_t step = range->last >= range->first ? range->step : -range->step;
  for (int64_t k = 0; k <= span / range->step; ++k) {
    // Each expanded pin records the same item in pinAt, so CheckPins reports that item once.
    AddPin(range->first + k * step, item, limit, signal);
  }
}

void CardFileReader::AddPin(int64_t pin, const toml::node& at, int32_t limit, SignalRead& signal) {
  // Each out-of-range pin is reported and dropped on its own.
  if (pin < 1 || pin > limit) {
    report_.Add(&at,
                signal.what + " has header pin " + std::to_string(pin) + ", outside the card's " +
                    std::to_string(limit) + " pins",
                "use pins 1 to " + std::to_string(limit));
    return;
  }
  // Once the file's cap is reached, every further pin is dropped, and only the first one is
  // reported.
  if (pinsGiven_ >= kMaxCardFilePins) {
    if (!pinsCapped_) {
      report_.Add(&at,
                  "the file gives more than " + std::to_string(kMaxCardFilePins) + " header pins",
                  "split it into several files");
      pinsCapped_ = true;
    }
    return;
  }
  ++pinsGiven_;
  signal.data.pins.push_back(static_cast<int32_t>(pin));
  signal.pinAt.push_back(&at);
}

void CardFileReader::CheckNames(const std::vector<SignalRead>& signals, const std::string& of) {
  // The first spelling of a member name and the line that gave it.
  struct Seen {
    std::string name;
    int line;
  };
  // What one port name is so far: bus or single pin, and the direction of its first signal that
  // has one.
  struct Port {
    bool bus;
    PinDirection direction;  // of its used members; None while it has none
    int line;
  };
  // Keyed in upper case, so names that differ only in case collide, such as "clk" and "CLK".
  std::map<std::string, Seen> members;  // upper-case member name
  std::map<std::string, Port> ports;    // upper-case port name
  for (const SignalRead& signal : signals) {
    const CardSignalData& s = signal.data;
    const std::string line = std::to_string(s.line);
    std::string base = s.name;
    bool busMember = s.bus;
    if (s.bus) {
      if (s.name.find_first_of("[]") != std::string::npos) {
        report_.Add(signal.table,
                    "the bus name " + Quoted(s.name) + " of " + of + " holds an index",
                    "give the bus's name alone; its members are numbered from \"first\"");
        // A signal with a bad name skips every later check, so its members take no part in the
        // duplicate checks.
        continue;
      }
    } else if (!IsWellFormedPinName(s.name)) {
      report_.Add(signal.table,
                  "the name " + Quoted(s.name) + " of " + of +
                      " is neither a plain name nor a bus member NAME[n]",
                  "rename it");
      continue;
    } else {
      // "ADC_DCO[1]" splits into the base ADC_DCO and a bus member, so it shares a port with the
      // other ADC_DCO[n].
      const SplitName split = SplitPinName(s.name);
      base = split.base;
      busMember = split.isBus;
    }
    if (std::string why = IdentifierProblem(base); !why.empty()) {
      report_.Add(
          signal.table,
          "the name " + Quoted(base) + " of " + of + " cannot be a Verilog or VHDL name: " + why,
          "rename it");
      continue;
    }
    // The last member has the largest index and so the longest name. A bus without pins is
    // measured by member 0.
    const std::size_t count = s.bus ? s.pins.size() : 1;
    const std::string longest = s.MemberName(count == 0 ? 0 : count - 1);
    if (longest.size() > kMaxCardSignalName) {
      report_.Add(signal.table,
                  "the name " + Quoted(longest) + " of " + of + " is " +
                      std::to_string(longest.size()) + " characters long, more than " +
                      std::to_string(kMaxCardSignalName),
                  "shorten it: a prefix goes before it");
      continue;
    }
    // Only the first repeated member of a signal is reported. A bus overlapping D[3] and D[4] of
    // an earlier signal reports D[3] and stops.
    for (std::size_t k = 0; k < count; ++k) {
      const std::string member = s.MemberName(k);
      const auto [it, fresh] = members.emplace(ToUpperAscii(member), Seen{member, s.line});
      if (fresh) continue;
      const bool same = it->second.name == member;
      report_.Add(signal.table,
                  same ? "the name " + Quoted(member) + " of " + of + " is given twice (line " +
                             std::to_string(it->second.line) + " has it too)"
                       : "the name " + Quoted(member) + " of " + of + " equals " +
                             Quoted(it->second.name) + " (line " + std::to_string(it->second.line) +
                             ") but for case",
                  same ? "give each signal its own name"
                       : "Verilog and VHDL would take them for one name: give each signal its "
                         "own");
      break;
    }
    // A port name must be all bus or all single pin: bus "D" and single pin "D[0]" agree, but a
    // single pin "D" does not.
    const auto [port, fresh] =
        ports.emplace(ToUpperAscii(base), Port{busMember, PinDirection::None, s.line});
    if (!fresh && port->second.bus != busMember) {
      report_.Add(signal.table,
                  "the name " + Quoted(base) + " of " + of + " is both a single pin's and a " +
                      "bus's (line " + std::to_string(port->second.line) + ")",
                  "rename one: the top level makes one port of each name");
      continue;
    }
    // Unused signals neither set the port's direction nor clash with it.
    if (s.direction == PinDirection::None) continue;
    // The first signal with a direction fixes the port's direction and line. Later parts must
    // match it, so D[0] input and D[1] output clash.
    if (port->second.direction == PinDirection::None) {
      port->second.direction = s.direction;
      port->second.line = s.line;
    } else if (port->second.direction != s.direction) {
      report_.Add(signal.table,
                  "the bus " + Quoted(base) + " of " + of + " is " +
                      std::string(DirectionName(s.direction)) + " here but " +
                      std::string(DirectionName(port->second.direction)) + " at line " +
                      std::to_string(port->second.line),
                  "a bus is one port with one direction: give its parts one direction, or "
                  "two names");
    }
  }
}

void CardFileReader::CheckPins(const std::vector<SignalRead>& signals, const std::string& of,
                               const HeaderKindInfo& kind, int32_t limit) {
  // owner[p] is the member name first placed on header pin p (1 to limit); index 0 is unused.
  // AddPin has already kept every pin within limit.
  std::vector<std::string> owner(static_cast<std::size_t>(limit) + 1);
  for (const SignalRead& signal : signals) {
    const CardSignalData& s = signal.data;
    const toml::node* clashAt = nullptr;  // one clash reported per pin item
    const toml::node* powerAt = nullptr;  // the item whose power pins are being gathered
    std::vector<int32_t> power;
    // Gathers power or ground pins per pin item, so a range reaching several of them is reported
    // once. "1-5" over power pins 2 and 4 gives "pins 2 and 4".
    const auto reportPower = [&] {
      if (power.empty()) return;
      std::string pins;
      for (std::size_t i = 0; i < power.size(); ++i) {
        if (i > 0) pins += i + 1 == power.size() ? " and " : ", ";
        pins += std::to_string(power[i]);
      }
      report_.Add(powerAt,
                  signal.what + " is at header " + (power.size() > 1 ? "pins " : "pin ") + pins +
                      ", " + (power.size() > 1 ? "power or ground pins" : "a power or ground pin") +
                      " of a " + std::string(KindKey(kind.kind)) + " header",
                  "put it on pins that carry signals");
      power.clear();
    };
    for (std::size_t k = 0; k < s.pins.size(); ++k) {
      const int32_t pin = s.pins[k];
      const toml::node* at = signal.pinAt[k];
      // pinAt changes at each new item; the pins gathered for the previous item are reported
      // first.
      if (at != powerAt) {
        reportPower();
        powerAt = at;
      }
      if (!CarriesSignal(kind.kind, pin)) power.push_back(pin);
      std::string& held = owner[static_cast<std::size_t>(pin)];
      const std::string member = s.MemberName(k);
      if (held.empty()) {
        held = member;
      } else if (at != clashAt) {
        clashAt = at;
        report_.Add(at,
                    "header pin " + std::to_string(pin) + " of " + of + " carries both " +
                        Quoted(held) + " and " + Quoted(member),
                    "give each header pin one signal");
      }
    }
    // Reports the power pins of the signal's last item.
    reportPower();
  }
}

void CardFileReader::CheckOffer(DataTable& table, const std::string& of, const CardData& card) {
  const HeaderKindInfo& own = HeaderKindOf(card.kind);
  // A kind the card's own rules already cover is redundant in also-offered-on.
  for (ConnectorKind kind : card.alsoOfferedOn) {
    if (kind == card.kind || HeaderOffersCardKind(kind, card.kind)) {
      table.Problem("also-offered-on",
                    of + " names the kind " + Quoted(KindKey(kind)) +
                        " in \"also-offered-on\", whose headers offer " +
                        std::string(KindKey(own.kind)) + " cards anyway",
                    "remove it from the list");
    }
  }
  for (ConnectorKind kind : card.notOfferedOn) {
    // A kind in not-offered-on must be one that would otherwise offer the card: its own kind, a
    // kind whose headers take its kind, or one in also-offered-on.
    const bool would = kind == card.kind || HeaderOffersCardKind(kind, card.kind) ||
                       std::find(card.alsoOfferedOn.begin(), card.alsoOfferedOn.end(), kind) !=
                           card.alsoOfferedOn.end();
    if (!would) {
      table.Problem("not-offered-on",
                    of + " names the kind " + Quoted(KindKey(kind)) +
                        " in \"not-offered-on\", whose headers do not offer it anyway",
                    "remove it from the list");
    }
  }
  // Without its own voltages the card uses the kind's default, and nothing more is checked.
  if (card.voltages.empty()) return;
  bool byVoltage = false;
  for (const HeaderKindInfo& header : HeaderKinds()) {
    // Voltages matter only on a header kind that offers by voltage and also offers this card.
    byVoltage = byVoltage || (header.offersByVoltage && OffersCardOnKind(card, header.kind));
  }
  if (!byVoltage) {
    table.Problem("voltages",
                  of + " lists \"voltages\", but no header that offers it offers cards by "
                       "voltage",
                  "remove \"voltages\"");
  } else if (std::find(card.voltages.begin(), card.voltages.end(), card.voltage) ==
             card.voltages.end()) {
    // The card must be offered at the voltage it needs: a card needing 2.5 V must list 2.5 V.
    table.Problem(
        "voltages",
        of + " needs " + std::string(VoltageClassName(card.voltage)) + " but is not offered at it",
        "add " + Quoted(VoltageKey(card.voltage)) + " to \"voltages\", or correct \"voltage\"");
  }
}

void CardFileReader::CheckDuplicates(const std::vector<CardData>& cards,
                                     const std::vector<const toml::table*>& tables) {
  // The same rules that CardDirectory::Make applies across files, applied here within one file and
  // reported at the card's id or label.
  std::map<CardId, std::size_t> ids;
  std::map<std::string, std::vector<std::size_t>> labels;  // lower case
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const CardData& card = cards[i];
    // The first card of an id wins. A repeat is reported at its id and skips the label check, but
    // it stays in cards.
    const auto [it, fresh] = ids.emplace(card.id, i);
    if (!fresh) {
      report_.Add(tables[i]->get("id"),
                  "card " + std::to_string(card.id) + " is given twice (line " +
                      std::to_string(cards[it->second].line) + " has it too)",
                  "give each card its own id");
      continue;
    }
    // Empty labels never clash.
    if (card.label.empty()) continue;
    std::vector<std::size_t>& same = labels[ToLowerAscii(card.label)];
    for (std::size_t other : same) {
      const CardData& first = cards[other];
      const bool together = std::any_of(
          HeaderKinds().begin(), HeaderKinds().end(), [&](const HeaderKindInfo& header) {
            return OffersCardOnKind(card, header.kind) && OffersCardOnKind(first, header.kind);
          });
      // Two cards sharing a label clash only when one header kind offers both, so cards for
      // unrelated kinds may share a label.
      if (!together) continue;
      report_.Add(tables[i]->get("label"),
                  "the label " + Quoted(card.label) + " of card " + std::to_string(card.id) +
                      " is also card " + std::to_string(first.id) + "'s (line " +
                      std::to_string(first.line) + "), and one header could offer both",
                  "give each card its own label");
      break;
    }
    // Recorded even after a clash, so later cards are compared with this one too.
    same.push_back(i);
  }
}

}  // namespace

CardFileReading ReadCardFile(std::string_view text, const std::string& file,
                             const DataLimits& limits) {
  CardFileReading reading;
  DataReport report(file, &reading.problems);
  const std::optional<toml::table> root = ParseData(text, report, limits);
  // A text that does not parse yields no cards, only the problems ParseData reported.
  if (!root) return reading;
  DataTable table(*root, "the card file", report);
  CardFileReader(report).ReadFile(table, reading.cards);
  return reading;
}

}  // namespace brenvale

/*
 * Serves a board described by a read-only BoardData record instead of code: it holds the shared
 * data, an info block and a settings block shaped by the data's fields. Queries read field values
 * through Value and evaluate condition strings through Holds. SetChoice and AttachCards write back
 * into the settings. BuildModel turns ticked peripherals into pin groups and headers with a card
 * into header connectors, through the same BuildGroup and BuildHeader the table-defined boards
 * use.
 */
#include "boards/DataBoard.h"

#include <algorithm>

#include "boards/PinTable.h"
#include "data/Condition.h"
#include "daughter/BuiltinCards.h"
#include "daughter/CardAttachment.h"
#include "platform/AsciiText.h"

namespace brenvale {
namespace {

// Fixes the info block's VHDL flag from whether any choice is hdl, whatever its entry; WritesVhdl
// instead reads the chosen entry.
bool AnyVhdlChoice(const BoardData& data) {
  return std::any_of(data.choices.begin(), data.choices.end(),
                     [](const ChoiceData& choice) { return choice.hdl; });
}

// "0 (Verilog) or 1 (VHDL)", "0 (3.3 V), 1 (2.5 V) or 2 (1.8 V)".
std::string EntryList(const ChoiceData& choice) {
  std::string list;
  for (std::size_t i = 0; i < choice.entries.size(); ++i) {
    // With three entries, i = 1 adds ", " and i = 2 adds " or "; one entry gets no separator, and
    // no entries give an empty string.
    if (i > 0) list += i + 1 == choice.entries.size() ? " or " : ", ";
    list += std::to_string(i) + " (" + choice.entries[i].name + ")";
  }
  return list;
}

}  // namespace

// Counts earlier headers of the same kind: kinds Gpio, Hsmc, Gpio, Gpio give Gpio0, Hsmc, Gpio1
// and then 100 + 3 = 103 for the third GPIO header. header must index board.headers.
HeaderNumber HeaderNumberOf(const BoardData& board, std::size_t header) {
  const ConnectorKind kind = board.headers[header].kind;
  std::size_t sameKindBefore = 0;
  for (std::size_t i = 0; i < header; ++i) {
    if (board.headers[i].kind == kind) ++sameKindBefore;
  }
  if (kind == ConnectorKind::Gpio && sameKindBefore == 0) return HeaderNumber::Gpio0;
  if (kind == ConnectorKind::Gpio && sameKindBefore == 1) return HeaderNumber::Gpio1;
  if (kind == ConnectorKind::Hsmc && sameKindBefore == 0) return HeaderNumber::Hsmc;
  return static_cast<HeaderNumber>(100 + static_cast<int32_t>(header));
}

CardHeader CardHeaderOf(const HeaderData& header, IoStandard standard) {
  CardHeader card;
  card.standard = standard;
  card.clockStandard = header.clockStandard;
  // The 2.5 V class standard keeps CardHeader's default unless the header sets one.
  card.class2V5Standard = header.class25Standard.value_or(card.class2V5Standard);
  card.wirings = header.cardWirings;
  return card;
}

// Takes the first header whose kind offers the card; an unknown card, or one no header offers,
// gives a CardHeader with only the standard.
CardHeader CardHeaderOn(const BoardData& board, CardId card, IoStandard standard) {
  if (const CardData* data = KnownCards().Find(card)) {
    for (const HeaderData& header : board.headers) {
      if (OffersCardOnKind(*data, header.kind)) return CardHeaderOf(header, standard);
    }
  }
  return CardHeader{standard};
}

// data must be non-null. info_ and settings_ read data_ after the move, not the parameter, so
// data_ must be initialised first; info_'s text pointers stay valid as long as data_ is held.
DataBoard::DataBoard(std::shared_ptr<const BoardData> data, BoardId id)
    : data_(std::move(data)),
      info_{id != BoardId::None ? id : static_cast<BoardId>(data_->number), data_->name.c_str(),
            data_->folder.c_str(), data_->heading.c_str(), AnyVhdlChoice(*data_)},
      settings_(info_.id, data_->settings.size, data_->settings.fields) {}

// The copy holds the same shared BoardData, so its info_ pointers remain valid.
std::unique_ptr<Board> DataBoard::Clone() const { return std::make_unique<DataBoard>(*this); }

int64_t DataBoard::Value(std::string_view field) const { return settings_.Number(field); }

// An empty condition holds; one that fails to parse counts as false, its problem text and column
// dropped.
bool DataBoard::Holds(const std::string& condition) const {
  if (condition.empty()) return true;
  std::string problem;
  int column = 0;
  const std::optional<Condition> parsed = Condition::Parse(condition, &problem, &column);
  return parsed && parsed->Holds([this](std::string_view field) { return Value(field); });
}

const ChoiceData* DataBoard::FindChoice(std::string_view field) const {
  for (const ChoiceData& choice : data_->choices) {
    if (EqualsIgnoringCase(choice.field, field)) return &choice;
  }
  return nullptr;
}

std::optional<std::size_t> DataBoard::EntryOf(const ChoiceData& choice) const {
  const int64_t entry = Value(choice.field);
  // A two-entry choice holding 2 or -1 has no entry.
  if (entry < 0 || entry >= static_cast<int64_t>(choice.entries.size())) return std::nullopt;
  return static_cast<std::size_t>(entry);
}

VoltageClass DataBoard::VoltageOf(const HeaderData& header, bool* known) const {
  *known = true;
  if (header.voltageChoice.empty()) return header.voltage;
  const ChoiceData* choice = FindChoice(header.voltageChoice);
  const std::optional<std::size_t> entry = choice ? EntryOf(*choice) : std::nullopt;
  // entry is empty whenever choice is null. Any miss sets known false and keeps the header's own
  // voltage.
  if (!entry || !choice->entries[*entry].voltage) {
    *known = false;
    return header.voltage;
  }
  return *choice->entries[*entry].voltage;
}

IoStandard DataBoard::StandardOf(const HeaderData& header) const {
  if (header.voltageChoice.empty()) return header.standard;
  const ChoiceData* choice = FindChoice(header.voltageChoice);
  if (!choice) return header.standard;
  std::optional<std::size_t> entry = EntryOf(*choice);
  // Unlike VoltageOf, an out-of-range value falls back to the field's default number (the last
  // field of that name wins), which is range-checked again below.
  if (!entry) {
    for (const FieldData& field : data_->settings.fields) {
      if (EqualsIgnoringCase(field.name, choice->field))
        entry = static_cast<std::size_t>(field.defaultNumber);
    }
  }
  if (entry && *entry < choice->entries.size() && choice->entries[*entry].standard) {
    return *choice->entries[*entry].standard;
  }
  return header.standard;
}

std::vector<HeaderChoice> DataBoard::Headers() const {
  std::vector<HeaderChoice> headers;
  for (std::size_t i = 0; i < data_->headers.size(); ++i) {
    const HeaderData& header = data_->headers[i];
    HeaderChoice choice;
    choice.label = header.label;
    choice.cardField = header.cardField;
    choice.prefixField = header.prefixField;
    choice.number = HeaderNumberOf(*data_, i);
    choice.card = static_cast<CardId>(Value(header.cardField));
    choice.prefix = settings_.Text(header.prefixField);
    bool known = false;
    const VoltageClass voltage = VoltageOf(header, &known);
    // An unknown voltage leaves offered empty, so no card is offered on that header.
    if (known) choice.offered = OfferedCards(header.kind, header.transceiverCards, voltage);
    choice.name = header.name;
    choice.option = header.option;
    choice.cardHeader = CardHeaderOf(header, StandardOf(header));
    headers.push_back(std::move(choice));
  }
  return headers;
}

std::vector<ChoiceList> DataBoard::Choices() const {
  std::vector<ChoiceList> choices;
  for (const ChoiceData& choice : data_->choices) {
    ChoiceList list{choice.field, {}, choice.label, choice.option, choice.hdl};
    for (const ChoiceEntryData& entry : choice.entries)
      list.entries.push_back({entry.text, entry.key, entry.name, entry.flag});
    choices.push_back(std::move(list));
  }
  return choices;
}

// False for an unknown field or an entry out of range; true with no change when already set. The
// value is stored before the loop so VoltageOf sees the new entry.
bool DataBoard::SetChoice(std::string_view field, int32_t entry) {
  const ChoiceData* choice = FindChoice(field);
  if (!choice) return false;
  if (entry < 0 || entry >= static_cast<int32_t>(choice->entries.size())) return false;
  if (Value(choice->field) == entry) return true;
  settings_.SetNumber(choice->field, entry);
  // A header that follows the choice keeps its card only where the new entry offers it.
  for (const HeaderData& header : data_->headers) {
    if (!EqualsIgnoringCase(header.voltageChoice, choice->field)) continue;
    bool known = false;
    const std::vector<CardId> offered =
        OfferedCards(header.kind, header.transceiverCards, VoltageOf(header, &known));
    const CardId card = static_cast<CardId>(Value(header.cardField));
    if (std::find(offered.begin(), offered.end(), card) == offered.end()) {
      // A card the new voltage does not offer is replaced by the first offered card, and the
      // prefix is cleared.
      settings_.SetNumber(header.cardField, offered.front());
      settings_.SetText(header.prefixField, "");
    }
  }
  return true;
}

// Each rule whose whileTicked field is non-zero adds its held flag, in rule order; duplicates are
// kept.
std::vector<std::string> DataBoard::LockedFlags() const {
  std::vector<std::string> flags;
  for (const HoldRule& rule : data_->holds) {
    if (Value(rule.whileTicked) != 0) flags.push_back(rule.holds);
  }
  return flags;
}

// Only the first out-of-range choice is reported; an empty result means every choice is valid.
std::string DataBoard::ChoiceProblem() const {
  for (const ChoiceData& choice : data_->choices) {
    if (EntryOf(choice)) continue;
    return "the field " + choice.field + " holds " + std::to_string(Value(choice.field)) +
           "; it must be " + EntryList(choice);
  }
  return {};
}

// Each named header must exist, carry rule.card and have an empty prefix; a rule naming no headers
// applies.
bool DataBoard::BusNamesApply(const BusNameRule& rule) const {
  for (const std::string& name : rule.headers) {
    const auto header = std::find_if(data_->headers.begin(), data_->headers.end(),
                                     [&](const HeaderData& h) { return h.name == name; });
    if (header == data_->headers.end() || Value(header->cardField) != rule.card ||
        !settings_.Text(header->prefixField).empty()) {
      return false;
    }
  }
  return true;
}

std::string DataBoard::PrefixConflict() const {
  for (const BusNameRule& rule : data_->busNames) {
    // Any applying rule reports no conflict; otherwise only the GPIO headers' cards and prefixes
    // are checked.
    if (BusNamesApply(rule)) return {};
  }
  std::vector<HeaderCard> gpio;
  for (const HeaderData& header : data_->headers) {
    if (header.kind != ConnectorKind::Gpio) continue;
    gpio.push_back(
        {static_cast<CardId>(Value(header.cardField)), settings_.Text(header.prefixField)});
  }
  return GpioPrefixConflict(gpio);
}

void DataBoard::BuildModel(BoardModel& model) const {
  const DeviceData& device = data_->device;
  StartBoardModel(model, static_cast<BoardId>(data_->number), data_->heading.c_str(),
                  {device.family, device.part, device.package, device.pinCount, device.speedGrade},
                  ConfigurationSchemeBlock(device.configuration));
  std::vector<SupportModule> modules;
  for (const SupportModuleData& module : data_->supportModules) {
    modules.push_back({module.file, module.resource});
  }
  model.SetSupportModules(std::move(modules));
  for (const PeripheralData& peripheral : data_->peripherals) {
    bool ticked = Value(peripheral.field) != 0;
    // Either its own field or any alsoTickedBy field ticks the peripheral.
    for (const std::string& flag : peripheral.alsoTickedBy) ticked = ticked || Value(flag) != 0;
    if (!ticked) continue;
    GroupTable table{peripheral.name, {}};
    for (const PinData& pin : peripheral.pins) {
      if (!Holds(pin.when)) continue;
      PinRow row;
      row.name = pin.name;
      row.run = pin.run;
      row.locations = pin.locations;
      row.ioStandard = pin.standard;
      row.direction = pin.direction;
      row.firstIndex = pin.first;
      row.clockMHz = pin.clockMHz;
      row.clockText = pin.clockText;
      table.rows.push_back(std::move(row));
    }
    // Added even when every pin's condition fails, giving an empty group.
    model.AddConnector(BuildGroup(table));
  }
  for (std::size_t i = 0; i < data_->headers.size(); ++i) {
    const HeaderData& header = data_->headers[i];
    const CardId card = static_cast<CardId>(Value(header.cardField));
    // Card 0 adds no header connector.
    if (card == 0) continue;
    model.AddConnector(BuildHeader(header.name, HeaderCaption(header.kind, card), header.kind,
                                   HeaderNumberOf(*data_, i), header.locations));
  }
}

void DataBoard::AttachCards(BoardModel& model) {
  std::vector<std::string> renamed;
  for (const BusNameRule& rule : data_->busNames) {
    if (BusNamesApply(rule))
      renamed.insert(renamed.end(), rule.headers.begin(), rule.headers.end());
  }
  for (std::size_t i = 0; i < data_->headers.size(); ++i) {
    const HeaderData& header = data_->headers[i];
    const CardId card = static_cast<CardId>(Value(header.cardField));
    // Card values of 0 or below attach nothing.
    if (card <= 0) continue;
    if (settings_.Text(header.prefixField).empty()) {
      // Every rule matching name and card writes the prefix, so the last match wins; it is stored
      // in the settings, so the method changes them.
      for (const DefaultPrefixRule& rule : data_->defaultPrefixes) {
        if (rule.header == header.name &&
            std::find(rule.cards.begin(), rule.cards.end(), card) != rule.cards.end()) {
          settings_.SetText(header.prefixField, rule.prefix);
        }
      }
    }
    // Headers under an applying bus-name rule pass their own name for renaming; others pass an
    // empty view.
    const bool rename = std::find(renamed.begin(), renamed.end(), header.name) != renamed.end();
    AttachCard(model, HeaderNumberOf(*data_, i), card, settings_.Text(header.prefixField),
               CardHeaderOf(header, StandardOf(header)),
               rename ? std::string_view(header.name) : std::string_view());
  }
}

bool DataBoard::WritesVhdl() const {
  for (const ChoiceData& choice : data_->choices) {
    if (!choice.hdl) continue;
    const std::optional<std::size_t> entry = EntryOf(choice);
    // Only the first hdl choice decides; an out-of-range entry, or no hdl choice at all, gives
    // false.
    return entry && choice.entries[*entry].key == "vhdl";
  }
  return false;
}

std::vector<Message> DataBoard::Notices() const {
  std::vector<Message> notices;
  for (const NoticeData& notice : data_->notices) {
    if (!Holds(notice.when)) continue;
    std::string text = notice.text;
    for (const NoticeLine& line : notice.lines) {
      // Line texts are appended directly, with no separator.
      if (Holds(line.when)) text += line.text;
    }
    notices.push_back({notice.icon, std::move(text), {}});
  }
  return notices;
}

}  // namespace brenvale

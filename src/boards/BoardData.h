// A board as its board file describes it (docs/board-files.md): its identity, device,
// settings record, peripherals, headers, choices, rules and notices, checked when the file is
// read. Plain data: the Board built from it (DataBoard.h) carries the behaviour.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "daughter/CardId.h"
#include "model/Connector.h"
#include "model/IoStandard.h"
#include "model/Pin.h"
#include "platform/Message.h"
#include "settings/RecordSettings.h"
#include "settings/SettingsBlock.h"

namespace brenvale {

// Where a value of the file begins, for messages after the file was read.
struct DataPlace {
  int line = 0;
  int column = 0;
};

struct PinData {
  std::string name;  // a pin's name, or the name of a run's bus
  bool run = false;  // members name[first], name[first + 1], ... at the locations
  int32_t first = 0;
  std::vector<std::string> locations;  // one for a pin
  IoStandard standard = IoStandard::Plain1V5;
  PinDirection direction = PinDirection::None;
  // A clock input's frequency: the text of its constraint, or a number of MHz.
  std::string clockText;
  double clockMHz = 0;
  std::string when;  // the condition for the pin to be there; empty: always
  DataPlace place;
};

struct PeripheralData {
  std::string name;                       // in the generated files
  std::string field;                      // the flag that ticks it
  std::vector<std::string> alsoTickedBy;  // other flags that bring it in
  std::vector<PinData> pins;
  DataPlace place;
};

struct HeaderData {
  std::string name;   // in the generated files
  std::string label;  // in messages
  ConnectorKind kind = ConnectorKind::Gpio;
  std::string cardField;
  std::string prefixField;
  std::string option;  // the command line's --<option>-card and --<option>-prefix
  // The standard of the card signals that leave it to the header, and of two kinds of them.
  IoStandard standard = IoStandard::Lvcmos3V3;
  std::optional<IoStandard> clockStandard;
  std::optional<IoStandard> class25Standard;
  // The voltage the header offers cards at, or the choice whose entry gives it.
  VoltageClass voltage = VoltageClass::Volt3V3;
  std::string voltageChoice;
  bool transceiverCards = false;  // it offers cards that need transceiver lanes
  // The card wirings the header uses (by name): a card with one of them is attached with it.
  std::vector<std::string> cardWirings;
  std::vector<std::string> locations;  // per header pin from 1; "-": power or unconnected
  DataPlace place;
};

struct ChoiceEntryData {
  std::string text;  // as the form lists it
  std::string name;  // as messages name it (the text by default)
  std::string key;   // as the command line takes it
  std::string flag;  // a flag of its own on the command line (--vhdl); may be empty
  std::optional<VoltageClass> voltage;
  std::optional<IoStandard> standard;
};

struct ChoiceData {
  std::string field;
  std::string label;  // in help and messages ("HSMC I/O voltage"); the field by default
  std::string option;
  bool hdl = false;  // the entry keyed "vhdl" writes the top level in VHDL
  std::vector<ChoiceEntryData> entries;
  DataPlace place;
};

// A flag held ticked while another is.
struct HoldRule {
  std::string holds;
  std::string whileTicked;
};

// A header's prefix for some cards when the user left it empty.
struct DefaultPrefixRule {
  std::string header;
  std::vector<CardId> cards;
  std::string prefix;
};

// When every one of the headers carries the card without a prefix, each card's bus takes its
// header's name.
struct BusNameRule {
  std::vector<std::string> headers;
  CardId card = 0;
};

struct NoticeLine {
  std::string when;
  std::string text;
};

struct NoticeData {
  std::string when;
  MessageIcon icon = MessageIcon::Information;
  std::string text;
  std::vector<NoticeLine> lines;
};

// A field of the settings record, as the record itself holds it.
using FieldData = RecordField;

struct SettingsLayoutData {
  uint32_t size = 0;
  std::vector<FieldData> fields;
};

struct DeviceData {
  std::string family;
  std::string part;
  std::string package;
  int32_t pinCount = 0;
  std::string speedGrade;
  std::vector<std::string> configuration;  // the configuration-scheme lines
};

struct SupportModuleData {
  std::string file;
  std::string resource;
};

struct BoardData {
  std::string file;        // the file it was read from
  std::string fileSha256;  // the SHA-256 of the file's bytes, in lower-case hexadecimal
  int32_t number = 0;      // 0 for a board without a catalogue number
  std::string name;
  std::string folder;
  std::string heading;
  bool preferred = false;  // the board a program takes when nothing names one
  DeviceData device;
  SettingsLayoutData settings;
  std::vector<PeripheralData> peripherals;
  std::vector<HeaderData> headers;
  std::vector<ChoiceData> choices;
  std::vector<HoldRule> holds;
  std::vector<DefaultPrefixRule> defaultPrefixes;
  std::vector<BusNameRule> busNames;
  std::vector<NoticeData> notices;
  std::vector<SupportModuleData> supportModules;
};

// The record of each structure (DataArchive.h).
template <class A>
void Visit(A& a, DataPlace& v) {
  a(v.line, v.column);
}
template <class A>
void Visit(A& a, PinData& v) {
  a(v.name, v.run, v.first, v.locations, v.standard, v.direction, v.clockText, v.clockMHz, v.when,
    v.place);
}
template <class A>
void Visit(A& a, PeripheralData& v) {
  a(v.name, v.field, v.alsoTickedBy, v.pins, v.place);
}
template <class A>
void Visit(A& a, HeaderData& v) {
  a(v.name, v.label, v.kind, v.cardField, v.prefixField, v.option, v.standard, v.clockStandard,
    v.class25Standard, v.voltage, v.voltageChoice, v.transceiverCards, v.cardWirings, v.locations,
    v.place);
}
template <class A>
void Visit(A& a, ChoiceEntryData& v) {
  a(v.text, v.name, v.key, v.flag, v.voltage, v.standard);
}
template <class A>
void Visit(A& a, ChoiceData& v) {
  a(v.field, v.label, v.option, v.hdl, v.entries, v.place);
}
template <class A>
void Visit(A& a, HoldRule& v) {
  a(v.holds, v.whileTicked);
}
template <class A>
void Visit(A& a, DefaultPrefixRule& v) {
  a(v.header, v.cards, v.prefix);
}
template <class A>
void Visit(A& a, BusNameRule& v) {
  a(v.headers, v.card);
}
template <class A>
void Visit(A& a, NoticeLine& v) {
  a(v.when, v.text);
}
template <class A>
void Visit(A& a, NoticeData& v) {
  a(v.when, v.icon, v.text, v.lines);
}
template <class A>
void Visit(A& a, FieldData& v) {
  a(v.name, v.offset, v.type, v.caption, v.defaultText, v.defaultNumber);
}
template <class A>
void Visit(A& a, SettingsLayoutData& v) {
  a(v.size, v.fields);
}
template <class A>
void Visit(A& a, DeviceData& v) {
  a(v.family, v.part, v.package, v.pinCount, v.speedGrade, v.configuration);
}
template <class A>
void Visit(A& a, SupportModuleData& v) {
  a(v.file, v.resource);
}
template <class A>
void Visit(A& a, BoardData& v) {
  a(v.file, v.fileSha256, v.number, v.name, v.folder, v.heading, v.preferred, v.device, v.settings,
    v.peripherals, v.headers, v.choices, v.holds, v.defaultPrefixes, v.busNames, v.notices,
    v.supportModules);
}

}  // namespace brenvale

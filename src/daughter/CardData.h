// A card as a card file describes it: its catalogue facts (label, header kind, voltage, the
// headers and voltages it is offered at, its picture) and its pin map (which signal sits on
// each header pin, with direction and I/O standard). Cards are read from card files
// (CardFile.h) and carried by the program as a record (DataArchive.h), each structure naming
// its members once in its Visit function.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "daughter/CardId.h"
#include "model/Connector.h"
#include "model/IoStandard.h"
#include "model/Pin.h"

namespace brenvale {

// Where a card signal's I/O standard comes from.
enum class StandardSource : int32_t {
  Header = 0,    // the header's standard (its clock standard on the card's header clock pins)
  Fixed = 1,     // an entry of the I/O-standard table, whatever the header
  Class2V5 = 2,  // the header's 2.5-V class standard ("2.5 V" unless the header names another)
};

// One signal of a card: a single pin, or a bus whose members NAME[first], NAME[first + 1], ...
// sit at the listed header pins in index order.
struct CardSignalData {
  std::string name;  // a single pin's whole name ("CAM_PIXCLK", "ADC_DCO[1]"), or a bus's base
  bool bus = false;
  int32_t first = 0;          // the index of a bus's first member
  std::vector<int32_t> pins;  // header pins (1-based): one for a single pin, in index order
  PinDirection direction = PinDirection::InOut;
  StandardSource source = StandardSource::Header;
  IoStandard standard = IoStandard::NoStandard;  // for StandardSource::Fixed
  // The header pin number the pin reports show, when not the pin it sits on (-1: none).
  std::optional<int32_t> headerPin;
  // The text of its clock constraint ("50.0 MHz") when the signal is a clock input.
  std::string clock;
  int32_t line = 0;  // where the card file gives it
  int32_t column = 0;

  // The member names in index order (the name alone for a single pin).
  std::string MemberName(std::size_t member) const;
  bool operator==(const CardSignalData&) const = default;
};

// How a card's signals sit on its header pins.
struct CardMapData {
  int32_t pins = 0;  // the card's header pins; 0: the card has no pin map
  std::vector<CardSignalData> signals;
  // The pins whose signals at the header's standard take the header's clock standard instead,
  // on headers that name one.
  std::vector<int32_t> headerClockPins;
  bool operator==(const CardMapData&) const = default;
};

// A pin map a card also has, used on the headers that name it: a board that wires the card's
// header its own way.
struct CardWiringData {
  std::string name;
  CardMapData map;
  int32_t line = 0;
  int32_t column = 0;
  bool operator==(const CardWiringData&) const = default;
};

struct CardData {
  CardId id = 0;
  std::string label;
  ConnectorKind kind = ConnectorKind::OnBoard;
  VoltageClass voltage = VoltageClass::Volt2V5;  // the I/O voltage the card needs
  bool offered = true;                           // whether header lists may offer it
  bool transceivers = false;                     // whether it needs transceiver lanes
  std::string picture;
  // The voltages headers that offer by voltage offer it at; empty: the kind's default
  // (DefaultCardVoltages).
  std::vector<VoltageClass> voltages;
  // Header kinds beyond its own (and the kinds every header of a kind takes) that offer it,
  // and kinds that do not although they would.
  std::vector<ConnectorKind> alsoOfferedOn;
  std::vector<ConnectorKind> notOfferedOn;
  // Whether its signals (one bus) may take the name of the header they are attached to.
  bool renamableBus = false;
  CardMapData map;
  std::vector<CardWiringData> wirings;
  std::string file;  // the card file and where in it the card begins
  int32_t line = 0;
  int32_t column = 0;
  bool operator==(const CardData&) const = default;
};

// The pin map of a card a header uses: the first of the header's wirings the card has, else the
// card's own map.
const CardMapData& CardMapFor(const CardData& card, const std::vector<std::string>& wirings);

// Whether a header of the kind offers the card at all (at some voltage): its own kind, a kind
// every header of the kind takes, or one the card names, unless the card excludes it.
bool OffersCardOnKind(const CardData& card, ConnectorKind header);

template <class Archive>
void Visit(Archive& archive, CardSignalData& signal) {
  archive(signal.name, signal.bus, signal.first, signal.pins, signal.direction, signal.source,
          signal.standard, signal.headerPin, signal.clock, signal.line, signal.column);
}

template <class Archive>
void Visit(Archive& archive, CardMapData& map) {
  archive(map.pins, map.signals, map.headerClockPins);
}

template <class Archive>
void Visit(Archive& archive, CardWiringData& wiring) {
  archive(wiring.name, wiring.map, wiring.line, wiring.column);
}

template <class Archive>
void Visit(Archive& archive, CardData& card) {
  archive(card.id, card.label, card.kind, card.voltage, card.offered, card.transceivers,
          card.picture, card.voltages, card.alsoOfferedOn, card.notOfferedOn, card.renamableBus,
          card.map, card.wirings, card.file, card.line, card.column);
}

}  // namespace brenvale

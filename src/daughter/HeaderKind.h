// Header kinds: the shapes of the headers cards plug into. A kind has its key, by which card
// and board files name it (KindKey: "gpio40", "hsmc", "fmc-hpc", ...), a number of header pins
// and, among them, the pins that carry power or ground and never a signal. The rules that hold
// for every header of a kind live here too: which other kinds of card a header of the kind
// offers, and whether it offers its cards by voltage.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "daughter/CardId.h"
#include "model/Connector.h"

namespace brenvale {

struct HeaderKindInfo {
  ConnectorKind kind;
  // The header pins a card of the kind may use; 0 when the program knows no pin layout for
  // the kind (a card of such a kind carries no signals).
  int32_t pins;
  // Whether a header of the kind offers a card only at a voltage the card takes.
  bool offersByVoltage;
};

// Every kind, in the order of their numbers.
const std::vector<HeaderKindInfo>& HeaderKinds();
// The kind of a key (exact, lower case: KindOfKey); nullptr for none.
const HeaderKindInfo* FindHeaderKind(std::string_view key);
const HeaderKindInfo& HeaderKindOf(ConnectorKind kind);

// Whether a header pin (1-based) of a kind can carry a card's signal: within the kind's pins
// and not one of its power or ground pins.
bool CarriesSignal(ConnectorKind kind, int32_t pin);

// Whether a header of the kind offers cards of another kind, whatever the card (a 40-pin
// card on the header that takes a card across two GPIO headers, an FMC LPC card on an HPC
// header, ...). A card may name further kinds of its own (also-offered-on).
bool HeaderOffersCardKind(ConnectorKind header, ConnectorKind card);

// The voltages a card is offered at when its file names none: every voltage for the FMC
// kinds (their headers adjust to the card), else the card's own.
std::vector<VoltageClass> DefaultCardVoltages(ConnectorKind cardKind, VoltageClass own);
// Whether DefaultCardVoltages holds the voltage (asked for every card of every header list, so
// it makes no list).
bool DefaultCardVoltagesHold(ConnectorKind cardKind, VoltageClass own, VoltageClass voltage);

}  // namespace brenvale

// The card catalogue: for every card id its label, the header kind it plugs into, the I/O
// voltage it needs, whether lists may offer it, whether it needs transceiver lanes and the name
// of its picture; and the cards each header offers. Every answer comes from the cards the
// program carries (BuiltinCards.h); an id without a card has no label, no kind (on-board),
// 2.5 V, is offered and has no picture.
#pragma once

#include <string>
#include <vector>

#include "daughter/CardId.h"
#include "model/Connector.h"

namespace brenvale {

std::string CardLabel(CardId cardId);
ConnectorKind CardKindOf(CardId cardId);
VoltageClass CardVoltageClass(CardId cardId);
bool CardOffered(CardId cardId);
bool CardNeedsTransceivers(CardId cardId);
std::string CardPictureName(CardId cardId);
// Every card id of the catalogue, in order.
std::vector<CardId> CardIds();

// The cards a header of the kind offers at the voltage class, in list order; card 0 (none)
// always comes first. Cards that need transceiver lanes are listed only when
// includeRestricted is true.
std::vector<CardId> OfferedCards(ConnectorKind headerKind, bool includeRestricted,
                                 VoltageClass voltageClass);

}  // namespace brenvale

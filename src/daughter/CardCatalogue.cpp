#include "daughter/CardCatalogue.h"

#include "daughter/BuiltinCards.h"

namespace brenvale {

std::string CardLabel(CardId cardId) { return BuiltinCards().Label(cardId); }

ConnectorKind CardKindOf(CardId cardId) { return BuiltinCards().KindOf(cardId); }

VoltageClass CardVoltageClass(CardId cardId) { return BuiltinCards().Voltage(cardId); }

bool CardOffered(CardId cardId) { return BuiltinCards().Offered(cardId); }

bool CardNeedsTransceivers(CardId cardId) { return BuiltinCards().NeedsTransceivers(cardId); }

std::string CardPictureName(CardId cardId) { return BuiltinCards().PictureName(cardId); }

std::vector<CardId> CardIds() { return BuiltinCards().Ids(); }

std::vector<CardId> OfferedCards(ConnectorKind headerKind, bool includeRestricted,
                                 VoltageClass voltageClass) {
  return BuiltinCards().OfferedCards(headerKind, includeRestricted, voltageClass);
}

}  // namespace brenvale

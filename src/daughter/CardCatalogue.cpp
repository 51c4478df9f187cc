/*
 * Answers each catalogue question about a card by passing it to KnownCards(). The user's cards are
 * seen once KnowCards has added them; until then, the built-in record, read on the first call, is
 * used.
 */
#include "daughter/CardCatalogue.h"

#include "daughter/BuiltinCards.h"

namespace brenvale {

std::string CardLabel(CardId cardId) { return KnownCards().Label(cardId); }

ConnectorKind CardKindOf(CardId cardId) { return KnownCards().KindOf(cardId); }

VoltageClass CardVoltageClass(CardId cardId) { return KnownCards().Voltage(cardId); }

bool CardOffered(CardId cardId) { return KnownCards().Offered(cardId); }

bool CardNeedsTransceivers(CardId cardId) { return KnownCards().NeedsTransceivers(cardId); }

std::string CardPictureName(CardId cardId) { return KnownCards().PictureName(cardId); }

std::vector<CardId> CardIds() { return KnownCards().Ids(); }

std::vector<CardId> OfferedCards(ConnectorKind headerKind, bool includeRestricted,
                                 VoltageClass voltageClass) {
  return KnownCards().OfferedCards(headerKind, includeRestricted, voltageClass);
}

}  // namespace brenvale

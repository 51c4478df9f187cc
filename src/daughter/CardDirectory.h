// The cards of the card files, by id: the catalogue's answers (label, kind, voltage, offer,
// picture) and the cards a header offers, computed from the cards' data and the rules every
// header of a kind follows (HeaderKind.h). An id without a card answers as the catalogue
// always has: no label, no kind (on-board), 2.5 V, offered, no picture.
//
// Header lists consider the cards numbered 0 to kLastListedCardId: no header offers the cards
// above it (the HSMC Default family at voltages other than 2.5 V), which the catalogue lists.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/DataProblem.h"
#include "daughter/CardData.h"

namespace brenvale {

inline constexpr CardId kLastListedCardId = 88;

class CardDirectory {
 public:
  CardDirectory() = default;

  // The cards of several card files. A card id two files give, or a label two files give
  // cards that one header could offer together, is a problem (a file's own repetitions are
  // its reading's); of an id given twice the first card is kept.
  static CardDirectory Make(std::vector<CardData> cards, DataProblems& problems);
  // The cards of a record, checked when it was made (BuiltinCards.h).
  static CardDirectory Of(std::vector<CardData> cards);

  // The card of an id; nullptr when there is none.
  const CardData* Find(CardId id) const;
  // Every card, by id.
  const std::vector<CardData>& Cards() const { return cards_; }

  std::string Label(CardId id) const;
  ConnectorKind KindOf(CardId id) const;
  VoltageClass Voltage(CardId id) const;
  bool Offered(CardId id) const;
  bool NeedsTransceivers(CardId id) const;
  std::string PictureName(CardId id) const;
  // The voltages headers that offer by voltage offer the card at.
  std::vector<VoltageClass> Voltages(CardId id) const;
  // Whether a header of the kind offers the card at the voltage, before the card's offer and
  // transceiver flags are asked.
  bool FitsHeader(CardId id, ConnectorKind header, VoltageClass voltage) const;
  // The cards a header of the kind offers at the voltage, in list order: card 0 (none) first,
  // then every offered card from 0 to kLastListedCardId that fits; cards that need
  // transceiver lanes only when includeRestricted is true.
  std::vector<CardId> OfferedCards(ConnectorKind header, bool includeRestricted,
                                   VoltageClass voltage) const;

 private:
  const CardData& CardOrBlank(CardId id) const;

  std::vector<CardData> cards_;
  std::map<CardId, std::size_t> byId_;
};

}  // namespace brenvale

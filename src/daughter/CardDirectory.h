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
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataProblem.h"
#include "daughter/CardData.h"

namespace brenvale {

inline constexpr CardId kLastListedCardId = 88;
// The smallest id a card of the user's own may take; header lists offer every card from it up.
inline constexpr CardId kFirstUserCardId = 1000;

class CardDirectory {
 public:
  CardDirectory() = default;

  // The cards of several card files. A card id two files give, or a label two files give
  // cards that one header could offer together, is a problem (a file's own repetitions are
  // its reading's); of an id given twice the first card is kept.
  static CardDirectory Make(std::vector<CardData> cards, DataProblems& problems);
  // The cards of a record, checked when it was made (BuiltinCards.h): each card without its pin
  // map and wirings, and the record of those, which is read the first time the card is found.
  // The records must outlive the directory.
  static CardDirectory Of(std::vector<CardData> cards, std::vector<std::string_view> pinRecords);

  // The card of an id, whole; nullptr when there is none.
  const CardData* Find(CardId id) const;
  // Every card, whole, by id.
  const std::vector<CardData>& Cards() const;
  // The ids of the cards, in order.
  std::vector<CardId> Ids() const;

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
  // then every offered card from 0 to kLastListedCardId and from kFirstUserCardId up that
  // fits; cards that need transceiver lanes only when includeRestricted is true.
  std::vector<CardId> OfferedCards(ConnectorKind header, bool includeRestricted,
                                   VoltageClass voltage) const;

 private:
  // The card of an id as far as it is read (its pin map perhaps not yet); nullptr: none.
  const CardData* Facts(CardId id) const;
  const CardData& CardOrBlank(CardId id) const;
  void ReadPins(std::size_t index) const;

  // A card's pin map and wirings are filled in when first asked for (ReadPins), so that a run
  // reads only the maps of the cards it attaches; until then only its catalogue facts are.
  mutable std::vector<CardData> cards_;
  std::map<CardId, std::size_t> byId_;
  std::vector<std::string_view> pinRecords_;  // by index into cards_; empty: all read
  std::unique_ptr<std::once_flag[]> pinsRead_;
};

}  // namespace brenvale

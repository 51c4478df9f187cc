/*
 * Builds the card directory in one of two ways and answers catalogue questions from it. Make takes
 * cards read from card files, keeps the first card of each id, reports ids and labels repeated
 * across files, then reorders the cards by id. Of takes the program's record of cards with their
 * pin data still packed, orders them by id and keeps one once_flag per card. Find and Cards use
 * that flag to unpack a card's pin map and wirings lazily, once even across threads. The answer
 * methods go through CardOrBlank, which reads only catalogue facts and falls back to a default
 * card.
 */
#include "daughter/CardDirectory.h"

#include <algorithm>
#include <numeric>

#include "data/DataArchive.h"
#include "daughter/HeaderKind.h"
#include "platform/AsciiText.h"

namespace brenvale {
namespace {

std::string Place(const CardData& card) {
  return card.file + ":" + std::to_string(card.line) + ":" + std::to_string(card.column);
}

// True when some header kind would offer both cards, at any voltage; two cards sharing a label
// only matter then.
bool OfferedTogether(const CardData& a, const CardData& b) {
  return std::any_of(HeaderKinds().begin(), HeaderKinds().end(), [&](const HeaderKindInfo& h) {
    return OffersCardOnKind(a, h.kind) && OffersCardOnKind(b, h.kind);
  });
}

}  // namespace

CardDirectory CardDirectory::Make(std::vector<CardData> cards, DataProblems& problems) {
  CardDirectory directory;
  std::map<std::string, std::vector<std::size_t>> labels;  // lower case, into cards_
  for (CardData& card : cards) {
    // Find gives the card already kept with this id. A repeat within one file is dropped without a
    // problem here, since that file's reading reports it.
    if (const CardData* first = directory.Find(card.id)) {
      if (first->file != card.file) {
        problems.push_back({card.file, card.line, card.column,
                            "card " + std::to_string(card.id) +
                                " is given twice: " + Place(*first) + " gives it too",
                            "give each card its own id"});
      }
      continue;
    }
    // An empty label is never compared, so any number of cards may share it.
    if (!card.label.empty()) {
      std::vector<std::size_t>& same = labels[ToLowerAscii(card.label)];
      for (std::size_t other : same) {
        const CardData& first = directory.cards_[other];
        // Only the first clashing card of another file is reported for this card, hence the break
        // below.
        if (first.file == card.file || !OfferedTogether(first, card)) continue;
        problems.push_back({card.file, card.line, card.column,
                            "the label \"" + card.label + "\" of card " + std::to_string(card.id) +
                                " is also card " + std::to_string(first.id) + "'s (" +
                                Place(first) + "), and one header could offer both",
                            "give each card its own label"});
        break;
      }
      // The index is recorded even after a clash, so later cards are compared with this one too.
      same.push_back(directory.cards_.size());
    }
    // Here byId_ points into the unsorted cards_. Find works on it during the loop because
    // pinRecords_ is empty, so ReadPins does nothing.
    directory.byId_.emplace(card.id, directory.cards_.size());
    directory.cards_.push_back(std::move(card));
  }
  // By id, as the catalogue lists them.
  std::vector<CardData> sorted;
  sorted.reserve(directory.cards_.size());
  std::map<CardId, std::size_t> byId;
  // std::map iterates by ascending id, so sorted ends up in id order and byId is rebuilt with the
  // new indices; ids 5 then 2 give cards_ {2, 5} and byId {2→0, 5→1}.
  for (const auto& [id, index] : directory.byId_) {
    byId.emplace(id, sorted.size());
    sorted.push_back(std::move(directory.cards_[index]));
  }
  directory.cards_ = std::move(sorted);
  directory.byId_ = std::move(byId);
  return directory;
}

CardDirectory CardDirectory::Of(std::vector<CardData> cards,
                                std::vector<std::string_view> pinRecords) {
  // A record count that differs from the card count yields an empty directory, with no cards at
  // all.
  if (pinRecords.size() != cards.size()) return {};
  std::vector<std::size_t> order(cards.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // stable_sort leaves cards of equal id in their given order, so byId_.emplace below maps such an
  // id to the first of them.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return cards[a].id < cards[b].id; });
  CardDirectory directory;
  // One flag per card index, so ReadPins unpacks each card at most once.
  directory.pinsRead_ = std::make_unique<std::once_flag[]>(cards.size());
  directory.cards_.reserve(cards.size());
  directory.pinRecords_.reserve(cards.size());
  for (std::size_t index : order) {
    directory.byId_.emplace(cards[index].id, directory.cards_.size());
    directory.cards_.push_back(std::move(cards[index]));
    directory.pinRecords_.push_back(pinRecords[index]);
  }
  return directory;
}

void CardDirectory::ReadPins(std::size_t index) const {
  // Directories built by Make have no records; their cards are whole from the start.
  if (pinRecords_.empty()) return;
  std::call_once(pinsRead_[index], [&] {
    CardData& card = cards_[index];
    ArchiveReader reader(pinRecords_[index]);
    // Reads the map and then the wirings, so a record must hold them in that order.
    reader(card.map, card.wirings);
    // A damaged record gives the card no pin map rather than part of one.
    if (!reader.Whole()) {
      card.map = {};
      card.wirings.clear();
    }
  });
}

const CardData* CardDirectory::Facts(CardId id) const {
  const auto found = byId_.find(id);
  // Reads no pin record, so catalogue questions never unpack a card's map.
  return found == byId_.end() ? nullptr : &cards_[found->second];
}

const CardData* CardDirectory::Find(CardId id) const {
  const auto found = byId_.find(id);
  if (found == byId_.end()) return nullptr;
  // Unpacks the pin map on first lookup, before the card is handed out.
  ReadPins(found->second);
  return &cards_[found->second];
}

const std::vector<CardData>& CardDirectory::Cards() const {
  // Unpacks every card still packed, so callers see whole cards.
  for (std::size_t i = 0; i < pinRecords_.size(); ++i) ReadPins(i);
  return cards_;
}

std::vector<CardId> CardDirectory::Ids() const {
  std::vector<CardId> ids;
  ids.reserve(cards_.size());
  for (const CardData& card : cards_) ids.push_back(card.id);
  return ids;
}

const CardData& CardDirectory::CardOrBlank(CardId id) const {
  // A default CardData: empty label, on-board kind, 2.5 V, offered, no transceivers, no picture.
  // This matches what the catalogue answers for an id without a card.
  static const CardData blank;
  const CardData* card = Facts(id);
  return card ? *card : blank;
}

std::string CardDirectory::Label(CardId id) const { return CardOrBlank(id).label; }

ConnectorKind CardDirectory::KindOf(CardId id) const { return CardOrBlank(id).kind; }

VoltageClass CardDirectory::Voltage(CardId id) const { return CardOrBlank(id).voltage; }

bool CardDirectory::Offered(CardId id) const { return CardOrBlank(id).offered; }

bool CardDirectory::NeedsTransceivers(CardId id) const { return CardOrBlank(id).transceivers; }

std::string CardDirectory::PictureName(CardId id) const { return CardOrBlank(id).picture; }

std::vector<VoltageClass> CardDirectory::Voltages(CardId id) const {
  const CardData& card = CardOrBlank(id);
  // An empty list stands for the kind's default at the card's own voltage.
  return card.voltages.empty() ? DefaultCardVoltages(card.kind, card.voltage) : card.voltages;
}

bool CardDirectory::FitsHeader(CardId id, ConnectorKind header, VoltageClass voltage) const {
  const CardData& card = CardOrBlank(id);
  if (!OffersCardOnKind(card, header)) return false;
  // A header kind that does not offer by voltage takes the card at any voltage.
  if (!HeaderKindOf(header).offersByVoltage) return true;
  // Asked for every card of every header list, so no list is made.
  if (card.voltages.empty()) return DefaultCardVoltagesHold(card.kind, card.voltage, voltage);
  return std::find(card.voltages.begin(), card.voltages.end(), voltage) != card.voltages.end();
}

std::vector<CardId> CardDirectory::OfferedCards(ConnectorKind header, bool includeRestricted,
                                                VoltageClass voltage) const {
  // Card 0 (none) heads every list before any check is made.
  std::vector<CardId> offered = {0};
  const auto offer = [&](CardId id) {
    if (!FitsHeader(id, header, voltage) || !Offered(id)) return;
    if (NeedsTransceivers(id) && !includeRestricted) return;
    offered.push_back(id);
  };
  // Ids are walked by number, so the list follows id order. No id between kLastListedCardId and
  // kFirstUserCardId is ever offered.
  for (CardId id = 0; id <= kLastListedCardId; ++id) offer(id);
  // The user's own cards, after the program's.
  for (auto it = byId_.lower_bound(kFirstUserCardId); it != byId_.end(); ++it) offer(it->first);
  return offered;
}

}  // namespace brenvale

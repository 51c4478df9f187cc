/*
 * Builds tables of card maps, whose rows give a signal or bus name, its direction, I/O standard
 * and slots, and looks them up by card and board. Helper functions make rows and slot lists. The
 * family builder functions fill a CardMapTable with them. FindCardMap picks the one family table
 * for the card's connector kind, built on its first use, before searching it. CardMaps builds
 * every family into a single table instead.
 */
#include "daughter/CardMap.h"

namespace brenvale {

MapRow Signal(const char* name, PinDirection direction, IoStandard ioStandard, int slot) {
  MapRow row;
  row.name = name;
  row.direction = direction;
  row.ioStandard = ioStandard;
  // A single signal takes exactly one slot.
  row.slots = {slot};
  return row;
}

MapRow Bus(const char* pattern, PinDirection direction, IoStandard ioStandard,
           std::vector<int> slots, int32_t firstIndex) {
  MapRow row;
  row.name = pattern;
  row.direction = direction;
  row.ioStandard = ioStandard;
  row.slots = std::move(slots);
  // The name is a pattern that the slots, counted from firstIndex, expand.
  row.firstIndex = firstIndex;
  return row;
}

MapRow WithHeaderPin(MapRow row, int32_t headerPin) {
  row.headerPin = headerPin;
  return row;
}

std::vector<int> SlotRange(int first, int last, int step) {
  std::vector<int> slots;
  // Gives every step-th slot, with both ends included: SlotRange(1, 7, 2) gives 1, 3, 5, 7.
  for (int slot = first; slot <= last; slot += step) slots.push_back(slot);
  return slots;
}

std::vector<int> GroupSlots(int firstGroupStart, int lastGroupStart,
                            std::initializer_list<int> offsets) {
  std::vector<int> slots;
  // Groups start six slots apart, and each takes the given offsets: Quads(0, 12) gives 0 to 3, 6
  // to 9 and 12 to 15.
  for (int start = firstGroupStart; start <= lastGroupStart; start += 6) {
    for (int offset : offsets) slots.push_back(start + offset);
  }
  return slots;
}

std::vector<int> Quads(int firstGroupStart, int lastGroupStart) {
  return GroupSlots(firstGroupStart, lastGroupStart, {0, 1, 2, 3});
}

std::vector<int> Slots(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> slots;
  for (const auto& part : parts) slots.insert(slots.end(), part.begin(), part.end());
  return slots;
}

void CardMapTable::Add(std::initializer_list<CardId> cardIds, CardMap map, BoardId board) {
  auto shared = std::make_shared<const CardMap>(std::move(map));
  // Every id listed shares the same map, so it is stored only once.
  for (CardId id : cardIds) entries_.push_back({id, board, shared});
}

const CardMap* CardMapTable::Find(CardId cardId, BoardId board) const {
  const CardMap* general = nullptr;
  for (const Entry& entry : entries_) {
    if (entry.cardId != cardId) continue;
    // A map for exactly this board wins at once, wherever it comes in the list.
    if (entry.board == board && board != kAnyBoard) return entry.map.get();
    // Otherwise the first any-board entry is kept as the fallback, and a later duplicate is
    // ignored.
    if (entry.board == kAnyBoard && !general) general = entry.map.get();
  }
  return general;
}

std::vector<std::pair<CardId, BoardId>> CardMapTable::Entries() const {
  std::vector<std::pair<CardId, BoardId>> list;
  list.reserve(entries_.size());
  for (const Entry& entry : entries_) list.emplace_back(entry.cardId, entry.board);
  return list;
}

namespace {

// The maps of one family, built the first time a card of the family is looked up: a run
// builds only the families of the cards it uses.
using FamilyBuilder = void (*)(CardMapTable&);

CardMapTable Built(std::initializer_list<FamilyBuilder> builders) {
  CardMapTable table;
  for (FamilyBuilder add : builders) add(table);
  return table;
}

const CardMapTable& FamilyTable(ConnectorKind kind) {
  switch (kind) {
    case ConnectorKind::Gpio:
    case ConnectorKind::GpioDouble: {
      static const CardMapTable gpio = Built({AddGpioCardMaps});
      return gpio;
    }
    case ConnectorKind::Zrk2x6: {
      static const CardMapTable zrk = Built({AddZrkCardMaps});
      return zrk;
    }
    case ConnectorKind::Hsmc: {
      static const CardMapTable hsmc = Built({AddHsmcCardMaps, AddHsmcApplicationCardMaps});
      return hsmc;
    }
    case ConnectorKind::Qlnx: {
      static const CardMapTable qlnx = Built({AddQlnxCardMaps});
      return qlnx;
    }
    case ConnectorKind::FmcHpc:
    case ConnectorKind::FmcLpc:
    case ConnectorKind::FmcPlus: {
      static const CardMapTable fmc = Built({AddFmcCardMaps});
      return fmc;
    }
    // Kinds with no family get an empty table, so the lookup returns null.
    default: {
      static const CardMapTable none;
      return none;
    }
  }
}

}  // namespace

const CardMap* FindCardMap(CardId cardId, BoardId board) {
  return FamilyTable(CardKindOf(cardId)).Find(cardId, board);
}

const CardMapTable& CardMaps() {
  // Holds the same maps as the family tables, but all of them are built on the first call.
  static const CardMapTable table =
      Built({AddGpioCardMaps, AddZrkCardMaps, AddHsmcCardMaps, AddHsmcApplicationCardMaps,
             AddQlnxCardMaps, AddFmcCardMaps});
  return table;
}

}  // namespace brenvale

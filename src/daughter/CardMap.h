// Card pin maps as data: which signal of a daughter card sits on each pin of the header it
// plugs into. A map is a list of rows; a row is one signal, or a bus whose member names come
// from a pattern holding "%d" and whose slots are listed in index order.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "daughter/CardCatalogue.h"
#include "model/BoardId.h"
#include "model/Pin.h"

namespace brenvale {

// I/O standards a row can name besides a fixed entry of the table.
inline constexpr IoStandard kHeaderStd = static_cast<IoStandard>(-1);  // the header's standard
// The 2.5-V class: "2.5-V LVCMOS" on the Vardon board, else "2.5 V".
inline constexpr IoStandard kClass25Std = static_cast<IoStandard>(-2);

// A row's header pin number when it is the slot number (the usual case).
inline constexpr int32_t kSlotNumber = -1000;

struct MapRow {
  std::string name;  // a name, or a pattern with "%d" for a bus
  PinDirection direction = PinDirection::InOut;
  IoStandard ioStandard = kHeaderStd;
  std::vector<int> slots;  // 1-based slot of each pin, in index order
  int32_t firstIndex = 0;  // index of the first member of a bus
  int32_t headerPin = kSlotNumber;
};

struct CardMap {
  int slotCount = 0;
  std::vector<MapRow> rows;
  // On the Vardon board, header-standard pins in slots 157 and 158 use 3.3-V LVCMOS.
  bool vardonClockSlots = false;
  // A base-name override replaces the bus base name of the rows (GPIO Default only).
  bool baseNameOverridable = false;
};

// Row builders.
MapRow Signal(const char* name, PinDirection direction, IoStandard ioStandard, int slot);
MapRow Bus(const char* pattern, PinDirection direction, IoStandard ioStandard,
           std::vector<int> slots, int32_t firstIndex = 0);
// The same row with an explicit header pin number for every pin (e.g. -1: no header pin).
MapRow WithHeaderPin(MapRow row, int32_t headerPin);
// Slots first..last, every step-th.
std::vector<int> SlotRange(int first, int last, int step = 1);
// Headers whose signal slots come in groups of four between two power slots (six slots a
// group): the given offsets (0..3) of every group from the one at firstGroupStart to the one at
// lastGroupStart.
std::vector<int> GroupSlots(int firstGroupStart, int lastGroupStart,
                            std::initializer_list<int> offsets);
// All four signal slots of those groups.
std::vector<int> Quads(int firstGroupStart, int lastGroupStart);
// The slots of several lists, in order.
std::vector<int> Slots(std::initializer_list<std::vector<int>> parts);

// A map registered for every main board.
inline constexpr BoardId kAnyBoard = BoardId::None;
// The Vardon board's number (its board file's): the one board with a map of its own (its HSMC
// Default), the 2.5-V class at 2.5-V LVCMOS and the clock slots above.
inline constexpr BoardId kVardonBoard{42};

class CardMapTable {
 public:
  // Registers one map for the card ids, for every board or for one main board only.
  void Add(std::initializer_list<CardId> cardIds, CardMap map, BoardId board = kAnyBoard);
  // The map of a card on a main board: a board's own map first, else the general one.
  const CardMap* Find(CardId cardId, BoardId board) const;
  // Every registered card id with its board (kAnyBoard for general maps).
  std::vector<std::pair<CardId, BoardId>> Entries() const;

 private:
  struct Entry {
    CardId cardId;
    BoardId board;
    std::shared_ptr<const CardMap> map;
  };
  std::vector<Entry> entries_;
};

// The families of maps, one source file each.
void AddGpioCardMaps(CardMapTable& table);
void AddZrkCardMaps(CardMapTable& table);
void AddHsmcCardMaps(CardMapTable& table);             // defaults, breakouts, loopbacks
void AddHsmcApplicationCardMaps(CardMapTable& table);  // video, network, converter, display
void AddQlnxCardMaps(CardMapTable& table);
void AddFmcCardMaps(CardMapTable& table);

// The map of a card on a main board (a board's own map first, else the general one); nullptr
// for a card without a map. Each family of maps is built when a card of its kind is first
// looked up.
const CardMap* FindCardMap(CardId cardId, BoardId board);

// Every map of the program, all families built.
const CardMapTable& CardMaps();

}  // namespace brenvale

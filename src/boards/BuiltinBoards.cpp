/*
 * Reads the carried board record on demand: the index once, at first use, and each board's data at
 * its first request, kept by number under a lock.
 */
#include "boards/BuiltinBoards.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "data/DataArchive.h"

namespace brenvale {

const BuiltinBoardsIndex& BuiltinBoards() {
  // Kept to the end, as the cards are: nothing is gained by taking it apart at exit.
  static const BuiltinBoardsIndex& index = *new BuiltinBoardsIndex([] {
    BuiltinBoardsIndex read;
    ArchiveReader reader(BuiltinBoardRecord());
    reader(read);
    // A record not read to its end gives an empty index, not a partial one.
    if (!reader.Whole()) read = {};
    return read;
  }());
  return index;
}

std::shared_ptr<const BoardData> BuiltinBoardData(int32_t number) {
  static std::mutex& mutex = *new std::mutex;
  static auto& read = *new std::map<int32_t, std::shared_ptr<const BoardData>>;
  const std::lock_guard<std::mutex> lock(mutex);
  if (const auto found = read.find(number); found != read.end()) return found->second;
  for (const BuiltinBoardEntry& entry : BuiltinBoards().boards) {
    if (entry.number != number) continue;
    auto board = std::make_shared<BoardData>();
    ArchiveReader reader(entry.record);
    reader(*board);
    // A failed read isn't kept, so a later call for that number reads again.
    if (!reader.Whole()) return nullptr;
    read[number] = board;
    return board;
  }
  return nullptr;
}

}  // namespace brenvale

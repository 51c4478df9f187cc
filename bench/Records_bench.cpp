// How long reading the built-in records takes, as a run does on first use: the index of the
// boards, one board's data, and the cards' catalogue facts with one card's pin map.
#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

#include "boards/BuiltinBoards.h"
#include "data/DataArchive.h"
#include "daughter/BuiltinCards.h"

namespace brenvale {
namespace {

void BM_ReadBoardIndex(benchmark::State& state) {
  for (auto _ : state) {
    BuiltinBoardsIndex index;
    ArchiveReader reader(BuiltinBoardRecord());
    reader(index);
    if (!reader.Whole()) state.SkipWithError("damaged record");
    benchmark::DoNotOptimize(index);
  }
}
BENCHMARK(BM_ReadBoardIndex)->Unit(benchmark::kMicrosecond);

// Each built-in board in turn, by its place in the index.
void BM_ReadOneBoard(benchmark::State& state) {
  const std::vector<BuiltinBoardEntry>& boards = BuiltinBoards().boards;
  const auto at = static_cast<std::size_t>(state.range(0));
  if (at >= boards.size()) {
    state.SkipWithError("no such board");
    return;
  }
  for (auto _ : state) {
    BoardData board;
    ArchiveReader reader(boards[at].record);
    reader(board);
    if (!reader.Whole()) state.SkipWithError("damaged record");
    benchmark::DoNotOptimize(board);
  }
}
BENCHMARK(BM_ReadOneBoard)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_ReadCardFacts(benchmark::State& state) {
  for (auto _ : state) {
    BuiltinCardsRecord record;
    ArchiveReader reader(BuiltinCardRecord());
    reader(record);
    if (!reader.Whole()) state.SkipWithError("damaged record");
    benchmark::DoNotOptimize(record);
  }
}
BENCHMARK(BM_ReadCardFacts)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brenvale

// How long a generation takes: validating the choices, composing the whole Orvel project in
// memory, a full generate to disk (each file replaced in one step, synced), and the pin sort of
// the largest card.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "daughter/DaughterCard.h"
#include "generate/ModelCheck.h"
#include "generate/ProjectWriter.h"
#include "platform/Sha256.h"
#include "project/ProjectPlan.h"
#include "project/Validation.h"
#include "support/TestBoards.h"

namespace brenvale {
namespace {

const LocalDateTime kNow{2026, 12, 12, 9, 5, 7};

DataBoard EveryGroupWithGpioDefault() {
  DataBoard board = test::BuiltinBoard(test::kOrvel);
  test::SetNumber(board, "Gpio0Card", 1);
  test::SetText(board, "PrefixGpio0", "P0_");
  return board;
}

// Every rule a generation runs before the disk, the model check of a full model included.
void BM_ValidateOrvelChoicesForGenerating(benchmark::State& state) {
  const DataBoard board = EveryGroupWithGpioDefault();
  for (auto _ : state) {
    const std::optional<Problem> problem =
        ValidateChoices(board, CheckScope::Generating, "/p/Orvel.qpf");
    if (problem) state.SkipWithError("choices refused");
    benchmark::DoNotOptimize(problem);
  }
}
BENCHMARK(BM_ValidateOrvelChoicesForGenerating)->Unit(benchmark::kMicrosecond);

// Model, card, check, sort and the five texts: everything but the disk.
void BM_ComposeOrvelProjectInMemory(benchmark::State& state) {
  DataBoard board = EveryGroupWithGpioDefault();
  std::size_t bytes = 0;
  for (auto _ : state) {
    BoardModel model;
    board.BuildProjectModel(model);
    if (!ModelProblem(model).empty()) state.SkipWithError("model refused");
    model.SortAllConnectorPins();
    bytes = 0;
    for (const GeneratedFile& file :
         ComposeProjectFiles(model, "Orvel.qpf", HdlLanguage::Verilog, kNow)) {
      bytes += file.bytes.size();
    }
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_ComposeOrvelProjectInMemory)->Unit(benchmark::kMicrosecond);

// The one generate call of the front ends: validation, the folder, the model and five files
// written and synced.
void BM_GenerateOrvelProjectToDisk(benchmark::State& state) {
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("brenvale-bench-" + std::to_string(stamp));
  std::filesystem::create_directories(dir);
  DataBoard board = EveryGroupWithGpioDefault();
  GenerationRequest request;
  request.board = &board;
  const std::u8string path = (dir / "Orvel.qpf").u8string();  // the program's paths are UTF-8
  request.projectPath.assign(path.begin(), path.end());
  request.now = kNow;
  for (auto _ : state) {
    if (!WriteProjectPlan(PlanProject(request)).ok) state.SkipWithError("generation failed");
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_GenerateOrvelProjectToDisk)->Unit(benchmark::kMillisecond);

// The pin sort of the largest connector (an FMC+ card's 560 slots, sorted as if it were not
// an FMC connector) shows the cost of the exchange sort.
void BM_SortPinsOfTheLargestCard(benchmark::State& state) {
  DaughterCard card;
  card.Build(42, CardHeader{IoStandard::Lvcmos3V3});
  for (auto _ : state) {
    state.PauseTiming();
    Connector copy("FMC", "", ConnectorKind::OnBoard);
    for (int i = card.PinCount() - 1; i >= 0; --i) {
      const Pin* pin = card.PinAt(i);
      copy.AddPin(pin ? std::make_unique<Pin>(*pin) : nullptr);
    }
    state.ResumeTiming();
    copy.SortPins();
    benchmark::DoNotOptimize(copy.PinAt(0));
  }
}
BENCHMARK(BM_SortPinsOfTheLargestCard)->Unit(benchmark::kMicrosecond);

// The digest a run takes of each file it writes and of each file it replaces: the size of the
// Orvel project's five files.
void BM_Sha256OfAProject(benchmark::State& state) {
  const std::string bytes(static_cast<std::size_t>(state.range(0)), 'x');
  for (auto _ : state) benchmark::DoNotOptimize(Sha256Hex(bytes));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Sha256OfAProject)->Arg(63 * 1024)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brenvale

BENCHMARK_MAIN();

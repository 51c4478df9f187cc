// How long a generation takes: composing the whole Orvel project in memory, and a full
// generate to disk (each file replaced in one step, synced).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "boards/Boardproject.h"
#include "boards/Config_orvel.h"
#include "daughter/Daughterboardabstract.h"
#include "generate/Brenvale.h"
#include "settings/Configorvel.h"

namespace brenvale {
namespace {

TConfigOrvel EveryGroupWithGpioDefault() {
  TConfigOrvel config;
  config.SetDefaultSettings();
  config.Settings.Gpio0Card = 1;
  config.Settings.PrefixGpio0.Set("P0_");
  return config;
}

// Model, card, check, sort and the five texts: everything but the disk.
void BM_ComposeOrvelProject(benchmark::State& state) {
  const TConfigOrvel config = EveryGroupWithGpioDefault();
  const LocalDateTime now{2026, 12, 12, 9, 5, 7};
  std::size_t bytes = 0;
  for (auto _ : state) {
    TMainBoard model;
    BuildBoardOrvel(model, config);
    model.AttachCard(16, 1, "P0_", 7);
    if (!TBrenvale::CheckModel(model)) state.SkipWithError("model refused");
    model.SortAllConnectorPins();
    bytes = ComposeProjectFile("Orvel", now).size() +
            ComposeSettingsFile(model, "Orvel", now).size() +
            ComposeVerilogTop(model, "Orvel").size() + ComposeTimingConstraints(model).size() +
            ComposePinReport(model).size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_ComposeOrvelProject)->Unit(benchmark::kMicrosecond);

void BM_GenerateOrvelToDisk(benchmark::State& state) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("brenvale-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "Orvel.qpf").string();
  for (auto _ : state) {
    TConfigOrvel config = EveryGroupWithGpioDefault();
    if (!GenerateOrvelProject(config, path).ok) state.SkipWithError("generation failed");
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_GenerateOrvelToDisk)->Unit(benchmark::kMillisecond);

// The pin sort of the largest connector (an FMC+ card's 560 slots, sorted as if it were not
// an FMC connector) shows the cost of the exchange sort.
void BM_SortLargestConnector(benchmark::State& state) {
  TDaughterBoard card;
  card.Build(42, 44, 7);
  for (auto _ : state) {
    state.PauseTiming();
    TConnector copy("FMC", "", 0, -1);
    for (int i = card.PinCount() - 1; i >= 0; --i) {
      const TPin* pin = card.PinAt(i);
      copy.AddPin(pin ? std::make_unique<TPin>(*pin) : nullptr);
    }
    state.ResumeTiming();
    copy.SortPins();
    benchmark::DoNotOptimize(copy.PinAt(0));
  }
}
BENCHMARK(BM_SortLargestConnector)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brenvale

BENCHMARK_MAIN();

// libFuzzer target: arbitrary bytes as a card file. Whatever the text, the reading returns; a
// file read without a problem gives cards whose signals sit on distinct header pins within the
// card's pins, that are built for a header pin for pin as their maps say, and that the record
// carries whole.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataArchive.h"
#include "daughter/CardFile.h"
#include "daughter/DaughterCard.h"

namespace brenvale {
namespace {

[[noreturn]] void Fault(const std::string& what) {
  std::fprintf(stderr, "cross-check failed: %s\n", what.c_str());
  std::abort();
}

void CheckMap(const CardData& card, const CardMapData& map,
              const std::vector<std::string>& wirings) {
  std::set<int32_t> taken;
  std::size_t pins = 0;
  for (const CardSignalData& signal : map.signals) {
    for (int32_t pin : signal.pins) {
      if (pin < 1 || pin > map.pins) Fault("a pin outside the card in " + card.label);
      if (!taken.insert(pin).second) Fault("a header pin taken twice in " + card.label);
      ++pins;
    }
  }
  DaughterCard built;
  built.Build(&card, CardHeader{IoStandard::Lvcmos3V3, IoStandard::Lvttl3V3, IoStandard::Lvcmos2V5,
                                wirings});
  if (built.PinCount() != map.pins) Fault("a card built with another pin count");
  if (static_cast<std::size_t>(built.UsedPinCount()) > pins) Fault("a card built with more pins");
}

void Check(std::string_view text) {
  const CardFileReading reading = ReadCardFile(text, "fuzz.toml");
  for (const DataProblem& problem : reading.problems) {
    if (problem.file != "fuzz.toml" || problem.what.empty()) Fault("a problem without its file");
  }
  if (!reading.problems.empty()) return;
  for (const CardData& card : reading.cards) {
    CheckMap(card, card.map, {});
    for (const CardWiringData& wiring : card.wirings) CheckMap(card, wiring.map, {wiring.name});
  }
  ArchiveWriter writer;
  writer(reading.cards);
  std::vector<CardData> back;
  ArchiveReader reader(writer.Bytes());
  reader(back);
  if (!reader.Whole() || back != reading.cards) Fault("the record does not carry the cards");
}

}  // namespace
}  // namespace brenvale

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  brenvale::Check(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}

// The daughter-card catalogue: for every card id its label, the connector kind it plugs into,
// the I/O voltage it needs, whether lists may offer it, whether it needs transceiver lanes,
// and the name of its picture.
#pragma once

#include <cstdint>
#include <string>

namespace brenvale {

inline constexpr int32_t kLastCardId = 98;

// Voltage classes of the catalogue.
enum VoltageClass : int32_t {
  Volt1V5 = 1,
  Volt1V8 = 2,
  Volt2V5 = 3,
  Volt3V0 = 4,
  Volt3V3 = 5,
};

std::string CardLabel(int32_t cardId);
int32_t CardKindOf(int32_t cardId);
int32_t CardVoltageClass(int32_t cardId);
bool CardOffered(int32_t cardId);
bool CardNeedsTransceivers(int32_t cardId);
bool IsAnyVoltageCard(int32_t cardId);
bool CardVoltageFits(int32_t cardId, int32_t voltageClass);
std::string CardPictureName(int32_t cardId);

}  // namespace brenvale

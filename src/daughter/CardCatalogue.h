// The daughter-card catalogue: for every card id its label, the connector kind it plugs into,
// the I/O voltage it needs, whether lists may offer it, whether it needs transceiver lanes,
// and the name of its picture; and the rule that says which cards a header offers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/Connector.h"

namespace brenvale {

using CardId = int32_t;  // 0 is no card ("None")

inline constexpr CardId kLastCardId = 98;
// The card lists of the headers consider the ids 0 to 88.
inline constexpr CardId kLastListedCardId = 88;

// Voltage classes of the catalogue.
enum class VoltageClass : int32_t {
  Volt1V5 = 1,
  Volt1V8 = 2,
  Volt2V5 = 3,
  Volt3V0 = 4,
  Volt3V3 = 5,
};
std::string_view VoltageClassName(VoltageClass voltageClass);

std::string CardLabel(CardId cardId);
ConnectorKind CardKindOf(CardId cardId);
VoltageClass CardVoltageClass(CardId cardId);
bool CardOffered(CardId cardId);
bool CardNeedsTransceivers(CardId cardId);
bool IsAnyVoltageCard(CardId cardId);
bool CardVoltageFits(CardId cardId, VoltageClass voltageClass);
std::string CardPictureName(CardId cardId);

// The cards a header of the kind offers at the voltage class, in list order; card 0 (none)
// always comes first. Cards that need transceiver lanes are listed only when
// includeRestricted is true.
std::vector<CardId> OfferedCards(ConnectorKind headerKind, bool includeRestricted,
                                 VoltageClass voltageClass);

}  // namespace brenvale

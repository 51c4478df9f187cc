/*
 * Attaches a card by building a DaughterCard for what the header offers and applying it to the
 * model's Connector under a prefix. It also finds the first pair of GPIO headers whose same card
 * and same prefix would clash.
 */
#include "daughter/CardAttachment.h"

#include "platform/AsciiText.h"

namespace brenvale {

void AttachCard(BoardModel& model, HeaderNumber header, CardId cardId, std::string_view prefix,
                const CardHeader& cardHeader, std::string_view baseNameOverride) {
  Connector* target = model.FindHeader(header);
  if (!target) return;
  DaughterCard card;
  card.Build(cardId, cardHeader, baseNameOverride);
  card.ApplyTo(*target, prefix);
}

std::string GpioPrefixConflict(const std::vector<HeaderCard>& headers) {
  for (std::size_t i = 0; i < headers.size(); ++i) {
    // Headers with card 0 are skipped.
    if (headers[i].card == 0) continue;
    for (std::size_t j = i + 1; j < headers.size(); ++j) {
      if (headers[j].card != headers[i].card) continue;
      if (!EqualsIgnoringCase(headers[i].prefix, headers[j].prefix)) continue;
      // Cards of the GpioDouble kind may share a prefix. Otherwise, headers 0 and 2 with one card
      // under "gp" and "GP" yield the GPIO-0 and GPIO-2 message.
      if (CardKindOf(headers[i].card) == ConnectorKind::GpioDouble) continue;
      return "GPIO-" + std::to_string(i) + " and GPIO-" + std::to_string(j) +
             " cannot have the same prefix name when both connect to the same type of daughter "
             "boards.";
    }
  }
  return {};
}

}  // namespace brenvale

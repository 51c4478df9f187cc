/*
 * Holds a board's connectors in the order they were added and answers counts, look-ups and pin
 * sorting over them.
 */
#include "model/BoardModel.h"

namespace brenvale {

void BoardModel::AddConnector(std::unique_ptr<Connector> connector) {
  connectors_.push_back(std::move(connector));
}

// Counts every slot, empty ones included.
std::size_t BoardModel::SlotCount() const {
  std::size_t slots = 0;
  for (const auto& connector : connectors_)
    slots += static_cast<std::size_t>(connector->PinCount());
  return slots;
}

Connector* BoardModel::ConnectorAt(int index) const {
  if (index < 0 || index >= ConnectorCount()) return nullptr;
  return connectors_[static_cast<std::size_t>(index)].get();
}

Connector* BoardModel::FindHeader(HeaderNumber number) const {
  for (const auto& connector : connectors_) {
    // The first match in add order wins; a connector without a header number never matches.
    if (connector->IsHeader() && connector->Number() == number) return connector.get();
  }
  return nullptr;
}

void BoardModel::SortAllConnectorPins() {
  for (const auto& connector : connectors_) {
    const int32_t fixed = connector->FixedCardId();
    // A fixed card id other than -1 decides alone: 40 to 46 keep slot order, and 12 sorts even an
    // FMC connector. Without a fixed id, only the FMC kinds keep their order.
    const bool sort = fixed != -1 ? (fixed < 40 || fixed > 46) : !IsFmcKind(connector->Kind());
    if (sort) connector->SortPins();
  }
}

}  // namespace brenvale

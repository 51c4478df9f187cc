// brenvale-cli cards: the cards a header offers, or the whole card catalogue.
#include <iostream>
#include <memory>

#include "cli/CliSupport.h"

namespace brenvale {
namespace {

struct CardsOptions {
  int kind = ToInt(ConnectorKind::Gpio);
  int voltageClass = static_cast<int>(VoltageClass::Volt3V3);
  bool includeRestricted = false;
  bool all = false;
  bool json = false;
};

// Every card of the catalogue with a label or a picture.
std::vector<CardId> CatalogueCards() {
  std::vector<CardId> cards;
  for (CardId id = 0; id <= kLastCardId; ++id) {
    if (!CardLabel(id).empty() || !CardPictureName(id).empty()) cards.push_back(id);
  }
  return cards;
}

int RunCards(const CardsOptions& o) {
  const std::vector<CardId> cards =
      o.all ? CatalogueCards()
            : OfferedCards(static_cast<ConnectorKind>(o.kind), o.includeRestricted,
                           static_cast<VoltageClass>(o.voltageClass));
  if (o.json) {
    nlohmann::json out = nlohmann::json::array();
    for (CardId id : cards) {
      out.push_back({{"id", id},
                     {"label", CardLabel(id)},
                     {"kind", ToInt(CardKindOf(id))},
                     {"picture", CardPictureName(id)}});
    }
    std::cout << Json(out) << "\n";
    return kExitOk;
  }
  for (CardId id : cards) std::cout << id << "\t" << CardLabel(id) << "\n";
  return kExitOk;
}

}  // namespace

Command AddCardsCommand(CLI::App& parent) {
  auto o = std::make_shared<CardsOptions>();
  CLI::App* cards =
      parent.add_subcommand("cards", "List the cards a header offers (default: the GPIO header)");
  cards->add_option("--kind", o->kind, "Header kind: 1 HSMC, 3 GPIO, 8/9/10 FMC, 11 2x6, ...")
      ->check(CLI::Range(0, 15));
  cards
      ->add_option("--voltage-class", o->voltageClass,
                   "1 = 1.5 V, 2 = 1.8 V, 3 = 2.5 V, 4 = 3.0 V, 5 = 3.3 V")
      ->check(CLI::Range(1, 5));
  cards->add_flag("--include-restricted", o->includeRestricted, "Include cards with transceivers");
  cards->add_flag("--all", o->all, "List every card of the catalogue");
  cards->add_flag("--json", o->json, "Print JSON");
  return {cards, [o] { return RunCards(*o); }};
}

}  // namespace brenvale

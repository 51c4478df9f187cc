// brenvale-cli cards: the cards a header offers, or the whole card catalogue.
#include <iostream>
#include <memory>

#include "cli/CliNames.h"
#include "cli/CliSupport.h"

namespace brenvale {
namespace {

// The options of cards. kind and voltage class stay as text until RunCards resolves them.
struct CardsOptions {
  std::string kind = "gpio40";
  std::string voltageClass = "3.3";
  bool includeRestricted = false;
  bool all = false;
  bool json = false;
};

// Every card of the catalogue with a label or a picture.
std::vector<CardId> CatalogueCards() {
  std::vector<CardId> cards;
  for (CardId id : CardIds()) {
    if (!CardLabel(id).empty() || !CardPictureName(id).empty()) cards.push_back(id);
  }
  return cards;
}

int RunCards(const CardsOptions& o) {
  // Only the branch taken is evaluated, so with --all a bad --kind or --voltage-class is never
  // resolved and raises no error. Without --all, OfferedCards gets the resolved kind, the voltage
  // class and whether restricted cards count.
  const std::vector<CardId> cards =
      o.all ? CatalogueCards()
            : OfferedCards(ResolveConnectorKind(o.kind), o.includeRestricted,
                           ResolveVoltageClass(o.voltageClass));
  if (o.json) {
    JsonObject out = JsonObject::array();
    for (CardId id : cards) {
      // Each field is looked up in the catalogue for each id.
      out.push_back({{"id", id},
                     {"label", CardLabel(id)},
                     {"kind", ToInt(CardKindOf(id))},
                     {"kind_name", KindKey(CardKindOf(id))},
                     {"voltage", VoltageKey(CardVoltageClass(id))},
                     {"offered", CardOffered(id)},
                     {"transceivers", CardNeedsTransceivers(id)},
                     {"picture", CardPictureName(id)}});
    }
    std::cout << Json(out) << "\n";
    return kExitOk;
  }
  // Text output is one line per card: the id, a tab, then the label.
  for (CardId id : cards) std::cout << id << "\t" << CardLabel(id) << "\n";
  return kExitOk;
}

}  // namespace

Command AddCardsCommand(CLI::App& parent) {
  auto o = std::make_shared<CardsOptions>();
  CLI::App* cards =
      parent.add_subcommand("cards", "List the cards a header offers (default: the GPIO header)");
  auto define = [=] {
    std::string kinds;
    // The help lists the kind keys as they are when the options are defined.
    for (const std::string& key : KindKeys()) kinds += (kinds.empty() ? "" : ", ") + key;
    cards->add_option("--kind", o->kind, "Header kind, by name or number: " + kinds)
        ->type_name("KIND")
        ->capture_default_str();
    cards
        ->add_option("--voltage-class", o->voltageClass,
                     "The header's I/O voltage: 1.5, 1.8, "
                     "2.5, 3.0 or 3.3 (or 1 to 5)")
        ->type_name("VOLTS")
        ->capture_default_str();
    cards->add_flag("--include-restricted", o->includeRestricted,
                    "Include cards that need transceiver lanes");
    cards->add_flag("--all", o->all, "List every card of the catalogue");
    cards->add_flag("--json", o->json,
                    "Print JSON: [{id, label, kind, kind_name, voltage, offered, transceivers, "
                    "picture}]");
  };
  return {cards, define, [o] { return RunCards(*o); }};
}

}  // namespace brenvale

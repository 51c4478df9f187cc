// brenvale-cli card-map: which signal of a card sits on which header pin.
#include <cstdio>
#include <iostream>
#include <memory>

#include "boards/BoardRegistry.h"
#include "cli/CliSupport.h"
#include "daughter/DaughterCard.h"

namespace brenvale {
namespace {

struct CardMapOptions {
  std::string card;
  int board = ToInt(BoardId::Orvel);
  int ioStandard = ToInt(IoStandard::Lvcmos3V3);
  bool json = false;
};

void PrintJson(CardId cardId, const DaughterCard& card) {
  nlohmann::json out;
  out["id"] = cardId;
  out["label"] = CardLabel(cardId);
  out["kind"] = ToInt(CardKindOf(cardId));
  out["slots"] = card.PinCount();
  out["pins"] = nlohmann::json::array();
  for (int i = 0; i < card.PinCount(); ++i) {
    const Pin* pin = card.PinAt(i);
    if (!pin) continue;
    out["pins"].push_back({{"slot", i + 1},
                           {"name", pin->Name()},
                           {"direction", DirectionName(pin->Direction())},
                           {"io_standard", ToInt(pin->Standard())},
                           {"header_pin", pin->HeaderPin()}});
  }
  std::cout << Json(out) << "\n";
}

void PrintText(CardId cardId, const DaughterCard& card, int board) {
  const std::string kind = KindName(CardKindOf(cardId));
  std::cout << cardId << "  " << CardLabel(cardId) << "  ("
            << (kind.empty() ? std::string("no header kind") : kind) << ", " << card.PinCount()
            << " slots, on board " << board << ")\n";
  if (card.PinCount() == 0) {
    std::cout << "This card has no pin map: it gives no signal to a header.\n";
    return;
  }
  std::cout << "slot  name                              direction  standard                 "
               "header pin\n";
  for (int i = 0; i < card.PinCount(); ++i) {
    const Pin* pin = card.PinAt(i);
    if (!pin) continue;
    char line[256];
    std::snprintf(line, sizeof line, "%4d  %-32s  %-9s  %2d %-21s  %d\n", i + 1,
                  pin->Name().c_str(), DirectionName(pin->Direction()), ToInt(pin->Standard()),
                  std::string(IoStandardName(pin->Standard())).c_str(), pin->HeaderPin());
    std::cout << line;
  }
}

int RunCardMap(const CardMapOptions& o) {
  const CardId cardId = ResolveAnyCard(o.card);
  const BoardId board = static_cast<BoardId>(o.board);
  if (!FindBoardInfo(board)) {
    throw UsageError{"--board takes 42 (Vardon), 43 (Tamsel), 44 (Orvel) or 45 (Kestrin)"};
  }
  DaughterCard card;
  card.Build(cardId, board, static_cast<IoStandard>(o.ioStandard));
  if (o.json) {
    PrintJson(cardId, card);
  } else {
    PrintText(cardId, card, o.board);
  }
  return kExitOk;
}

}  // namespace

Command AddCardMapCommand(CLI::App& parent) {
  auto o = std::make_shared<CardMapOptions>();
  CLI::App* cardMap = parent.add_subcommand("card-map", "Print a card's pin map");
  cardMap->add_option("card", o->card, "Card id or label")->required();
  cardMap->add_option("--board", o->board, "Main board identifier (default: 44)");
  cardMap
      ->add_option("--io-standard", o->ioStandard,
                   "I/O-standard index of the header (default: 7, 3.3-V LVCMOS)")
      ->check(CLI::Range(0, kIoStandardCount - 1));
  cardMap->add_flag("--json", o->json, "Print JSON");
  return {cardMap, [o] { return RunCardMap(*o); }};
}

}  // namespace brenvale

// brenvale-cli card-map: which signal of a card sits on which header pin.
#include <fmt/format.h>

#include <iostream>
#include <memory>

#include "boards/BoardRegistry.h"
#include "boards/BuiltinBoards.h"
#include "boards/DataBoard.h"
#include "cli/CliNames.h"
#include "cli/CliSupport.h"
#include "daughter/DaughterCard.h"
#include "model/Suggestions.h"
#include "platform/AsciiText.h"

namespace brenvale {
namespace {

// card-map's options. board is set to the offer's default board when the options are defined, and
// the I/O standard defaults to the name given here.
struct CardMapOptions {
  std::string card;
  std::string board;  // the offer's default board when not given
  std::string ioStandard = "3.3-V LVCMOS";
  bool json = false;
};

void PrintJson(CardId cardId, const DaughterCard& card, BoardId board) {
  JsonObject out;
  out["id"] = cardId;
  out["label"] = CardLabel(cardId);
  out["kind"] = ToInt(CardKindOf(cardId));
  out["kind_name"] = KindKey(CardKindOf(cardId));
  out["board"] = ToInt(board);
  out["slots"] = card.PinCount();
  out["pins"] = JsonObject::array();
  // Slots are numbered from 1, and a slot with no pin is skipped. pins can therefore have gaps,
  // while slots counts every slot.
  for (int i = 0; i < card.PinCount(); ++i) {
    const Pin* pin = card.PinAt(i);
    if (!pin) continue;
    out["pins"].push_back({{"slot", i + 1},
                           {"name", pin->Name()},
                           {"direction", std::string(DirectionName(pin->Direction()))},
                           {"io_standard", ToInt(pin->Standard())},
                           {"io_standard_name", std::string(IoStandardName(pin->Standard()))},
                           {"header_pin", pin->HeaderPin()}});
  }
  std::cout << Json(out) << "\n";
}

void PrintText(CardId cardId, const DaughterCard& card, BoardId board) {
  const std::string kind = KindName(CardKindOf(cardId));
  std::cout << fmt::format("{}  {}  ({}, {} slots, on board {})\n", cardId, CardLabel(cardId),
                           kind.empty() ? "no header kind" : kind, card.PinCount(), ToInt(board));
  // A card with no slots prints only its heading and this line.
  if (card.PinCount() == 0) {
    std::cout << "This card has no pin map: it gives no signal to a header.\n";
    return;
  }
  std::cout << "slot  name                              direction  standard                 "
               "header pin\n";
  for (int i = 0; i < card.PinCount(); ++i) {
    const Pin* pin = card.PinAt(i);
    if (!pin) continue;
    std::cout << fmt::format("{:4}  {:<32}  {:<9}  {:2} {:<21}  {}\n", i + 1, pin->Name(),
                             DirectionName(pin->Direction()), ToInt(pin->Standard()),
                             IoStandardName(pin->Standard()), pin->HeaderPin());
  }
}

// The card may be any catalogue card. The board is looked up among the defined boards, whether
// this build offers it or not.
int RunCardMap(const CardMapOptions& o) {
  const CardId cardId = ResolveAnyCard(o.card);
  const BoardInfo* board = FindBoardByName(o.board);
  if (!board) {
    std::vector<std::string> names;
    for (const BoardInfo* info : DefinedBoards()) names.push_back(ToLowerAscii(info->name));
    std::string boards;
    // The error lists the boards as "a (1), b (2) or c (3)": " or " goes before the last name and
    // ", " before the others.
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (i > 0) boards += i + 1 == names.size() ? " or " : ", ";
      boards += names[i] + " (" + std::to_string(ToInt(DefinedBoards()[i]->id)) + ")";
    }
    throw UsageError{"--board takes " + boards + ", not \"" + o.board + "\"." +
                     DidYouMean(o.board, names)};
  }
  DaughterCard card;
  // Without built-in data for the board, the card is built on a header that carries only the
  // chosen I/O standard.
  const std::shared_ptr<const BoardData> data = BuiltinBoardData(ToInt(board->id));
  const IoStandard standard = ResolveIoStandard(o.ioStandard);
  card.Build(cardId, data ? CardHeaderOn(*data, cardId, standard) : CardHeader{standard});
  if (o.json) {
    PrintJson(cardId, card, board->id);
  } else {
    PrintText(cardId, card, board->id);
  }
  return kExitOk;
}

}  // namespace

Command AddCardMapCommand(CLI::App& parent, const BoardOffer& offer) {
  auto o = std::make_shared<CardMapOptions>();
  CLI::App* cardMap = parent.add_subcommand("card-map", "Print a card's pin map");
  auto define = [=, &offer] {
    // The default is set before --board is added, so capture_default_str shows that lowercase name
    // in the help.
    o->board = ToLowerAscii(FindBoardInfo(offer.DefaultBoard())->name);
    std::string boards;
    for (const BoardInfo* info : DefinedBoards()) {
      boards += (boards.empty() ? "" : ", ") + ToLowerAscii(info->name);
    }
    cardMap->add_option("card", o->card, "Card id or label (any case)")->required();
    cardMap->add_option("--board", o->board, "Main board, by name or number: " + boards)
        ->type_name("BOARD")
        ->capture_default_str();
    cardMap
        ->add_option("--io-standard", o->ioStandard,
                     "The header's I/O standard, by name or index (`io-standards` lists them)")
        ->type_name("STANDARD")
        ->capture_default_str();
    cardMap->add_flag("--json", o->json,
                      "Print JSON: {id, label, kind, kind_name, board, slots, pins: [{slot, name, "
                      "direction, io_standard, io_standard_name, header_pin}]}");
  };
  return {cardMap, define, [o] { return RunCardMap(*o); }};
}

}  // namespace brenvale

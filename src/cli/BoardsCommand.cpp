// brenvale-cli boards: the boards this build offers, or the whole catalogue.
#include <iostream>
#include <memory>

#include "boards/BoardRegistry.h"
#include "cli/CliSupport.h"

namespace brenvale {
namespace {

struct BoardsOptions {
  bool all = false;
  bool json = false;
};

struct BoardRow {
  BoardId id;
  std::string name;
  std::string picture;
};

std::vector<BoardRow> Rows(bool all, const BoardOffer& offer) {
  std::vector<BoardRow> rows;
  if (all) {
    for (const BoardCatalogueRow& row : BoardCatalogue()) {
      rows.push_back({row.id, row.displayName, row.picture});
    }
    return rows;
  }
  for (BoardId id : offer.Boards()) {
    const BoardCatalogueRow* row = FindCatalogueRow(id);
    rows.push_back({id, BoardDisplayName(id), row ? row->picture : ""});
  }
  return rows;
}

// What the program can do with a board of the catalogue, in words.
const char* Standing(BoardId id, const BoardOffer& offer) {
  if (offer.Admits(id)) return "offered";
  if (FindBoardInfo(id)) return "defined, not offered by this build";
  return "catalogued only, not defined";
}

int RunBoards(const BoardsOptions& options, const BoardOffer& offer) {
  const std::vector<BoardRow> rows = Rows(options.all, offer);
  if (options.json) {
    JsonObject out = JsonObject::array();
    for (const BoardRow& row : rows) {
      out.push_back({{"id", ToInt(row.id)},
                     {"name", row.name},
                     {"defined", FindBoardInfo(row.id) != nullptr},
                     {"offered", offer.Admits(row.id)},
                     {"picture", row.picture}});
    }
    std::cout << Json(out) << "\n";
    return kExitOk;
  }
  for (const BoardRow& row : rows) {
    std::cout << ToInt(row.id) << "\t" << row.name;
    if (options.all) std::cout << "\t" << Standing(row.id, offer);
    std::cout << "\n";
  }
  return kExitOk;
}

}  // namespace

Command AddBoardsCommand(CLI::App& parent, const BoardOffer& offer) {
  auto o = std::make_shared<BoardsOptions>();
  CLI::App* boards = parent.add_subcommand("boards", "List the boards this build offers");
  auto define = [=, &offer] {
    boards->add_flag("--all", o->all,
                     "List every board of the catalogue, each as offered (this build generates "
                     "for it), defined (another build can) or catalogued only (no program can)");
    boards->add_flag("--json", o->json, "Print JSON: [{id, name, defined, offered, picture}]");
  };
  return {boards, define, [o, &offer] { return RunBoards(*o, offer); }};
}

}  // namespace brenvale

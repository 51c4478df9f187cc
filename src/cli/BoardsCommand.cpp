// brenvale-cli boards: the boards this build offers with the user's own, or the whole catalogue
// with every user's board file and what became of it.
#include <iostream>
#include <memory>

#include "boards/BoardRegistry.h"
#include "boards/UserBoards.h"
#include "cli/CliSupport.h"
#include "cli/ConsoleHost.h"

namespace brenvale {
namespace {

// Values the boards command's flags fill in; one shared instance is read by both lambdas of
// AddBoardsCommand.
struct BoardsOptions {
  bool all = false;
  bool verbose = false;
  bool json = false;
};

// One line of the listing. A catalogue or offered board leaves file and problem empty. A user's
// taken board file sets file. A refused one, listed only with --all, has id None and sets problem.
struct BoardRow {
  BoardId id;  // None for a user's board file that was refused
  std::string name;
  std::string picture;
  std::string file;     // a user's board file
  std::string problem;  // why a user's board file was refused: its first problem
};

// Without all, each offered board that has user board data is skipped here, because the user's
// file adds it back below. Each taken user file then erases any row with its id and is appended,
// so user boards come last. Refused files are added only with all.
std::vector<BoardRow> Rows(bool all, const BoardOffer& offer) {
  std::vector<BoardRow> rows;
  if (all) {
    for (const BoardCatalogueRow& row : BoardCatalogue()) {
      rows.push_back({row.id, row.displayName, row.picture, {}, {}});
    }
  } else {
    for (BoardId id : offer.Boards()) {
      if (UserBoardData(id)) continue;
      const BoardCatalogueRow* row = FindCatalogueRow(id);
      rows.push_back({id, BoardDisplayName(id), row ? row->picture : "", {}, {}});
    }
  }
  if (const UserBoards* users = AddedUserBoards()) {
    for (const UserBoardFile& file : users->files) {
      if (file.Taken()) {
        // A user's board with a catalogue number takes the catalogue's row.
        std::erase_if(rows, [&](const BoardRow& row) { return row.id == file.id; });
        const BoardCatalogueRow* row = FindCatalogueRow(file.id);
        rows.push_back({file.id, file.name, row ? row->picture : "", file.path, {}});
      } else if (all) {
        // A refused file has no id and no picture. Its problem is the text of its first problem,
        // or empty when it has none.
        rows.push_back({BoardId::None,
                        file.name,
                        {},
                        file.path,
                        file.problems.empty() ? "" : file.problems.front().Text()});
      }
    }
  }
  return rows;
}

// What the program can do with a board, in words.
std::string Standing(const BoardRow& row, const BoardOffer& offer) {
  // Checks run from the most particular to the least: a refused file's problem, a user's board
  // file, the offer, then whether any build defines the board. A row that passes none is only
  // catalogued.
  if (!row.problem.empty()) return "unavailable: " + row.problem;
  if (!row.file.empty()) return "offered, the user's board of " + row.file;
  if (offer.Admits(row.id)) return "offered";
  if (FindBoardInfo(row.id)) return "defined, not offered by this build";
  return "catalogued only, not defined";
}

void PrintFolder(const UserBoardFolder& folder) {
  // A listing problem is reported ahead of whether the folder exists.
  std::cout << "looked in " << ConsoleText(folder.path) << ": "
            << (!folder.problem.empty() ? "cannot be listed: " + folder.problem
                : folder.exists         ? "found"
                                        : "no such folder")
            << "\n";
}

void PrintProblems(const DataProblems& problems) {
  for (const DataProblem& problem : problems) {
    std::cout << "  " << ConsoleText(problem.Text()) << "\n";
  }
}

// Where the user's card and board files were looked for, and why each was taken or refused.
void PrintReport(const UserBoards& users) {
  // The report's order is card folders, card files, board folders, then board files.
  for (const UserBoardFolder& folder : users.cardFolders) PrintFolder(folder);
  for (const UserCardFile& file : users.cardFiles) {
    // Only files named on the command line are marked, with the flag that named them.
    const char* from = file.from == UserBoardFile::From::CommandLine ? " (--card-file)" : "";
    if (file.Taken()) {
      std::cout << "took " << ConsoleText(file.path) << from << ": cards";
      for (CardId id : file.cards) std::cout << " " << id;
      std::cout << "\n";
    } else {
      std::cout << "refused " << ConsoleText(file.path) << from << ":\n";
      PrintProblems(file.problems);
    }
  }
  for (const UserBoardFolder& folder : users.folders) PrintFolder(folder);
  for (const UserBoardFile& file : users.files) {
    const char* from = file.from == UserBoardFile::From::CommandLine ? " (--board-file)" : "";
    if (file.Taken()) {
      std::cout << "took " << ConsoleText(file.path) << from << ": the board "
                << ConsoleText(file.name) << ", number " << ToInt(file.id) << "\n";
      continue;
    }
    std::cout << "refused " << ConsoleText(file.path) << from << ":\n";
    PrintProblems(file.problems);
  }
  // Printed only when no board file was found at all, taken or refused.
  if (users.files.empty()) std::cout << "no board file of your own was found\n";
}

JsonObject FoldersJson(const std::vector<UserBoardFolder>& looked) {
  JsonObject folders = JsonObject::array();
  for (const UserBoardFolder& folder : looked) {
    folders.push_back(
        {{"path", folder.path}, {"exists", folder.exists}, {"problem", folder.problem}});
  }
  return folders;
}

JsonObject ProblemsJson(const DataProblems& problems) {
  JsonObject list = JsonObject::array();
  for (const DataProblem& problem : problems) list.push_back(problem.Text());
  return list;
}

JsonObject ReportJson(const UserBoards& users) {
  // Board folders and files go under folders and files, and card ones under card_folders and
  // card_files; the ordered JSON keeps this key order.
  const JsonObject folders = FoldersJson(users.folders);
  JsonObject cardFiles = JsonObject::array();
  for (const UserCardFile& file : users.cardFiles) {
    cardFiles.push_back(
        {{"path", file.path},
         {"from", file.from == UserBoardFile::From::CommandLine ? "command line" : "folder"},
         {"taken", file.Taken()},
         {"cards", file.cards},
         {"problems", ProblemsJson(file.problems)}});
  }
  JsonObject files = JsonObject::array();
  for (const UserBoardFile& file : users.files) {
    const JsonObject problems = ProblemsJson(file.problems);
    files.push_back(
        {{"path", file.path},
         {"from", file.from == UserBoardFile::From::CommandLine ? "command line" : "folder"},
         {"name", file.name},
         {"taken", file.Taken()},
         {"id", ToInt(file.id)},
         {"problems", problems}});
  }
  return {{"folders", folders},
          {"files", files},
          {"card_folders", FoldersJson(users.cardFolders)},
          {"card_files", cardFiles}};
}

int RunBoards(const BoardsOptions& options, const BoardOffer& offer) {
  const std::vector<BoardRow> rows = Rows(options.all, offer);
  const UserBoards* users = AddedUserBoards();
  // JSON is a plain array of rows, unless --verbose is given and user boards were added. In that
  // case the report object is printed, with the array added last under boards.
  if (options.json) {
    JsonObject list = JsonObject::array();
    for (const BoardRow& row : rows) {
      // defined and offered are asked of the registry and the offer for each row. file and problem
      // appear only when they are set.
      JsonObject item = {{"id", ToInt(row.id)},
                         {"name", row.name},
                         {"defined", FindBoardInfo(row.id) != nullptr},
                         {"offered", offer.Admits(row.id)},
                         {"picture", row.picture}};
      if (!row.file.empty()) item["file"] = row.file;
      if (!row.problem.empty()) item["problem"] = row.problem;
      list.push_back(item);
    }
    if (options.verbose && users) {
      JsonObject out = ReportJson(*users);
      out["boards"] = list;
      std::cout << Json(out) << "\n";
    } else {
      std::cout << Json(list) << "\n";
    }
    return kExitOk;
  }
  // In text, the report comes before the table, and only when it was asked for and user boards
  // exist.
  if (options.verbose && users) PrintReport(*users);
  for (const BoardRow& row : rows) {
    // A refused file shows '-' for its id, and its path when it has no name. The standing column
    // is printed only with --all.
    std::cout << (row.id == BoardId::None ? std::string("-") : std::to_string(ToInt(row.id)))
              << "\t" << ConsoleText(row.name.empty() ? row.file : row.name);
    if (options.all) std::cout << "\t" << ConsoleText(Standing(row, offer));
    std::cout << "\n";
  }
  return kExitOk;
}

}  // namespace

Command AddBoardsCommand(CLI::App& parent, const BoardOffer& offer) {
  // The options sit in a shared_ptr, so the define and run lambdas, called after this returns,
  // share the same values. offer is captured by reference and must outlive the command.
  auto o = std::make_shared<BoardsOptions>();
  CLI::App* boards = parent.add_subcommand("boards", "List the boards this build offers");
  auto define = [=, &offer] {
    boards->add_flag("--all", o->all,
                     "List every board of the catalogue and every board file of your own, each "
                     "as offered (this build generates for it), defined (another build can), "
                     "catalogued only (no program can) or unavailable (with the file's first "
                     "problem)");
    boards->add_flag("--verbose", o->verbose,
                     "Say first where your own card and board files were looked for, and why "
                     "each was taken or refused");
    boards->add_flag("--json", o->json,
                     "Print JSON: [{id, name, defined, offered, picture, file, problem}]; with "
                     "--verbose {folders: [{path, exists, problem}], files: [{path, from, name, "
                     "taken, id, problems}], card_folders, card_files: [{path, from, taken, "
                     "cards, problems}], boards: [...]}");
  };
  return {boards, define, [o, &offer] { return RunBoards(*o, offer); }};
}

}  // namespace brenvale

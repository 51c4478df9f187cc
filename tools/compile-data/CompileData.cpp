// brenvale-compile-data: checks the board and card files the programs carry, with the checks
// a user's files get, and makes the record the programs read them from. A problem stops the
// build with the file, line and column.
//   brenvale-compile-data --boards RECORD CATALOGUE BOARD_FILE...
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "boards/BoardFile.h"
#include "boards/BuiltinBoards.h"
#include "model/AsciiText.h"

namespace {

std::string ReadAll(const std::string& path, bool* read) {
  std::ifstream in(path, std::ios::binary);
  *read = static_cast<bool>(in);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

int main(int argc, char** argv) {
  using namespace brenvale;
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() < 3 || args[0] != "--boards") {
    std::cerr << "usage: brenvale-compile-data --boards RECORD CATALOGUE BOARD_FILE...\n";
    return 2;
  }
  DataProblems problems;
  bool read = false;
  const std::string catalogueText = ReadAll(args[2], &read);
  if (!read) problems.push_back({args[2], 0, 0, "the file cannot be read", {}});
  const std::optional<std::vector<CatalogueRowData>> catalogue =
      read ? ReadCatalogueFile(catalogueText, args[2], &problems) : std::nullopt;
  std::vector<BoardData> boards;
  std::set<int32_t> numbers;
  std::set<std::string> names;
  bool preferred = false;
  for (std::size_t i = 3; i < args.size(); ++i) {
    const std::string text = ReadAll(args[i], &read);
    if (!read) {
      problems.push_back({args[i], 0, 0, "the file cannot be read", {}});
      continue;
    }
    std::optional<BoardData> board = ReadBoardFile(text, args[i], &problems);
    if (!board) continue;
    if (!numbers.insert(board->number).second) {
      problems.push_back({args[i], 0, 0,
                          "another board file has the number " + std::to_string(board->number),
                          "give each board its own"});
    }
    if (!names.insert(ToLowerAscii(board->name)).second) {
      problems.push_back({args[i], 0, 0, "another board file has the name " + board->name,
                          "give each board its own"});
    }
    if (board->preferred && preferred) {
      problems.push_back(
          {args[i], 0, 0, "another board file is preferred too", "prefer one board"});
    }
    preferred = preferred || board->preferred;
    if (catalogue && board->number != 0) {
      bool listed = false;
      for (const CatalogueRowData& row : *catalogue)
        listed = listed || (row.number == board->number && row.name == board->name);
      if (!listed) {
        problems.push_back({args[i], 0, 0,
                            "the catalogue has no row for board " + std::to_string(board->number) +
                                " " + board->name,
                            "add it to " + args[2] + ", so the selector lists the board"});
      }
    }
    boards.push_back(std::move(*board));
  }
  for (const DataProblem& problem : problems) std::cerr << problem.Text() << "\n";
  if (!problems.empty() || !catalogue) {
    std::cerr << "brenvale-compile-data: " << problems.size() << " problem"
              << (problems.size() == 1 ? "" : "s") << " in the board files\n";
    return 1;
  }
  std::ofstream out(args[1], std::ios::binary);
  out << ComposeBuiltinBoards(*catalogue, boards);
  if (!out.flush()) {
    std::cerr << "brenvale-compile-data: cannot write " << args[1] << "\n";
    return 1;
  }
  return 0;
}

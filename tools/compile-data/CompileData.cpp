// brenvale-compile-data: checks the card and board files the programs carry, with the checks a
// user's files get, and makes the records the programs read them from: the cards' and the
// boards'. A problem stops the build with the file, line and column; no record is written then.
// Each board file is boards/<board>/board.toml, in the folder named after the board (its name
// in lower case), where its form layout and pictures are.
//   brenvale-compile-data --cards CARD_RECORD CARD_FILE...
//                         --boards BOARD_RECORD CATALOGUE BOARD_FILE...
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "boards/BoardFile.h"
#include "boards/BuiltinBoards.h"
#include "daughter/BuiltinCards.h"
#include "daughter/CardFile.h"
#include "platform/AsciiText.h"

namespace {

using namespace brenvale;

constexpr const char* kUsage =
    "usage: brenvale-compile-data --cards CARD_RECORD CARD_FILE... "
    "--boards BOARD_RECORD CATALOGUE BOARD_FILE...\n";

// The text of a file; nothing, with a problem, when it cannot be read.
std::optional<std::string> ReadAll(const std::string& path, DataProblems& problems) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    problems.push_back({path, 0, 0, "the file cannot be read", {}});
    return std::nullopt;
  }
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

CardDirectory ReadCards(const std::vector<std::string>& files, DataProblems& problems) {
  std::vector<CardData> cards;
  for (const std::string& file : files) {
    const std::optional<std::string> text = ReadAll(file, problems);
    if (!text) continue;
    CardFileReading reading = ReadCardFile(*text, file);
    problems.insert(problems.end(), reading.problems.begin(), reading.problems.end());
    for (CardData& card : reading.cards) cards.push_back(std::move(card));
  }
  return CardDirectory::Make(std::move(cards), problems);
}

std::vector<BoardData> ReadBoards(const std::string& catalogueFile,
                                  const std::vector<std::string>& files, const CardDirectory& cards,
                                  std::optional<std::vector<CatalogueRowData>>& catalogue,
                                  std::vector<std::string>& texts, DataProblems& problems) {
  if (const std::optional<std::string> text = ReadAll(catalogueFile, problems)) {
    catalogue = ReadCatalogueFile(*text, catalogueFile, &problems);
  }
  std::vector<BoardData> boards;
  std::set<int32_t> numbers;
  std::set<std::string> names;
  bool preferred = false;
  for (const std::string& file : files) {
    const std::optional<std::string> text = ReadAll(file, problems);
    if (!text) continue;
    std::optional<BoardData> board = ReadBoardFile(*text, file, cards, &problems);
    if (!board) continue;
    if (!numbers.insert(board->number).second) {
      problems.push_back({file, 0, 0,
                          "another board file has the number " + std::to_string(board->number),
                          "give each board its own"});
    }
    if (!names.insert(ToLowerAscii(board->name)).second) {
      problems.push_back({file, 0, 0, "another board file has the name " + board->name,
                          "give each board its own"});
    }
    // The desktop program finds the board's form layout by the board's name.
    const std::string folder = std::filesystem::path(file).parent_path().filename().string();
    if (folder != ToLowerAscii(board->name)) {
      problems.push_back({file, 0, 0,
                          "the board " + board->name + " is in the folder \"" + folder +
                              "\", not in one named after it",
                          "move the board's folder to boards/" + ToLowerAscii(board->name) + "/"});
    }
    if (board->preferred && preferred) {
      problems.push_back({file, 0, 0, "another board file is preferred too", "prefer one board"});
    }
    preferred = preferred || board->preferred;
    if (catalogue && board->number != 0) {
      bool listed = false;
      for (const CatalogueRowData& row : *catalogue)
        listed = listed || (row.number == board->number && row.name == board->name);
      if (!listed) {
        problems.push_back({file, 0, 0,
                            "the catalogue has no row for board " + std::to_string(board->number) +
                                " " + board->name,
                            "add it to " + catalogueFile + ", so the selector lists the board"});
      }
    }
    boards.push_back(std::move(*board));
    texts.push_back(*text);
  }
  return boards;
}

bool Write(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  if (out.flush()) return true;
  std::cerr << "brenvale-compile-data: cannot write " << path << "\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const auto boardsAt = std::find(args.begin(), args.end(), "--boards");
  if (args.size() < 2 || args[0] != "--cards" || boardsAt == args.end() ||
      args.end() - boardsAt < 3) {
    std::cerr << kUsage;
    return 2;
  }
  const std::string cardRecord = args[1];
  const std::vector<std::string> cardFiles(args.begin() + 2, boardsAt);
  const std::string boardRecord = *(boardsAt + 1);
  const std::string catalogueFile = *(boardsAt + 2);
  const std::vector<std::string> boardFiles(boardsAt + 3, args.end());

  DataProblems problems;
  const CardDirectory cards = ReadCards(cardFiles, problems);
  std::vector<std::string> texts;  // each board file as written, by board
  std::optional<std::vector<CatalogueRowData>> catalogue;
  const std::vector<BoardData> boards =
      ReadBoards(catalogueFile, boardFiles, cards, catalogue, texts, problems);
  for (const DataProblem& problem : problems) std::cerr << problem.Text() << "\n";
  if (!problems.empty() || !catalogue) {
    std::cerr << "brenvale-compile-data: " << problems.size() << " problem"
              << (problems.size() == 1 ? "" : "s") << " in the card and board files\n";
    return 1;
  }
  return Write(cardRecord, ComposeBuiltinCards(cards.Cards())) &&
                 Write(boardRecord, ComposeBuiltinBoards(*catalogue, boards, texts))
             ? 0
             : 1;
}

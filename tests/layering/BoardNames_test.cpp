// A board is its folder under boards/: its name, project folder and number appear in no source
// of the programs. A board named in the code is a rule that a new board's file cannot give, so
// this test names every such place with its file and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = BRENVALE_SOURCE_DIR;

// The words that name a board, and its number, from the [board] table of each board file.
struct BoardWords {
  std::set<std::string> words;  // lower case
  std::set<std::string> numbers;
};

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

BoardWords WordsOfBoardFiles() {
  BoardWords found;
  const std::regex text(R"re(^(name|folder|heading)\s*=\s*"([^"]+)")re");
  const std::regex number(R"(^number\s*=\s*([0-9]+))");
  for (const fs::directory_entry& folder : fs::directory_iterator(kSource / "boards")) {
    std::ifstream in(folder.path() / "board.toml");
    bool inBoard = false;
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line[0] == '[') inBoard = line.rfind("[board]", 0) == 0;
      std::smatch match;
      if (!inBoard) continue;
      if (std::regex_search(line, match, text)) found.words.insert(Lower(match[2]));
      if (std::regex_search(line, match, number)) found.numbers.insert(match[1]);
    }
  }
  return found;
}

std::vector<std::string> WordsOf(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  for (char c : line + " ") {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  return words;
}

TEST(BoardNames, NoSourceOfTheProgramsNamesABoard) {
  const BoardWords boards = WordsOfBoardFiles();
  ASSERT_GE(boards.words.size(), 4u) << "the board files were not found under " << kSource;
  ASSERT_GE(boards.numbers.size(), 4u);
  std::string numbers;
  for (const std::string& n : boards.numbers) numbers += (numbers.empty() ? "" : "|") + n;
  // A board number where the code means a board: BoardId{42}, BoardId(42), <BoardId>(42).
  const std::regex byNumber("BoardId[>]?[{(]\\s*(" + numbers + ")\\s*[})]");
  std::vector<std::string> found;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kSource / "src")) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path());
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
      ++lineNumber;
      const std::string place = fs::relative(entry.path(), kSource).generic_string() + ":" +
                                std::to_string(lineNumber) + ": ";
      for (const std::string& word : WordsOf(line)) {
        if (boards.words.count(word)) found.push_back(place + word);
      }
      if (std::regex_search(line, byNumber)) found.push_back(place + line);
    }
  }
  std::string text;
  for (const std::string& place : found) text += place + "\n";
  EXPECT_TRUE(found.empty()) << "boards named in the code (their files say it):\n" << text;
}

}  // namespace

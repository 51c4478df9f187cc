// The card files of the source tree (cards/*.toml), read as the program reads card files.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "daughter/CardDirectory.h"
#include "daughter/CardFile.h"

namespace brenvale::test {

// Filled by ReadSourceCards: files holds the .toml names in sorted path order, problems gathers
// each file's reading problems in that same order, and directory is built from the cards of all
// files together.
struct SourceCards {
  std::vector<std::string> files;  // as the problems name them: cards/<name>.toml
  DataProblems problems;
  CardDirectory directory;
};

inline SourceCards ReadSourceCards() {
  namespace fs = std::filesystem;
  SourceCards read;
  const fs::path folder = fs::path(BRENVALE_SOURCE_DIR) / "cards";
  std::vector<fs::path> paths;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".toml") paths.push_back(entry.path());
  }
  // The directory iterator yields entries in no set order; sorting keeps the file list, the
  // problems and the card order the same on every system.
  std::sort(paths.begin(), paths.end());
  std::vector<CardData> cards;
  for (const fs::path& path : paths) {
    // Binary mode keeps every byte, CR included, so ReadCardFile gets the file's exact content.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string name = "cards/" + path.filename().string();
    read.files.push_back(name);
    CardFileReading reading = ReadCardFile(text.str(), name);
    read.problems.insert(read.problems.end(), reading.problems.begin(), reading.problems.end());
    for (CardData& card : reading.cards) cards.push_back(std::move(card));
  }
  // The cards of every file reach Make in one call, together with the problems gathered while
  // reading them.
  read.directory = CardDirectory::Make(std::move(cards), read.problems);
  return read;
}

}  // namespace brenvale::test

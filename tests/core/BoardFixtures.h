// Boards for the core tests: a board's block zeroed or with every group ticked, and the models
// its definition builds from it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "boards/BoardRegistry.h"
#include "platform/AsciiText.h"
#include "project/ProjectGeneration.h"

namespace brenvale::test {

using FieldNumbers = std::vector<std::pair<std::string, int32_t>>;

// The board with every byte of its block zero but the board stamp, then the named flags and
// numbers set.
inline std::unique_ptr<Board> ZeroedBoard(BoardId id, const std::vector<std::string>& flags = {},
                                          const FieldNumbers& numbers = {}) {
  std::unique_ptr<Board> board = MakeBoard(id);
  board->Settings().Decode(std::string(board->Settings().BlockSize(), '\0'));
  board->Settings().StampOwnBoard();
  for (const std::string& flag : flags) {
    EXPECT_TRUE(board->Settings().SetFlag(flag, true))
        << board->Info().name << " has no flag " << flag;
  }
  for (const auto& [field, value] : numbers) {
    EXPECT_TRUE(board->Settings().SetNumber(field, value))
        << board->Info().name << " has no field " << field;
  }
  return board;
}

inline std::vector<std::string> FlagNames(const Board& board) {
  std::vector<std::string> flags;
  for (const FieldValue& field : board.Settings().Fields()) {
    if (field.type == FieldType::Flag) flags.push_back(field.name);
  }
  return flags;
}

// The board with its defaults and every group ticked.
inline std::unique_ptr<Board> EveryGroup(BoardId id) {
  std::unique_ptr<Board> board = MakeBoard(id);
  for (const std::string& flag : FlagNames(*board)) board->Settings().SetFlag(flag, true);
  return board;
}

// The definition alone (no card attached) over a zeroed block with the flags and numbers.
inline std::unique_ptr<BoardModel> BuildWith(BoardId id, const std::vector<std::string>& flags,
                                             const FieldNumbers& numbers = {}) {
  auto model = std::make_unique<BoardModel>();
  ZeroedBoard(id, flags, numbers)->BuildModel(*model);
  return model;
}

// Every flag set except the excluded ones, and the card on every header.
inline std::unique_ptr<BoardModel> BuildEverything(BoardId id, CardId card,
                                                   const std::vector<std::string>& excluded = {}) {
  std::vector<std::string> flags;
  for (const std::string& flag : FlagNames(*MakeBoard(id))) {
    if (std::find(excluded.begin(), excluded.end(), flag) == excluded.end()) {
      flags.push_back(flag);
    }
  }
  FieldNumbers cards;
  for (const HeaderChoice& header : MakeBoard(id)->Headers()) {
    cards.emplace_back(header.cardField, card);
  }
  return BuildWith(id, flags, cards);
}

inline std::vector<std::string> PinNames(const Connector& connector) {
  std::vector<std::string> names;
  for (int s = 0; s < connector.PinCount(); ++s) {
    if (const Pin* pin = connector.PinAt(s)) names.push_back(pin->Name());
  }
  return names;
}

inline std::vector<std::string> ConnectorNames(const BoardModel& model) {
  std::vector<std::string> names;
  for (int c = 0; c < model.ConnectorCount(); ++c) names.push_back(model.ConnectorAt(c)->Name());
  return names;
}

// The time stamped into the golden projects.
inline constexpr LocalDateTime kGoldenTime{2026, 12, 12, 9, 5, 7};

// Generates the board's project at the path (the default location when it is empty).
inline GenerationOutcome Generate(Board& board, const std::string& projectPath,
                                  const LocalDateTime& now = kGoldenTime) {
  GenerationRequest request;
  request.board = &board;
  request.projectPath = projectPath;
  request.now = now;
  return GenerateProject(request);
}

// What refused or failed a generation, for a test's failure output.
inline std::string Why(const GenerationOutcome& outcome) {
  std::string why = outcome.closing.text + " " + outcome.closing.detail;
  if (outcome.refusal) why += " [" + outcome.refusal->message + "]";
  return why;
}

}  // namespace brenvale::test

// Boards for the tests: a board's block zeroed or with every group ticked, the models its
// definition builds from it, connectors made by hand, the checks of a port's name, and projects
// generated from a board.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "boards/BoardRegistry.h"
#include "model/BusName.h"
#include "model/HdlIdentifier.h"
#include "platform/AsciiText.h"
#include "support/Generation.h"
#include "support/GoldenTime.h"
#include "support/TestBoards.h"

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

// A connector "T" of the kind with an input pin (3.3-V LVCMOS, at A1) for each name; "-" leaves
// its slot empty.
inline std::unique_ptr<Connector> ConnectorOf(const std::vector<std::string>& names,
                                              ConnectorKind kind = ConnectorKind::OnBoard) {
  auto connector = std::make_unique<Connector>("T", "", kind);
  for (const std::string& name : names) {
    connector->AddPin(name == "-" ? nullptr
                                  : std::make_unique<Pin>(name, "A1", PinDirection::Input,
                                                          IoStandard::Lvcmos3V3));
  }
  return connector;
}

// The name of each slot's pin, "-" for an empty slot.
inline std::vector<std::string> SlotNames(const Connector& connector) {
  std::vector<std::string> names;
  for (int i = 0; i < connector.PinCount(); ++i) {
    const Pin* pin = connector.PinAt(i);
    names.push_back(pin ? pin->Name() : "-");
  }
  return names;
}

// The names of the pins, without the empty slots.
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

// Checks that a pin's name can name a port of the top level: an HDL name, or a bus member
// NAME[n] whose name is one. Gives the name's parts.
inline SplitName ExpectPortName(const std::string& name) {
  const SplitName split = SplitPinName(name);
  EXPECT_TRUE(IsHdlIdentifier(split.base)) << name << ": " << IdentifierProblem(split.base);
  if (split.isBus) {
    EXPECT_EQ(name, split.base + "[" + std::to_string(split.index) + "]") << name;
  } else {
    EXPECT_EQ(name.find_first_of("[]"), std::string::npos) << name;
  }
  return split;
}

// The ports that a set of pins makes, by name in any case: a name met again must be a further
// member of the same bus, with the bus's direction.
class PortsOfPins {
 public:
  void Add(const std::string& name, const SplitName& split, PinDirection direction) {
    const auto [it, fresh] =
        ports_.emplace(ToUpperAscii(split.base), std::make_pair(split.isBus, direction));
    if (!fresh) {
      EXPECT_TRUE(split.isBus && it->second.first) << name << " shares its port with a scalar";
      EXPECT_EQ(it->second.second, direction) << name << " differs from its bus";
    }
  }

 private:
  std::map<std::string, std::pair<bool, PinDirection>> ports_;  // upper base: bus?, direction
};

// A request for the board's project at the path (the default location when it is empty).
inline GenerationRequest Request(Board& board, const std::string& projectPath,
                                 const LocalDateTime& now = kGoldenTime) {
  GenerationRequest request;
  request.board = &board;
  request.projectPath = projectPath;
  request.now = now;
  return request;
}

// Generates the board's project at the path (the default location when it is empty).
inline GenerationOutcome Generate(Board& board, const std::string& projectPath,
                                  const LocalDateTime& now = kGoldenTime) {
  return GenerateProject(Request(board, projectPath, now));
}

// The Orvel board's project at the path, with its defaults, or with GPIO Default on its GPIO
// header under the prefix when one is given.
inline GenerationOutcome GenerateOrvel(const std::string& projectPath,
                                       const char* gpioPrefix = nullptr,
                                       const LocalDateTime& now = kGoldenTime) {
  DataBoard board = BuiltinBoard(kOrvel);
  if (gpioPrefix) {
    SetNumber(board, "Gpio0Card", 1);
    SetText(board, "PrefixGpio0", gpioPrefix);
  }
  return Generate(board, projectPath, now);
}

// What refused or failed a generation, for a test's failure output.
inline std::string Why(const GenerationOutcome& outcome) {
  std::string why = outcome.closing.text + " " + outcome.closing.detail;
  if (outcome.refusal) why += " [" + outcome.refusal->message + "]";
  return why;
}

}  // namespace brenvale::test

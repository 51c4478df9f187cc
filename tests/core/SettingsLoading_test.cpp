// A settings file belongs to its board: only a sound block of the board reaches its form or
// its generation; anything else is refused with its reason and the block stays as it was.
#include "project/SettingsLoading.h"

#include <gtest/gtest.h>

#include "boards/BoardRegistry.h"
#include "support/TestBoards.h"
#include "support/TestFiles.h"

namespace brenvale {
namespace {

using Status = SettingsLoad::Status;

std::string BlockOf(BoardId id) { return MakeBoard(id)->Settings().Encoded(); }

TEST(SettingsLoading, OnlyASoundBlockOfTheBoardIsTaken) {
  test::TempDir dir;
  std::string unterminated = BlockOf(test::kOrvel);
  for (int i = 8; i < 136; ++i) unterminated[i] = 'A';
  std::string foreignCard = BlockOf(test::kOrvel);
  foreignCard[148] = 2;  // an HSMC card on the GPIO header
  std::string foreignId = BlockOf(test::kOrvel);
  foreignId[0] = 7;
  std::string vardonVoltage = BlockOf(test::kVardon);
  vardonVoltage[284] = 3;
  std::string vardonFileType = BlockOf(test::kVardon);
  vardonFileType[136] = 2;  // 0 Verilog and 1 VHDL are all the program writes
  std::string kestrinSize = BlockOf(test::kKestrin);
  kestrinSize[5] = 0;  // 280 (0x118) becomes 24

  struct Case {
    const char* name;
    std::string bytes;
    BoardId board;
    Status status;
    const char* text;    // the message's main text
    const char* detail;  // a part of its detail
  };
  const std::vector<Case> cases = {
      {"own.cfg", BlockOf(test::kOrvel), test::kOrvel, Status::Done, "", ""},
      {"kestrin.cfg", BlockOf(test::kKestrin), test::kOrvel, Status::OtherBoard,
       "The settings file holds settings of the Kestrin board (45), not of the Orvel board (44).",
       "kestrin.cfg"},
      {"tamsel.cfg", BlockOf(test::kTamsel), test::kVardon, Status::OtherBoard,
       "The settings file holds settings of the Tamsel board (43), not of the Vardon board (42).",
       ""},
      {"short.cfg", BlockOf(test::kOrvel).substr(0, 279), test::kOrvel, Status::Refused,
       "Invalid File Size.", "holds 279 bytes"},
      {"random.cfg", std::string(280, '\x5a'), test::kOrvel, Status::Refused,
       "The settings file is damaged.", "the field BoardId holds"},
      {"id.cfg", foreignId, test::kOrvel, Status::Refused, "The settings file is damaged.",
       "BoardId holds 7"},
      {"unterminated.cfg", unterminated, test::kOrvel, Status::Refused,
       "The settings file is damaged.", "ProjectName"},
      {"card.cfg", foreignCard, test::kOrvel, Status::Refused, "The settings file is damaged.",
       "HSMC Default"},
      {"voltage.cfg", vardonVoltage, test::kVardon, Status::Refused,
       "The settings file is damaged.", "HsmcVoltage holds 3"},
      {"filetype.cfg", vardonFileType, test::kVardon, Status::Refused,
       "The settings file is damaged.", "the field FileType holds 2; it must be 0 (Verilog) or 1"},
      // The head names another board of the same size: its other head field is the damage.
      {"kestrin-size.cfg", kestrinSize, test::kOrvel, Status::Refused,
       "The settings file is damaged.",
       "its field BoardId names the Kestrin board (45), but the field Size holds 24; it must be "
       "280"},
  };
  for (const Case& c : cases) {
    test::WriteFile(dir / c.name, c.bytes);
    std::unique_ptr<Board> board = MakeBoard(c.board);
    board->Settings().SetText("ProjectName", "untouched");
    const std::string before = board->Settings().Encoded();
    const SettingsLoad load = LoadBoardSettings(dir / c.name, *board);
    EXPECT_EQ(load.status, c.status) << c.name;
    EXPECT_EQ(load.message.text, c.text) << c.name;
    EXPECT_NE(load.message.detail.find(c.detail), std::string::npos) << load.message.detail;
    if (c.status == Status::Done) {
      EXPECT_EQ(board->Settings().Encoded(), c.bytes) << c.name;
    } else {
      EXPECT_EQ(board->Settings().Encoded(), before) << c.name << ": the block changed";
    }
  }
}

TEST(SettingsLoading, TheBoardOfAFileIsTheOneItsHeadNames) {
  test::TempDir dir;
  for (BoardId id : {test::kVardon, test::kTamsel, test::kOrvel, test::kKestrin}) {
    test::WriteFile(dir / "s.cfg", BlockOf(id));
    std::string problem;
    EXPECT_EQ(BoardOfSettingsFile(dir / "s.cfg", &problem), id) << problem;
  }
  struct Case {
    std::string bytes;
    const char* problem;
  };
  for (const Case& c : {Case{std::string(100, '\0'), "Invalid File Size."},
                        Case{std::string(280, '\0'), "damaged"}}) {
    test::WriteFile(dir / "s.cfg", c.bytes);
    std::string problem;
    EXPECT_EQ(BoardOfSettingsFile(dir / "s.cfg", &problem), std::nullopt);
    EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
  }
  std::string problem;
  EXPECT_EQ(BoardOfSettingsFile(dir / "none.cfg", &problem), std::nullopt);
  EXPECT_NE(problem.find("does not exist"), std::string::npos);
}

// The board a file is meant for, sound or damaged: the one its head names when that board's
// block has the file's size, else the only board of that size.
TEST(SettingsLoading, TheBoardAFileIsMeantFor) {
  test::TempDir dir;
  auto changed = [](BoardId id, std::size_t offset, char value) {
    std::string bytes = BlockOf(id);
    bytes[offset] = value;
    return bytes;
  };
  struct Case {
    const char* name;
    std::string bytes;
    std::optional<BoardId> board;
  };
  const std::vector<Case> cases = {
      {"a sound Kestrin block", BlockOf(test::kKestrin), test::kKestrin},
      {"a sound Orvel block", BlockOf(test::kOrvel), test::kOrvel},
      {"a Kestrin block with a wrong size", changed(test::kKestrin, 5, 0), test::kKestrin},
      {"a Vardon block naming no board", changed(test::kVardon, 0, 7), test::kVardon},
      {"a Tamsel block naming Vardon", changed(test::kTamsel, 0, 42), test::kTamsel},
      {"280 bytes naming no board", changed(test::kOrvel, 0, 7), std::nullopt},
      {"a size of no board", std::string(300, '\0'), std::nullopt},
  };
  for (const Case& c : cases) {
    test::WriteFile(dir / "s.cfg", c.bytes);
    EXPECT_EQ(BoardMeantBySettingsFile(dir / "s.cfg"), c.board) << c.name;
  }
  EXPECT_EQ(BoardMeantBySettingsFile(dir / "none.cfg"), std::nullopt);
}

// default.cfg at start carries the last run's choices: the board takes its own block; a
// missing file and a block of the board the last run ended on leave the defaults silently; a
// damaged file leaves them with its message. A file the user chose that is gone says so.
TEST(SettingsLoading, TheStartFileIsTakenOnlyWhenItIsTheBoards) {
  std::string mine = BlockOf(test::kTamsel);
  mine[8] = 'M';
  struct Case {
    const char* name;
    std::optional<std::string> bytes;  // nothing: no default.cfg
    bool taken;
    const char* text;  // the message; "" for none
  };
  const std::vector<Case> cases = {
      {"its own block", mine, true, ""},
      {"no file", std::nullopt, false, ""},
      {"the block of the board the last run ended on", BlockOf(test::kOrvel), false, ""},
      {"a block of a wrong size", std::string(281, 'x'), false, "Invalid File Size."},
      {"a damaged block", std::string(416, '\x5a'), false, "The settings file is damaged."},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    if (c.bytes) test::WriteFile(dir / "default.cfg", *c.bytes);
    std::unique_ptr<Board> board = MakeBoard(test::kTamsel);
    const std::optional<Message> message = LoadStartSettings(dir.path(), *board);
    EXPECT_EQ(board->Settings().Encoded(), c.taken ? mine : BlockOf(test::kTamsel)) << c.name;
    EXPECT_EQ(message ? message->text : "", c.text) << c.name;
    if (message) {
      EXPECT_EQ(message->detail.rfind(dir / "default.cfg: ", 0), 0u) << c.name;
    }
  }
  std::unique_ptr<Board> board = MakeBoard(test::kOrvel);
  test::TempDir dir;
  const SettingsLoad gone = LoadBoardSettings(dir / "gone.cfg", *board);
  EXPECT_EQ(gone.status, Status::Missing);
  EXPECT_EQ(gone.message.text, "Failed to open file.");
  EXPECT_EQ(gone.message.detail, dir / "gone.cfg: it does not exist");
}

}  // namespace
}  // namespace brenvale

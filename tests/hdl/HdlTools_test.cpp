// Every generated top level is handed to real HDL tools: iverilog parses each .v and ghdl
// analyses each .vhd, for every board, with every card its headers offer, without and with a
// prefix.
#include "support/HdlTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "boards/BoardRegistry.h"
#include "daughter/CardAttachment.h"
#include "generate/HdlWriter.h"
#include "generate/SupportModules.h"
#include "support/BoardFixtures.h"
#include "support/Generation.h"
#include "support/TestBoardFiles.h"
#include "support/TestBoards.h"
#include "support/TestFiles.h"

namespace brenvale {
namespace {

using test::Ghdl;
using test::Iverilog;
using test::TempDir;

// A board with every group ticked and the project name "top".
std::unique_ptr<Board> EveryGroupAsTop(BoardId id) {
  std::unique_ptr<Board> board = test::EveryGroup(id);
  board->Settings().SetText("ProjectName", "top");
  return board;
}

// ok and problem come from the last generation run, while messages collects the messages of both
// runs. vhdl stays empty when the board offers no VHDL or the Verilog run failed.
struct Generated {
  bool ok = false;
  std::string problem;
  std::vector<Message> messages;
  std::string verilog;
  std::string vhdl;
};

// The board's project at the path, stamped with no particular time.
GenerationOutcome GenerateAt(Board& board, const std::string& path) {
  return test::Generate(board, path, LocalDateTime{});
}

// The Verilog top is generated first. Only if that succeeds and the board offers VHDL is FileType
// set to 1 and the project generated again into the same folder. FileType is then reset to 0, so
// the board is left choosing Verilog.
Generated GenerateBoth(Board& board, const TempDir& dir) {
  Generated out;
  const GenerationOutcome v = GenerateAt(board, dir / "top.qpf");
  out.ok = v.ok;
  out.problem = test::Why(v);
  out.messages = v.messages;
  out.verilog = dir / "top.v";
  if (board.Info().offersVhdl && out.ok) {
    board.SetChoice("FileType", 1);
    const GenerationOutcome h = GenerateAt(board, dir / "top.qpf");
    out.ok = h.ok;
    out.problem = test::Why(h);
    out.messages.insert(out.messages.end(), h.messages.begin(), h.messages.end());
    out.vhdl = dir / "top.vhd";
    board.SetChoice("FileType", 0);
  }
  return out;
}

// Only the first header whose card field matches is consulted; a board without that field offers
// nothing.
bool Offers(const Board& board, const std::string& cardField, CardId card) {
  for (const HeaderChoice& header : board.Headers()) {
    if (header.cardField != cardField) continue;
    return std::find(header.offered.begin(), header.offered.end(), card) != header.offered.end();
  }
  return false;
}

TEST(HdlTools, EveryBoardWithEveryGroupAndEveryOfferedCard) {
  for (const BoardInfo* info : DefinedBoards()) {
    const auto plain = EveryGroupAsTop(info->id);
    for (const HeaderChoice& header : plain->Headers()) {
      for (CardId card : header.offered) {
        for (const char* prefix : {"", "P0_"}) {
          // Card 0 is the None entry, so a prefix changes nothing for it and it runs only once,
          // with the empty prefix.
          if (card == 0 && *prefix) continue;
          SCOPED_TRACE(std::string(info->name) + " " + header.label + " card " +
                       std::to_string(card) + " (" + CardLabel(card) + ") prefix \"" + prefix +
                       "\"");
          // Each combination gets a new board, so a voltage or card set for the previous one
          // cannot leak in.
          auto board = EveryGroupAsTop(info->id);
          if (header.cardField == "HsmcCard") {
            // The HSMC list depends on the voltage: find the entry that offers the card.
            for (int32_t voltage : {1, 0, 2}) {
              board->SetChoice("HsmcVoltage", voltage);
              if (Offers(*board, header.cardField, card)) break;
            }
          }
          ASSERT_TRUE(board->Settings().SetNumber(header.cardField, card));
          ASSERT_TRUE(board->Settings().SetText(header.prefixField, prefix));
          TempDir dir;
          const Generated g = GenerateBoth(*board, dir);
          ASSERT_TRUE(g.ok) << g.problem;
          // gtest evaluates the streamed front() only when the expectation fails, that is, when
          // messages is not empty.
          EXPECT_TRUE(g.messages.empty()) << g.messages.front().text;
          // The helpers return the tools' complaints; an empty string means the file was accepted.
          EXPECT_EQ(Iverilog({g.verilog}), "");
          if (!g.vhdl.empty()) {
            EXPECT_EQ(Ghdl(g.vhdl), "");
          }
        }
      }
    }
  }
}

TEST(HdlTools, TheSameOrvelModelInVerilogAndVhdl) {
  const auto board = EveryGroupAsTop(test::kOrvel);
  board->Settings().SetNumber("Gpio0Card", 1);
  BoardModel model;
  board->BuildModel(model);
  // Card 1 goes on GPIO 0 with prefix P0_ at 3.3 V LVCMOS. The pins are then sorted, so both
  // languages are composed from the same ordered model.
  AttachCard(model, HeaderNumber::Gpio0, 1, "P0_", {IoStandard::Lvcmos3V3});
  model.SortAllConnectorPins();
  TempDir dir;
  test::WriteFile(dir / "Orvel.v", ComposeVerilogTop(model, "Orvel").text);
  test::WriteFile(dir / "Orvel.vhd", ComposeVhdlTop(model, "Orvel").text);
  EXPECT_EQ(Iverilog({dir / "Orvel.v"}), "");
  EXPECT_EQ(Ghdl(dir / "Orvel.vhd"), "");
}

// Both a model with no connectors and one with a pinless connector must still give a top that each
// tool accepts.
TEST(HdlTools, AModelWithoutPortsIsStillValidHdl) {
  for (bool withEmptyConnector : {false, true}) {
    BoardModel model;
    if (withEmptyConnector) {
      model.AddConnector(std::make_unique<Connector>("KEY", "", ConnectorKind::OnBoard));
    }
    TempDir dir;
    test::WriteFile(dir / "empty.v", ComposeVerilogTop(model, "empty").text);
    test::WriteFile(dir / "empty.vhd", ComposeVhdlTop(model, "empty").text);
    EXPECT_EQ(Iverilog({dir / "empty.v"}), "");
    EXPECT_EQ(Ghdl(dir / "empty.vhd"), "");
  }
}

TEST(HdlTools, TheSupportModulesCompile) {
  TempDir dir;
  std::vector<std::string> files;
  // The test board that carries every module the program has.
  BoardModel model;
  test::BoardOfTestFile("export").BuildModel(model);
  for (const SupportModule& module : model.SupportModules()) {
    std::string text;
    ASSERT_TRUE(SupportModuleText(module, &text)) << module.resourceName;
    test::WriteFile(dir / module.fileName, text);
    files.push_back(dir / module.fileName);
  }
  // The export test board must yield nine modules, all handed to iverilog in a single run.
  ASSERT_EQ(files.size(), 9u);
  EXPECT_EQ(Iverilog(files), "");
}

}  // namespace
}  // namespace brenvale

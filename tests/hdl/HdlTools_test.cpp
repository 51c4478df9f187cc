// Every generated top level is handed to real HDL tools: iverilog parses each .v and ghdl
// analyses each .vhd, for every board, with every card its headers offer, without and with a
// prefix.
#include <gtest/gtest.h>

#include <filesystem>

#include "boards/Boardproject.h"
#include "daughter/Daughterboard.h"
#include "generate/Brenvale.h"
#include "platform/Resources.h"
#include "support/Recordinghost.h"
#include "support/Testfiles.h"

namespace brenvale {
namespace {

using test::RecordingHost;
using test::Run;
using test::RunResult;
using test::TempDir;

// Runs iverilog over the files; empty text when it accepts them, else its complaint.
std::string Iverilog(const std::vector<std::string>& files) {
  std::vector<std::string> argv = {IVERILOG, "-g2005", "-Wall", "-o", "/dev/null"};
  argv.insert(argv.end(), files.begin(), files.end());
  const RunResult run = Run(argv);
  if (run.exitCode != 0) return "iverilog exit " + std::to_string(run.exitCode) + ": " + run.err;
  // Warnings count too: a generated file must be clean.
  if (!run.err.empty()) return "iverilog warnings: " + run.err;
  return {};
}

std::string Ghdl(const std::string& file) {
  TempDir work;
  const RunResult run =
      Run({GHDL, "-a", "--std=08", "--workdir=" + work.path(), file}, work.path());
  if (run.exitCode != 0) return "ghdl exit " + std::to_string(run.exitCode) + ": " + run.err;
  return {};
}

// Settings of a board with every group ticked.
std::unique_ptr<TConfigBoard> EveryGroup(const BoardDefinition& board) {
  auto settings = board.newSettings();
  settings->SetDefaultSettings();
  for (const FieldValue& field : settings->Fields()) {
    if (field.type == FieldType::Flag) settings->SetFlag(field.name, true);
  }
  settings->SetText("ProjectName", "top");
  return settings;
}

struct Generated {
  bool ok = false;
  std::string problem;
  std::string verilog;
  std::string vhdl;
};

Generated GenerateBoth(const BoardDefinition& board, TConfigBoard& settings, const TempDir& dir) {
  Generated out;
  const GenerateResult v = board.generate(settings, dir / "top.qpf");
  out.ok = v.ok;
  out.problem = v.modelProblem;
  out.verilog = dir / "top.v";
  if (board.offersVhdl && out.ok) {
    settings.SetNumber("FileType", 1);
    const GenerateResult h = board.generate(settings, dir / "top.qpf");
    out.ok = h.ok;
    out.vhdl = dir / "top.vhd";
    settings.SetNumber("FileType", 0);
  }
  return out;
}

TEST(HdlTools, EveryBoardWithEveryGroupAndEveryOfferedCard) {
  RecordingHost host;
  ScopedHost scoped(host);
  for (const BoardDefinition& board : BoardDefinitions()) {
    const auto plain = EveryGroup(board);
    for (const HeaderChoice& header : board.headers(*plain)) {
      for (int32_t card : header.offered) {
        for (const char* prefix : {"", "P0_"}) {
          if (card == 0 && *prefix) continue;
          SCOPED_TRACE(std::string(board.name) + " " + header.label + " card " +
                       std::to_string(card) + " (" + CardLabel(card) + ") prefix \"" + prefix +
                       "\"");
          auto settings = EveryGroup(board);
          if (header.cardField == "HsmcCard") {
            // The HSMC list depends on the voltage: find the entry that offers the card.
            for (int32_t voltage : {1, 0, 2}) {
              settings->SetNumber("HsmcVoltage", voltage);
              const auto lists = board.headers(*settings);
              const auto& offered = lists.back().offered;
              if (std::find(offered.begin(), offered.end(), card) != offered.end()) break;
            }
          }
          settings->SetNumber(header.cardField, card);
          settings->SetText(header.prefixField, prefix);
          TempDir dir;
          const Generated g = GenerateBoth(board, *settings, dir);
          ASSERT_TRUE(g.ok) << g.problem;
          EXPECT_EQ(Iverilog({g.verilog}), "");
          if (!g.vhdl.empty()) {
            EXPECT_EQ(Ghdl(g.vhdl), "");
          }
        }
      }
    }
  }
  EXPECT_TRUE(host.messages.empty()) << host.messages.front().text;
}

TEST(HdlTools, TheSameOrvelModelInVerilogAndVhdl) {
  RecordingHost host;
  ScopedHost scoped(host);
  const BoardDefinition& orvel = *FindBoardDefinition(44);
  auto settings = EveryGroup(orvel);
  settings->SetNumber("Gpio0Card", 1);
  TMainBoard model;
  orvel.buildModel(model, *settings);
  model.AttachCard(16, 1, "P0_", 7);
  TempDir dir;
  model.SortAllConnectorPins();
  TBrenvale driver;
  ASSERT_TRUE(driver.WriteVerilogTop(model, dir / "Orvel.v"));
  ASSERT_TRUE(driver.WriteVhdlTop(model, dir / "Orvel.vhd"));
  EXPECT_EQ(Iverilog({dir / "Orvel.v"}), "");
  EXPECT_EQ(Ghdl(dir / "Orvel.vhd"), "");
}

TEST(HdlTools, AModelWithoutPortsIsStillValidHdl) {
  RecordingHost host;
  ScopedHost scoped(host);
  for (bool withEmptyConnector : {false, true}) {
    TMainBoard model;
    if (withEmptyConnector) model.AddConnector(std::make_unique<TConnector>("KEY", "", 0, -1));
    TempDir dir;
    TBrenvale driver;
    ASSERT_TRUE(driver.WriteVerilogTop(model, dir / "empty.v"));
    ASSERT_TRUE(driver.WriteVhdlTop(model, dir / "empty.vhd"));
    EXPECT_EQ(Iverilog({dir / "empty.v"}), "");
    EXPECT_EQ(Ghdl(dir / "empty.vhd"), "");
  }
}

TEST(HdlTools, TheSupportModulesCompile) {
  RecordingHost host;
  ScopedHost scoped(host);
  TempDir dir;
  TMainBoard model;
  model.SetBoardId(35);  // the board that takes the most modules
  ASSERT_TRUE(TBrenvale().ExportIpFiles(model, dir.path())) << host.Texts().size();
  std::vector<std::string> files;
  for (const std::string& name : test::ListDir(dir.path())) files.push_back(dir / name);
  TMainBoard pll;
  pll.SetBoardId(32);
  TempDir pllDir;
  ASSERT_TRUE(TBrenvale().ExportIpFiles(pll, pllDir.path()));
  for (const std::string& name : test::ListDir(pllDir.path())) files.push_back(pllDir / name);
  ASSERT_EQ(files.size(), 9u);
  EXPECT_EQ(Iverilog(files), "");
}

}  // namespace
}  // namespace brenvale

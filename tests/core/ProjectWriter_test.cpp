// Generating a whole project: golden files, the order of the steps, where a failing step stops
// the run and what the user is told, and the model check.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "boards/Boardproject.h"
#include "boards/Config_orvel.h"
#include "generate/Brenvale.h"
#include "platform/Paths.h"
#include "support/Golden.h"
#include "support/Recordinghost.h"
#include "support/Testfiles.h"

namespace brenvale {
namespace {

using test::Exists;
using test::ExpectMatchesGolden;
using test::ListDir;
using test::ReadFile;
using test::RecordingHost;
using test::TempDir;

class Generate : public ::testing::Test {
 protected:
  // The Orvel board with every group ticked and, when card is not 0, that card under prefix.
  static TConfigOrvel Orvel(int32_t card = 0, const char* prefix = "") {
    TConfigOrvel config;
    config.SetDefaultSettings();
    config.Settings.Gpio0Card = card;
    config.Settings.PrefixGpio0.Set(prefix);
    return config;
  }

  RecordingHost host;
  ScopedHost scoped{host};
  TempDir dir;
};

TEST_F(Generate, OrvelWithEveryGroupMatchesTheGoldenProject) {
  TConfigOrvel config = Orvel();
  const GenerateResult result = GenerateOrvelProject(config, dir / "Orvel.qpf");
  ASSERT_TRUE(result.ok) << result.modelProblem;
  EXPECT_TRUE(host.messages.empty());
  ExpectMatchesGolden(dir.path(), "orvel_all");
}

TEST_F(Generate, OrvelWithGpioDefaultUnderAPrefixMatchesTheGoldenProject) {
  TConfigOrvel config = Orvel(1, "P0_");
  const GenerateResult result = GenerateOrvelProject(config, dir / "Orvel.qpf");
  ASSERT_TRUE(result.ok) << result.modelProblem;
  EXPECT_TRUE(host.messages.empty());
  ExpectMatchesGolden(dir.path(), "orvel_gpio_p0");
}

TEST_F(Generate, TheHdlChoiceWritesEitherVerilogOrVhdl) {
  for (bool vhdl : {false, true}) {
    TempDir out;
    TConfigOrvel config = Orvel();
    TMainBoard model;
    BuildBoardOrvel(model, config);
    ASSERT_TRUE(TBrenvale().Build(model, out / "top.qpf", vhdl));
    EXPECT_EQ(ListDir(out.path()),
              (std::vector<std::string>{"top.htm", "top.qpf", "top.qsf", "top.sdc",
                                        vhdl ? "top.vhd" : "top.v"}));
  }
}

TEST_F(Generate, TheProjectPathNamesEveryFile) {
  TConfigOrvel config = Orvel();
  TMainBoard model;
  BuildBoardOrvel(model, config);
  ASSERT_TRUE(TBrenvale().Build(model, dir / "my.top.txt", false));
  EXPECT_EQ(ListDir(dir.path()), (std::vector<std::string>{"my.top.htm", "my.top.qpf", "my.top.qsf",
                                                           "my.top.sdc", "my.top.v"}));
  const std::string qsf = ReadFile(dir / "my.top.qsf");
  EXPECT_NE(qsf.find("TOP_LEVEL_ENTITY \"my.top\"\r\n"), std::string::npos);
  EXPECT_NE(qsf.find("SDC_FILE my.top.sdc\r\n"), std::string::npos);
  EXPECT_NE(ReadFile(dir / "my.top.qpf").find("PROJECT_REVISION = \"my.top\"\r\n"),
            std::string::npos);
}

TEST_F(Generate, SecondRunReplacesEveryFile) {
  TConfigOrvel config = Orvel();
  ASSERT_TRUE(GenerateOrvelProject(config, dir / "p.qpf").ok);
  test::WriteFile(dir / "p.v", "stale");
  host.now.minute = 6;
  ASSERT_TRUE(GenerateOrvelProject(config, dir / "p.qpf").ok);
  EXPECT_NE(ReadFile(dir / "p.v"), "stale");
  EXPECT_NE(ReadFile(dir / "p.qpf").find("09:06:07 12 12, 2026"), std::string::npos);
  EXPECT_NE(ReadFile(dir / "p.qsf").find("\"09:06:07 12 12,2026\""), std::string::npos);
}

// A step that cannot write its file shows the system's reason, then "Failed to create file"
// with the file's name, and the run stops there: later files are not written and files an
// earlier run left stay as they were.
TEST_F(Generate, AFailingStepStopsTheRunWithItsMessages) {
  struct Case {
    const char* blocked;  // the file whose place is taken by a folder
    std::vector<std::string> written;
    const char* failure;  // "" when the step fails silently
  };
  const std::vector<Case> cases = {
      {"p.qpf", {}, "Failed to create file p.qpf"},
      {"p.qsf", {"p.qpf"}, "Failed to create file p.qsf"},
      {"p.v", {"p.qpf", "p.qsf"}, "Failed to create file p.v"},
      {"p.sdc", {"p.qpf", "p.qsf", "p.v"}, "Failed to create file p.sdc"},
      {"p.htm", {"p.qpf", "p.qsf", "p.sdc", "p.v"}, ""},
  };
  for (const Case& c : cases) {
    TempDir out;
    host.messages.clear();
    // A folder in the file's place: the file cannot be created, whoever runs the test.
    std::filesystem::create_directory(out / c.blocked);
    TConfigOrvel config = Orvel();
    EXPECT_FALSE(GenerateOrvelProject(config, out / "p.qpf").ok) << c.blocked;
    std::vector<std::string> expected = c.written;
    expected.push_back(c.blocked);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ListDir(out.path()), expected) << c.blocked;
    if (*c.failure) {
      ASSERT_EQ(host.messages.size(), 2u) << c.blocked;
      EXPECT_TRUE(host.messages[0].exception);
      EXPECT_NE(host.messages[0].text.find(out / c.blocked), std::string::npos)
          << host.messages[0].text;
      EXPECT_EQ(host.messages[1].text, c.failure);
      EXPECT_EQ(host.messages[1].icon, MessageIcon::Error);
    } else {
      EXPECT_TRUE(host.messages.empty()) << "the report fails silently";
    }
  }
}

TEST_F(Generate, AFolderThatCannotExistFailsAtTheProjectFile) {
  test::WriteFile(dir / "file", "x");
  TConfigOrvel config = Orvel();
  EXPECT_FALSE(GenerateOrvelProject(config, dir / "file/p.qpf").ok);
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(host.messages[1].text, "Failed to create file p.qpf");
  EXPECT_EQ(ListDir(dir.path()), std::vector<std::string>{"file"});
}

TEST_F(Generate, AFailedRunLeavesTheFilesOfAnEarlierRunIntact) {
  TConfigOrvel config = Orvel();
  ASSERT_TRUE(GenerateOrvelProject(config, dir / "p.qpf").ok);
  const std::string oldSdc = ReadFile(dir / "p.sdc");
  const std::string oldQsf = ReadFile(dir / "p.qsf");
  std::filesystem::remove(dir / "p.v");
  std::filesystem::create_directory(dir / "p.v");
  config.Settings.OSC = 0;  // a different project
  EXPECT_FALSE(GenerateOrvelProject(config, dir / "p.qpf").ok);
  EXPECT_NE(ReadFile(dir / "p.qsf"), oldQsf);  // written before the failing step
  EXPECT_EQ(ReadFile(dir / "p.sdc"), oldSdc);  // after it: untouched
}

TEST_F(Generate, ModelsWithoutConnectorsStillGiveEveryFile) {
  TMainBoard model;
  model.SetBoardId(44);
  ASSERT_TRUE(TBrenvale().Build(model, dir / "e.qpf", false));
  const std::string v = ReadFile(dir / "e.v");
  EXPECT_NE(v.find("module e(\r\n);\r\n"), std::string::npos);
  TempDir vhdlDir;
  ASSERT_TRUE(TBrenvale().Build(model, vhdlDir / "e.qpf", true));
  const std::string vhd = ReadFile(vhdlDir / "e.vhd");
  EXPECT_NE(vhd.find("entity e is\r\n\r\nend e;\r\n"), std::string::npos) << vhd;
  EXPECT_EQ(vhd.find("port"), std::string::npos);
}

TEST_F(Generate, ConnectorsWithoutUsedPinsGetABannerButNoPortsOrQsfHeading) {
  TMainBoard model;
  model.SetBoardId(44);
  auto empty = std::make_unique<TConnector>("SPARE", "", 0, -1);
  empty->AddPin(std::make_unique<TPin>("S", "A1", None, 7, 0.0));
  auto key = std::make_unique<TConnector>("KEY", "", 0, -1);
  key->AddPin(std::make_unique<TPin>("KEY[0]", "E2", Input, 7, 0.0));
  model.AddConnector(std::move(key));
  model.AddConnector(std::move(empty));
  const std::string v = ComposeVerilogTop(model, "t");
  EXPECT_NE(v.find("\tinput \t\t     [0:0]\t\tKEY\r\n\r\n\t//////////// SPARE //////////\r\n);"),
            std::string::npos)
      << v;
  const std::string qsf = ComposeSettingsFile(model, "t", {});
  EXPECT_EQ(qsf.find("# SPARE"), std::string::npos);
  EXPECT_NE(qsf.find("# KEY\r\n"), std::string::npos);
  const std::string html = ComposePinReport(model);
  EXPECT_NE(html.find("<a name=\"SPARE\">"), std::string::npos);
}

TEST_F(Generate, SettingsFileLinesForUnusualPins) {
  TMainBoard model;
  model.SetBoardId(0);
  model.SetFamily("F");
  model.SetDevice("D");
  model.SetPinCount(672);
  model.SetSpeedGrade(3);
  auto group = std::make_unique<TConnector>("G", "", 0, -1);
  group->AddPin(std::make_unique<TPin>("NOLOC", "", Output, 7, 0.0));
  group->AddPin(std::make_unique<TPin>("BADSTD", "B2", Output, 70, 0.0));
  group->AddPin(std::make_unique<TPin>("PLACEHOLDER", "C3", Unassigned, NoIoStandard, 0.0));
  model.AddConnector(std::move(group));
  const std::string qsf = ComposeSettingsFile(model, "t", {});
  EXPECT_EQ(qsf.find("DEVICE_FILTER_PACKAGE"), std::string::npos);
  EXPECT_NE(qsf.find("DEVICE_FILTER_PIN_COUNT 672\r\n"), std::string::npos);
  EXPECT_NE(qsf.find("DEVICE_FILTER_SPEED_GRADE 3\r\n"), std::string::npos);
  EXPECT_NE(qsf.find("IO_STANDARD \"3.3-V LVCMOS\" -to NOLOC\r\n"), std::string::npos);
  EXPECT_EQ(qsf.find("NOLOC", qsf.find("NOLOC") + 1), std::string::npos) << "no location line";
  EXPECT_EQ(qsf.find("PIN_ -to"), std::string::npos);
  EXPECT_NE(qsf.find("IO_STANDARD \"\" -to BADSTD\r\n"), std::string::npos);
  EXPECT_EQ(qsf.find("PLACEHOLDER"), std::string::npos);
  model.SetSpeedGradeText("4");
  EXPECT_NE(ComposeSettingsFile(model, "t", {}).find("DEVICE_FILTER_SPEED_GRADE 4\r\n"),
            std::string::npos);
}

TEST_F(Generate, ClockConstraintsForEveryMarkedPinWhateverItsDirection) {
  TMainBoard model;
  auto group = std::make_unique<TConnector>("C", "", 0, -1);
  auto marked = [](const char* name, int32_t direction, int32_t role, const char* text) {
    auto pin = std::make_unique<TPin>(name, "A1", direction, 7, 0.0);
    pin->SetClockRole(role);
    pin->SetClockText(text);
    return pin;
  };
  group->AddPin(marked("CLK_A", Input, 1, "50.0 MHz"));
  group->AddPin(marked("CLK_UNUSED", None, 1, "25.0 MHz"));
  group->AddPin(marked("CLK_NOTEXT", Input, 1, ""));
  group->AddPin(marked("CLK_ROLE2", Input, 2, "10 MHz"));
  model.AddConnector(std::move(group));
  const std::string sdc = ComposeTimingConstraints(model);
  EXPECT_NE(sdc.find("create_clock -period \"50.0 MHz\" [get_ports CLK_A]\r\n"
                     "create_clock -period \"25.0 MHz\" [get_ports CLK_UNUSED]\r\n\r\n"),
            std::string::npos);
  EXPECT_EQ(sdc.find("CLK_NOTEXT"), std::string::npos);
  EXPECT_EQ(sdc.find("CLK_ROLE2"), std::string::npos);

  const std::string banner =
      "#**************************************************************\r\n"
      "# Create Clock\r\n"
      "#**************************************************************\r\n";
  EXPECT_NE(ComposeTimingConstraints(TMainBoard()).find(banner + "\r\n" + "#****"),
            std::string::npos);
}

TEST_F(Generate, PinReportEscapesTheModelsTexts) {
  TMainBoard model;
  model.SetBoardId(44);
  auto header = std::make_unique<TConnector>("H<1>", "GPIO connect to \"A&B\"", KindGpio, -1);
  header->AddPin(std::make_unique<TPin>("x<script>", InOut, 7, 1));
  model.AddConnector(std::move(header));
  const std::string html = ComposePinReport(model);
  EXPECT_EQ(html.find("<script>"), std::string::npos);
  EXPECT_NE(html.find("x&lt;script&gt;"), std::string::npos);
  EXPECT_NE(html.find("GPIO connect to &quot;A&amp;B&quot;"), std::string::npos);
  EXPECT_NE(html.find("<a href=\"#H&lt;1&gt;\"><li>H&lt;1&gt;</li></a>"), std::string::npos);
}

TEST_F(Generate, PinReportColumnsByConnectorKind) {
  TMainBoard model;
  model.SetBoardId(29);  // no display name
  auto key = std::make_unique<TConnector>("KEY", "", 0, -1);
  key->AddPin(std::make_unique<TPin>("KEY[0]", "E2", Input, 7, 0.0));
  auto fmc = std::make_unique<TConnector>("FMC", "FMC connect to X", KindFmcHpc, -1);
  fmc->SetCardKind(KindFmcLpc);
  for (int32_t number : {45, 0}) {
    auto pin = std::make_unique<TPin>("F" + std::to_string(number), InOut, 7, number);
    pin->SetLocation("L" + std::to_string(number));
    fmc->AddPin(std::move(pin));
  }
  auto dollar = std::make_unique<TPin>("$GND", InOut, 7, 3);
  fmc->AddPin(std::move(dollar));
  model.AddConnector(std::move(key));
  model.AddConnector(std::move(fmc));
  const std::string html = ComposePinReport(model);
  EXPECT_NE(html.find("<h1 align=\"center\"> Configuration</h1>"), std::string::npos);
  EXPECT_NE(html.find("<caption  align=\"left\">KEY</caption>"), std::string::npos);
  EXPECT_NE(html.find("<th align=\"left\" bgcolor=\"Khaki\">FMC HPC Pin Index</th>\r\n"
                      "   <th align=\"left\" bgcolor=\"Khaki\">Daughter FMC LPC Pin Index</th>"),
            std::string::npos);
  EXPECT_NE(html.find("<td align=\"left\">B5</td>\r\n   <td align=\"left\">45</td>"),
            std::string::npos);
  EXPECT_NE(html.find("<td align=\"left\">A0</td>"), std::string::npos);
  EXPECT_NE(html.find("<td align=\"left\">$GND</td>\r\n   <td align=\"left\">-</td>\r\n"
                      "   <td align=\"left\">-</td>\r\n   <td align=\"left\">-</td>"),
            std::string::npos);
  // The KEY table has the four columns only.
  const std::size_t keyTable = html.find("KEY</caption>");
  const std::size_t keyEnd = html.find("</table>", keyTable);
  EXPECT_EQ(html.substr(keyTable, keyEnd - keyTable).find("Pin Index"), std::string::npos);
}

TEST_F(Generate, SupportModulesAreExportedOnlyForBoardsThatNeedThem) {
  for (int32_t board : {42, 43, 44, 45}) {
    EXPECT_TRUE(SupportModulesFor(board).empty()) << board;
    TMainBoard model;
    model.SetBoardId(board);
    EXPECT_TRUE(TBrenvale().ExportIpFiles(model, dir.path()));
  }
  EXPECT_TRUE(ListDir(dir.path()).empty());
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(Generate, AnExportedModuleReplacesAnOlderFileByTheResourceBytes) {
  TMainBoard model;
  model.SetBoardId(35);
  const std::vector<SupportModule> modules = SupportModulesFor(35);
  ASSERT_EQ(modules.size(), 8u);
  test::WriteFile(dir / "clock_divider.v", "old");
  ASSERT_TRUE(TBrenvale().ExportIpFiles(model, dir.path())) << host.Texts().size();
  for (const SupportModule& module : modules) {
    const std::string bytes = ReadFile(dir / module.fileName);
    EXPECT_NE(bytes.find("module"), std::string::npos) << module.fileName;
  }
  EXPECT_NE(ReadFile(dir / "clock_divider.v"), "old");
}

TEST_F(Generate, AMissingResourceFailsTheExportStep) {
  TBrenvale driver;
  EXPECT_FALSE(driver.ExportResource(dir / "x.v", "NO_SUCH_VERILOG"));
  EXPECT_FALSE(Exists(dir / "x.v"));
}

// ---------------------------------------------------------------- the model check

TEST_F(Generate, TheModelCheckRefusesWhatWouldBreakTheProject) {
  struct PinSpec {
    const char* connector;
    const char* name;
    const char* location;
    int32_t direction;
  };
  struct Case {
    std::vector<PinSpec> pins;
    const char* problem;  // "" for a model that passes
  };
  const std::vector<Case> cases = {
      {{{"A", "KEY[0]", "E2", Input}, {"A", "KEY[1]", "K3", Input}}, ""},
      {{{"A", "D[x]", "E2", Input}}, "neither a plain name nor a bus member"},
      {{{"A", "D]0[", "E2", Input}}, "neither a plain name nor a bus member"},
      {{{"A", "D[0]x", "E2", Input}}, "neither a plain name nor a bus member"},
      {{{"A", "[0]", "E2", Input}}, "neither a plain name nor a bus member"},
      {{{"A", "D[-1]", "E2", Input}}, "neither a plain name nor a bus member"},
      {{{"A", "D[1][2]", "E2", Input}}, "neither a plain name nor a bus member"},
      {{{"A", "D[", "E2", None}}, "neither a plain name nor a bus member"},  // even unused
      {{{"A", "", "E2", Unassigned}}, "has no signal name"},
      {{{"A", "", "E2", None}}, ""},
      {{{"A", "P 0", "E2", Input}}, "cannot be a Verilog or VHDL port name"},
      {{{"A", "9X", "E2", Input}}, "cannot be a Verilog or VHDL port name"},
      {{{"A", "wire", "E2", Input}}, "cannot be a Verilog or VHDL port name"},
      {{{"A", "X", "E2", Input}, {"B", "Y", "E2", Output}}, "share the FPGA location E2"},
      {{{"A", "X", "E2", Input}, {"B", "Y", "E2", None}}, ""},
      {{{"A", "X", "", Input}, {"B", "Y", "", Output}}, ""},
      {{{"A", "SW[0]", "E2", Input}, {"B", "sw", "E3", Input}}, "would both give the top level"},
      {{{"A", "SW", "E2", Input}, {"A", "SW", "E3", Input}}, ""},  // one connector: merged
  };
  for (const Case& c : cases) {
    TMainBoard model;
    for (const PinSpec& p : c.pins) {
      if (model.ConnectorCount() == 0 ||
          model.ConnectorAt(model.ConnectorCount() - 1)->GetName() != p.connector) {
        model.AddConnector(std::make_unique<TConnector>(p.connector, "", 0, -1));
      }
      model.ConnectorAt(model.ConnectorCount() - 1)
          ->AddPin(std::make_unique<TPin>(p.name, p.location, p.direction, 7, 0.0));
    }
    std::string problem;
    const bool ok = TBrenvale::CheckModel(model, &problem);
    EXPECT_EQ(ok, *c.problem == '\0') << c.pins[0].name << ": " << problem;
    EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
  }
}

TEST_F(Generate, AModelThatFailsTheCheckWritesNothingAndSaysNothing) {
  TConfigOrvel config = Orvel(1, "");
  TMainBoard model;
  BuildBoardOrvel(model, config);
  // The header keeps its placeholders: no card was attached.
  EXPECT_FALSE(TBrenvale().Build(model, dir / "p.qpf", false));
  EXPECT_TRUE(ListDir(dir.path()).empty());
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(model.FindHeader(16)->PinAt(0)->GetLocation(), "B3");  // pin order kept
}

TEST_F(Generate, LongJoinedNamesAreRefusedRatherThanCut) {
  TConfigOrvel config = Orvel(1, "");
  config.Settings.PrefixGpio0.Set(std::string(120, 'P'));
  const GenerateResult result = GenerateOrvelProject(config, dir / "p.qpf");
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.modelProblem.find("at most 128"), std::string::npos) << result.modelProblem;
  EXPECT_TRUE(ListDir(dir.path()).empty());
}

}  // namespace
}  // namespace brenvale

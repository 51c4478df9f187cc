// The generation driver: the files of a project and their order, the folder it writes to,
// where a file that cannot be written stops the run, the support modules and the model check
// before anything is written.
#include "generate/ProjectWriter.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "boards/orvel/OrvelBoard.h"
#include "generate/SupportModules.h"
#include "platform/Paths.h"
#include "support/TestFiles.h"

namespace brenvale {
namespace {

using test::Exists;
using test::ListDir;
using test::ReadFile;
using test::TempDir;

const LocalDateTime kNow{2026, 12, 12, 9, 5, 7};

// The Orvel definition with its default groups (no card).
std::unique_ptr<BoardModel> OrvelModel() {
  auto model = std::make_unique<BoardModel>();
  OrvelBoard().BuildModel(*model);
  return model;
}

std::vector<std::string> FileNames(const std::vector<std::string>& paths) {
  std::vector<std::string> names;
  for (const std::string& path : paths) names.push_back(ExtractFileName(path));
  return names;
}

TEST(ProjectWriter, TheHdlChoiceWritesEitherVerilogOrVhdl) {
  for (HdlLanguage language : {HdlLanguage::Verilog, HdlLanguage::Vhdl}) {
    const bool vhdl = language == HdlLanguage::Vhdl;
    TempDir out;
    const ProjectWriteResult result = WriteProject(*OrvelModel(), out / "top.qpf", language, kNow);
    ASSERT_TRUE(result.ok) << result.reason;
    EXPECT_EQ(ListDir(out.path()),
              (std::vector<std::string>{"top.htm", "top.qpf", "top.qsf", "top.sdc",
                                        vhdl ? "top.vhd" : "top.v"}));
    // The order of the run.
    EXPECT_EQ(FileNames(result.written),
              (std::vector<std::string>{"top.qpf", "top.qsf", vhdl ? "top.vhd" : "top.v", "top.sdc",
                                        "top.htm"}));
    EXPECT_TRUE(result.messages.empty());
  }
}

// The driver takes the path as given; the generation request refuses such a top-level name
// before the driver is reached.
TEST(ProjectWriter, TheProjectPathNamesEveryFile) {
  TempDir dir;
  ASSERT_TRUE(WriteProject(*OrvelModel(), dir / "my.top.txt", HdlLanguage::Verilog, kNow).ok);
  EXPECT_EQ(ListDir(dir.path()), (std::vector<std::string>{"my.top.htm", "my.top.qpf", "my.top.qsf",
                                                           "my.top.sdc", "my.top.v"}));
  const std::string qsf = ReadFile(dir / "my.top.qsf");
  EXPECT_NE(qsf.find("TOP_LEVEL_ENTITY \"my.top\"\r\n"), std::string::npos);
  EXPECT_NE(qsf.find("SDC_FILE my.top.sdc\r\n"), std::string::npos);
  EXPECT_NE(ReadFile(dir / "my.top.qpf").find("PROJECT_REVISION = \"my.top\"\r\n"),
            std::string::npos);
}

TEST(ProjectWriter, TheFolderChainIsCreated) {
  TempDir dir;
  ASSERT_TRUE(WriteProject(*OrvelModel(), dir / "a/b/c/p.qpf", HdlLanguage::Verilog, kNow).ok);
  EXPECT_EQ(ListDir(dir / "a/b/c"),
            (std::vector<std::string>{"p.htm", "p.qpf", "p.qsf", "p.sdc", "p.v"}));
}

// Below a plain file no folder can exist: the first file fails with the system's reason and
// "Failed to create file", and nothing is written.
TEST(ProjectWriter, AFolderThatCannotExistFailsAtTheProjectFile) {
  TempDir dir;
  test::WriteFile(dir / "file", "x");
  const std::string path = dir / "file/p.qpf";
  const ProjectWriteResult result = WriteProject(*OrvelModel(), path, HdlLanguage::Verilog, kNow);
  EXPECT_FALSE(result.ok);
  ASSERT_EQ(result.messages.size(), 2u);
  EXPECT_NE(result.messages[0].text.find("\"" + path + "\""), std::string::npos)
      << result.messages[0].text;
  EXPECT_EQ(result.messages[1].text, "Failed to create file p.qpf");
  EXPECT_EQ(result.messages[1].detail, path + ": " + result.reason);
  EXPECT_EQ(result.failedPath, path);
  EXPECT_FALSE(result.reason.empty());
  EXPECT_TRUE(result.written.empty());
  EXPECT_EQ(ListDir(dir.path()), std::vector<std::string>{"file"});
}

TEST(ProjectWriter, ModelsWithoutConnectorsStillGiveEveryFile) {
  BoardModel model;
  model.SetBoard(BoardId::Orvel);
  TempDir dir;
  ASSERT_TRUE(WriteProject(model, dir / "e.qpf", HdlLanguage::Verilog, kNow).ok);
  const std::string v = ReadFile(dir / "e.v");
  EXPECT_NE(v.find("module e(\r\n);\r\n"), std::string::npos);
  TempDir vhdlDir;
  ASSERT_TRUE(WriteProject(model, vhdlDir / "e.qpf", HdlLanguage::Vhdl, kNow).ok);
  const std::string vhd = ReadFile(vhdlDir / "e.vhd");
  EXPECT_NE(vhd.find("entity e is\r\n\r\nend e;\r\n"), std::string::npos) << vhd;
  EXPECT_EQ(vhd.find("port"), std::string::npos);
}

TEST(ProjectWriter, ConnectorsWithoutUsedPinsGetABannerButNoPortsOrQsfHeading) {
  BoardModel model;
  model.SetBoard(BoardId::Orvel);
  auto empty = std::make_unique<Connector>("SPARE", "", ConnectorKind::OnBoard);
  empty->AddPin(std::make_unique<Pin>("S", "A1", PinDirection::None, IoStandard::Lvcmos3V3));
  auto key = std::make_unique<Connector>("KEY", "", ConnectorKind::OnBoard);
  key->AddPin(std::make_unique<Pin>("KEY[0]", "E2", PinDirection::Input, IoStandard::Lvcmos3V3));
  model.AddConnector(std::move(key));
  model.AddConnector(std::move(empty));
  const std::vector<GeneratedFile> files =
      ComposeProjectFiles(model, "/p/t.qpf", HdlLanguage::Verilog, kNow);
  ASSERT_EQ(files.size(), 5u);
  const std::string& qsf = files[1].bytes;
  const std::string& v = files[2].bytes;
  const std::string& html = files[4].bytes;
  EXPECT_EQ(files[2].path, "/p/t.v");
  EXPECT_NE(v.find("\tinput \t\t     [0:0]\t\tKEY\r\n\r\n\t//////////// SPARE //////////\r\n);"),
            std::string::npos)
      << v;
  EXPECT_EQ(qsf.find("# SPARE"), std::string::npos);
  EXPECT_NE(qsf.find("# KEY\r\n"), std::string::npos);
  EXPECT_NE(html.find("<a name=\"SPARE\">"), std::string::npos);
}

TEST(ProjectWriter, TheFilesOfARunInOrderWithTheirRoles) {
  using Role = GeneratedFile::Role;
  BoardModel model;
  model.SetBoard(static_cast<BoardId>(32));  // a catalogue board carrying one support module
  const std::vector<GeneratedFile> files =
      ComposeProjectFiles(model, "/p/t.qpf", HdlLanguage::Vhdl, kNow);
  std::vector<std::pair<std::string, Role>> got;
  for (const GeneratedFile& file : files) got.emplace_back(file.path, file.role);
  EXPECT_EQ(got,
            (std::vector<std::pair<std::string, Role>>{{"/p/t.qpf", Role::ProjectFile},
                                                       {"/p/t.qsf", Role::ProjectFile},
                                                       {"/p/t.vhd", Role::ProjectFile},
                                                       {"/p/EXT_PLL_CTRL.v", Role::SupportModule},
                                                       {"/p/t.sdc", Role::ProjectFile},
                                                       {"/p/t.htm", Role::PinReport}}));
}

// The port assembler's complaints travel with the top level and come back with the run.
TEST(ProjectWriter, TheAssemblersMessagesComeBackWithTheRun) {
  BoardModel model;
  auto group = std::make_unique<Connector>("K", "", ConnectorKind::OnBoard);
  group->AddPin(std::make_unique<Pin>("KEY", "E2", PinDirection::Input, IoStandard::Lvcmos3V3));
  group->AddPin(std::make_unique<Pin>("KEY", "E3", PinDirection::Input, IoStandard::Lvcmos3V3));
  model.AddConnector(std::move(group));
  TempDir dir;
  const ProjectWriteResult result = WriteProject(model, dir / "p.qpf", HdlLanguage::Verilog, kNow);
  ASSERT_TRUE(result.ok) << result.reason;
  ASSERT_EQ(result.messages.size(), 1u);
  EXPECT_EQ(result.messages[0].text, "TPinParsing::Build fail\r\n,i=1,name=KEY");
  EXPECT_TRUE(result.messages[0].beep);
}

TEST(ProjectWriter, SupportModulesAreWrittenOnlyForBoardsThatNeedThem) {
  for (const BoardId board : {BoardId::Vardon, BoardId::Tamsel, BoardId::Orvel, BoardId::Kestrin}) {
    EXPECT_TRUE(SupportModulesFor(board).empty()) << ToInt(board);
    BoardModel model;
    model.SetBoard(board);
    for (const GeneratedFile& file :
         ComposeProjectFiles(model, "/p/t.qpf", HdlLanguage::Verilog, kNow)) {
      EXPECT_NE(file.role, GeneratedFile::Role::SupportModule) << file.path;
    }
  }
}

TEST(ProjectWriter, AWrittenModuleReplacesAnOlderFileByTheResourceBytes) {
  BoardModel model;
  model.SetBoard(static_cast<BoardId>(35));
  const std::vector<SupportModule> modules = SupportModulesFor(model.Board());
  ASSERT_EQ(modules.size(), 8u);
  TempDir dir;
  test::WriteFile(dir / "clock_divider.v", "old");
  const ProjectWriteResult result = WriteProject(model, dir / "p.qpf", HdlLanguage::Verilog, kNow);
  ASSERT_TRUE(result.ok) << result.reason;
  EXPECT_TRUE(result.messages.empty());
  for (const SupportModule& module : modules) {
    std::string resource;
    ASSERT_TRUE(SupportModuleText(module, &resource)) << module.resourceName;
    const std::string bytes = ReadFile(dir / module.fileName);
    EXPECT_NE(bytes.find("module"), std::string::npos) << module.fileName;
    EXPECT_TRUE(bytes == resource) << module.fileName;
  }
  EXPECT_NE(ReadFile(dir / "clock_divider.v"), "old");
}

TEST(ProjectWriter, AMissingResourceHasNoText) {
  std::string text = "untouched";
  EXPECT_FALSE(SupportModuleText({"x.v", "NO_SUCH_VERILOG"}, &text));
  EXPECT_EQ(text, "untouched");
  EXPECT_TRUE(SupportModuleText({"c.v", "clock_divider_verilog"}, &text)) << "any case";
}

TEST(ProjectWriter, AModelThatFailsTheCheckWritesNothingAndSaysNothing) {
  OrvelBoard board;
  board.Block().Gpio0Card = 1;
  BoardModel model;
  board.BuildModel(model);
  // The header keeps its placeholders: no card was attached.
  TempDir dir;
  const ProjectWriteResult result = WriteProject(model, dir / "p.qpf", HdlLanguage::Verilog, kNow);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.reason.find("has no signal name"), std::string::npos) << result.reason;
  EXPECT_TRUE(ListDir(dir.path()).empty());
  EXPECT_TRUE(result.messages.empty());
  EXPECT_TRUE(result.written.empty());
  EXPECT_EQ(model.FindHeader(HeaderNumber::Gpio0)->PinAt(0)->Location(), "B3");  // order kept
}

}  // namespace
}  // namespace brenvale

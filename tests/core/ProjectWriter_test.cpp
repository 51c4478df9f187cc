// The files of a project: their order and names, the top level in either language, the
// support modules, and what the port assembler reports. Writing them is the project layer's
// (ProjectGeneration_test.cpp).
#include "generate/ProjectWriter.h"

#include <gtest/gtest.h>

#include <map>

#include "generate/ModelCheck.h"
#include "generate/SupportModules.h"
#include "platform/Paths.h"
#include "support/Golden.h"
#include "support/GoldenTime.h"
#include "support/TestBoardFiles.h"
#include "support/TestBoards.h"

namespace brenvale {
namespace {

using test::kGoldenTime;

// The Orvel definition with its default groups (no card).
std::unique_ptr<BoardModel> OrvelModel() {
  // Each call builds a fresh model, so a test that sorts or changes its pins leaves every other
  // test's model as it was.
  auto model = std::make_unique<BoardModel>();
  test::BuiltinBoard(test::kOrvel).BuildModel(*model);
  return model;
}

// The names keep the order of the paths, so comparing them with a vector checks the order of the
// run as well as which files it makes.
std::vector<std::string> FileNames(const std::vector<std::string>& paths) {
  std::vector<std::string> names;
  for (const std::string& path : paths) names.push_back(ExtractFileName(path));
  return names;
}

// The bytes of each file of a composed project, by file name.
std::map<std::string, std::string> Compose(const BoardModel& model, const std::string& path,
                                           HdlLanguage language) {
  // Keyed by file name, the map is iterated alphabetically and loses the order of the run; a
  // second file of the same name would replace the first. Tests that check order call
  // ComposeProjectFiles directly instead.
  std::map<std::string, std::string> files;
  for (const GeneratedFile& file : ComposeProjectFiles(model, path, language, kGoldenTime)) {
    files[ExtractFileName(file.path)] = file.bytes;
  }
  return files;
}

TEST(ProjectWriter, TheHdlChoiceWritesEitherVerilogOrVhdl) {
  // One pass per language; the expected list differs only in the top level's extension, .vhd or
  // .v.
  for (HdlLanguage language : {HdlLanguage::Verilog, HdlLanguage::Vhdl}) {
    const bool vhdl = language == HdlLanguage::Vhdl;
    std::unique_ptr<BoardModel> model = OrvelModel();
    model->SortAllConnectorPins();
    const std::vector<GeneratedFile> files =
        ComposeProjectFiles(*model, "/p/top.qpf", language, kGoldenTime);
    std::vector<std::string> paths;
    for (const GeneratedFile& file : files) {
      paths.push_back(file.path);
      // For the built-in Orvel board no file carries a message, in either language.
      EXPECT_TRUE(file.messages.empty()) << file.path;
    }
    // The order of the run.
    EXPECT_EQ(FileNames(paths),
              (std::vector<std::string>{"top.qpf", "top.qsf", vhdl ? "top.vhd" : "top.v", "top.sdc",
                                        "top.htm"}));
  }
}

// The project file's name names every file; the generation request refuses such a top-level
// name before anything is composed.
TEST(ProjectWriter, TheProjectPathNamesEveryFile) {
  // Only the last extension is replaced: "/p/my.top.txt" gives the base "my.top", so the files are
  // "my.top.qpf", "my.top.qsf" and so on, whatever the path's own extension was.
  const auto files = Compose(*OrvelModel(), "/p/my.top.txt", HdlLanguage::Verilog);
  std::vector<std::string> names;
  // Taken from the map, the names come out in alphabetical order, which is the order of the
  // expected vector below.
  for (const auto& [name, bytes] : files) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"my.top.htm", "my.top.qpf", "my.top.qsf", "my.top.sdc",
                                             "my.top.v"}));
  const std::string& qsf = files.at("my.top.qsf");
  // The entity name is the full base with its inner dot, quoted, and each line ends in CR LF.
  EXPECT_NE(qsf.find("TOP_LEVEL_ENTITY \"my.top\"\r\n"), std::string::npos);
  EXPECT_NE(qsf.find("SDC_FILE my.top.sdc\r\n"), std::string::npos);
  EXPECT_NE(files.at("my.top.qpf").find("PROJECT_REVISION = \"my.top\"\r\n"), std::string::npos);
}

TEST(ProjectWriter, ModelsWithoutConnectorsStillGiveEveryFile) {
  // A model with a board set but no connector at all.
  BoardModel model;
  model.SetBoard(test::kOrvel);
  // With no ports the Verilog module still opens and closes its empty port list.
  EXPECT_NE(Compose(model, "/p/e.qpf", HdlLanguage::Verilog).at("e.v").find("module e(\r\n);\r\n"),
            std::string::npos);
  const std::string vhd = Compose(model, "/p/e.qpf", HdlLanguage::Vhdl).at("e.vhd");
  EXPECT_NE(vhd.find("entity e is\r\n\r\nend e;\r\n"), std::string::npos) << vhd;
  // The VHDL entity has no port clause at all when there is nothing to put in it.
  EXPECT_EQ(vhd.find("port"), std::string::npos);
}

TEST(ProjectWriter, ConnectorsWithoutUsedPinsGetABannerButNoPortsOrQsfHeading) {
  BoardModel model;
  model.SetBoard(test::kOrvel);
  // Its only pin has direction None, so the connector has no used pin; it is added after KEY, so
  // its banner follows KEY's port.
  auto empty = std::make_unique<Connector>("SPARE", "", ConnectorKind::OnBoard);
  empty->AddPin(std::make_unique<Pin>("S", "A1", PinDirection::None, IoStandard::Lvcmos3V3));
  auto key = std::make_unique<Connector>("KEY", "", ConnectorKind::OnBoard);
  key->AddPin(std::make_unique<Pin>("KEY[0]", "E2", PinDirection::Input, IoStandard::Lvcmos3V3));
  model.AddConnector(std::move(key));
  model.AddConnector(std::move(empty));
  const std::vector<GeneratedFile> files =
      ComposeProjectFiles(model, "/p/t.qpf", HdlLanguage::Verilog, kGoldenTime);
  // Without support modules the five files keep fixed places: qpf, qsf, top level, sdc, htm, which
  // is what the indexes below rely on.
  ASSERT_EQ(files.size(), 5u);
  const std::string& qsf = files[1].bytes;
  const std::string& v = files[2].bytes;
  const std::string& html = files[4].bytes;
  EXPECT_EQ(files[2].path, "/p/t.v");
  // KEY's one input pin becomes a one-bit bus, [0:0]; SPARE's banner still appears, just before
  // the closing ");".
  EXPECT_NE(v.find("\tinput \t\t     [0:0]\t\tKEY\r\n\r\n\t//////////// SPARE //////////\r\n);"),
            std::string::npos)
      << v;
  // The qsf has a heading only for a connector with used pins, while the pin report still anchors
  // SPARE.
  EXPECT_EQ(qsf.find("# SPARE"), std::string::npos);
  EXPECT_NE(qsf.find("# KEY\r\n"), std::string::npos);
  EXPECT_NE(html.find("<a name=\"SPARE\">"), std::string::npos);
}

TEST(ProjectWriter, TheFilesOfARunInOrderWithTheirRoles) {
  using Role = GeneratedFile::Role;
  BoardModel model;
  // A support module is given as its file name and the name of the resource holding its text.
  model.SetSupportModules({{"EXT_PLL_CTRL.v", "EXT_PLL_CTRL_VERILOG"}});
  const std::vector<GeneratedFile> files =
      ComposeProjectFiles(model, "/p/t.qpf", HdlLanguage::Vhdl, kGoldenTime);
  std::vector<std::pair<std::string, Role>> got;
  for (const GeneratedFile& file : files) got.emplace_back(file.path, file.role);
  // Support modules come after the top level and before the sdc, and the htm is the only file with
  // the PinReport role.
  EXPECT_EQ(got,
            (std::vector<std::pair<std::string, Role>>{{"/p/t.qpf", Role::ProjectFile},
                                                       {"/p/t.qsf", Role::ProjectFile},
                                                       {"/p/t.vhd", Role::ProjectFile},
                                                       {"/p/EXT_PLL_CTRL.v", Role::SupportModule},
                                                       {"/p/t.sdc", Role::ProjectFile},
                                                       {"/p/t.htm", Role::PinReport}}));
}

// The port assembler's complaints travel with the top level.
TEST(ProjectWriter, TheAssemblersMessagesTravelWithTheTopLevel) {
  BoardModel model;
  auto group = std::make_unique<Connector>("K", "", ConnectorKind::OnBoard);
  group->AddPin(std::make_unique<Pin>("KEY", "E2", PinDirection::Input, IoStandard::Lvcmos3V3));
  // Two pins under the same name make the assembler complain about the second one, at index 1.
  group->AddPin(std::make_unique<Pin>("KEY", "E3", PinDirection::Input, IoStandard::Lvcmos3V3));
  model.AddConnector(std::move(group));
  const std::vector<GeneratedFile> files =
      ComposeProjectFiles(model, "/p/p.qpf", HdlLanguage::Verilog, kGoldenTime);
  // The complaint travels with files[2], the top level, and with no other file.
  ASSERT_EQ(files[2].messages.size(), 1u);
  EXPECT_EQ(files[2].messages[0].text, "TPinParsing::Build fail\r\n,i=1,name=KEY");
  EXPECT_TRUE(files[2].messages[0].beep);
}

TEST(ProjectWriter, SupportModulesAreWrittenOnlyForBoardsThatNeedThem) {
  // No built-in board lists support modules, so none of their runs has a file with that role.
  for (const BoardId id : {test::kVardon, test::kTamsel, test::kOrvel, test::kKestrin}) {
    BoardModel model;
    test::BuiltinBoard(id).BuildModel(model);
    EXPECT_TRUE(model.SupportModules().empty()) << ToInt(id);
    for (const GeneratedFile& file :
         ComposeProjectFiles(model, "/p/t.qpf", HdlLanguage::Verilog, kGoldenTime)) {
      EXPECT_NE(file.role, GeneratedFile::Role::SupportModule) << file.path;
    }
  }
}

// A board file that lists support modules: each is written beside the top level, in the
// file's order, with the bytes of the program's resource.
TEST(ProjectWriter, ABoardFilesSupportModulesAreExportedWithTheProject) {
  BoardModel model;
  test::BoardOfTestFile("export").BuildModel(model);
  const std::vector<SupportModule>& modules = model.SupportModules();
  // With nine modules a run has 5 + 9 = 14 files, and module i sits at index 3 + i, right after
  // the top level at index 2.
  ASSERT_EQ(modules.size(), 9u);
  const std::vector<GeneratedFile> files =
      ComposeProjectFiles(model, "/p/p.qpf", HdlLanguage::Verilog, kGoldenTime);
  ASSERT_EQ(files.size(), 5u + modules.size());
  for (std::size_t i = 0; i < modules.size(); ++i) {
    const GeneratedFile& file = files[3 + i];
    EXPECT_EQ(file.role, GeneratedFile::Role::SupportModule);
    EXPECT_EQ(file.path, "/p/" + modules[i].fileName);
    EXPECT_TRUE(file.messages.empty()) << file.path;
    std::string resource;
    // Each module's resource must be found; its text is then compared with the written bytes
    // through test::SameContent.
    ASSERT_TRUE(SupportModuleText(modules[i], &resource)) << modules[i].resourceName;
    EXPECT_NE(file.bytes.find("module"), std::string::npos) << file.path;
    EXPECT_TRUE(test::SameContent(resource, file.bytes)) << file.path;
  }
}

TEST(ProjectWriter, AMissingResourceHasNoText) {
  // A lookup that fails returns false and leaves the output string as it was.
  std::string text = "untouched";
  EXPECT_FALSE(SupportModuleText({"x.v", "NO_SUCH_VERILOG"}, &text));
  EXPECT_EQ(text, "untouched");
  // The resource name is matched whatever its case: a lower-case name finds the text.
  EXPECT_TRUE(SupportModuleText({"c.v", "clock_divider_verilog"}, &text)) << "any case";
}

TEST(ProjectWriter, AHeaderWithoutItsCardFailsTheModelCheck) {
  DataBoard board = test::BuiltinBoard(test::kOrvel);
  // A card number is set for the GPIO 0 header, but building the model attaches no card to it.
  test::SetNumber(board, "Gpio0Card", 1);
  BoardModel model;
  board.BuildModel(model);
  // The header keeps its placeholders: no card was attached.
  const std::string problem = ModelProblem(model);
  // The check names the header pin left without a signal name, rather than letting the project be
  // composed.
  EXPECT_NE(problem.find("has no signal name"), std::string::npos) << problem;
  EXPECT_EQ(model.FindHeader(HeaderNumber::Gpio0)->PinAt(0)->Location(), "B3");  // order kept
}

}  // namespace
}  // namespace brenvale

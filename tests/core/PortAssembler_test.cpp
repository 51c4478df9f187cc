#include "model/Pinparsing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/Mainboard.h"
#include "support/Recordinghost.h"

namespace brenvale {
namespace {

struct PinSpec {
  std::string name;
  int32_t direction;
};

std::unique_ptr<TConnector> Make(const std::string& name, const std::vector<PinSpec>& pins) {
  auto connector = std::make_unique<TConnector>(name, "", 0, -1);
  for (const PinSpec& p : pins) {
    connector->AddPin(std::make_unique<TPin>(p.name, "A1", p.direction, 7, 0.0));
  }
  return connector;
}

class PortAssembler : public ::testing::Test {
 protected:
  test::RecordingHost host;
  ScopedHost scoped{host};
  TPinParsing parsing;
};

TEST_F(PortAssembler, BusMembersFoldIntoOneVectorPort) {
  parsing.Build(*Make("SD", {{"SD_DATA[0]", InOut},
                             {"SD_DATA[1]", InOut},
                             {"SD_DATA[2]", InOut},
                             {"SD_DATA[3]", InOut}}));
  ASSERT_EQ(parsing.PortCount(), 1);
  EXPECT_EQ(parsing.VerilogPortDecl(0), "inout \t\t     [3:0]\t\tSD_DATA");
  EXPECT_EQ(parsing.VhdlPortDecl(0), "SD_DATA         \t:inout \tstd_logic_vector(3 downto 0)");
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(PortAssembler, ScalarDeclarations) {
  parsing.Build(*Make("CLOCK", {{"CLOCK0_50", Input}, {"LED0", Output}}));
  ASSERT_EQ(parsing.PortCount(), 2);
  EXPECT_EQ(parsing.VerilogPortDecl(0), "input \t\t          \t\tCLOCK0_50");
  EXPECT_EQ(parsing.VhdlPortDecl(0), "CLOCK0_50       \t:in    \tstd_logic");
  EXPECT_EQ(parsing.VerilogPortDecl(1), "output\t\t          \t\tLED0");
  EXPECT_EQ(parsing.VhdlPortDecl(1), "LED0            \t:out   \tstd_logic");
}

TEST_F(PortAssembler, GroupingIgnoresCaseAndKeepsTheFirstSpelling) {
  parsing.Build(*Make("KEY", {{"KEY[1]", Input}, {"key[0]", Input}}));
  ASSERT_EQ(parsing.PortCount(), 1);
  EXPECT_EQ(parsing.EntryAt(0).BaseName, "KEY");
  EXPECT_EQ(parsing.EntryAt(0).MaxIndex, 1);
  EXPECT_EQ(parsing.EntryAt(0).MinIndex, 0);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(PortAssembler, IndexGapsAreNotReported) {
  parsing.Build(*Make("G", {{"D[0]", InOut}, {"D[5]", InOut}}));
  EXPECT_EQ(parsing.VerilogPortDecl(0), "inout \t\t     [5:0]\t\tD");
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(PortAssembler, FirstPinDecidesScalarOrBusAndDuplicateScalarsAreReported) {
  parsing.Build(*Make("K", {{"KEY", Input}, {"KEY[0]", Input}}));
  ASSERT_EQ(parsing.PortCount(), 1);
  EXPECT_FALSE(parsing.EntryAt(0).IsBus);
  EXPECT_EQ(parsing.EntryAt(0).MinIndex, -1);
  EXPECT_EQ(parsing.EntryAt(0).MaxIndex, 0);
  EXPECT_TRUE(host.messages.empty());

  parsing.Build(*Make("K", {{"KEY", Input}, {"KEY[0]", Input}, {"KEY", Input}}));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "TPinParsing::Build fail\r\n,i=2,name=KEY");
  EXPECT_EQ(host.messages[0].icon, MessageIcon::Error);
  EXPECT_EQ(host.beeps, 1);
}

TEST_F(PortAssembler, MismatchedDirectionIsReportedAndTheFirstDirectionKept) {
  parsing.Build(*Make("SW", {{"SW[0]", Input}, {"SW[1]", Input}, {"SW[2]", Output}}));
  ASSERT_EQ(host.Texts(),
            std::vector<std::string>{"Connector SW[2]:2 has an unmathced pin direction"});
  EXPECT_EQ(parsing.EntryAt(0).Direction, Input);

  host.messages.clear();
  parsing.Build(*Make("X", {{"RST", Input}, {"rst", Output}}));
  EXPECT_EQ(host.Texts(),
            (std::vector<std::string>{"TPinParsing::Build fail\r\n,i=1,name=rst",
                                      "Connector rst:1 has an unmathced pin direction"}));
}

TEST_F(PortAssembler, UnassignedPinsHaveNoDirectionWordAndUnusedPinsNoPort) {
  auto header = std::make_unique<TConnector>("GPIO_D", "", KindGpio, -1);
  header->AddPin(nullptr);
  header->AddPin(std::make_unique<TPin>("A", Unassigned, NoIoStandard, 1));
  header->AddPin(std::make_unique<TPin>("B", None, 7, 2));
  parsing.Build(*header);
  ASSERT_EQ(parsing.PortCount(), 1);
  EXPECT_EQ(parsing.VerilogPortDecl(0), "\t\t          \t\tA");
  EXPECT_EQ(parsing.VhdlPortDecl(0), "A               \t:      \tstd_logic");

  parsing.Build(*Make("E", {}));
  EXPECT_EQ(parsing.PortCount(), 0);
}

// The port list ends its last declaration without separator whichever connectors yield no
// port: a trailing "," or ";" before ");" is a syntax error in both languages.
TEST_F(PortAssembler, PortListSeparatorsGiveValidHdlWhateverConnectorsAreEmpty) {
  struct Case {
    std::vector<std::vector<PinSpec>> connectors;
    std::string verilog;
  };
  const std::string a = "\r\n\t//////////// A //////////\r\n";
  const std::string b = "\r\n\t//////////// B //////////\r\n";
  const std::string c = "\r\n\t//////////// C //////////\r\n";
  const std::string x = "input \t\t          \t\tX";
  const std::string y = "output\t\t          \t\tY";
  const std::vector<Case> cases = {
      {{{{"X", Input}}, {{"Y", Output}}}, a + "\t" + x + ",\r\n" + b + "\t" + y + "\r\n"},
      {{{{"X", Input}}, {}}, a + "\t" + x + "\r\n" + b},
      {{{}, {{"X", Input}}, {}}, a + b + "\t" + x + "\r\n" + c},
      {{{}, {}}, a + b},
  };
  for (const Case& k : cases) {
    TMainBoard model;
    const char* names[] = {"A", "B", "C"};
    for (std::size_t i = 0; i < k.connectors.size(); ++i) {
      model.AddConnector(Make(names[i], k.connectors[i]));
    }
    EXPECT_EQ(model.VerilogPortList(), k.verilog);
    const PortListText vhdl = ComposePortList(model, /*vhdl=*/true);
    const auto separators = std::count(vhdl.text.begin(), vhdl.text.end(), ';');
    EXPECT_EQ(static_cast<std::size_t>(separators), vhdl.portCount ? vhdl.portCount - 1 : 0)
        << vhdl.text;
  }
}

TEST_F(PortAssembler, BannerCarriesTheCaptionWhenThereIsOne) {
  TMainBoard model;
  auto header = std::make_unique<TConnector>("GPIO_D", "GPIO connect to GPIO Default", 3, -1);
  header->AddPin(std::make_unique<TPin>("D[0]", InOut, 7, 1));
  model.AddConnector(std::move(header));
  EXPECT_EQ(model.VerilogPortList(),
            "\r\n\t//////////// GPIO_D, GPIO connect to GPIO Default //////////\r\n"
            "\tinout \t\t     [0:0]\t\tD\r\n");
  EXPECT_EQ(model.VhdlPortList(),
            "\r\n\t------------ GPIO_D, GPIO connect to GPIO Default ------------\r\n"
            "\tD               \t:inout \tstd_logic_vector(0 downto 0)\r\n");
}

}  // namespace
}  // namespace brenvale

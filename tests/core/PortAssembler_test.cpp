/*
 * PortAssembler.Build takes one Connector and turns its used pins into ports, in pin order. Bus
 * members with the same base name, compared without case, fold into one vector port, and plain
 * names stand alone. Build also formats each port as a Verilog or VHDL declaration and adds
 * messages about duplicates and mixed directions. ComposePortList runs the assembler over each
 * connector of a BoardModel, adds a banner per connector and separators between declarations, and
 * returns the text, the port count and the messages. ComposeVerilogTop and ComposeVhdlTop return
 * the same messages.
 */
#include "generate/PortAssembler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "generate/HdlWriter.h"
#include "model/BoardModel.h"
#include "support/RecordingHost.h"

namespace brenvale {
namespace {

using test::Texts;

// Only a name and a direction are needed; Make fixes the location and the standard.
struct PinSpec {
  std::string name;
  PinDirection direction;
};

constexpr PinDirection kIn = PinDirection::Input;
constexpr PinDirection kOut = PinDirection::Output;
constexpr PinDirection kInOut = PinDirection::InOut;

// Each pin is placed at "A1" with LVCMOS 3.3 V, since these tests only concern names and
// directions.
std::unique_ptr<Connector> Make(const std::string& name, const std::vector<PinSpec>& pins) {
  auto connector = std::make_unique<Connector>(name, "", ConnectorKind::OnBoard);
  for (const PinSpec& p : pins) {
    connector->AddPin(std::make_unique<Pin>(p.name, "A1", p.direction, IoStandard::Lvcmos3V3));
  }
  return connector;
}

// Four members fold into one port whose range runs from the highest index to the lowest, so 3 to
// 0.
TEST(PortAssembler, BusMembersFoldIntoOneVectorPort) {
  PortAssembler assembler;
  assembler.Build(*Make("SD", {{"SD_DATA[0]", kInOut},
                               {"SD_DATA[1]", kInOut},
                               {"SD_DATA[2]", kInOut},
                               {"SD_DATA[3]", kInOut}}));
  ASSERT_EQ(assembler.PortCount(), 1);
  // The direction word is padded to six characters, followed by two tabs, the range right-aligned
  // in ten, two tabs and the base name.
  EXPECT_EQ(assembler.VerilogPortDecl(0), "inout \t\t     [3:0]\t\tSD_DATA");
  // The name is padded to sixteen, followed by a tab, ":" and the direction padded to six ("inout
  // "), a tab and the type.
  EXPECT_EQ(assembler.VhdlPortDecl(0), "SD_DATA         \t:inout \tstd_logic_vector(3 downto 0)");
  EXPECT_TRUE(assembler.Messages().empty());
}

TEST(PortAssembler, ScalarDeclarations) {
  PortAssembler assembler;
  assembler.Build(*Make("CLOCK", {{"CLOCK0_50", kIn}, {"LED0", kOut}}));
  ASSERT_EQ(assembler.PortCount(), 2);
  // A scalar leaves the ten-character range column as blanks.
  EXPECT_EQ(assembler.VerilogPortDecl(0), "input \t\t          \t\tCLOCK0_50");
  EXPECT_EQ(assembler.VhdlPortDecl(0), "CLOCK0_50       \t:in    \tstd_logic");
  EXPECT_EQ(assembler.VerilogPortDecl(1), "output\t\t          \t\tLED0");
  EXPECT_EQ(assembler.VhdlPortDecl(1), "LED0            \t:out   \tstd_logic");
}

// The declarations stand in columns: the Verilog range right-aligned in ten characters, the
// VHDL name left-aligned in sixteen and its direction in six. A longer range or name pushes the
// next column along; nothing is cut.
TEST(PortAssembler, DeclarationColumnsArePaddedButNeverCut) {
  struct Case {
    std::vector<PinSpec> pins;
    const char* verilog;
    const char* vhdl;
  };
  // A name of 15 characters gets one blank of padding, 16 fill the column exactly and 17 push the
  // tab along. The range "[99999:0]" has nine characters and gets one blank, "[100000:0]" fills
  // all ten, and "[1000000:0]" runs one over.
  const Case cases[] = {
      {{{"ABCDEFGHIJKLMNO", kIn}},
       "input \t\t          \t\tABCDEFGHIJKLMNO",
       "ABCDEFGHIJKLMNO \t:in    \tstd_logic"},
      {{{"ABCDEFGHIJKLMNOP", kIn}},
       "input \t\t          \t\tABCDEFGHIJKLMNOP",
       "ABCDEFGHIJKLMNOP\t:in    \tstd_logic"},
      {{{"ABCDEFGHIJKLMNOPQ", kInOut}},
       "inout \t\t          \t\tABCDEFGHIJKLMNOPQ",
       "ABCDEFGHIJKLMNOPQ\t:inout \tstd_logic"},
      {{{"D[99999]", kOut}, {"D[0]", kOut}},
       "output\t\t [99999:0]\t\tD",
       "D               \t:out   \tstd_logic_vector(99999 downto 0)"},
      {{{"D[100000]", kOut}, {"D[0]", kOut}},
       "output\t\t[100000:0]\t\tD",
       "D               \t:out   \tstd_logic_vector(100000 downto 0)"},
      {{{"D[1000000]", kOut}, {"D[0]", kOut}},
       "output\t\t[1000000:0]\t\tD",
       "D               \t:out   \tstd_logic_vector(1000000 downto 0)"},
  };
  for (const Case& c : cases) {
    PortAssembler assembler;
    assembler.Build(*Make("G", c.pins));
    ASSERT_EQ(assembler.PortCount(), 1) << c.verilog;
    EXPECT_EQ(assembler.VerilogPortDecl(0), c.verilog);
    EXPECT_EQ(assembler.VhdlPortDecl(0), c.vhdl);
  }
}

TEST(PortAssembler, GroupingIgnoresCaseAndKeepsTheFirstSpelling) {
  PortAssembler assembler;
  // "KEY[1]" and "key[0]" form one entry spelled as the first pin, with indices 1 to 0 and no
  // message.
  assembler.Build(*Make("KEY", {{"KEY[1]", kIn}, {"key[0]", kIn}}));
  ASSERT_EQ(assembler.PortCount(), 1);
  EXPECT_EQ(assembler.EntryAt(0).baseName, "KEY");
  EXPECT_EQ(assembler.EntryAt(0).maxIndex, 1);
  EXPECT_EQ(assembler.EntryAt(0).minIndex, 0);
  EXPECT_TRUE(assembler.Messages().empty());
}

TEST(PortAssembler, IndexGapsAreNotReported) {
  PortAssembler assembler;
  // The range spans the lowest to the highest index; the missing 1 to 4 raise no message.
  assembler.Build(*Make("G", {{"D[0]", kInOut}, {"D[5]", kInOut}}));
  EXPECT_EQ(assembler.VerilogPortDecl(0), "inout \t\t     [5:0]\t\tD");
  EXPECT_TRUE(assembler.Messages().empty());
}

TEST(PortAssembler, FirstPinDecidesScalarOrBusAndDuplicateScalarsAreReported) {
  PortAssembler assembler;
  // The first pin "KEY" makes the entry a scalar, with minIndex -1 and maxIndex 0. The later
  // "KEY[0]" joins that entry silently.
  assembler.Build(*Make("K", {{"KEY", kIn}, {"KEY[0]", kIn}}));
  ASSERT_EQ(assembler.PortCount(), 1);
  EXPECT_FALSE(assembler.EntryAt(0).isBus);
  EXPECT_EQ(assembler.EntryAt(0).minIndex, -1);
  EXPECT_EQ(assembler.EntryAt(0).maxIndex, 0);
  EXPECT_TRUE(assembler.Messages().empty());

  // A second plain "KEY", at pin index 2, is reported. The message text carries the index i and
  // the name.
  assembler.Build(*Make("K", {{"KEY", kIn}, {"KEY[0]", kIn}, {"KEY", kIn}}));
  ASSERT_EQ(assembler.Messages().size(), 1u);
  const Message& message = assembler.Messages()[0];
  EXPECT_EQ(message.text, "TPinParsing::Build fail\r\n,i=2,name=KEY");
  EXPECT_EQ(message.icon, MessageIcon::Error);
  EXPECT_TRUE(message.beep);
  EXPECT_EQ(message.detail, "");
}

TEST(PortAssembler, MismatchedDirectionIsReportedAndTheFirstDirectionKept) {
  PortAssembler bus;
  // SW[2] differs in direction from the first member. The message names the pin and its index, and
  // the entry keeps the first direction, input.
  bus.Build(*Make("SW", {{"SW[0]", kIn}, {"SW[1]", kIn}, {"SW[2]", kOut}}));
  ASSERT_EQ(Texts(bus.Messages()),
            std::vector<std::string>{"Connector SW[2]:2 has an unmathced pin direction"});
  EXPECT_TRUE(bus.Messages()[0].beep);
  EXPECT_EQ(bus.EntryAt(0).direction, kIn);

  PortAssembler scalar;
  // "rst" folds into "RST" as a second scalar, so one pin gives two messages: the duplicate first,
  // then the direction.
  scalar.Build(*Make("X", {{"RST", kIn}, {"rst", kOut}}));
  EXPECT_EQ(Texts(scalar.Messages()),
            (std::vector<std::string>{"TPinParsing::Build fail\r\n,i=1,name=rst",
                                      "Connector rst:1 has an unmathced pin direction"}));
}

// The messages of every build are kept in order; a new build clears the entries only.
TEST(PortAssembler, MessagesOfSeveralBuildsAccumulate) {
  // Each Build replaces the entries, so only Z remains, while the messages from A and C stay in
  // order.
  PortAssembler assembler;
  assembler.Build(*Make("A", {{"X", kIn}, {"X", kIn}}));
  assembler.Build(*Make("B", {{"Y", kIn}}));
  assembler.Build(*Make("C", {{"Z", kIn}, {"Z", kIn}}));
  EXPECT_EQ(assembler.PortCount(), 1);
  EXPECT_EQ(assembler.EntryAt(0).baseName, "Z");
  EXPECT_EQ(Texts(assembler.Messages()),
            (std::vector<std::string>{"TPinParsing::Build fail\r\n,i=1,name=X",
                                      "TPinParsing::Build fail\r\n,i=1,name=Z"}));
}

TEST(PortAssembler, UnassignedPinsHaveNoDirectionWordAndUnusedPinsNoPort) {
  PortAssembler assembler;
  auto header = std::make_unique<Connector>("GPIO_D", "", ConnectorKind::Gpio);
  // The empty slot is skipped and the None pin gives no port. The unassigned pin gives a port with
  // no direction word: the Verilog text starts at the tabs, and VHDL has six blanks after ":".
  header->AddPin(nullptr);
  header->AddPin(std::make_unique<Pin>("A", PinDirection::Unassigned, IoStandard::NoStandard, 1));
  header->AddPin(std::make_unique<Pin>("B", PinDirection::None, IoStandard::Lvcmos3V3, 2));
  assembler.Build(*header);
  ASSERT_EQ(assembler.PortCount(), 1);
  EXPECT_EQ(assembler.VerilogPortDecl(0), "\t\t          \t\tA");
  EXPECT_EQ(assembler.VhdlPortDecl(0), "A               \t:      \tstd_logic");

  // A connector with no pins leaves no ports.
  assembler.Build(*Make("E", {}));
  EXPECT_EQ(assembler.PortCount(), 0);
}

// The port list ends its last declaration without separator whichever connectors yield no
// port: a trailing "," or ";" before ");" is a syntax error in both languages.
TEST(PortAssembler, PortListSeparatorsGiveValidHdlWhateverConnectorsAreEmpty) {
  struct Case {
    std::vector<std::vector<PinSpec>> connectors;
    std::string verilog;
  };
  // Each connector gets a banner even when it yields no port.
  const std::string a = "\r\n\t//////////// A //////////\r\n";
  const std::string b = "\r\n\t//////////// B //////////\r\n";
  const std::string c = "\r\n\t//////////// C //////////\r\n";
  const std::string x = "input \t\t          \t\tX";
  const std::string y = "output\t\t          \t\tY";
  // A "," follows a declaration only when some later connector still yields a port. Connectors
  // without ports add only their banners.
  const std::vector<Case> cases = {
      {{{{"X", kIn}}, {{"Y", kOut}}}, a + "\t" + x + ",\r\n" + b + "\t" + y + "\r\n"},
      {{{{"X", kIn}}, {}}, a + "\t" + x + "\r\n" + b},
      {{{}, {{"X", kIn}}, {}}, a + b + "\t" + x + "\r\n" + c},
      {{{}, {}}, a + b},
  };
  for (const Case& k : cases) {
    BoardModel model;
    const char* names[] = {"A", "B", "C"};
    for (std::size_t i = 0; i < k.connectors.size(); ++i) {
      model.AddConnector(Make(names[i], k.connectors[i]));
    }
    EXPECT_EQ(ComposePortList(model, HdlLanguage::Verilog).text, k.verilog);
    const PortList vhdl = ComposePortList(model, HdlLanguage::Vhdl);
    // The VHDL banners use dashes, so every ";" is a separator and there is one fewer than the
    // ports. With no ports there must be none.
    const auto separators = std::count(vhdl.text.begin(), vhdl.text.end(), ';');
    EXPECT_EQ(static_cast<std::size_t>(separators), vhdl.portCount ? vhdl.portCount - 1 : 0)
        << vhdl.text;
  }
}

TEST(PortAssembler, BannerCarriesTheCaptionWhenThereIsOne) {
  BoardModel model;
  // With a caption, the banner shows the name, a comma and the caption; Verilog fills it with "/"
  // and VHDL with "-".
  auto header =
      std::make_unique<Connector>("GPIO_D", "GPIO connect to GPIO Default", ConnectorKind::Gpio);
  header->AddPin(std::make_unique<Pin>("D[0]", kInOut, IoStandard::Lvcmos3V3, 1));
  model.AddConnector(std::move(header));
  EXPECT_EQ(ComposePortList(model, HdlLanguage::Verilog).text,
            "\r\n\t//////////// GPIO_D, GPIO connect to GPIO Default //////////\r\n"
            "\tinout \t\t     [0:0]\t\tD\r\n");
  EXPECT_EQ(ComposePortList(model, HdlLanguage::Vhdl).text,
            "\r\n\t------------ GPIO_D, GPIO connect to GPIO Default ------------\r\n"
            "\tD               \t:inout \tstd_logic_vector(0 downto 0)\r\n");
}

// What the assembler reports while a top level is composed comes back with the text, in
// connector order, in both languages.
TEST(PortAssembler, TheTopLevelCarriesTheAssemblersMessages) {
  BoardModel model;
  // A's duplicate X and B's mismatched S[1] give one message each, listed in connector order.
  model.AddConnector(Make("A", {{"X", kIn}, {"X", kIn}}));
  model.AddConnector(Make("B", {{"S[0]", kIn}, {"S[1]", kOut}}));
  const std::vector<std::string> expected = {"TPinParsing::Build fail\r\n,i=1,name=X",
                                             "Connector S[1]:1 has an unmathced pin direction"};
  EXPECT_EQ(Texts(ComposePortList(model, HdlLanguage::Verilog).messages), expected);
  const ComposedText verilog = ComposeVerilogTop(model, "t");
  const ComposedText vhdl = ComposeVhdlTop(model, "t");
  EXPECT_EQ(Texts(verilog.messages), expected);
  EXPECT_EQ(Texts(vhdl.messages), expected);
  // Every message returned with the top level asks for a beep.
  for (const Message& m : verilog.messages) EXPECT_TRUE(m.beep) << m.text;
}

}  // namespace
}  // namespace brenvale

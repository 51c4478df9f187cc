// The names the generated files refuse are the names real HDL tools refuse: a top level or a
// port named after a reserved word of Verilog, SystemVerilog or VHDL, or after a name the
// generated VHDL's libraries make visible, breaks the file. The project-name check refuses
// every such name before anything is written.
#include <gtest/gtest.h>

#include "generate/HdlWriter.h"
#include "model/HdlIdentifier.h"
#include "project/Validation.h"
#include "support/HdlTools.h"
#include "support/TestBoards.h"
#include "support/TestFiles.h"

namespace brenvale {
namespace {

using test::TempDir;

// A small model: when a port name is given, an input of that name first, then the Orvel
// board's clocks and keys (a bus, whose VHDL type is std_logic_vector), whose declarations
// come after it.
std::unique_ptr<BoardModel> Model(const std::string& port) {
  DataBoard orvel = test::BuiltinBoard(test::kOrvel);
  test::ZeroBlock(orvel);
  test::SetFlag(orvel, "OSC", true);
  test::SetFlag(orvel, "Button", true);
  BoardModel groups;
  orvel.BuildModel(groups);
  auto model = std::make_unique<BoardModel>();
  if (!port.empty()) {
    auto extra = std::make_unique<Connector>("EXTRA", "", ConnectorKind::OnBoard);
    extra->AddPin(std::make_unique<Pin>(port, "A1", PinDirection::Input, IoStandard::Lvcmos3V3));
    model->AddConnector(std::move(extra));
  }
  for (int c = 0; c < groups.ConnectorCount(); ++c) {
    const Connector& group = *groups.ConnectorAt(c);
    auto copy = std::make_unique<Connector>(group.Name(), group.Caption(), group.Kind());
    for (int s = 0; s < group.PinCount(); ++s) {
      copy->AddPin(std::make_unique<Pin>(*group.PinAt(s)));
    }
    model->AddConnector(std::move(copy));
  }
  return model;
}

// Whether iverilog takes the text at the language standard, warnings or not.
bool VerilogAccepts(const std::string& text, const char* standard) {
  TempDir dir;
  test::WriteFile(dir / "t.v", text);
  return test::Iverilog({dir / "t.v"}, standard, false).empty();
}

bool VhdlAccepts(const std::string& text) {
  TempDir dir;
  test::WriteFile(dir / "t.vhd", text);
  return test::Ghdl(dir / "t.vhd").empty();
}

TEST(ReservedNames, EveryNameTheToolsRefuseIsRefusedFirst) {
  struct Case {
    const char* name;
    bool asTop;           // as the module or entity name, else as a port
    const char* verilog;  // the iverilog language the tool refuses it in; "" when it takes it
    bool vhdlRefuses;
  };
  const std::vector<Case> cases = {
      {"ieee", true, "", true},
      {"std", true, "", true},
      {"work", true, "", true},
      {"std_logic", true, "", true},
      {"std_logic", false, "", true},
      {"logic", true, "-g2005", false},
      {"bit", true, "-g2012", false},
      {"int", true, "-g2012", false},
      {"always_ff", true, "-g2012", false},
      {"interface", true, "-g2012", false},
      {"this", true, "-g2012", false},
      {"entity", true, "", true},
      {"module", false, "-g2005", false},
  };
  for (const Case& c : cases) {
    const std::unique_ptr<BoardModel> model = Model(c.asTop ? "" : c.name);
    const std::string top = c.asTop ? c.name : "top";
    // The tools refuse the file Brenvale would have written...
    if (*c.verilog) {
      EXPECT_FALSE(VerilogAccepts(ComposeVerilogTop(*model, top).text, c.verilog)) << c.name;
    }
    if (c.vhdlRefuses) {
      EXPECT_FALSE(VhdlAccepts(ComposeVhdlTop(*model, top).text)) << c.name;
    }
    // ... and Brenvale refuses the name before writing anything.
    EXPECT_FALSE(IsHdlIdentifier(c.name)) << c.name;
    EXPECT_TRUE(CheckProjectName(c.name).has_value()) << c.name;
  }
  // The same model under a plain name is taken by both tools in both languages.
  const std::unique_ptr<BoardModel> plain = Model("plain_port");
  EXPECT_TRUE(VerilogAccepts(ComposeVerilogTop(*plain, "top").text, "-g2012"));
  EXPECT_TRUE(VhdlAccepts(ComposeVhdlTop(*plain, "top").text));
}

}  // namespace
}  // namespace brenvale

// The four board definitions: device identity, the groups in their order and size, the clocks,
// the configuration scheme, and the rule that no two signals of one board share an FPGA pin.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/BoardFixtures.h"
#include "support/TestBoards.h"

namespace brenvale {
namespace {

using test::BuildEverything;
using test::ZeroedBoard;

// Dereferences the lookup, so callers pass defined boards only.
std::string NameOf(BoardId id) { return FindBoardInfo(id)->name; }

// Names each parameterized instance after its board instead of a numeric index.
template <class Case>
std::string BoardName(const ::testing::TestParamInfo<Case>& info) {
  return NameOf(info.param.board);
}

// ---------------------------------------------------------------- device identity

struct IdentityCase {
  BoardId board;
  const char* family;
  const char* device;
  // The Agilex 3 cases expect a pin count of 0 and an empty speed grade.
  int32_t pinCount;
  const char* speedGrade;
};

class BoardIdentity : public ::testing::TestWithParam<IdentityCase> {};

// BuildModel must reset what it is given: a model first filled with connectors by BuildEverything
// ends with none, keeping only board id, name and device.
TEST_P(BoardIdentity, ClearsTheModelAndSetsTheDevice) {
  const IdentityCase& c = GetParam();
  // A model that already holds a full board ends with nothing but the identity.
  auto model = BuildEverything(c.board, 1);
  ASSERT_GT(model->ConnectorCount(), 0);
  ZeroedBoard(c.board)->BuildModel(*model);

  // Zero connectors shows that the earlier full board was cleared, not added to.
  EXPECT_EQ(model->ConnectorCount(), 0);
  EXPECT_EQ(model->Board(), c.board);
  EXPECT_EQ(model->DisplayName(), NameOf(c.board));
  EXPECT_EQ(model->Device().family, c.family);
  EXPECT_EQ(model->Device().device, c.device);
  // All four boards share the VPBGA package.
  EXPECT_EQ(model->Device().package, "VPBGA");
  EXPECT_EQ(model->Device().pinCount, c.pinCount);
  EXPECT_EQ(model->Device().speedGrade, c.speedGrade);
}

INSTANTIATE_TEST_SUITE_P(
    All, BoardIdentity,
    ::testing::Values(IdentityCase{test::kOrvel, "Agilex 3", "A3CZ135BB18AE7S", 0, ""},
                      IdentityCase{test::kKestrin, "Agilex 3", "A3CZ135BB18AE7S", 0, ""},
                      IdentityCase{test::kTamsel, "Agilex 5", "A5EB013BB23BE4S", 672, "4"},
                      IdentityCase{test::kVardon, "Agilex 5", "A5ED013BB32AE4SR1", 1591, "4"}),
    BoardName<IdentityCase>);

// ---------------------------------------------------------------- configuration scheme

TEST(BoardDefinition, ConfigurationSchemeDependsOnTheBoard) {
  // Every settings block uses CONF_DONE on SDM_IO16, while INIT_DONE, the HPS cold reset and the
  // power-management format line follow the case flags, so only Tamsel omits INIT_DONE and only
  // Tamsel sets the -12 format.
  struct Case {
    BoardId board;
    bool initDone;
    bool coldReset;
    bool powerFormat;
  };
  for (const Case& c :
       {Case{test::kOrvel, true, false, false}, Case{test::kKestrin, true, false, false},
        Case{test::kVardon, true, true, false}, Case{test::kTamsel, false, true, true}}) {
    BoardModel model;
    ZeroedBoard(c.board)->BuildModel(model);
    const std::string& text = model.SettingsFileBlock();
    const std::string name = NameOf(c.board);
    EXPECT_NE(text.find("USE_CONF_DONE SDM_IO16"), std::string::npos) << name;
    EXPECT_EQ(text.find("USE_INIT_DONE") != std::string::npos, c.initDone) << name;
    EXPECT_EQ(text.find("USE_HPS_COLD_RESET") != std::string::npos, c.coldReset) << name;
    EXPECT_EQ(text.find("PWRMGT_LINEAR_FORMAT_N \"-12\"") != std::string::npos, c.powerFormat)
        << name;
    // The last CRLF pair sitting at size minus 4 means the text ends with a blank line in CRLF
    // form.
    EXPECT_EQ(text.rfind("\r\n\r\n"), text.size() - 4) << name << " ends with an empty line";
  }
}

// ---------------------------------------------------------------- the full board

struct FullBoardCase {
  BoardId board;
  // Every connector with every flag set and a card on every header: name and slot count.
  std::vector<std::pair<std::string, int>> connectors;
  // Values are the exact constraint text, whose precision differs per board, as "50.0 MHz" against
  // Vardon's "50.000000 MHz".
  std::map<std::string, std::string> clocks;  // pin name -> constraint text
  // FPGA pins that the board's own tables give to more than one signal.
  std::set<std::string> knownClashes;
};

// Lets gtest print a case by its board name rather than as raw bytes.
void PrintTo(const FullBoardCase& c, std::ostream* os) { *os << NameOf(c.board); }

// clang-format off
const std::vector<FullBoardCase> kFullBoards = {
    {test::kOrvel,
     {{"CLOCK", 4}, {"KEY", 2}, {"LED", 4}, {"SW", 2}, {"UART", 2}, {"SDCARD", 6},
      {"Gigabit Ethernet", 15}, {"PMOD_0", 8}, {"PMOD_1", 8}, {"HDMI OUT", 34}, {"SDRAM", 57},
      {"GPIO_D", 40}},
     {{"CLOCK0_50", "50.0 MHz"}, {"CLOCK1_50", "50.0 MHz"}, {"CLOCK2_50", "50.0 MHz"},
      {"CLOCK3_50", "50.0 MHz"}},
     {}},
    {test::kKestrin,
     {{"CLOCK", 2}, {"KEY", 4}, {"LED", 10}, {"SW", 10}, {"UART", 2}, {"Seg7", 42},
      {"I2C for HDMI and ADC", 2}, {"HDMI Out", 33}, {"SDRAM", 57}, {"GPIO_D", 40}},
     {{"CLOCK0_50", "50.0 MHz"}, {"CLOCK1_50", "50.0 MHz"}},
     {}},
    {test::kTamsel,
     {{"CLOCK", 3}, {"KEY", 2}, {"LED", 8}, {"SW", 4}, {"UART", 2}, {"ADC", 4},
      {"FAN (I2C bus shared with HDMI OUT)", 1}, {"HDMI OUT", 35}, {"MIPI CAM", 10},
      {"LPDDR4A", 57}, {"LPDDR4B (for FPGA)", 57}, {"SDRAM", 40}, {"HPS", 42}, {"GPIO_0", 40},
      {"GPIO_1", 40}},
     {{"CLOCK1_50", "50.0 MHz"}, {"CLOCK2_50", "50.0 MHz"}, {"CLOCK3_50", "50.0 MHz"},
      {"LPDDR4A_REFCLK_p", "166.66600 MHz"}, {"LPDDR4B_REFCLK_p", "166.66600 MHz"}},
     {}},
    {test::kVardon,
     {{"CLOCK", 3}, {"KEY", 5}, {"SW", 10}, {"LED", 10}, {"Seg7", 42}, {"SDRAM", 39},
      {"Video-In", 12}, {"HDMI Out", 33}, {"Audio", 6}, {"MIPI CAM", 8}, {"ADC", 4},
      {"I2C for Camera, Audio, Video-In, Temerature Sensor and Fan Control", 2}, {"DDR4", 75},
      {"HPS", 48}, {"IR", 2}, {"GPIO", 40}, {"HSMC", 160}},
     {{"CLOCK0_50", "50.000000 MHz"}, {"CLOCK1_50", "50.000000 MHz"},
      {"CLOCK2_50", "50.000000 MHz"}, {"DDR4_REFCLK_p", "150.00000 MHz"}},
     {}},
};
// clang-format on

class FullBoard : public ::testing::TestWithParam<FullBoardCase> {};

// Connector names and slot counts must match the case list exactly and in order; each non-header
// connector must have an empty caption, OnBoard kind and fixed card -1.
TEST_P(FullBoard, BuildsEveryGroupInOrderThenTheHeaders) {
  const FullBoardCase& c = GetParam();
  auto model = BuildEverything(c.board, 1);
  std::vector<std::pair<std::string, int>> built;
  for (int i = 0; i < model->ConnectorCount(); ++i) {
    const Connector& connector = *model->ConnectorAt(i);
    built.emplace_back(connector.Name(), connector.PinCount());
    // On-board groups carry no caption, no kind and no fixed card.
    if (!connector.IsHeader()) {
      EXPECT_EQ(connector.Caption(), "") << connector.Name();
      EXPECT_EQ(connector.Kind(), ConnectorKind::OnBoard) << connector.Name();
      EXPECT_EQ(connector.FixedCardId(), -1) << connector.Name();
    }
  }
  EXPECT_EQ(built, c.connectors);
}

// Maps each FPGA location to every signal or header slot placed on it; a location with two or more
// users fails unless it is in knownClashes, and each listed clash must still occur, so the list
// cannot go stale. With all four lists empty, any shared pin fails.
TEST_P(FullBoard, UsesEveryFpgaPinOnce) {
  const FullBoardCase& c = GetParam();
  // Tamsel's FAN group holds the HDMI I2C pins only without the HDMI output: both ways.
  std::vector<std::vector<std::string>> variants = {{}};
  if (c.board == test::kTamsel) variants.push_back({"HdmiTx"});
  for (const auto& excluded : variants) {
    SCOPED_TRACE(excluded.empty() ? "every flag" : "every flag but " + excluded[0]);
    auto model = BuildEverything(c.board, 1, excluded);
    std::map<std::string, std::vector<std::string>> users;  // location -> signals or slots
    for (int i = 0; i < model->ConnectorCount(); ++i) {
      const Connector& connector = *model->ConnectorAt(i);
      for (int s = 0; s < connector.PinCount(); ++s) {
        const Pin* pin = connector.PinAt(s);
        // Empty slots hold no pin and are skipped.
        if (!pin) continue;
        users[pin->Location()].push_back(
            connector.Name() + " " +
            (connector.IsHeader() ? "pin " + std::to_string(s + 1) : pin->Name()));
      }
    }
    std::set<std::string> clashes;
    for (const auto& [location, who] : users) {
      if (who.size() < 2) continue;
      clashes.insert(location);
      if (!c.knownClashes.count(location)) {
        std::string list;
        for (const std::string& w : who) list += " [" + w + "]";
        ADD_FAILURE() << location << " is used by" << list;
      }
    }
    for (const std::string& location : c.knownClashes) {
      EXPECT_TRUE(clashes.count(location)) << location << " is no longer shared";
    }
  }
}

// With 0 the model holds on-board groups only, which the test asserts; every slot must hold a pin
// with a unique name, a well-formed location, one of three directions, a named I/O standard and no
// header pin.
TEST_P(FullBoard, EveryOnBoardPinIsAWellFormedSignal) {
  const FullBoardCase& c = GetParam();
  auto model = BuildEverything(c.board, 0);
  // One or two capitals, then 1 to 999 without a leading zero: "A1" and "AB123" match, "A0" and
  // "A01" do not.
  const std::regex location("[A-Z]{1,2}[1-9][0-9]{0,2}");
  std::set<std::string> names;
  test::PortsOfPins ports;
  for (int i = 0; i < model->ConnectorCount(); ++i) {
    const Connector& group = *model->ConnectorAt(i);
    ASSERT_FALSE(group.IsHeader());
    for (int s = 0; s < group.PinCount(); ++s) {
      const Pin* pin = group.PinAt(s);
      ASSERT_NE(pin, nullptr) << group.Name() << " slot " << s;
      const std::string& name = pin->Name();
      // Names are compared upper-cased, so two names differing only in case count as duplicates.
      EXPECT_TRUE(names.insert(ToUpperAscii(name)).second) << name << " occurs twice";
      EXPECT_TRUE(std::regex_match(pin->Location(), location))
          << name << " at '" << pin->Location() << "'";
      EXPECT_TRUE(pin->Direction() == PinDirection::InOut ||
                  pin->Direction() == PinDirection::Input ||
                  pin->Direction() == PinDirection::Output)
          << name << " has direction " << static_cast<int>(pin->Direction());
      EXPECT_NE(IoStandardName(pin->Standard()), "")
          << name << " has standard " << ToInt(pin->Standard());
      EXPECT_EQ(pin->HeaderPin(), -1) << name;

      // Each signal is also registered with the port name ExpectPortName gives for it and with its
      // direction.
      ports.Add(name, test::ExpectPortName(name), pin->Direction());
    }
  }
}

// Every pin marked as a clock must appear in the case with its exact constraint text, and no other
// pin may carry a clock text; Tamsel's list, for instance, has no CLOCK0_50.
TEST_P(FullBoard, MarksExactlyTheClocks) {
  const FullBoardCase& c = GetParam();
  auto model = BuildEverything(c.board, 1);
  std::map<std::string, std::string> clocks;
  for (int i = 0; i < model->ConnectorCount(); ++i) {
    const Connector& connector = *model->ConnectorAt(i);
    for (int s = 0; s < connector.PinCount(); ++s) {
      const Pin* pin = connector.PinAt(s);
      if (!pin) continue;
      if (pin->IsClock()) {
        clocks[pin->Name()] = pin->ClockText();
      } else {
        EXPECT_EQ(pin->ClockText(), "") << pin->Name() << " has a text but is no clock";
      }
    }
  }
  EXPECT_EQ(clocks, c.clocks);
}

// Each board's full case runs every FullBoard test above.
INSTANTIATE_TEST_SUITE_P(All, FullBoard, ::testing::ValuesIn(kFullBoards),
                         BoardName<FullBoardCase>);

}  // namespace
}  // namespace brenvale

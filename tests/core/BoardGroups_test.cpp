// The conditions under which a board definition builds each group, and its expansion headers
// before a card is attached.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/BoardFixtures.h"
#include "support/TestBoards.h"

namespace brenvale {
namespace {

using test::BuildWith;
using test::FieldNumbers;
using test::kKestrin;
using test::kOrvel;
using test::kTamsel;
using test::kVardon;
using test::PinNames;

// Turns each case's label into the name gtest gives the instance, so every label in a table has to
// be unique and use only letters, digits and underscores.
template <class Case>
std::string LabelOf(const ::testing::TestParamInfo<Case>& info) {
  return info.param.label;
}

// ---------------------------------------------------------------- conditions

struct GroupExpect {
  // Compared with the name of the connector at the same position in the model, so the order of a
  // case's groups is the order the model holds them in.
  std::string name;
  std::vector<std::string> pins;  // every pin name in order; empty = not checked
};

// One board built over a zeroed block with only these flags ticked, and the groups it must build,
// in model order.
struct ConditionCase {
  const char* label;
  BoardId board;
  std::vector<std::string> flags;
  std::vector<GroupExpect> groups;
  // Further settings fields and the numbers to store in them, such as FileType = 1, set after the
  // flags.
  FieldNumbers numbers = {};
};

// gtest prints a failing parameter through this, so a failure shows the label rather than a dump
// of the struct's bytes.
void PrintTo(const ConditionCase& c, std::ostream* os) { *os << c.label; }

// clang-format off
const char* const kVardonI2c = "I2C for Camera, Audio, Video-In, Temerature Sensor and Fan Control";
// The same text appears as a literal in TakesOverExactlyTheHdmiI2cPins, so renaming the peripheral
// means changing both.
const char* const kTamselFan = "FAN (I2C bus shared with HDMI OUT)";

// Groups follow the definition's order, not the order the flags are listed in. For example, Audio
// then VideoIn builds Video-In before Audio, and ticking only HPS builds LPDDR4A or DDR4 ahead of
// HPS.
const std::vector<ConditionCase> kConditions = {
    {"OrvelNothing", kOrvel, {}, {}},
    {"KestrinNothing", kKestrin, {}, {}},
    {"TamselNothing", kTamsel, {}, {}},
    {"VardonNothing", kVardon, {}, {}},
    {"KestrinAdcBringsOnlyTheI2cBus", kKestrin, {"ADC"},
     {{"I2C for HDMI and ADC", {"I2C_SCL", "I2C_SDA"}}}},
    {"KestrinAdcAndHdmiShareOneI2cGroup", kKestrin, {"ADC", "HdmiTx"},
     {{"I2C for HDMI and ADC", {}}, {"HDMI Out", {}}}},
    {"KestrinHdmiBringsTheI2cBus", kKestrin, {"HdmiTx"},
     {{"I2C for HDMI and ADC", {}}, {"HDMI Out", {}}}},
    {"TamselFanWithoutHdmiHoldsTheI2cBus", kTamsel, {"FAN"},
     {{kTamselFan, {"FAN_ALERT_n", "HDMI_I2C_SCL", "HDMI_I2C_SDA"}}}},
    {"TamselFanWithHdmiLeavesTheI2cBusToHdmi", kTamsel, {"FAN", "HdmiTx"},
     {{kTamselFan, {"FAN_ALERT_n"}}, {"HDMI OUT", {}}}},
    {"TamselHdmiAloneHasNoFan", kTamsel, {"HdmiTx"}, {{"HDMI OUT", {}}}},
    {"TamselHpsBringsLpddr4aFirst", kTamsel, {"HPS"}, {{"LPDDR4A", {}}, {"HPS", {}}}},
    {"TamselLpddr4aAlone", kTamsel, {"LPDDR4A"}, {{"LPDDR4A", {}}}},
    {"TamselLpddr4aAndHpsBuildItOnce", kTamsel, {"LPDDR4A", "HPS"},
     {{"LPDDR4A", {}}, {"HPS", {}}}},
    {"VardonHpsBringsDdr4First", kVardon, {"HPS"}, {{"DDR4", {}}, {"HPS", {}}}},
    {"VardonDdr4Alone", kVardon, {"DDR4"}, {{"DDR4", {}}}},
    {"VardonMipiHasNoI2cGroup", kVardon, {"MIPI"}, {{"MIPI CAM", {}}}},
    {"VardonAudioBringsTheI2cBus", kVardon, {"Audio"},
     {{"Audio", {}}, {kVardonI2c, {"FPGA_I2C_SCLK", "FPGA_I2C_SDAT"}}}},
    {"VardonVideoInBringsTheI2cBus", kVardon, {"VideoIn"}, {{"Video-In", {}}, {kVardonI2c, {}}}},
    {"VardonAudioAndVideoInShareOneI2cGroup", kVardon, {"Audio", "VideoIn"},
     {{"Video-In", {}}, {"Audio", {}}, {kVardonI2c, {}}}},
    {"VardonFileTypeBuildsNothing", kVardon, {}, {}, {{"FileType", 1}}},
};
// clang-format on

class BoardConditions : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(BoardConditions, BuildTheExpectedGroups) {
  const ConditionCase& c = GetParam();
  auto model = BuildWith(c.board, c.flags, c.numbers);
  std::vector<std::string> expected;
  for (const GroupExpect& group : c.groups) expected.push_back(group.name);
  // Asserted, not expected, so that a model with fewer connectors stops here before ConnectorAt(g)
  // below is indexed past its end.
  ASSERT_EQ(test::ConnectorNames(*model), expected);
  for (std::size_t g = 0; g < c.groups.size(); ++g) {
    // An empty pin list in the case means the group's pins are not checked.
    if (!c.groups[g].pins.empty()) {
      EXPECT_EQ(PinNames(*model->ConnectorAt(static_cast<int>(g))), c.groups[g].pins)
          << c.groups[g].name;
    }
  }
}

// Each instance is named All/BoardConditions.BuildTheExpectedGroups/<label>.
INSTANTIATE_TEST_SUITE_P(All, BoardConditions, ::testing::ValuesIn(kConditions),
                         LabelOf<ConditionCase>);

// Reads the Tamsel board data directly rather than building a model, so it checks the definition
// the condition cases rely on.
TEST(TamselFan, TakesOverExactlyTheHdmiI2cPins) {
  // The pins the FAN peripheral holds only without the HDMI output are the first pins of the
  // HDMI peripheral, pin for pin.
  const DataBoard board = test::BuiltinBoard(kTamsel);
  const std::vector<PeripheralData>& peripherals = board.Data().peripherals;
  // Returns the first peripheral with the name, or the end iterator when there is none.
  const auto named = [&peripherals](const char* name) {
    return std::find_if(peripherals.begin(), peripherals.end(),
                        [name](const PeripheralData& p) { return p.name == name; });
  };
  const auto fan = named("FAN (I2C bus shared with HDMI OUT)");
  const auto hdmi = named("HDMI OUT");
  ASSERT_NE(fan, peripherals.end());
  ASSERT_NE(hdmi, peripherals.end());
  EXPECT_EQ(fan->field, "FAN");
  std::vector<PinData> shared;
  for (const PinData& pin : fan->pins) {
    // These are the pins the FAN group drops once HdmiTx is ticked, the two HDMI_I2C pins that
    // TamselFanWithHdmiLeavesTheI2cBusToHdmi no longer expects.
    if (pin.when == "not HdmiTx") shared.push_back(pin);
  }
  ASSERT_FALSE(shared.empty());
  // Guards the hdmi->pins[r] index below.
  ASSERT_LE(shared.size(), hdmi->pins.size());
  // Compared by position, so the shared pins must be HDMI's first pins in the same order, and must
  // agree in every listed attribute, not only in name.
  for (std::size_t r = 0; r < shared.size(); ++r) {
    EXPECT_EQ(shared[r].name, hdmi->pins[r].name);
    EXPECT_EQ(shared[r].run, hdmi->pins[r].run);
    EXPECT_EQ(shared[r].locations, hdmi->pins[r].locations);
    EXPECT_EQ(shared[r].standard, hdmi->pins[r].standard);
    EXPECT_EQ(shared[r].direction, hdmi->pins[r].direction);
    EXPECT_EQ(hdmi->pins[r].when, "") << "the HDMI output holds them unconditionally";
  }
}

// ---------------------------------------------------------------- headers

struct HeaderCase {
  const char* label;
  BoardId board;
  // The settings field that holds the header's card number. It is the only field the test sets.
  const char* cardField;
  CardId cardId;
  const char* name;
  const char* caption;
  ConnectorKind kind;
  int slots;
  HeaderNumber number;
  // The count of null slots over the whole header. For HSMC, nullSlots lists only 16 of its 60.
  int nullCount;
  std::vector<int> nullSlots;  // 1-based slots that must be null
};

void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.label; }

// Short aliases so each row of the table fits on its lines.
constexpr ConnectorKind kGpio = ConnectorKind::Gpio;
constexpr HeaderNumber kGpio0 = HeaderNumber::Gpio0;
constexpr HeaderNumber kGpio1 = HeaderNumber::Gpio1;
constexpr HeaderNumber kHsmc = HeaderNumber::Hsmc;

// clang-format off
const std::vector<int> kGpioNulls = {11, 12, 29, 30};

// The caption is "<kind> connect to " followed by the card's label. The unknown card 999 leaves
// the label empty, so the caption ends in a space.
const std::vector<HeaderCase> kHeaders = {
    {"OrvelGpio", kOrvel, "Gpio0Card", 1, "GPIO_D", "GPIO connect to GPIO Default", kGpio,
     40, kGpio0, 4, kGpioNulls},
    {"KestrinGpio", kKestrin, "Gpio0Card", 12, "GPIO_D", "GPIO connect to Camera Card",
     kGpio, 40, kGpio0, 4, kGpioNulls},
    {"TamselGpio0", kTamsel, "Gpio0Card", 1, "GPIO_0", "GPIO connect to GPIO Default",
     kGpio, 40, kGpio0, 4, kGpioNulls},
    {"TamselGpio1", kTamsel, "Gpio1Card", 13, "GPIO_1",
     "GPIO connect to Compact Touch Display Card", kGpio, 40, kGpio1, 4, kGpioNulls},
    {"VardonGpio", kVardon, "GpioCard", 1, "GPIO", "GPIO connect to GPIO Default", kGpio,
     40, kGpio0, 4, kGpioNulls},
    {"VardonHsmc", kVardon, "HsmcCard", 2, "HSMC", "HSMC connect to HSMC Default",
     ConnectorKind::Hsmc, 160, kHsmc, 60, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
    // A card the catalogue does not know still gets its header, with an empty label.
    {"KestrinUnknownCard", kKestrin, "Gpio0Card", 999, "GPIO_D", "GPIO connect to ", kGpio,
     40, kGpio0, 4, kGpioNulls},
};
// clang-format on

class BoardHeaders : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(BoardHeaders, HoldPlaceholdersAndNullSlots) {
  const HeaderCase& c = GetParam();
  // No flags are ticked, so the header is the only connector and index 0 below is that header.
  auto model = BuildWith(c.board, {}, {{c.cardField, c.cardId}});
  ASSERT_EQ(model->ConnectorCount(), 1);
  const Connector& header = *model->ConnectorAt(0);
  // FindHeader must return this connector itself, not an equal copy.
  EXPECT_EQ(model->FindHeader(c.number), &header);
  EXPECT_EQ(header.Name(), c.name);
  EXPECT_EQ(header.Caption(), c.caption);
  EXPECT_EQ(header.Kind(), c.kind);
  EXPECT_TRUE(header.IsHeader());
  EXPECT_EQ(header.Number(), c.number);
  // Before a card is attached, the header reports an on-board card kind and no fixed card, shown
  // by -1.
  EXPECT_EQ(header.CardKind(), ConnectorKind::OnBoard);
  EXPECT_EQ(header.FixedCardId(), -1);
  ASSERT_EQ(header.PinCount(), c.slots);

  int nulls = 0;
  for (int s = 0; s < header.PinCount(); ++s) {
    const Pin* pin = header.PinAt(s);
    if (!pin) {
      ++nulls;
      continue;
    }
    // Every non-null slot is a bare placeholder: no signal name and no standard, but always a
    // location.
    EXPECT_EQ(pin->Name(), "") << "slot " << s + 1;
    EXPECT_NE(pin->Location(), "") << "slot " << s + 1;
    EXPECT_EQ(pin->Direction(), PinDirection::Unassigned) << "slot " << s + 1;
    EXPECT_EQ(pin->Standard(), IoStandard::NoStandard) << "slot " << s + 1;
    EXPECT_FALSE(pin->IsClock()) << "slot " << s + 1;
  }
  EXPECT_EQ(nulls, c.nullCount);
  // The table's slots are 1-based and PinAt is 0-based, so slot 11 is PinAt(10).
  for (int slot : c.nullSlots) EXPECT_EQ(header.PinAt(slot - 1), nullptr) << "slot " << slot;
}

INSTANTIATE_TEST_SUITE_P(All, BoardHeaders, ::testing::ValuesIn(kHeaders), LabelOf<HeaderCase>);

struct TwoHeaderCase {
  BoardId board;
  FieldNumbers cards;
  // The headers come after the LED group at indices 1 and 2, in this order.
  std::vector<std::pair<std::string, std::string>> headers;  // name, caption, in model order
  std::vector<HeaderNumber> numbers;                         // header number of each
};

// Prints the board's name, the same name the instances below are given.
void PrintTo(const TwoHeaderCase& c, std::ostream* os) { *os << FindBoardInfo(c.board)->name; }

class TwoHeaders : public ::testing::TestWithParam<TwoHeaderCase> {};

// Ticking LED builds one on-board group, which must come first, with both headers after it.
TEST_P(TwoHeaders, ComeLastInOrderEachNamingItsOwnCard) {
  const TwoHeaderCase& c = GetParam();
  auto model = BuildWith(c.board, {"LED"}, c.cards);
  ASSERT_EQ(model->ConnectorCount(), 3);
  EXPECT_EQ(model->ConnectorAt(0)->Name(), "LED");
  for (std::size_t h = 0; h < c.headers.size(); ++h) {
    // The + 1 skips the LED group at index 0.
    const Connector& header = *model->ConnectorAt(static_cast<int>(h) + 1);
    EXPECT_EQ(header.Name(), c.headers[h].first);
    EXPECT_EQ(header.Caption(), c.headers[h].second);
    EXPECT_EQ(model->FindHeader(c.numbers[h]), &header);
  }
}

// On Tamsel, Gpio1Card is set to 12 before Gpio0Card is set to 13, yet GPIO_0 (card 13, Compact
// Touch Display) still comes before GPIO_1 (card 12, Camera). Header order therefore follows the
// header, not the order the fields were set in.
INSTANTIATE_TEST_SUITE_P(
    All, TwoHeaders,
    ::testing::Values(TwoHeaderCase{kTamsel,
                                    {{"Gpio1Card", 12}, {"Gpio0Card", 13}},
                                    {{"GPIO_0", "GPIO connect to Compact Touch Display Card"},
                                     {"GPIO_1", "GPIO connect to Camera Card"}},
                                    {kGpio0, kGpio1}},
                      TwoHeaderCase{kVardon,
                                    {{"HsmcCard", 2}, {"GpioCard", 1}},
                                    {{"GPIO", "GPIO connect to GPIO Default"},
                                     {"HSMC", "HSMC connect to HSMC Default"}},
                                    {kGpio0, kHsmc}}),
    [](const ::testing::TestParamInfo<TwoHeaderCase>& param) {
      // Names each instance after its board, so the two boards must keep distinct names.
      return std::string(FindBoardInfo(param.param.board)->name);
    });

}  // namespace
}  // namespace brenvale

// The four board definitions: device identity, the groups in their order and size, the
// conditions that build a group, the clocks, the expansion headers, and the rule that no two
// signals of one board share an FPGA pin.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "boards/Config_kestrin.h"
#include "boards/Config_orvel.h"
#include "boards/Config_tamsel.h"
#include "boards/Config_vardon.h"
#include "model/Hdlidentifier.h"
#include "model/Pinparsing.h"

namespace brenvale {
namespace {

struct Board {
  const char* name;
  std::unique_ptr<TConfigBoard> (*newSettings)();
  void (*build)(TMainBoard& model, const TConfigBoard& settings);
  std::vector<const char*> cardFields;  // in the order the headers are built
};

template <class Config>
std::unique_ptr<TConfigBoard> NewSettings() {
  return std::make_unique<Config>();
}

// clang-format off
const Board kOrvel = {"Orvel", NewSettings<TConfigOrvel>,
                      [](TMainBoard& m, const TConfigBoard& s) {
                        BuildBoardOrvel(m, static_cast<const TConfigOrvel&>(s));
                      },
                      {"Gpio0Card"}};
const Board kKestrin = {"Kestrin", NewSettings<TConfigKestrin>,
                        [](TMainBoard& m, const TConfigBoard& s) {
                          BuildBoardKestrin(m, static_cast<const TConfigKestrin&>(s));
                        },
                        {"Gpio0Card"}};
const Board kTamsel = {"Tamsel", NewSettings<TConfigTamsel>,
                       [](TMainBoard& m, const TConfigBoard& s) {
                         BuildBoardTamsel(m, static_cast<const TConfigTamsel&>(s));
                       },
                       {"Gpio0Card", "Gpio1Card"}};
const Board kVardon = {"Vardon", NewSettings<TConfigVardon>,
                       [](TMainBoard& m, const TConfigBoard& s) {
                         BuildBoardVardon(m, static_cast<const TConfigVardon&>(s));
                       },
                       {"GpioCard", "HsmcCard"}};
// clang-format on

// A block with every byte zero but the board stamp, then the named flags and numbers set.
std::unique_ptr<TConfigBoard> Settings(
    const Board& board, const std::vector<std::string>& flags,
    const std::vector<std::pair<std::string, int32_t>>& numbers) {
  auto settings = board.newSettings();
  settings->StampOwnBoard();
  for (const std::string& flag : flags) {
    EXPECT_TRUE(settings->SetFlag(flag, true)) << board.name << " has no flag " << flag;
  }
  for (const auto& [field, value] : numbers) {
    EXPECT_TRUE(settings->SetNumber(field, value)) << board.name << " has no field " << field;
  }
  return settings;
}

std::vector<std::string> AllFlags(const Board& board) {
  std::vector<std::string> flags;
  for (const FieldValue& field : board.newSettings()->Fields()) {
    if (field.type == FieldType::Flag) flags.push_back(field.name);
  }
  return flags;
}

std::unique_ptr<TMainBoard> BuildWith(
    const Board& board, const std::vector<std::string>& flags,
    const std::vector<std::pair<std::string, int32_t>>& numbers = {}) {
  auto model = std::make_unique<TMainBoard>();
  board.build(*model, *Settings(board, flags, numbers));
  return model;
}

// Every flag set except the excluded ones, and the card on every header.
std::unique_ptr<TMainBoard> BuildEverything(const Board& board, int32_t cardId,
                                            const std::vector<std::string>& excluded = {}) {
  std::vector<std::string> flags;
  for (const std::string& flag : AllFlags(board)) {
    if (std::find(excluded.begin(), excluded.end(), flag) == excluded.end()) {
      flags.push_back(flag);
    }
  }
  std::vector<std::pair<std::string, int32_t>> cards;
  for (const char* field : board.cardFields) cards.emplace_back(field, cardId);
  return BuildWith(board, flags, cards);
}

std::vector<std::string> PinNames(const TConnector& connector) {
  std::vector<std::string> names;
  for (int s = 0; s < connector.PinCount(); ++s) {
    if (const TPin* pin = connector.PinAt(s)) names.push_back(pin->GetName());
  }
  return names;
}

// Test names: the board's, or the case's own label.
template <class Case>
std::string BoardOf(const ::testing::TestParamInfo<Case>& info) {
  return info.param.board->name;
}
template <class Case>
std::string LabelOf(const ::testing::TestParamInfo<Case>& info) {
  return info.param.label;
}

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// ---------------------------------------------------------------- device identity

struct IdentityCase {
  const Board* board;
  int32_t boardId;
  const char* family;
  const char* device;
  int32_t pinCount;
  const char* speedGrade;
};

class BoardIdentity : public ::testing::TestWithParam<IdentityCase> {};

TEST_P(BoardIdentity, ClearsTheModelAndSetsTheDevice) {
  const IdentityCase& c = GetParam();
  // A model that already holds a full board ends with nothing but the identity.
  auto model = BuildEverything(*c.board, 1);
  ASSERT_GT(model->ConnectorCount(), 0);
  c.board->build(*model, *Settings(*c.board, {}, {}));

  EXPECT_EQ(model->ConnectorCount(), 0);
  EXPECT_EQ(model->GetBoardId(), c.boardId);
  EXPECT_EQ(model->GetFamily(), c.family);
  EXPECT_EQ(model->GetDevice(), c.device);
  EXPECT_EQ(model->GetPackage(), "VPBGA");
  EXPECT_EQ(model->GetPinCount(), c.pinCount);
  EXPECT_EQ(model->GetSpeedGradeText(), c.speedGrade);
  EXPECT_EQ(model->GetSpeedGrade(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    All, BoardIdentity,
    ::testing::Values(IdentityCase{&kOrvel, 44, "Agilex 3", "A3CZ135BB18AE7S", 0, ""},
                      IdentityCase{&kKestrin, 45, "Agilex 3", "A3CZ135BB18AE7S", 0, ""},
                      IdentityCase{&kTamsel, 43, "Agilex 5", "A5EB013BB23BE4S", 672, "4"},
                      IdentityCase{&kVardon, 42, "Agilex 5", "A5ED013BB32AE4SR1", 1591, "4"}),
    BoardOf<IdentityCase>);

// ---------------------------------------------------------------- the full board

struct FullBoardCase {
  const Board* board;
  // Every connector with every flag set and a card on every header: name and slot count.
  std::vector<std::pair<std::string, int>> connectors;
  std::map<std::string, std::string> clocks;  // pin name -> constraint text
  // FPGA pins that the board's own tables give to more than one signal.
  std::set<std::string> knownClashes;
};

void PrintTo(const FullBoardCase& c, std::ostream* os) { *os << c.board->name; }

// clang-format off
const std::vector<FullBoardCase> kFullBoards = {
    {&kOrvel,
     {{"CLOCK", 4}, {"KEY", 2}, {"LED", 4}, {"SW", 2}, {"UART", 2}, {"SDCARD", 6},
      {"Gigabit Ethernet", 15}, {"PMOD_0", 8}, {"PMOD_1", 8}, {"HDMI OUT", 34}, {"SDRAM", 57},
      {"GPIO_D", 40}},
     {{"CLOCK0_50", "50.0 MHz"}, {"CLOCK1_50", "50.0 MHz"}, {"CLOCK2_50", "50.0 MHz"},
      {"CLOCK3_50", "50.0 MHz"}},
     {}},
    {&kKestrin,
     {{"CLOCK", 2}, {"KEY", 4}, {"LED", 10}, {"SW", 10}, {"UART", 2}, {"Seg7", 42},
      {"I2C for HDMI and ADC", 2}, {"HDMI Out", 33}, {"SDRAM", 57}, {"GPIO_D", 40}},
     {{"CLOCK0_50", "50.0 MHz"}, {"CLOCK1_50", "50.0 MHz"}},
     {}},
    {&kTamsel,
     {{"CLOCK", 3}, {"KEY", 2}, {"LED", 8}, {"SW", 4}, {"UART", 2}, {"ADC", 4},
      {"FAN (I2C bus shared with HDMI OUT)", 1}, {"HDMI OUT", 35}, {"MIPI CAM", 10},
      {"LPDDR4A", 57}, {"LPDDR4B (for FPGA)", 57}, {"SDRAM", 40}, {"HPS", 42}, {"GPIO_0", 40},
      {"GPIO_1", 40}},
     {{"CLOCK1_50", "50.0 MHz"}, {"CLOCK2_50", "50.0 MHz"}, {"CLOCK3_50", "50.0 MHz"},
      {"LPDDR4A_REFCLK_p", "166.66600 MHz"}, {"LPDDR4B_REFCLK_p", "166.66600 MHz"}},
     {}},
    {&kVardon,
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

TEST_P(FullBoard, BuildsEveryGroupInOrderThenTheHeaders) {
  const FullBoardCase& c = GetParam();
  auto model = BuildEverything(*c.board, 1);
  std::vector<std::pair<std::string, int>> built;
  for (int i = 0; i < model->ConnectorCount(); ++i) {
    const TConnector& connector = *model->ConnectorAt(i);
    built.emplace_back(connector.GetName(), connector.PinCount());
    // On-board groups carry no caption, no kind and no fixed card.
    if (!connector.GetHeader()) {
      EXPECT_EQ(connector.GetCaption(), "") << connector.GetName();
      EXPECT_EQ(connector.GetKind(), KindOnBoard) << connector.GetName();
      EXPECT_EQ(connector.GetFixedCardId(), -1) << connector.GetName();
    }
  }
  EXPECT_EQ(built, c.connectors);
}

TEST_P(FullBoard, UsesEveryFpgaPinOnce) {
  const FullBoardCase& c = GetParam();
  // Tamsel's FAN group holds the HDMI I2C pins only without the HDMI output: both ways.
  std::vector<std::vector<std::string>> variants = {{}};
  if (c.board == &kTamsel) variants.push_back({"HdmiTx"});
  for (const auto& excluded : variants) {
    SCOPED_TRACE(excluded.empty() ? "every flag" : "every flag but " + excluded[0]);
    auto model = BuildEverything(*c.board, 1, excluded);
    std::map<std::string, std::vector<std::string>> users;  // location -> signals or slots
    for (int i = 0; i < model->ConnectorCount(); ++i) {
      const TConnector& connector = *model->ConnectorAt(i);
      for (int s = 0; s < connector.PinCount(); ++s) {
        const TPin* pin = connector.PinAt(s);
        if (!pin) continue;
        users[pin->GetLocation()].push_back(
            connector.GetName() + " " +
            (connector.GetHeader() ? "pin " + std::to_string(s + 1) : pin->GetName()));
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

TEST_P(FullBoard, EveryOnBoardPinIsAWellFormedSignal) {
  const FullBoardCase& c = GetParam();
  auto model = BuildEverything(*c.board, 0);
  const std::regex location("[A-Z]{1,2}[1-9][0-9]{0,2}");
  std::set<std::string> names;
  std::map<std::string, std::pair<bool, int32_t>> ports;  // upper base -> bus?, direction
  for (int i = 0; i < model->ConnectorCount(); ++i) {
    const TConnector& group = *model->ConnectorAt(i);
    ASSERT_EQ(group.GetHeader(), 0);
    for (int s = 0; s < group.PinCount(); ++s) {
      const TPin* pin = group.PinAt(s);
      ASSERT_NE(pin, nullptr) << group.GetName() << " slot " << s;
      const std::string& name = pin->GetName();
      EXPECT_TRUE(names.insert(Upper(name)).second) << name << " occurs twice";
      EXPECT_TRUE(std::regex_match(pin->GetLocation(), location))
          << name << " at '" << pin->GetLocation() << "'";
      EXPECT_TRUE(pin->GetDirection() == InOut || pin->GetDirection() == Input ||
                  pin->GetDirection() == Output)
          << name << " has direction " << pin->GetDirection();
      EXPECT_NE(pin->IoStandardName(), "") << name << " has standard " << pin->GetIoStandard();
      EXPECT_EQ(pin->GetHeaderPin(), -1) << name;

      const SplitName split = SplitPinName(name);
      EXPECT_TRUE(IsHdlIdentifier(split.base)) << name << ": " << IdentifierProblem(split.base);
      if (split.isBus) {
        EXPECT_EQ(name, split.base + "[" + std::to_string(split.index) + "]") << name;
      } else {
        EXPECT_EQ(name.find_first_of("[]"), std::string::npos) << name;
      }
      const auto [it, fresh] =
          ports.emplace(Upper(split.base), std::make_pair(split.isBus, pin->GetDirection()));
      if (!fresh) {
        EXPECT_TRUE(split.isBus && it->second.first) << name << " shares its port with a scalar";
        EXPECT_EQ(it->second.second, pin->GetDirection()) << name << " differs from its bus";
      }
    }
  }
}

TEST_P(FullBoard, MarksExactlyTheClocks) {
  const FullBoardCase& c = GetParam();
  auto model = BuildEverything(*c.board, 1);
  std::map<std::string, std::string> clocks;
  for (int i = 0; i < model->ConnectorCount(); ++i) {
    const TConnector& connector = *model->ConnectorAt(i);
    for (int s = 0; s < connector.PinCount(); ++s) {
      const TPin* pin = connector.PinAt(s);
      if (!pin) continue;
      if (pin->GetClockRole() == 1) {
        clocks[pin->GetName()] = pin->GetClockText();
      } else {
        EXPECT_EQ(pin->GetClockText(), "") << pin->GetName() << " has a text but no role";
      }
    }
  }
  EXPECT_EQ(clocks, c.clocks);
}

INSTANTIATE_TEST_SUITE_P(All, FullBoard, ::testing::ValuesIn(kFullBoards), BoardOf<FullBoardCase>);

// ---------------------------------------------------------------- conditions

struct GroupExpect {
  std::string name;
  std::vector<std::string> pins;  // every pin name in order; empty = not checked
};

struct ConditionCase {
  const char* label;
  const Board* board;
  std::vector<std::string> flags;
  std::vector<GroupExpect> groups;
  std::vector<std::pair<std::string, int32_t>> numbers = {};
};

void PrintTo(const ConditionCase& c, std::ostream* os) { *os << c.label; }

// clang-format off
const char* const kVardonI2c = "I2C for Camera, Audio, Video-In, Temerature Sensor and Fan Control";
const char* const kTamselFan = "FAN (I2C bus shared with HDMI OUT)";

const std::vector<ConditionCase> kConditions = {
    {"OrvelNothing", &kOrvel, {}, {}},
    {"KestrinNothing", &kKestrin, {}, {}},
    {"TamselNothing", &kTamsel, {}, {}},
    {"VardonNothing", &kVardon, {}, {}},
    {"KestrinAdcBringsOnlyTheI2cBus", &kKestrin, {"ADC"},
     {{"I2C for HDMI and ADC", {"I2C_SCL", "I2C_SDA"}}}},
    {"KestrinAdcAndHdmiShareOneI2cGroup", &kKestrin, {"ADC", "HdmiTx"},
     {{"I2C for HDMI and ADC", {}}, {"HDMI Out", {}}}},
    {"KestrinHdmiBringsTheI2cBus", &kKestrin, {"HdmiTx"},
     {{"I2C for HDMI and ADC", {}}, {"HDMI Out", {}}}},
    {"TamselFanWithoutHdmiHoldsTheI2cBus", &kTamsel, {"FAN"},
     {{kTamselFan, {"FAN_ALERT_n", "HDMI_I2C_SCL", "HDMI_I2C_SDA"}}}},
    {"TamselFanWithHdmiLeavesTheI2cBusToHdmi", &kTamsel, {"FAN", "HdmiTx"},
     {{kTamselFan, {"FAN_ALERT_n"}}, {"HDMI OUT", {}}}},
    {"TamselHdmiAloneHasNoFan", &kTamsel, {"HdmiTx"}, {{"HDMI OUT", {}}}},
    {"TamselHpsBringsLpddr4aFirst", &kTamsel, {"HPS"}, {{"LPDDR4A", {}}, {"HPS", {}}}},
    {"TamselLpddr4aAlone", &kTamsel, {"LPDDR4A"}, {{"LPDDR4A", {}}}},
    {"TamselLpddr4aAndHpsBuildItOnce", &kTamsel, {"LPDDR4A", "HPS"},
     {{"LPDDR4A", {}}, {"HPS", {}}}},
    {"VardonHpsBringsDdr4First", &kVardon, {"HPS"}, {{"DDR4", {}}, {"HPS", {}}}},
    {"VardonDdr4Alone", &kVardon, {"DDR4"}, {{"DDR4", {}}}},
    {"VardonMipiHasNoI2cGroup", &kVardon, {"MIPI"}, {{"MIPI CAM", {}}}},
    {"VardonAudioBringsTheI2cBus", &kVardon, {"Audio"},
     {{"Audio", {}}, {kVardonI2c, {"FPGA_I2C_SCLK", "FPGA_I2C_SDAT"}}}},
    {"VardonVideoInBringsTheI2cBus", &kVardon, {"VideoIn"}, {{"Video-In", {}}, {kVardonI2c, {}}}},
    {"VardonAudioAndVideoInShareOneI2cGroup", &kVardon, {"Audio", "VideoIn"},
     {{"Video-In", {}}, {"Audio", {}}, {kVardonI2c, {}}}},
    {"VardonFileTypeBuildsNothing", &kVardon, {}, {}, {{"FileType", 1}}},
};
// clang-format on

class BoardConditions : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(BoardConditions, BuildTheExpectedGroups) {
  const ConditionCase& c = GetParam();
  auto model = BuildWith(*c.board, c.flags, c.numbers);
  std::vector<std::string> built, expected;
  for (int i = 0; i < model->ConnectorCount(); ++i) {
    built.push_back(model->ConnectorAt(i)->GetName());
  }
  for (const GroupExpect& group : c.groups) expected.push_back(group.name);
  ASSERT_EQ(built, expected);
  for (std::size_t g = 0; g < c.groups.size(); ++g) {
    if (!c.groups[g].pins.empty()) {
      EXPECT_EQ(PinNames(*model->ConnectorAt(static_cast<int>(g))), c.groups[g].pins)
          << c.groups[g].name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(All, BoardConditions, ::testing::ValuesIn(kConditions),
                         LabelOf<ConditionCase>);

TEST(TamselFan, TakesOverExactlyTheHdmiI2cPins) {
  // The FAN group's extra rows are the first rows of the HDMI group, pin for pin.
  const std::vector<GroupTable>& tables = TamselGroupTables();
  const auto hdmi = std::find_if(tables.begin(), tables.end(),
                                 [](const GroupTable& t) { return t.name == "HDMI OUT"; });
  ASSERT_NE(hdmi, tables.end());
  const std::vector<PinRow>& fan = TamselFanHdmiI2cRows();
  ASSERT_LE(fan.size(), hdmi->rows.size());
  for (std::size_t r = 0; r < fan.size(); ++r) {
    EXPECT_EQ(fan[r].name, hdmi->rows[r].name);
    EXPECT_EQ(fan[r].locations, hdmi->rows[r].locations);
    EXPECT_EQ(fan[r].ioStandard, hdmi->rows[r].ioStandard);
    EXPECT_EQ(fan[r].direction, hdmi->rows[r].direction);
  }
}

// ---------------------------------------------------------------- headers

struct HeaderCase {
  const char* label;
  const Board* board;
  const char* cardField;
  int32_t cardId;
  const char* name;
  const char* caption;
  int32_t kind;
  int slots;
  int32_t number;
  int nullCount;
  std::vector<int> nullSlots;  // 1-based slots that must be null
};

void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.label; }

// clang-format off
const std::vector<int> kGpioNulls = {11, 12, 29, 30};

const std::vector<HeaderCase> kHeaders = {
    {"OrvelGpio", &kOrvel, "Gpio0Card", 1, "GPIO_D", "GPIO connect to GPIO Default", KindGpio,
     40, 16, 4, kGpioNulls},
    {"KestrinGpio", &kKestrin, "Gpio0Card", 12, "GPIO_D", "GPIO connect to Camera Card",
     KindGpio, 40, 16, 4, kGpioNulls},
    {"TamselGpio0", &kTamsel, "Gpio0Card", 1, "GPIO_0", "GPIO connect to GPIO Default",
     KindGpio, 40, 16, 4, kGpioNulls},
    {"TamselGpio1", &kTamsel, "Gpio1Card", 13, "GPIO_1",
     "GPIO connect to Compact Touch Display Card", KindGpio, 40, 17, 4, kGpioNulls},
    {"VardonGpio", &kVardon, "GpioCard", 1, "GPIO", "GPIO connect to GPIO Default", KindGpio,
     40, 16, 4, kGpioNulls},
    {"VardonHsmc", &kVardon, "HsmcCard", 2, "HSMC", "HSMC connect to HSMC Default", KindHsmc,
     160, 8, 60, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
    // A card the catalogue does not know still gets its header, with an empty label.
    {"KestrinUnknownCard", &kKestrin, "Gpio0Card", 999, "GPIO_D", "GPIO connect to ", KindGpio,
     40, 16, 4, kGpioNulls},
};
// clang-format on

class BoardHeaders : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(BoardHeaders, HoldPlaceholdersAndNullSlots) {
  const HeaderCase& c = GetParam();
  auto model = BuildWith(*c.board, {}, {{c.cardField, c.cardId}});
  ASSERT_EQ(model->ConnectorCount(), 1);
  const TConnector& header = *model->ConnectorAt(0);
  EXPECT_EQ(model->FindHeader(c.number), &header);
  EXPECT_EQ(header.GetName(), c.name);
  EXPECT_EQ(header.GetCaption(), c.caption);
  EXPECT_EQ(header.GetKind(), c.kind);
  EXPECT_EQ(header.GetHeader(), 1);
  EXPECT_EQ(header.GetHeaderNumber(), c.number);
  EXPECT_EQ(header.GetCardKind(), 0);
  EXPECT_EQ(header.GetFixedCardId(), -1);
  ASSERT_EQ(header.PinCount(), c.slots);

  int nulls = 0;
  for (int s = 0; s < header.PinCount(); ++s) {
    const TPin* pin = header.PinAt(s);
    if (!pin) {
      ++nulls;
      continue;
    }
    EXPECT_EQ(pin->GetName(), "") << "slot " << s + 1;
    EXPECT_NE(pin->GetLocation(), "") << "slot " << s + 1;
    EXPECT_EQ(pin->GetDirection(), Unassigned) << "slot " << s + 1;
    EXPECT_EQ(pin->GetIoStandard(), NoIoStandard) << "slot " << s + 1;
    EXPECT_EQ(pin->GetClockRole(), 0) << "slot " << s + 1;
  }
  EXPECT_EQ(nulls, c.nullCount);
  for (int slot : c.nullSlots) EXPECT_EQ(header.PinAt(slot - 1), nullptr) << "slot " << slot;
}

INSTANTIATE_TEST_SUITE_P(All, BoardHeaders, ::testing::ValuesIn(kHeaders), LabelOf<HeaderCase>);

struct TwoHeaderCase {
  const Board* board;
  std::vector<std::pair<std::string, int32_t>> cards;
  std::vector<std::pair<std::string, std::string>> headers;  // name, caption, in model order
  std::vector<int32_t> numbers;                              // header number of each
};

void PrintTo(const TwoHeaderCase& c, std::ostream* os) { *os << c.board->name; }

class TwoHeaders : public ::testing::TestWithParam<TwoHeaderCase> {};

TEST_P(TwoHeaders, ComeLastInOrderEachNamingItsOwnCard) {
  const TwoHeaderCase& c = GetParam();
  auto model = BuildWith(*c.board, {"LED"}, c.cards);
  ASSERT_EQ(model->ConnectorCount(), 3);
  EXPECT_EQ(model->ConnectorAt(0)->GetName(), "LED");
  for (std::size_t h = 0; h < c.headers.size(); ++h) {
    const TConnector& header = *model->ConnectorAt(static_cast<int>(h) + 1);
    EXPECT_EQ(header.GetName(), c.headers[h].first);
    EXPECT_EQ(header.GetCaption(), c.headers[h].second);
    EXPECT_EQ(model->FindHeader(c.numbers[h]), &header);
  }
}

INSTANTIATE_TEST_SUITE_P(
    All, TwoHeaders,
    ::testing::Values(TwoHeaderCase{&kTamsel,
                                    {{"Gpio1Card", 12}, {"Gpio0Card", 13}},
                                    {{"GPIO_0", "GPIO connect to Compact Touch Display Card"},
                                     {"GPIO_1", "GPIO connect to Camera Card"}},
                                    {16, 17}},
                      TwoHeaderCase{&kVardon,
                                    {{"HsmcCard", 2}, {"GpioCard", 1}},
                                    {{"GPIO", "GPIO connect to GPIO Default"},
                                     {"HSMC", "HSMC connect to HSMC Default"}},
                                    {16, 8}}),
    BoardOf<TwoHeaderCase>);

}  // namespace
}  // namespace brenvale

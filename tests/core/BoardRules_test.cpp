// Projects of the Kestrin, Tamsel and Vardon boards: golden files, the rules by which each
// board attaches its cards, and the notices after a successful generation.
#include <gtest/gtest.h>

#include "boards/Boardproject.h"
#include "generate/Brenvale.h"
#include "settings/Configkestrin.h"
#include "settings/Configtamsel.h"
#include "settings/Configvardon.h"
#include "support/Golden.h"
#include "support/Recordinghost.h"
#include "support/Testfiles.h"

namespace brenvale {
namespace {

using test::ReadFile;
using test::RecordingHost;
using test::TempDir;

template <class Config>
Config EveryGroup() {
  Config config;
  config.SetDefaultSettings();
  for (const FieldValue& field : config.Fields()) {
    if (field.type == FieldType::Flag) config.SetFlag(field.name, true);
  }
  return config;
}

class BoardProjects : public ::testing::Test {
 protected:
  RecordingHost host;
  ScopedHost scoped{host};
  TempDir dir;
};

TEST_F(BoardProjects, KestrinWithEveryGroupAndGpioDefault) {
  auto config = EveryGroup<TConfigKestrin>();
  config.Settings.Gpio0Card = 1;
  const GenerateResult result = GenerateKestrinProject(config, dir / "Kestrin.qpf");
  ASSERT_TRUE(result.ok) << result.modelProblem;
  EXPECT_TRUE(result.notices.empty());
  test::ExpectMatchesGolden(dir.path(), "kestrin_all");
}

TEST_F(BoardProjects, TamselWithGpioDefaultOnBothHeadersWithoutPrefixes) {
  auto config = EveryGroup<TConfigTamsel>();
  config.Settings.Gpio0Card = 1;
  config.Settings.Gpio1Card = 1;
  const GenerateResult result = GenerateTamselProject(config, dir / "TAMSEL.qpf");
  ASSERT_TRUE(result.ok) << result.modelProblem;
  test::ExpectMatchesGolden(dir.path(), "tamsel_all");
  const std::string v = ReadFile(dir / "TAMSEL.v");
  EXPECT_NE(v.find("\t\tGPIO_0,\r\n"), std::string::npos);
  EXPECT_NE(v.find("\t\tGPIO_1\r\n);"), std::string::npos);
}

TEST_F(BoardProjects, VardonWithHsmcDefaultAt25VGetsTheHsmcPrefixAndKeepsIt) {
  auto config = EveryGroup<TConfigVardon>();
  config.Settings.GpioCard = 1;
  config.Settings.HsmcCard = 2;
  const GenerateResult result = GenerateVardonProject(config, dir / "Vardon.qpf");
  ASSERT_TRUE(result.ok) << result.modelProblem;
  test::ExpectMatchesGolden(dir.path(), "vardon_hsmc_2v5");
  EXPECT_EQ(config.Settings.PrefixHsmc.str(), "HSMC_");
  const std::string qsf = ReadFile(dir / "Vardon.qsf");
  EXPECT_NE(qsf.find("IO_STANDARD \"2.5-V LVCMOS\" -to HSMC_D[0]\r\n"), std::string::npos);
  EXPECT_NE(qsf.find("IO_STANDARD \"2.5-V LVCMOS\" -to HSMC_I2C_SDA\r\n"), std::string::npos);
  EXPECT_NE(ReadFile(dir / "Vardon.sdc").find("create_clock -period \"50.000000 MHz\""),
            std::string::npos);
}

TEST_F(BoardProjects, VardonWithACameraBreakoutAt33V) {
  auto config = EveryGroup<TConfigVardon>();
  config.Settings.HsmcVoltage = 0;
  config.Settings.HsmcCard = 57;
  config.Settings.PrefixHsmc.Set("B_");
  const GenerateResult result = GenerateVardonProject(config, dir / "Vardon.qpf");
  ASSERT_TRUE(result.ok) << result.modelProblem;
  test::ExpectMatchesGolden(dir.path(), "vardon_hsmc_3v3");
  EXPECT_EQ(ReadFile(dir / "Vardon.qsf").find("\"2.5-V LVCMOS\" -to B_"), std::string::npos);
}

TEST_F(BoardProjects, VardonInVhdl) {
  auto config = EveryGroup<TConfigVardon>();
  config.Settings.FileType = 1;
  config.Settings.GpioCard = 1;
  config.Settings.HsmcCard = 2;
  const GenerateResult result = GenerateVardonProject(config, dir / "Vardon.qpf");
  ASSERT_TRUE(result.ok) << result.modelProblem;
  test::ExpectMatchesGolden(dir.path(), "vardon_vhdl");
}

TEST_F(BoardProjects, VardonHsmcStandardFollowsTheVoltage) {
  struct Case {
    int32_t entry;
    int32_t card;
    const char* standard;
  };
  for (const Case& c :
       {Case{0, 17, "3.3-V LVCMOS"}, Case{1, 17, "2.5-V LVCMOS"}, Case{2, 17, "1.8-V LVCMOS"}}) {
    TempDir out;
    TConfigVardon config;
    config.Settings = VardonSettings{};
    config.Settings.BoardId = 42;
    config.Settings.ProjectName.Set("v");
    config.Settings.HsmcVoltage = c.entry;
    config.Settings.HsmcCard = c.card;
    ASSERT_TRUE(GenerateVardonProject(config, out / "v.qpf").ok);
    const std::string qsf = ReadFile(out / "v.qsf");
    // Slot 41 carries a header-standard pin of the breakout adaptor.
    EXPECT_NE(qsf.find(std::string("IO_STANDARD \"") + c.standard + "\""), std::string::npos)
        << c.entry;
    // The clock slots 157 and 158 of this card are 3.3-V LVCMOS on Vardon whatever the voltage.
    EXPECT_NE(qsf.find("PIN_BF107"), std::string::npos);
  }
}

TEST_F(BoardProjects, AVardonBlockWithAnImpossibleVoltageWritesNothing) {
  auto config = EveryGroup<TConfigVardon>();
  config.Settings.HsmcVoltage = 3;
  config.Settings.HsmcCard = 2;
  const GenerateResult result = GenerateVardonProject(config, dir / "v.qpf");
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.modelProblem.find("HSMC voltage entry 3"), std::string::npos);
  EXPECT_TRUE(test::ListDir(dir.path()).empty());
  std::string message;
  EXPECT_FALSE(CheckLoadedBlock(*FindBoardDefinition(42), config, &message));
  EXPECT_NE(message.find("HsmcVoltage holds 3"), std::string::npos) << message;
}

TEST_F(BoardProjects, TamselRefusesTheSamePrefixOnTheSameCardUnlessBothAreDefault) {
  const BoardDefinition& tamsel = *FindBoardDefinition(43);
  struct Case {
    int32_t card0, card1;
    const char *prefix0, *prefix1;
    bool ok;
  };
  for (const Case& c :
       {Case{1, 1, "", "", true}, Case{1, 1, "A_", "A_", false}, Case{12, 12, "", "", false},
        Case{1, 12, "", "", true}, Case{1, 1, "A_", "B_", true}}) {
    auto config = EveryGroup<TConfigTamsel>();
    config.Settings.Gpio0Card = c.card0;
    config.Settings.Gpio1Card = c.card1;
    config.Settings.PrefixGpio0.Set(c.prefix0);
    config.Settings.PrefixGpio1.Set(c.prefix1);
    std::string message;
    EXPECT_EQ(CheckBoardInput(tamsel, config, &message), c.ok) << c.card0 << c.prefix0;
    if (!c.ok) {
      EXPECT_EQ(message.rfind("GPIO-0 and GPIO-1", 0), 0u) << message;
    }
  }
}

TEST_F(BoardProjects, TamselNotices) {
  struct Case {
    bool a, b, hps;
    const char* subject;  // "" for no notice
  };
  for (const Case& c :
       {Case{false, false, false, ""}, Case{true, false, false, "LPDDR4"},
        Case{false, true, true, "LPDDR4"}, Case{true, false, true, "LPDDR4 and HPS"},
        Case{false, false, true, "HPS"}}) {
    TamselSettings s;
    s.LPDDR4A = c.a;
    s.LPDDR4B = c.b;
    s.HPS = c.hps;
    const std::vector<Notice> notices = TamselNotices(s);
    if (!*c.subject) {
      EXPECT_TRUE(notices.empty());
      continue;
    }
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].icon, MessageIcon::Information);
    EXPECT_EQ(notices[0].text, std::string("===== ") + c.subject +
                                   " System warning =====\r\nTo prevent any errors while "
                                   "compiling your Quartus project, \r\nplease add the Altera " +
                                   c.subject + " IP to your design.\r\n");
  }
}

TEST_F(BoardProjects, VardonNoticesAfterSuccess) {
  VardonSettings s;
  s.HsmcVoltage = 1;
  EXPECT_TRUE(VardonNotices(s).empty());
  s.HsmcVoltage = 0;
  s.MIPI = 1;
  s.DDR4 = 1;
  std::vector<Notice> notices = VardonNotices(s);
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[0].icon, MessageIcon::Warning);
  EXPECT_EQ(notices[0].text,
            "You have changed the default voltage level of HSMC interface. \nPlease remember to "
            "change the jumper position on JP3 accordingly.\n\nWanring:\nThe hardware could be "
            "damaged permanently without proper setting of voltage level.");
  EXPECT_EQ(notices[1].text,
            "===== HPS System warning =====\r\nTo prevent any errors while compiling your Quartus "
            "project, \r\nplease add below Altera IP to your design.\r\n  MIPI\r\n  DDR4\r\n");
  s.HPS = 1;
  notices = VardonNotices(s);
  EXPECT_EQ(notices[1].text.substr(notices[1].text.size() - 15), "  MIPI\r\n  HPS\r\n");
}

}  // namespace
}  // namespace brenvale

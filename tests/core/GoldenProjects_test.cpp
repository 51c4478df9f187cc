// Whole projects of the four boards, byte for byte against tests/golden, with what each board's
// card rules do to them.
#include <gtest/gtest.h>

#include "settings/SettingsFile.h"
#include "support/BoardFixtures.h"
#include "support/Golden.h"
#include "support/TestBoards.h"
#include "support/TestFiles.h"

namespace brenvale {
namespace {

using test::EveryGroup;
using test::ExpectMatchesGolden;
using test::Generate;
using test::ReadFile;
using test::TempDir;
using test::Why;

// The board straight from MakeBoard, with no setting changed, must generate with neither messages
// nor notices, and the folder must match the golden set byte for byte, file names included.
TEST(GoldenProjects, OrvelWithEveryGroup) {
  TempDir dir;
  const std::unique_ptr<Board> board = MakeBoard(test::kOrvel);
  const GenerationOutcome outcome = Generate(*board, dir / "Orvel.qpf");
  ASSERT_TRUE(outcome.ok) << Why(outcome);
  EXPECT_TRUE(outcome.messages.empty());
  EXPECT_TRUE(outcome.notices.empty());
  ExpectMatchesGolden(dir.path(), "orvel_all");
}

// Only the first GPIO header's card and prefix are set here, so any difference from orvel_all in
// the golden set comes from those two settings.
TEST(GoldenProjects, OrvelWithGpioDefaultUnderAPrefix) {
  TempDir dir;
  const std::unique_ptr<Board> board = MakeBoard(test::kOrvel);
  board->Settings().SetNumber("Gpio0Card", 1);
  board->Settings().SetText("PrefixGpio0", "P0_");
  const GenerationOutcome outcome = Generate(*board, dir / "Orvel.qpf");
  ASSERT_TRUE(outcome.ok) << Why(outcome);
  EXPECT_TRUE(outcome.messages.empty());
  ExpectMatchesGolden(dir.path(), "orvel_gpio_p0");
}

// Only notices are checked empty here, not messages, so a message from the Kestrin card rules does
// not fail this test as long as the files match.
TEST(GoldenProjects, KestrinWithEveryGroupAndGpioDefault) {
  TempDir dir;
  const std::unique_ptr<Board> board = EveryGroup(test::kKestrin);
  board->Settings().SetNumber("Gpio0Card", 1);
  const GenerationOutcome outcome = Generate(*board, dir / "Kestrin.qpf");
  ASSERT_TRUE(outcome.ok) << Why(outcome);
  EXPECT_TRUE(outcome.notices.empty());
  ExpectMatchesGolden(dir.path(), "kestrin_all");
}

// Both GPIO headers get card 1 and no prefix, so the bare header names must appear as ports in the
// top-level file.
TEST(GoldenProjects, TamselWithGpioDefaultOnBothHeadersWithoutPrefixes) {
  TempDir dir;
  const std::unique_ptr<Board> board = EveryGroup(test::kTamsel);
  board->Settings().SetNumber("Gpio0Card", 1);
  board->Settings().SetNumber("Gpio1Card", 1);
  const GenerationOutcome outcome = Generate(*board, dir / "TAMSEL.qpf");
  ASSERT_TRUE(outcome.ok) << Why(outcome);
  ExpectMatchesGolden(dir.path(), "tamsel_all");
  // The port list is checked for order and separators: GPIO_0 ends with a comma, while GPIO_1 is
  // the last port, so it has none and is followed by the closing ");", all with CRLF line ends.
  const std::string v = ReadFile(dir / "TAMSEL.v");
  EXPECT_NE(v.find("\t\tGPIO_0,\r\n"), std::string::npos);
  EXPECT_NE(v.find("\t\tGPIO_1\r\n);"), std::string::npos);
}

TEST(GoldenProjects, VardonWithHsmcDefaultAt25VGetsTheHsmcPrefixAndKeepsIt) {
  TempDir dir;
  const std::unique_ptr<Board> board = EveryGroup(test::kVardon);
  board->Settings().SetNumber("GpioCard", 1);
  board->Settings().SetNumber("HsmcCard", 2);
  const GenerationOutcome outcome = Generate(*board, dir / "Vardon.qpf");
  ASSERT_TRUE(outcome.ok) << Why(outcome);
  ExpectMatchesGolden(dir.path(), "vardon_hsmc_2v5");
  // The test set no HSMC prefix, so this value must have been written into the board's settings by
  // the run itself, and it stays there after the run.
  EXPECT_EQ(board->Settings().Text("PrefixHsmc"), "HSMC_");
  const std::string qsf = ReadFile(dir / "Vardon.qsf");
  // Both an HSMC data bit and the HSMC I2C line must carry the 2.5-V standard under the prefix the
  // run chose.
  EXPECT_NE(qsf.find("IO_STANDARD \"2.5-V LVCMOS\" -to HSMC_D[0]\r\n"), std::string::npos);
  EXPECT_NE(qsf.find("IO_STANDARD \"2.5-V LVCMOS\" -to HSMC_I2C_SDA\r\n"), std::string::npos);
  EXPECT_NE(ReadFile(dir / "Vardon.sdc").find("create_clock -period \"50.000000 MHz\""),
            std::string::npos);
}

TEST(GoldenProjects, VardonWithACameraBreakoutAt33V) {
  TempDir dir;
  const std::unique_ptr<Board> board = EveryGroup(test::kVardon);
  board->Settings().SetNumber("HsmcVoltage", 0);
  board->Settings().SetNumber("HsmcCard", 57);
  board->Settings().SetText("PrefixHsmc", "B_");
  const GenerationOutcome outcome = Generate(*board, dir / "Vardon.qpf");
  ASSERT_TRUE(outcome.ok) << Why(outcome);
  ExpectMatchesGolden(dir.path(), "vardon_hsmc_3v3");
  // With HsmcVoltage 0, no pin under the B_ prefix may carry the 2.5-V standard, so the voltage
  // setting must reach the qsf.
  EXPECT_EQ(ReadFile(dir / "Vardon.qsf").find("\"2.5-V LVCMOS\" -to B_"), std::string::npos);
}

TEST(GoldenProjects, VardonInVhdl) {
  TempDir dir;
  const std::unique_ptr<Board> board = EveryGroup(test::kVardon);
  board->Settings().SetNumber("FileType", 1);
  board->Settings().SetNumber("GpioCard", 1);
  board->Settings().SetNumber("HsmcCard", 2);
  const GenerationOutcome outcome = Generate(*board, dir / "Vardon.qpf");
  ASSERT_TRUE(outcome.ok) << Why(outcome);
  ExpectMatchesGolden(dir.path(), "vardon_vhdl");
}

// Paths are UTF-8 on every system: a folder named in other scripts, made by the run, holds
// the same project, and its settings file is written and read back there.
TEST(GoldenProjects, AFolderWhoseNameIsNotAscii) {
  TempDir dir;
  // The name mixes Latin letters with diacritics, a dash, CJK characters and a symbol, so a path
  // that is converted wrongly shows up as a different entry name.
  const std::string name = "Prüfstand – 設計 ✓";
  const std::string folder = dir / (name + "/");
  const std::unique_ptr<Board> board = MakeBoard(test::kOrvel);
  const GenerationOutcome outcome = Generate(*board, folder + "Orvel.qpf");
  ASSERT_TRUE(outcome.ok) << Why(outcome);
  // Exactly one entry must exist, and it must carry the name unchanged, so the run created the
  // folder under its UTF-8 name and not under a mangled copy.
  EXPECT_EQ(test::ListDir(dir.path()), std::vector<std::string>{name});
  ExpectMatchesGolden(folder, "orvel_all");

  // The name is set on the saved board only, so reading it from a freshly made board shows the
  // value came through the file.
  board->Settings().SetText("ProjectName", "blink");
  ASSERT_TRUE(SaveSettingsFile(folder + "Einstellung ü.cfg", board->Settings()).ok());
  const std::unique_ptr<Board> loaded = MakeBoard(test::kOrvel);
  ASSERT_TRUE(LoadSettingsFile(folder + "Einstellung ü.cfg", loaded->Settings()).ok());
  EXPECT_EQ(loaded->Settings().Text("ProjectName"), "blink");
}

}  // namespace
}  // namespace brenvale

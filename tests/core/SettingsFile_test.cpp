// Settings blocks and .cfg files: the byte layout, defaults, loading and saving with their
// failures, the dialogs, the card lists and the proposed project location.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Paths.h"
#include "settings/Configkestrin.h"
#include "settings/Configorvel.h"
#include "settings/Configtamsel.h"
#include "settings/Configvardon.h"
#include "support/Recordinghost.h"
#include "support/Testfiles.h"

namespace brenvale {
namespace {

using test::Exists;
using test::ReadFile;
using test::RecordingHost;
using test::TempDir;
using test::WriteFile;

std::string Hex(const std::string& bytes, std::size_t count) {
  std::string out;
  char cell[4];
  for (std::size_t i = 0; i < count && i < bytes.size(); ++i) {
    std::snprintf(cell, sizeof cell, "%02X ", static_cast<unsigned char>(bytes[i]));
    out += cell;
  }
  return out;
}

class Settings : public ::testing::Test {
 protected:
  RecordingHost host;
  ScopedHost scoped{host};
  TempDir dir;
};

TEST_F(Settings, SavedFilesAreTheBlockWithItsIdAndSizeFirst) {
  struct Case {
    std::unique_ptr<TConfigBoard> config;
    std::size_t size;
    const char* head;
    const char* name;
  };
  Case cases[] = {
      {std::make_unique<TConfigOrvel>(), 280, "2C 00 00 00 18 01 00 00 ", "Orvel"},
      {std::make_unique<TConfigKestrin>(), 280, "2D 00 00 00 18 01 00 00 ", "Kestrin"},
      {std::make_unique<TConfigTamsel>(), 416, "2B 00 00 00 A0 01 00 00 ", "TAMSEL"},
      {std::make_unique<TConfigVardon>(), 420, "2A 00 00 00 A4 01 00 00 ", "Vardon"},
  };
  for (Case& c : cases) {
    c.config->SetDefaultSettings();
    const std::string path = dir / (std::string(c.name) + ".cfg");
    ASSERT_TRUE(c.config->Save(path));
    const std::string bytes = ReadFile(path);
    ASSERT_EQ(bytes.size(), c.size) << c.name;
    EXPECT_EQ(Hex(bytes, 8), c.head) << c.name;
    EXPECT_EQ(bytes.substr(8, std::string(c.name).size() + 1), std::string(c.name) + '\0');
  }
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(Settings, OrvelDefaultsInTheirPlaces) {
  TConfigOrvel config;
  config.SetDefaultSettings();
  const std::string bytes = config.Encoded();
  for (int offset = 136; offset <= 146; ++offset) EXPECT_EQ(bytes[offset], 1) << offset;
  EXPECT_EQ(bytes[147], 0);
  EXPECT_EQ(Hex(bytes.substr(148), 4), "00 00 00 00 ");
  EXPECT_EQ(bytes.substr(152), std::string(128, '\0'));
}

TEST_F(Settings, FieldsLandAtTheirOffsets) {
  TConfigVardon vardon;
  vardon.SetDefaultSettings();
  vardon.Settings.FileType = 1;
  vardon.Settings.HPS = 1;
  vardon.Settings.GpioCard = 12;
  vardon.Settings.PrefixGpio.Set("CAM_");
  vardon.Settings.HsmcVoltage = 2;
  vardon.Settings.HsmcCard = 0x01020304;
  vardon.Settings.PrefixHsmc.Set("H");
  const std::string bytes = vardon.Encoded();
  EXPECT_EQ(bytes[136], 1);
  EXPECT_EQ(bytes[150], 1);
  EXPECT_EQ(Hex(bytes.substr(152), 4), "0C 00 00 00 ");
  EXPECT_EQ(bytes.substr(156, 5), std::string("CAM_\0", 5));
  EXPECT_EQ(Hex(bytes.substr(284), 4), "02 00 00 00 ");
  EXPECT_EQ(Hex(bytes.substr(288), 4), "04 03 02 01 ");
  EXPECT_EQ(bytes.substr(292, 2), std::string("H\0", 2));

  TConfigTamsel tamsel;
  tamsel.SetDefaultSettings();
  tamsel.Settings.Gpio1Card = 1;
  tamsel.Settings.PrefixGpio1.Set("B_");
  const std::string t = tamsel.Encoded();
  EXPECT_EQ(Hex(t.substr(156), 4), "01 00 00 00 ");
  EXPECT_EQ(t.substr(288, 3), std::string("B_\0", 3));
  EXPECT_EQ(t[142], 0);  // MIPI is off by default
  EXPECT_EQ(t[147], 1);  // SDRAM is on
}

TEST_F(Settings, LoadReplacesTheWholeBlockAndKeepsBytesAfterTerminators) {
  TConfigOrvel config;
  config.SetDefaultSettings();
  std::string bytes = config.Encoded();
  bytes[0] = 45;  // a Kestrin file: the same size, so the Orvel settings take it
  bytes[8] = 'K';
  bytes[20] = 'x';  // after the terminator of "Krvel"
  bytes[147] = 7;   // padding
  const std::string path = dir / "k.cfg";
  WriteFile(path, bytes);
  TConfigOrvel loaded;
  ASSERT_TRUE(loaded.Load(path));
  EXPECT_EQ(loaded.Settings.BoardId, 45);
  EXPECT_EQ(loaded.Settings.ProjectName.str(), "Krvel");
  ASSERT_TRUE(loaded.Save(dir / "again.cfg"));
  EXPECT_EQ(ReadFile(dir / "again.cfg"), bytes);
  loaded.StampOwnBoard();
  EXPECT_EQ(loaded.Settings.BoardId, 44);
  EXPECT_EQ(loaded.Settings.Size, 280);
}

TEST_F(Settings, LoadFailuresLeaveTheBlockUntouched) {
  struct Case {
    const char* what;
    std::string content;  // "" with create=false: no file at all
    bool create;
    std::vector<std::string> messages;
  };
  const std::vector<Case> cases = {
      {"missing file", "", false, {}},
      {"279 bytes", std::string(279, '\0'), true, {"Invalid File Size."}},
      {"281 bytes", std::string(281, '\0'), true, {"Invalid File Size."}},
      {"empty file", "", true, {"Invalid File Size."}},
      {"a Tamsel file", std::string(416, '\0'), true, {"Invalid File Size."}},
  };
  for (const Case& c : cases) {
    host.messages.clear();
    const std::string path = dir / "in.cfg";
    std::remove(path.c_str());
    if (c.create) WriteFile(path, c.content);
    TConfigOrvel config;
    config.SetDefaultSettings();
    const std::string before = config.Encoded();
    EXPECT_FALSE(config.Load(path)) << c.what;
    EXPECT_EQ(config.Encoded(), before) << c.what;
    EXPECT_EQ(host.Texts(), c.messages) << c.what;
  }
}

TEST_F(Settings, LoadOfAFolderCannotOpenIt) {
  TConfigOrvel config;
  EXPECT_FALSE(config.Load(dir.path()));  // a folder is no settings file
}

TEST_F(Settings, SaveThatCannotCreateItsFileSaysSoAndLeavesNothingBehind) {
  WriteFile(dir / "plain", "x");
  TConfigOrvel config;
  config.SetDefaultSettings();
  // A path below a regular file cannot be created, whoever runs the test.
  EXPECT_FALSE(config.Save(dir / "plain/s.cfg"));
  EXPECT_EQ(host.Texts(), std::vector<std::string>{"Failed to create file."});
  EXPECT_EQ(test::ListDir(dir.path()), std::vector<std::string>{"plain"});
}

TEST_F(Settings, SaveReplacesAnExistingFileWithoutAQuestion) {
  const std::string path = dir / "s.cfg";
  WriteFile(path, "old content");
  TConfigOrvel config;
  config.SetDefaultSettings();
  ASSERT_TRUE(config.Save(path));
  EXPECT_EQ(ReadFile(path).size(), 280u);
  EXPECT_EQ(test::ListDir(dir.path()), std::vector<std::string>{"s.cfg"});
}

TEST_F(Settings, DefaultFileLivesInTheExecutableFolder) {
  host.executableDir = dir.path();
  TConfigOrvel config;
  config.SetDefaultSettings();
  EXPECT_FALSE(config.LoadDefault());
  EXPECT_TRUE(host.messages.empty());
  config.Settings.ProjectName.Set("blink");
  ASSERT_TRUE(config.SaveDefault());
  EXPECT_TRUE(Exists(dir / "default.cfg"));
  TConfigOrvel other;
  ASSERT_TRUE(other.LoadDefault());
  EXPECT_EQ(other.Settings.ProjectName.str(), "blink");
}

TEST_F(Settings, DialogsStartInLastDirAndRememberTheChosenFolder) {
  TConfigOrvel config;
  config.SetDefaultSettings();
  config.LastDir = dir.path();
  FileDialog save;
  host.dialogAnswers = {dir / "mine"};  // typed without extension
  ASSERT_TRUE(config.SaveWithDialog(save));
  ASSERT_EQ(host.dialogs.size(), 1u);
  EXPECT_EQ(host.dialogs[0].initialDir, dir.path());
  EXPECT_EQ(host.dialogs[0].filter, "Board Configuration Files (*.cfg)|*.CFG");
  EXPECT_EQ(host.dialogs[0].defaultExt, "cfg");
  EXPECT_EQ(host.dialogs[0].filterIndex, 1);
  EXPECT_TRUE(Exists(dir / "mine.cfg"));
  EXPECT_EQ(config.LastDir, dir.path());

  // Cancel changes nothing.
  config.LastDir = "/elsewhere/";
  FileDialog open;
  EXPECT_FALSE(config.LoadWithDialog(open));
  EXPECT_EQ(config.LastDir, "/elsewhere/");
}

TEST_F(Settings, FixedTextRefusesMoreThan127Bytes) {
  FixedText text;
  EXPECT_TRUE(text.Set(std::string(127, 'a')));
  EXPECT_EQ(text.str().size(), 127u);
  EXPECT_TRUE(text.IsTerminated());
  EXPECT_FALSE(text.Set(std::string(128, 'b')));
  EXPECT_EQ(text.str(), std::string(127, 'a'));
  text.bytes.fill('c');
  EXPECT_FALSE(text.IsTerminated());
  EXPECT_EQ(text.str().size(), 128u);
}

TEST_F(Settings, CardListsOfTheHeaders) {
  struct Case {
    int32_t kind;
    bool restricted;
    int32_t voltage;
    std::vector<int32_t> cards;
  };
  const std::vector<Case> cases = {
      {3, false, 5, {0, 1, 12, 13, 55, 62, 63, 66, 67, 68, 69, 76}},
      {1, false, 3, {0, 2, 6, 7, 8, 10, 14, 17, 18, 19, 27, 28, 29, 31, 32, 33, 35, 36, 61}},
      {1, false, 5, {0, 17, 57, 58, 59}},
      {1, false, 2, {0, 17}},
      {1, true, 3, {0,  2,  3,  6,  7,  8,  10, 14, 17, 18, 19, 21, 22,
                    23, 26, 27, 28, 29, 31, 32, 33, 35, 36, 37, 61}},
      {3, false, 3, {0, 85}},
      {4, false, 5, {0, 1, 11, 12, 13, 55, 62, 63, 66, 67, 68, 69, 76, 85, 86, 87}},
      {2, false, 3, {0, 5, 6, 7, 8, 15, 20}},
      {9, false, 2, {0, 49, 52, 78}},
      {11, false, 3, {0, 74, 75}},
      {14, false, 3, {0, 79, 80, 81}},
  };
  for (const Case& c : cases) {
    TConfigOrvel config;
    config.BuildCardList(c.kind, c.restricted, c.voltage);
    EXPECT_EQ(config.CardList(), c.cards) << "kind " << c.kind << " class " << c.voltage;
    EXPECT_EQ(config.CardCount, static_cast<int32_t>(c.cards.size()));
  }
}

TEST_F(Settings, AskProjectFileCreatesTheProposedFolderEvenOnCancel) {
  host.executableDir = dir.path();
  TConfigOrvel config;
  FileDialog save;
  EXPECT_EQ(config.AskProjectFile(save, "ORVEL", "blink"), "");
  const std::string folder = dir / "CodeGenerated/ORVEL/blink/";
  EXPECT_TRUE(DirectoryExists(folder));
  ASSERT_EQ(host.dialogs.size(), 1u);
  EXPECT_EQ(host.dialogs[0].initialDir, folder);
  EXPECT_EQ(host.dialogs[0].fileName, "blink.qpf");
  EXPECT_EQ(host.dialogs[0].filter, "Quartus Project File (*.qpf)|*.QPF");
  EXPECT_EQ(host.dialogs[0].defaultExt, "qpf");

  host.dialogAnswers = {folder + "top"};
  EXPECT_EQ(config.AskProjectFile(save, "ORVEL", "blink"), folder + "top.qpf");
}

}  // namespace
}  // namespace brenvale

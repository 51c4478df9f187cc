// The settings blocks' byte layout: defaults and fields in their places, and the text fields.
#include "settings/SettingsBlock.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "boards/orvel/OrvelSettings.h"
#include "boards/tamsel/TamselSettings.h"
#include "boards/vardon/VardonSettings.h"
#include "settings/BoardSettings.h"

namespace brenvale {
namespace {

// Writes the first count bytes, stopping early at the end of the string, as two upper-case hex
// digits and a space each. The cast to unsigned char keeps bytes above 0x7F from printing as
// sign-extended ints. The four-byte cell holds "XX " and its terminator.
std::string Hex(const std::string& bytes, std::size_t count) {
  std::string out;
  char cell[4];
  for (std::size_t i = 0; i < count && i < bytes.size(); ++i) {
    std::snprintf(cell, sizeof cell, "%02X ", static_cast<unsigned char>(bytes[i]));
    out += cell;
  }
  return out;
}

TEST(SettingsBlock, OrvelDefaultsInTheirPlaces) {
  const BoardSettingsOf<OrvelSettings> settings;
  const std::string bytes = settings.Encoded();
  ASSERT_EQ(bytes.size(), 280u);
  // Orvel defaults: bytes 136 to 146 hold 1 and byte 147 holds 0. The four bytes from 148 form a
  // zero number, and the 128 zero bytes from 152 run to the block's end (152 + 128 = 280).
  for (int offset = 136; offset <= 146; ++offset) EXPECT_EQ(bytes[offset], 1) << offset;
  EXPECT_EQ(bytes[147], 0);
  EXPECT_EQ(Hex(bytes.substr(148), 4), "00 00 00 00 ");
  EXPECT_EQ(bytes.substr(152), std::string(128, '\0'));
}

TEST(SettingsBlock, FieldsLandAtTheirOffsets) {
  BoardSettingsOf<VardonSettings> vardon;
  vardon.block.FileType = 1;
  vardon.block.HPS = 1;
  vardon.block.GpioCard = 12;
  vardon.block.PrefixGpio.Set("CAM_");
  vardon.block.HsmcVoltage = 2;
  vardon.block.HsmcCard = 0x01020304;
  vardon.block.PrefixHsmc.Set("H");
  const std::string bytes = vardon.Encoded();
  EXPECT_EQ(bytes[136], 1);
  EXPECT_EQ(bytes[150], 1);
  EXPECT_EQ(Hex(bytes.substr(152), 4), "0C 00 00 00 ");
  EXPECT_EQ(bytes.substr(156, 5), std::string("CAM_\0", 5));
  EXPECT_EQ(Hex(bytes.substr(284), 4), "02 00 00 00 ");
  // 0x01020304 is stored lowest byte first, so it reads back as 04 03 02 01.
  EXPECT_EQ(Hex(bytes.substr(288), 4), "04 03 02 01 ");
  EXPECT_EQ(bytes.substr(292, 2), std::string("H\0", 2));

  BoardSettingsOf<TamselSettings> tamsel;
  tamsel.block.Gpio1Card = 1;
  tamsel.block.PrefixGpio1.Set("B_");
  const std::string t = tamsel.Encoded();
  // On Tamsel, offset 156 holds Gpio1Card and its prefix starts at 288. On Vardon, 156 holds the
  // GPIO prefix text, so each board lays out its own block.
  EXPECT_EQ(Hex(t.substr(156), 4), "01 00 00 00 ");
  EXPECT_EQ(t.substr(288, 3), std::string("B_\0", 3));
  EXPECT_EQ(t[142], 0);  // MIPI is off by default
  EXPECT_EQ(t[147], 1);  // SDRAM is on
}

TEST(SettingsBlock, FixedTextRefusesMoreThan127Bytes) {
  FixedText text;
  EXPECT_TRUE(text.Set(std::string(127, 'a')));
  EXPECT_EQ(text.str().size(), 127u);
  EXPECT_TRUE(text.IsTerminated());
  // A 128-byte text leaves no room for the terminator, so Set refuses it and keeps the previous
  // 127 bytes.
  EXPECT_FALSE(text.Set(std::string(128, 'b')));
  EXPECT_EQ(text.str(), std::string(127, 'a'));
  text.bytes.fill('c');
  EXPECT_FALSE(text.IsTerminated());
  // With no zero byte anywhere, str() returns all 128 bytes.
  EXPECT_EQ(text.str().size(), 128u);
}

}  // namespace
}  // namespace brenvale

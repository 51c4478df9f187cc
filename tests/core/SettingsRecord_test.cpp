// The settings records' byte layout as the board files lay it out: defaults and fields in their
// places, every byte covered by one field, and the text fields.
#include <gtest/gtest.h>

#include <string>

#include "support/TestBoards.h"
#include "support/TestFiles.h"

namespace brenvale {
namespace {

using test::BuiltinBoard;
using test::SetFlag;
using test::SetNumber;
using test::SetText;

TEST(SettingsRecord, OrvelDefaultsInTheirPlaces) {
  const DataBoard board = BuiltinBoard(test::kOrvel);
  const std::string bytes = board.Settings().Encoded();
  ASSERT_EQ(bytes.size(), 280u);
  EXPECT_EQ(test::Hex(bytes, 8), "2C 00 00 00 18 01 00 00 ");
  EXPECT_EQ(bytes.substr(8, 6), std::string("Orvel\0", 6));
  for (int offset = 136; offset <= 146; ++offset) EXPECT_EQ(bytes[offset], 1) << offset;
  EXPECT_EQ(bytes[147], 0);
  EXPECT_EQ(test::Hex(bytes.substr(148), 4), "00 00 00 00 ");
  EXPECT_EQ(bytes.substr(152), std::string(128, '\0'));
}

TEST(SettingsRecord, FieldsLandAtTheirOffsets) {
  DataBoard vardon = BuiltinBoard(test::kVardon);
  SetNumber(vardon, "FileType", 1);
  SetFlag(vardon, "HPS", true);
  SetNumber(vardon, "GpioCard", 12);
  SetText(vardon, "PrefixGpio", "CAM_");
  SetNumber(vardon, "HsmcVoltage", 2);
  SetNumber(vardon, "HsmcCard", 0x01020304);
  SetText(vardon, "PrefixHsmc", "H");
  const std::string bytes = vardon.Settings().Encoded();
  ASSERT_EQ(bytes.size(), 420u);
  EXPECT_EQ(bytes[136], 1);
  EXPECT_EQ(bytes[150], 1);
  EXPECT_EQ(test::Hex(bytes.substr(152), 4), "0C 00 00 00 ");
  EXPECT_EQ(bytes.substr(156, 5), std::string("CAM_\0", 5));
  EXPECT_EQ(test::Hex(bytes.substr(284), 4), "02 00 00 00 ");
  EXPECT_EQ(test::Hex(bytes.substr(288), 4), "04 03 02 01 ");
  EXPECT_EQ(bytes.substr(292, 2), std::string("H\0", 2));

  DataBoard tamsel = BuiltinBoard(test::kTamsel);
  SetNumber(tamsel, "Gpio1Card", 1);
  SetText(tamsel, "PrefixGpio1", "B_");
  const std::string t = tamsel.Settings().Encoded();
  ASSERT_EQ(t.size(), 416u);
  EXPECT_EQ(test::Hex(t.substr(156), 4), "01 00 00 00 ");
  EXPECT_EQ(t.substr(288, 3), std::string("B_\0", 3));
  EXPECT_EQ(t[142], 0);  // MIPI is off by default
  EXPECT_EQ(t[147], 1);  // SDRAM is on
}

// Each board's fields follow one another without gap or overlap from the board number and the
// size at the start to the last byte of the record.
TEST(SettingsRecord, TheFieldsCoverEveryByteOnce) {
  for (BoardId id : {test::kVardon, test::kTamsel, test::kOrvel, test::kKestrin}) {
    const DataBoard board = BuiltinBoard(id);
    const std::vector<FieldValue> fields = board.Settings().Fields();
    ASSERT_GE(fields.size(), 2u) << board.Info().name;
    EXPECT_EQ(fields[0].name, "BoardId") << board.Info().name;
    EXPECT_EQ(fields[1].name, "Size") << board.Info().name;
    std::size_t next = 0;
    for (const FieldValue& field : fields) {
      EXPECT_EQ(field.offset, next) << board.Info().name << " " << field.name;
      next = field.offset + field.width;
    }
    EXPECT_EQ(next, board.Settings().BlockSize()) << board.Info().name;
  }
}

TEST(SettingsRecord, ATextFieldHoldsAtMost127BytesAndATerminator) {
  DataBoard board = BuiltinBoard(test::kOrvel);
  EXPECT_TRUE(board.Settings().SetText("PrefixGpio0", std::string(127, 'a')));
  EXPECT_EQ(test::Text(board, "PrefixGpio0"), std::string(127, 'a'));
  const std::string before = board.Settings().Encoded();
  for (const std::string& refused : {std::string(128, 'b'), std::string("a\0b", 3)}) {
    EXPECT_FALSE(board.Settings().SetText("PrefixGpio0", refused)) << refused.size();
    EXPECT_EQ(board.Settings().Encoded(), before) << "nothing stored";
  }
  // A shorter text clears the bytes a longer one left.
  EXPECT_TRUE(board.Settings().SetText("PrefixGpio0", "P"));
  EXPECT_EQ(board.Settings().Encoded().substr(152), std::string("P") + std::string(127, '\0'));

  // A record read from a file whose text has no terminator keeps all 128 bytes and says so.
  std::string bytes = board.Settings().Encoded();
  bytes.replace(152, 128, std::string(128, 'c'));
  board.Settings().Decode(bytes);
  const std::optional<FieldValue> prefix = board.Settings().Field("PrefixGpio0");
  ASSERT_TRUE(prefix);
  EXPECT_FALSE(prefix->terminated);
  EXPECT_EQ(prefix->text, std::string(128, 'c'));
  EXPECT_EQ(board.Settings().Encoded(), bytes);
}

}  // namespace
}  // namespace brenvale

// BoardSettings: the user's choices for one board, held as the board's settings block. The
// block is, byte for byte, the content of a .cfg file; this interface reads and changes it
// field by field, by the field names of the block's layout.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/AsciiText.h"
#include "model/BoardId.h"
#include "settings/SettingsBlock.h"

namespace brenvale {

class BoardSettings {
 public:
  virtual ~BoardSettings() = default;

  // The board of this block type and the size of its block.
  virtual BoardId OwnBoard() const = 0;
  virtual std::size_t BlockSize() const = 0;
  // Writes the board's defaults into the block (all bytes zero first).
  virtual void SetDefaults() = 0;
  // The block's fields, decoded, in file order.
  virtual std::vector<FieldValue> Fields() const = 0;
  // Sets a field by name (any case); false when the block has no such field of that type
  // (or, for a text, when it does not fit its 127 bytes).
  virtual bool SetFlag(std::string_view name, bool on) = 0;
  virtual bool SetNumber(std::string_view name, int32_t value) = 0;
  virtual bool SetText(std::string_view name, std::string_view text) = 0;
  // Writes the board's own identifier and block size into the block, as a form does before
  // every save and generation.
  virtual void StampOwnBoard() = 0;
  // The block's bytes, as a .cfg file holds them, and back (exactly BlockSize() bytes).
  virtual std::string Encoded() const = 0;
  virtual void Decode(std::string_view bytes) = 0;

  // The field of that name (any case); nothing when the block has none.
  std::optional<FieldValue> Field(std::string_view name) const;
  // A text field's text, and a number, flag or choice field's value; empty or 0 without one.
  std::string Text(std::string_view name) const;
  int64_t Number(std::string_view name) const;
  std::string ProjectName() const { return Text("ProjectName"); }
};

// The settings of one block type. The block is public: the board's own rules read and write
// its fields directly.
template <class Block>
class BoardSettingsOf final : public BoardSettings {
 public:
  BoardSettingsOf() { SetDefaults(); }

  BoardId OwnBoard() const override { return Block::kBoard; }
  std::size_t BlockSize() const override { return Block::kSize; }
  void SetDefaults() override { block = Block::Defaults(); }
  std::vector<FieldValue> Fields() const override { return DescribeBlock(block); }
  bool SetFlag(std::string_view name, bool on) override;
  bool SetNumber(std::string_view name, int32_t value) override;
  bool SetText(std::string_view name, std::string_view text) override;
  void StampOwnBoard() override {
    block.BoardId = ToInt(Block::kBoard);
    block.Size = static_cast<int32_t>(Block::kSize);
  }
  std::string Encoded() const override { return EncodeBlock(block); }
  void Decode(std::string_view bytes) override { block = DecodeBlock<Block>(bytes); }

  Block block{};
};

template <class Block>
bool BoardSettingsOf<Block>::SetFlag(std::string_view name, bool on) {
  for (const auto& field : Block::kLayout) {
    if (field.type != FieldType::Flag || !EqualsIgnoringCase(field.name, name)) continue;
    block.*std::get<uint8_t Block::*>(field.member) = on ? 1 : 0;
    return true;
  }
  return false;
}

template <class Block>
bool BoardSettingsOf<Block>::SetNumber(std::string_view name, int32_t value) {
  for (const auto& field : Block::kLayout) {
    if (!EqualsIgnoringCase(field.name, name)) continue;
    if (field.type == FieldType::Int32) {
      block.*std::get<int32_t Block::*>(field.member) = value;
      return true;
    }
    if (field.type == FieldType::Choice || field.type == FieldType::Flag) {
      block.*std::get<uint8_t Block::*>(field.member) = static_cast<uint8_t>(value);
      return true;
    }
  }
  return false;
}

template <class Block>
bool BoardSettingsOf<Block>::SetText(std::string_view name, std::string_view text) {
  for (const auto& field : Block::kLayout) {
    if (field.type != FieldType::Text || !EqualsIgnoringCase(field.name, name)) continue;
    return (block.*std::get<FixedText Block::*>(field.member)).Set(text);
  }
  return false;
}

}  // namespace brenvale

// The settings block: the user's choices for one board as a fixed-size record that is, byte
// for byte, the content of a .cfg file. Each block is a plain struct; its layout table names
// every field with its offset and drives the explicit little-endian encoding and decoding.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace brenvale {

inline constexpr std::size_t kTextFieldSize = 128;  // 127 characters and the terminator

// A text field: 128 bytes holding NUL-terminated 8-bit text. The bytes after the terminator
// carry no meaning but are kept, so a loaded block is saved unchanged.
struct FixedText {
  std::array<char, kTextFieldSize> bytes{};

  // The text up to the terminator (all 128 bytes when there is none).
  std::string str() const;
  // Stores the text; false (and nothing stored) when it is longer than 127 bytes or holds a
  // NUL byte.
  bool Set(std::string_view text);
  bool IsTerminated() const;
  bool operator==(const FixedText&) const = default;
};

// Flag: one byte, a peripheral group ticked (1) or not (0); Choice: one byte selecting an
// entry of a list (the HDL type); Padding: a byte that is never read.
enum class FieldType { Int32, Flag, Choice, Text, Padding };

inline constexpr std::size_t FieldWidth(FieldType type) {
  return type == FieldType::Int32 ? 4 : type == FieldType::Text ? kTextFieldSize : 1;
}

template <class Block>
struct Field {
  using Member = std::variant<int32_t Block::*, uint8_t Block::*, FixedText Block::*>;
  const char* name;
  std::size_t offset;
  FieldType type;
  Member member;
  const char* caption = "";  // the control's caption, for flags
};

// True when the fields follow each other without gap or overlap and fill exactly size bytes.
template <class Block, std::size_t K>
constexpr bool LayoutFills(const std::array<Field<Block>, K>& layout, std::size_t size) {
  std::size_t next = 0;
  for (const auto& field : layout) {
    if (field.offset != next) return false;
    next += FieldWidth(field.type);
  }
  return next == size;
}

// A board's block with its head filled (the board's identifier and size, the project name)
// and every other byte zero: where each board's defaults start.
template <class Block>
Block NewBlock(std::string_view projectName) {
  Block block{};
  block.BoardId = static_cast<int32_t>(Block::kBoard);
  block.Size = static_cast<int32_t>(Block::kSize);
  block.ProjectName.Set(projectName);
  return block;
}

// A decoded field for display: its name, place, type and value.
struct FieldValue {
  std::string name;
  std::size_t offset = 0;
  std::size_t width = 0;
  FieldType type = FieldType::Int32;
  int64_t number = 0;      // Int32, Flag and Padding
  std::string text;        // Text: up to the terminator
  bool terminated = true;  // Text: a terminator within the 128 bytes
  std::string caption;
};

namespace detail {
inline void PutInt32(uint8_t* out, int32_t value) {
  const uint32_t v = static_cast<uint32_t>(value);
  out[0] = static_cast<uint8_t>(v);
  out[1] = static_cast<uint8_t>(v >> 8);
  out[2] = static_cast<uint8_t>(v >> 16);
  out[3] = static_cast<uint8_t>(v >> 24);
}
inline int32_t GetInt32(const uint8_t* in) {
  return static_cast<int32_t>(static_cast<uint32_t>(in[0]) | static_cast<uint32_t>(in[1]) << 8 |
                              static_cast<uint32_t>(in[2]) << 16 |
                              static_cast<uint32_t>(in[3]) << 24);
}
}  // namespace detail

template <class Block>
std::string EncodeBlock(const Block& block) {
  std::string bytes(Block::kSize, '\0');
  auto* out = reinterpret_cast<uint8_t*>(bytes.data());
  for (const auto& field : Block::kLayout) {
    uint8_t* at = out + field.offset;
    std::visit(
        [&](auto member) {
          const auto& value = block.*member;
          using T = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<T, int32_t>) {
            detail::PutInt32(at, value);
          } else if constexpr (std::is_same_v<T, uint8_t>) {
            *at = value;
          } else {
            for (std::size_t i = 0; i < kTextFieldSize; ++i)
              at[i] = static_cast<uint8_t>(value.bytes[i]);
          }
        },
        field.member);
  }
  return bytes;
}

// Decodes exactly Block::kSize bytes.
template <class Block>
Block DecodeBlock(std::string_view bytes) {
  Block block{};
  const auto* in = reinterpret_cast<const uint8_t*>(bytes.data());
  for (const auto& field : Block::kLayout) {
    const uint8_t* at = in + field.offset;
    std::visit(
        [&](auto member) {
          auto& value = block.*member;
          using T = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<T, int32_t>) {
            value = detail::GetInt32(at);
          } else if constexpr (std::is_same_v<T, uint8_t>) {
            value = *at;
          } else {
            for (std::size_t i = 0; i < kTextFieldSize; ++i)
              value.bytes[i] = static_cast<char>(at[i]);
          }
        },
        field.member);
  }
  return block;
}

template <class Block>
std::vector<FieldValue> DescribeBlock(const Block& block) {
  std::vector<FieldValue> values;
  for (const auto& field : Block::kLayout) {
    FieldValue value;
    value.name = field.name;
    value.offset = field.offset;
    value.width = FieldWidth(field.type);
    value.type = field.type;
    value.caption = field.caption;
    std::visit(
        [&](auto member) {
          const auto& v = block.*member;
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, FixedText>) {
            value.text = v.str();
            value.terminated = v.IsTerminated();
          } else {
            value.number = v;
          }
        },
        field.member);
    values.push_back(std::move(value));
  }
  return values;
}

}  // namespace brenvale

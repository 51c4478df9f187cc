// The pieces of a settings record: the types of its fields, their widths, and a field decoded
// for display. The record is, byte for byte, the content of a .cfg file; its layout comes from
// the board file (RecordSettings.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace brenvale {

inline constexpr std::size_t kTextFieldSize = 128;  // 127 characters and the terminator

// Int32: four bytes, little-endian; Flag: one byte, a peripheral ticked (1) or not (0);
// Choice: one byte selecting an entry of a list (the HDL of the top level); Text: 128 bytes
// holding NUL-terminated 8-bit text, the bytes after the terminator kept as they were read;
// Padding: a byte that is never read.
enum class FieldType { Int32, Flag, Choice, Text, Padding };

inline constexpr std::size_t FieldWidth(FieldType type) {
  return type == FieldType::Int32 ? 4 : type == FieldType::Text ? kTextFieldSize : 1;
}

// A decoded field for display: its name, place, type and value.
struct FieldValue {
  std::string name;
  std::size_t offset = 0;
  std::size_t width = 0;
  FieldType type = FieldType::Int32;
  int64_t number = 0;      // Int32, Flag, Choice and Padding
  std::string text;        // Text: up to the terminator
  bool terminated = true;  // Text: a terminator within the 128 bytes
  std::string caption;
};

}  // namespace brenvale

// The settings of a board described by its board file: the record's layout (each field's name,
// offset, type, caption and default) is data, and the record is its bytes, as a .cfg file
// holds them. Reads and writes field by field, little-endian, exactly as the record's file
// format is.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "settings/BoardSettings.h"

namespace brenvale {

struct RecordField {
  std::string name;
  uint32_t offset = 0;
  FieldType type = FieldType::Int32;
  std::string caption;
  std::string defaultText;
  int64_t defaultNumber = 0;
};

class RecordSettings final : public BoardSettings {
 public:
  // The layout must have been checked (no gaps or overlaps, within size, BoardId and Size
  // first).
  RecordSettings(BoardId board, uint32_t size, std::vector<RecordField> fields);

  BoardId OwnBoard() const override { return board_; }
  std::size_t BlockSize() const override { return size_; }
  // Every byte zero, then the board's identifier and size and each field's default.
  void SetDefaults() override;
  std::vector<FieldValue> Fields() const override;
  bool SetFlag(std::string_view name, bool on) override;
  bool SetNumber(std::string_view name, int32_t value) override;
  bool SetText(std::string_view name, std::string_view text) override;
  void StampOwnBoard() override;
  std::string Encoded() const override { return bytes_; }
  void Decode(std::string_view bytes) override;

 private:
  const RecordField* Find(std::string_view name, FieldType type) const;
  void PutNumber(const RecordField& field, int64_t value);
  int64_t GetNumber(const RecordField& field) const;

  BoardId board_;
  uint32_t size_;
  std::vector<RecordField> fields_;
  std::string bytes_;
};

}  // namespace brenvale

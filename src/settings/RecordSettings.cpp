/*
 * Keeps a settings record as a byte string laid out by RecordField entries, each with a name, a
 * type and an offset. The setters find a field by name (and usually by type) and write it
 * little-endian or as text; Fields decodes every field back; SetDefaults rebuilds the whole record
 * and stamps the board's identifier and size.
 */
#include "settings/RecordSettings.h"

#include <algorithm>

#include "platform/AsciiText.h"

namespace brenvale {

RecordSettings::RecordSettings(BoardId board, uint32_t size, std::vector<RecordField> fields)
    : board_(board), size_(size), fields_(std::move(fields)) {
  // Defaults are written at once, so bytes_ holds size_ bytes before any getter or setter runs.
  SetDefaults();
}

const RecordField* RecordSettings::Find(std::string_view name, FieldType type) const {
  for (const RecordField& field : fields_) {
    if (field.type == type && EqualsIgnoringCase(field.name, name)) return &field;
  }
  return nullptr;
}

void RecordSettings::PutNumber(const RecordField& field, int64_t value) {
  char* at = bytes_.data() + field.offset;
  if (field.type == FieldType::Int32) {
    // Int32 keeps the low 32 bits, little-endian; other fields keep the low byte. Example: 300 in
    // a Choice field stores 44, and -1 in an Int32 field stores ff ff ff ff.
    const auto v = static_cast<uint32_t>(static_cast<int32_t>(value));
    for (int i = 0; i < 4; ++i) at[i] = static_cast<char>((v >> (8 * i)) & 0xff);
  } else {
    *at = static_cast<char>(static_cast<uint8_t>(value));
  }
}

int64_t RecordSettings::GetNumber(const RecordField& field) const {
  const auto* at = reinterpret_cast<const uint8_t*>(bytes_.data() + field.offset);
  if (field.type == FieldType::Int32) {
    const uint32_t v = static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 |
                       static_cast<uint32_t>(at[2]) << 16 | static_cast<uint32_t>(at[3]) << 24;
    // Int32 is sign-extended, so ff ff ff ff reads back as -1; single-byte fields read as 0 to
    // 255.
    return static_cast<int32_t>(v);
  }
  return *at;
}

void RecordSettings::SetDefaults() {
  // Zeroing first leaves padding and the unused bytes of each text at zero.
  bytes_.assign(size_, '\0');
  for (const RecordField& field : fields_) {
    if (field.type == FieldType::Text) {
      std::copy(field.defaultText.begin(), field.defaultText.end(), bytes_.begin() + field.offset);
    } else if (field.type != FieldType::Padding) {
      PutNumber(field, field.defaultNumber);
    }
  }
  StampOwnBoard();
}

std::vector<FieldValue> RecordSettings::Fields() const {
  std::vector<FieldValue> values;
  values.reserve(fields_.size());
  for (const RecordField& field : fields_) {
    FieldValue value;
    value.name = field.name;
    value.offset = field.offset;
    value.width = FieldWidth(field.type);
    value.type = field.type;
    value.caption = field.caption;
    if (field.type == FieldType::Text) {
      const std::string_view bytes = std::string_view(bytes_).substr(field.offset, kTextFieldSize);
      const std::size_t end = bytes.find('\0');
      value.text = std::string(bytes.substr(0, end));
      // Unterminated when no zero byte lies within the field's kTextFieldSize bytes; the text is
      // then all of them.
      value.terminated = end != std::string_view::npos;
    } else {
      value.number = GetNumber(field);
    }
    values.push_back(std::move(value));
  }
  return values;
}

bool RecordSettings::SetFlag(std::string_view name, bool on) {
  const RecordField* field = Find(name, FieldType::Flag);
  if (!field) return false;
  PutNumber(*field, on ? 1 : 0);
  return true;
}

bool RecordSettings::SetNumber(std::string_view name, int32_t value) {
  // Unlike SetFlag, any Int32, Choice or Flag field of that name takes the value; a field of that
  // name with another type is skipped.
  for (const RecordField& field : fields_) {
    if (!EqualsIgnoringCase(field.name, name)) continue;
    if (field.type == FieldType::Int32 || field.type == FieldType::Choice ||
        field.type == FieldType::Flag) {
      PutNumber(field, value);
      return true;
    }
  }
  return false;
}

bool RecordSettings::SetText(std::string_view name, std::string_view text) {
  const RecordField* field = Find(name, FieldType::Text);
  if (!field) return false;
  if (text.size() >= kTextFieldSize || text.find('\0') != std::string_view::npos) return false;
  // Clearing the whole field first leaves no old bytes after the new terminator.
  std::fill_n(bytes_.begin() + field->offset, kTextFieldSize, '\0');
  std::copy(text.begin(), text.end(), bytes_.begin() + field->offset);
  return true;
}

void RecordSettings::StampOwnBoard() {
  if (const RecordField* id = Find("BoardId", FieldType::Int32)) PutNumber(*id, ToInt(board_));
  if (const RecordField* size = Find("Size", FieldType::Int32)) PutNumber(*size, size_);
}

void RecordSettings::Decode(std::string_view bytes) {
  // Shorter input is padded with zeros and longer input is cut to size_, so the record keeps its
  // size.
  bytes_.assign(bytes.substr(0, size_));
  bytes_.resize(size_, '\0');
}

}  // namespace brenvale

// BoardSettings: the user's choices for one board, held as the board's settings record. The
// record is, byte for byte, the content of a .cfg file; this interface reads and changes it
// field by field, by the field names of the record's layout (RecordSettings.h lays it out from
// the board file).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/BoardId.h"
#include "platform/AsciiText.h"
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

}  // namespace brenvale

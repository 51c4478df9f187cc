// TConfigBoard: the settings object of a board form. It owns the board's settings block (in
// the board's own class), moves it to and from .cfg files, builds the card lists of the
// header combo boxes and proposes the project file's location.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Host.h"
#include "settings/Settingsblock.h"

namespace brenvale {

inline constexpr const char* kDefaultSettingsFile = "default.cfg";
inline constexpr const char* kSettingsFilter = "Board Configuration Files (*.cfg)|*.CFG";
inline constexpr const char* kProjectFilter = "Quartus Project File (*.qpf)|*.QPF";

class TConfigBoard {
 public:
  virtual ~TConfigBoard() = default;

  // Replaces the block with the file's content; false (block untouched) on every failure,
  // with a message for all but a missing file.
  virtual bool Load(const std::string& fileName) = 0;
  // Writes the block to the file; false with a message on failure.
  virtual bool Save(const std::string& fileName) = 0;

  // The board of this class and the size of its block.
  virtual int32_t OwnBoardId() const = 0;
  virtual std::size_t BlockSize() const = 0;
  // Writes the board's defaults into the block (all bytes zero first).
  virtual void SetDefaultSettings() = 0;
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
  // The block's bytes, as a .cfg file holds them.
  virtual std::string Encoded() const = 0;

  bool LoadDefault();
  bool SaveDefault();
  bool LoadWithDialog(FileDialog& openDialog);
  bool SaveWithDialog(FileDialog& saveDialog);

  // Fills CardCount and CardIds with the cards that fit a header of the kind at the voltage
  // class; entry 0 is always card 0 (none).
  void BuildCardList(int32_t kind, bool includeRestricted, int32_t voltageClass);
  std::vector<int32_t> CardList() const;

  // Creates the proposed project folder under the executable's folder and asks for the .qpf
  // path; empty text when the user cancels.
  std::string AskProjectFile(FileDialog& saveDialog, const std::string& boardFolder,
                             const std::string& projectName);

  // The path of default.cfg in the executable's folder.
  static std::string DefaultSettingsPath();

  std::string LastDir;
  int32_t CardCount = 0;
  std::array<int32_t, 256> CardIds{};

 protected:
  // Reads exactly size bytes of a settings file, with the messages of a failed load.
  static bool ReadBlockFile(const std::string& fileName, std::size_t size, std::string* bytes);
  // Writes the bytes to a settings file, replacing it in one step.
  static bool WriteBlockFile(const std::string& fileName, const std::string& bytes);
};

// The settings object of one board's block type.
template <class Block>
class TConfigOf : public TConfigBoard {
 public:
  bool Load(const std::string& fileName) override {
    std::string bytes;
    if (!ReadBlockFile(fileName, Block::kSize, &bytes)) return false;
    Settings = DecodeBlock<Block>(bytes);
    return true;
  }
  bool Save(const std::string& fileName) override {
    return WriteBlockFile(fileName, EncodeBlock(Settings));
  }
  int32_t OwnBoardId() const override { return Block::kBoardId; }
  std::size_t BlockSize() const override { return Block::kSize; }
  void SetDefaultSettings() override { Settings = Block::Defaults(); }
  std::vector<FieldValue> Fields() const override { return DescribeBlock(Settings); }
  bool SetFlag(std::string_view name, bool on) override;
  bool SetNumber(std::string_view name, int32_t value) override;
  bool SetText(std::string_view name, std::string_view text) override;
  void StampOwnBoard() override {
    Settings.BoardId = Block::kBoardId;
    Settings.Size = static_cast<int32_t>(Block::kSize);
  }
  std::string Encoded() const override { return EncodeBlock(Settings); }

  Block Settings{};
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

template <class Block>
bool TConfigOf<Block>::SetFlag(std::string_view name, bool on) {
  for (const auto& field : Block::kLayout) {
    if (field.type != FieldType::Flag || !EqualsIgnoringCase(field.name, name)) continue;
    Settings.*std::get<uint8_t Block::*>(field.member) = on ? 1 : 0;
    return true;
  }
  return false;
}

template <class Block>
bool TConfigOf<Block>::SetNumber(std::string_view name, int32_t value) {
  for (const auto& field : Block::kLayout) {
    if (!EqualsIgnoringCase(field.name, name)) continue;
    if (field.type == FieldType::Int32) {
      Settings.*std::get<int32_t Block::*>(field.member) = value;
      return true;
    }
    if (field.type == FieldType::Choice || field.type == FieldType::Flag) {
      Settings.*std::get<uint8_t Block::*>(field.member) = static_cast<uint8_t>(value);
      return true;
    }
  }
  return false;
}

template <class Block>
bool TConfigOf<Block>::SetText(std::string_view name, std::string_view text) {
  for (const auto& field : Block::kLayout) {
    if (field.type != FieldType::Text || !EqualsIgnoringCase(field.name, name)) continue;
    return (Settings.*std::get<FixedText Block::*>(field.member)).Set(text);
  }
  return false;
}

}  // namespace brenvale

/*
 * Builds boards by number from the built-in board data and reads or changes their settings by
 * field name. A missing field, a field of the wrong type or a rejected text becomes an
 * invalid_argument that names the board and the field.
 */
#include "support/TestBoards.h"

#include <stdexcept>

#include "boards/BuiltinBoards.h"

namespace brenvale::test {
namespace {

// The message names the board, the kind of field that was expected and the field.
[[noreturn]] void NoField(const Board& board, std::string_view field, std::string_view what) {
  throw std::invalid_argument(std::string(board.Info().name) + " has no " + std::string(what) +
                              " field " + std::string(field));
}

}  // namespace

DataBoard BuiltinBoard(BoardId id) {
  std::shared_ptr<const BoardData> data = BuiltinBoardData(ToInt(id));
  // A number without built-in data throws rather than giving an empty board.
  if (!data) throw std::invalid_argument("no board file for board " + std::to_string(ToInt(id)));
  return DataBoard(std::move(data));
}

std::unique_ptr<Board> NewBoard(BoardId id) { return BuiltinBoard(id).Clone(); }

void ZeroBlock(Board& board) {
  // The whole record is decoded from BlockSize zero bytes, so bytes outside any named field are
  // zeroed too.
  board.Settings().Decode(std::string(board.Settings().BlockSize(), '\0'));
}

void SetNumber(Board& board, std::string_view field, int32_t value) {
  if (!board.Settings().SetNumber(field, value)) NoField(board, field, "number");
}

void SetFlag(Board& board, std::string_view field, bool on) {
  if (!board.Settings().SetFlag(field, on)) NoField(board, field, "flag");
}

void SetText(Board& board, std::string_view field, std::string_view text) {
  // The type is checked first, so a missing field or one of another type gets the no-field
  // message, and a false from SetText can then only mean the text did not fit.
  if (!board.Settings().Field(field) || board.Settings().Field(field)->type != FieldType::Text) {
    NoField(board, field, "text");
  }
  if (!board.Settings().SetText(field, text)) {
    throw std::invalid_argument(std::string(board.Info().name) + "'s field " + std::string(field) +
                                " cannot hold \"" + std::string(text) + "\"");
  }
}

int64_t Number(const Board& board, std::string_view field) {
  const std::optional<FieldValue> value = board.Settings().Field(field);
  // Only text fields are refused, so flag and choice fields read as numbers too.
  if (!value || value->type == FieldType::Text) NoField(board, field, "number");
  return value->number;
}

std::string Text(const Board& board, std::string_view field) {
  const std::optional<FieldValue> value = board.Settings().Field(field);
  if (!value || value->type != FieldType::Text) NoField(board, field, "text");
  return value->text;
}

}  // namespace brenvale::test

// The built-in boards for tests: their numbers, as their board files give them, a board made
// by number, and its settings set and read field by field by name. A field the board does not
// have (or a text that does not fit it) is a mistake of the test: it throws, so the test fails
// with the board and the field named instead of reading a silent 0.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "boards/DataBoard.h"
#include "model/BoardId.h"

namespace brenvale::test {

inline constexpr BoardId kVardon{42};
inline constexpr BoardId kTamsel{43};
inline constexpr BoardId kOrvel{44};
inline constexpr BoardId kKestrin{45};

// The built-in board of the number with its defaults; throws for a number without a board file.
DataBoard BuiltinBoard(BoardId id);
// The same, owned through the Board interface.
std::unique_ptr<Board> NewBoard(BoardId id);

// Every byte of the board's settings record zero, its head (BoardId, Size) too: no peripheral
// ticked, no card, no text, every choice on its first entry.
void ZeroBlock(Board& board);

// Sets a field by name (any case); throws when the board has no such field of that type.
void SetNumber(Board& board, std::string_view field, int32_t value);
void SetFlag(Board& board, std::string_view field, bool on);
void SetText(Board& board, std::string_view field, std::string_view text);
// A number, flag or choice field's value and a text field's text; throw when the board has no
// such field.
int64_t Number(const Board& board, std::string_view field);
std::string Text(const Board& board, std::string_view field);

}  // namespace brenvale::test

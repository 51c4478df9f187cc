// The checks of a form's input before Save Setting and Generate, shared by every front end.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brenvale {

// The project name names the folder, the files, the top-level module or entity and the
// project revision: it must not be empty, must fit its 127-byte field and must be a plain
// Verilog and VHDL identifier (so it holds no path separator and no "..").
bool CheckProjectName(const std::string& name, std::string* message);

// A prefix goes before every signal name of the card on its header: it must fit its 127-byte
// field, begin with a letter and hold only letters, digits and single underscores, and every
// name it forms with the card's signals on that board must be a valid port name of at most
// 128 characters. An empty prefix always passes. headerLabel names the header in messages.
bool CheckPrefix(const std::string& prefix, int32_t cardId, int32_t boardId,
                 const std::string& headerLabel, std::string* message);

// The signal names a card brings on a main board, in slot order.
std::vector<std::string> CardSignalNames(int32_t cardId, int32_t boardId);

}  // namespace brenvale

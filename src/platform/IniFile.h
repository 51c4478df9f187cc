// A small INI editor: one value read or changed, every other byte of the file kept (comments,
// order, spelling, other sections, line ends), as the platform's INI writer does.
//
// It is ours rather than Qt's settings class on purpose: that class reads the whole file into
// its map and writes the whole file back on any change, dropping the user's comments and
// putting the other keys back in its own order and escaping. This editor changes the one key's
// line and nothing else. It also serves the command line, which has no Qt.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/AtomicFile.h"

namespace brenvale {

// The text is read as lines ending in CR LF, LF or a lone CR, after a UTF-8 byte-order mark
// when it starts with one.

// The value of a key in a section of INI text; nothing when the section or key is absent.
// Section and key names are compared ignoring case; the value is taken without the blanks
// around it and without a comment after it (";" or "#" after a blank).
std::optional<std::string> IniValue(std::string_view text, std::string_view section,
                                    std::string_view key);

// The INI text with the key's value set. In the first line of the key in the first such
// section only the value's characters are replaced: the blanks around it and a comment after
// it stay. A missing key is added after the section's last entry, a missing section at the
// end of the text. New lines take the text's own line end (CR LF, LF or CR; for a text
// without one, the platform's); a byte-order mark stays where it is.
std::string WithIniValue(std::string_view text, std::string_view section, std::string_view key,
                         std::string_view value);

// The same on a file: a missing file reads as empty text; the file is replaced in one step.
std::optional<std::string> ReadIniValue(const std::string& path, std::string_view section,
                                        std::string_view key);
FileWriteResult WriteIniValue(const std::string& path, std::string_view section,
                              std::string_view key, std::string_view value);

}  // namespace brenvale

// How a name, a value or a path the user gave is shown inside a message: every character that
// could move the cursor, end the line, drive a terminal or reorder the text around it is
// written as a visible escape, so a value cannot pose as a line of its own or hide what
// follows it. Every other byte is kept, so a name in any script, or in an 8-bit code page,
// still reads as itself. Files the program writes keep their bytes: this is for messages only.
#pragma once

#include <string>
#include <string_view>

namespace brenvale {

// The text with
//   - each control byte (0x00-0x1f, 0x7f, including line feed, carriage return and tab) and
//     each byte 0x80-0x9f that is not part of a UTF-8 sequence (an 8-bit C1 control) as
//     "\xNN";
//   - each UTF-8 encoded C1 control (U+0080-U+009F), bidirectional control (U+061C, U+200E,
//     U+200F, U+202A-U+202E, U+2066-U+2069) and line or paragraph separator (U+2028, U+2029)
//     as "\uNNNN";
// in lower-case hexadecimal. Valid UTF-8 text and the other 8-bit bytes stay as they are.
// The escapes are plain printable text, so showing a shown text again changes nothing.
std::string ShownText(std::string_view text);

}  // namespace brenvale

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace saved_games {

/// Reads windows-1251 bytes into UTF-8 text. Gives nothing when a byte is
/// not a character of windows-1251 (0x98 is the one byte without one).
std::optional<std::string> Windows1251ToUtf8(std::string_view bytes);

/// Writes UTF-8 text as windows-1251 bytes, one byte per character. Gives
/// nothing when the text is not valid UTF-8 or holds a character that
/// windows-1251 lacks.
std::optional<std::string> Utf8ToWindows1251(std::string_view text);

}  // namespace saved_games

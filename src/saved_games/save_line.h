#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "saved_games/save_record.h"

namespace saved_games {

/// The save file's line for a record: the 105 values separated by single
/// commas, each text between double quotes, each truth value "#TRUE#" or
/// "#FALSE#", ended by CR LF, in windows-1251. Gives nothing when a text
/// could not be read back as written: it holds a double quote or a character
/// that windows-1251 lacks.
std::optional<std::string> FormatSaveLine(const SaveRecord& record);

/// Reads the first 105 fields of a save file's bytes (windows-1251) into a
/// record; nothing after the 105th field is read.
///
/// A field ends at a comma or at a line end (CR LF, LF or CR); a file whose
/// fields run over several lines is read on. Blanks around a field are
/// skipped. A field that begins with a double quote holds the text up to the
/// next double quote, commas and line ends included; any other field holds
/// its text as it stands. At a caption position every field is a text; at a
/// flag position "#TRUE#" and "#FALSE#" are the truth values and anything
/// else stays a text.
///
/// Gives nothing when the bytes end before the 105th field (blanks and line
/// ends at the end start no field), when a quote is not closed, when
/// something other than blanks follows a closing quote in its field, when an
/// unquoted field holds a double quote, or when a field holds a byte that is
/// no character of windows-1251. Every line that FormatSaveLine writes reads
/// back to the record it was written from.
std::optional<SaveRecord> ParseSaveLine(std::string_view bytes);

}  // namespace saved_games

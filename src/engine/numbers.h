#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Reads a text that is a number and nothing else: an optional sign, digits
/// with an optional "." fraction and an optional exponent, blanks allowed
/// around it. Gives no value for a text that is no number (the empty text, a
/// lone sign, letters, "nan", "inf"). A number too large for a double is read
/// as the largest finite one of its sign, so the result is always finite.
std::optional<double> ParseNumber(std::string_view text);

/// Reads the number that a text begins with: blanks before it are skipped and
/// "." is the decimal point whatever the locale; anything after the number is
/// ignored. A text that begins with no number reads as 0. Never fails; the
/// result is always finite.
double ParseLeadingNumber(std::string_view text);

/// Writes a number as the game shows it: "-" before a negative number, no
/// grouping. A whole number is written with every digit of its exact value
/// and no exponent, however large ("1999999999999990", "1e23" as
/// "99999999999999991611392"), so ParseNumber reads it back to the very same
/// value. A fraction has "." and at most 15 significant digits (0.1 + 0.2
/// gives "0.3"; a tiny one keeps an exponent, "1e-05"); one that this would
/// round to 10^15 or more is written as the nearest whole number. Never
/// writes "nan", "inf" or "-0": an infinite value is written as the largest
/// finite one of its sign, and zero or a value that is not a number as "0".
/// ParseNumber reads every text it writes back to a value that it writes the
/// same way.
std::string FormatNumber(double value);

/// A numeric field's value, 0 when the field holds no number.
double NumberOrZero(std::string_view text);

/// Adds a signed amount to a number held as text: read, add, write back.
void AddToNumber(std::string& field, double amount);

}  // namespace engine

#include "engine/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

/// Length of the longest prefix of \a s that is a decimal number (sign,
/// digits, optional fraction, optional exponent), 0 when it has none.
std::size_t numberPrefix(std::string_view s)
{
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) { ++i; ++digits; }
    if (i < s.size() && s[i] == '.') {
        std::size_t j = i + 1;
        std::size_t fraction = 0;
        while (j < s.size() && isDigit(s[j])) { ++j; ++fraction; }
        if (digits + fraction > 0)
            i = j;
        digits += fraction;
    }
    if (digits == 0)
        return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

/// Converts a text that numberPrefix accepted whole. Values beyond the range
/// of a double saturate to the largest finite one; values too small become 0.
double convert(std::string_view s)
{
    std::string_view body = s;
    bool negative = false;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    double value = 0;
    auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    (void)end;
    if (ec == std::errc::result_out_of_range) {
        // Tell overflow from underflow by the decimal exponent of the text.
        long long exponent = 0;
        std::size_t i = 0;
        long long leading = -1;  // position of the first non-zero digit
        long long pointAt = -1;
        long long count = 0;
        for (; i < body.size() && body[i] != 'e' && body[i] != 'E'; ++i) {
            if (body[i] == '.') { pointAt = count; continue; }
            if (leading < 0 && body[i] != '0')
                leading = count;
            ++count;
        }
        if (pointAt < 0)
            pointAt = count;
        if (i < body.size()) {
            std::string_view exp = body.substr(i + 1);
            bool expNegative = !exp.empty() && exp.front() == '-';
            if (!exp.empty() && (exp.front() == '+' || exp.front() == '-'))
                exp.remove_prefix(1);
            for (char c : exp) {
                exponent = exponent * 10 + (c - '0');
                if (exponent > 100000000) break;
            }
            if (expNegative) exponent = -exponent;
        }
        const long long magnitude = leading < 0 ? -1000000000 : (pointAt - leading - 1) + exponent;
        value = magnitude > 0 ? std::numeric_limits<double>::max() : 0.0;
    }
    if (value == 0)
        return 0.0;  // no negative zero
    return negative ? -value : value;
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    const std::size_t length = numberPrefix(text);
    if (length == 0 || length != text.size())
        return std::nullopt;
    return convert(text);
}

double ParseLeadingNumber(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    const std::size_t length = numberPrefix(text);
    return length == 0 ? 0.0 : convert(text.substr(0, length));
}

std::string FormatNumber(double value)
{
    if (std::isnan(value) || value == 0)
        return "0";
    if (std::isinf(value))
        value = std::copysign(std::numeric_limits<double>::max(), value);
    // The largest finite double has 309 digits before the point.
    char buffer[std::numeric_limits<double>::max_exponent10 + 16];
    char* const end = buffer + sizeof buffer;
    if (std::trunc(value) != value) {
        // A fraction, to 15 significant digits: 0.1 + 0.2 gives "0.3". One
        // so large that this rounds it to 10^15 or more is written whole.
        const auto fraction = std::to_chars(buffer, end, value, std::chars_format::general, 15);
        const std::string_view text(buffer, fraction.ptr - buffer);
        if (text.find("e+") == std::string_view::npos)
            return std::string(text);
    }
    // Every digit of the value, so that it reads back exactly.
    const auto whole = std::to_chars(buffer, end, value, std::chars_format::fixed, 0);
    return std::string(buffer, whole.ptr);
}

double NumberOrZero(std::string_view text) { return ParseNumber(text).value_or(0.0); }

void AddToNumber(std::string& field, double amount) { field = FormatNumber(NumberOrZero(field) + amount); }

}  // namespace engine

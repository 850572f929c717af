#include "numbertext.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace jsonvelmora {

namespace {

// A double in the general format: 15 significant digits, trailing zeros dropped,
// fixed notation for decimal exponents from -3 to 15, scientific otherwise.
std::string generalFormat(double value)
{
    if (value == 0)
        return "0";
    // d.dddddddddddddde[+-]x: the value rounded to 15 significant digits,
    // written without regard to the process's locale
    char buffer[40];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    const std::string scientific(buffer, written.ptr);
    const bool negative = scientific[0] == '-';
    const std::size_t mark = scientific.find('e');
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < mark; ++i) {
        if (scientific[i] != '.')
            digits += scientific[i];
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    // e: the exponent of the form 0.d1d2... times ten to the e
    const int e = std::atoi(scientific.c_str() + mark + 1) + 1;

    std::string text = negative ? "-" : "";
    if (e >= -3 && e <= 15) {
        // Appended piece by piece: g++ 12 at -O3 warns falsely (-Wrestrict) on "." + std::string.
        if (e <= 0) {
            text += "0.";
            text.append(static_cast<std::size_t>(-e), '0');
            text += digits;
        } else if (digits.size() <= static_cast<std::size_t>(e)) {
            text += digits;
            text.append(static_cast<std::size_t>(e) - digits.size(), '0');
        } else {
            text.append(digits, 0, static_cast<std::size_t>(e));
            text += '.';
            text.append(digits, static_cast<std::size_t>(e));
        }
    } else {
        text += digits[0];
        if (digits.size() > 1) {
            text += '.';
            text.append(digits, 1);
        }
        text += 'E';
        text += std::to_string(e - 1);
    }
    return text;
}

}  // namespace

std::string numberText(std::string_view literal)
{
    if (literal.size() >= 12 && literal.find('.') == std::string_view::npos) {
        std::int64_t whole = 0;
        const auto [end, error] = std::from_chars(literal.data(), literal.data() + literal.size(), whole);
        if (error == std::errc() && end == literal.data() + literal.size())
            return std::to_string(whole);
        // Not a whole number within 64 bits (more digits, or an exponent part):
        // such a literal falls back on the double's general format below.
    }
    // from_chars reads the JSON number grammar exactly, with "." as decimal point
    // and no locale involved. Literals beyond a double's range never get here:
    // the parser rejects them.
    double value = 0;
    std::from_chars(literal.data(), literal.data() + literal.size(), value);
    return generalFormat(value);
}

std::string defaultNumberType(std::string_view literal)
{
    // A whole number of at most 15 digits is exact in a double and written in
    // full, without a point: no need to write it.
    const std::size_t digits = literal.size() - (literal.starts_with('-') ? 1 : 0);
    if (digits <= 15 && literal.find_first_not_of("-0123456789") == std::string_view::npos)
        return "int";
    return numberText(literal).find('.') == std::string::npos ? "int" : "double";
}

}  // namespace jsonvelmora

/*
 * Tells whether a JSON number literal is whole, a fraction or too large for 64 bits, without going
 * through a double. shapeOfNumber tries the cheap ways first, plainWhole and then a look at the
 * digits after the point, and only otherwise takes the literal apart with readDecimal. The
 * functions expect literals that already follow the JSON grammar; only plainWhole checks its
 * characters.
 */
#include "numberliteral.h"

#include <bit>
#include <charconv>
#include <cstddef>

namespace jsonvelmora {

// The value is digits times ten to the exponent, without zeros at either end. "-12.50e3" collects
// 1250 with two fraction digits, so the exponent is 3 - 2 = 1; dropping the last zero gives 125
// and exponent 2. Zero ends with no digits, whatever its exponent.
Decimal readDecimal(std::string_view literal)
{
    Decimal value;
    std::size_t i = 0;
    if (i < literal.size() && literal[i] == '-') {
        value.negative = true;
        ++i;
    }
    long long fractionDigits = 0;
    bool inFraction = false;
    for (; i < literal.size() && literal[i] != 'e' && literal[i] != 'E'; ++i) {
        if (literal[i] == '.') {
            inFraction = true;
            continue;
        }
        value.digits += literal[i];
        fractionDigits += inFraction ? 1 : 0;
    }
    long long exponent = 0;
    if (i < literal.size()) {
        std::size_t from = i + 1;
        // from_chars accepts a minus but no plus.
        if (from < literal.size() && literal[from] == '+')
            ++from;
        // An exponent beyond long long is beyond a double too: the parser rejects it.
        std::from_chars(literal.data() + from, literal.data() + literal.size(), exponent);
    }
    value.exponent = exponent - fractionDigits;
    const std::size_t first = value.digits.find_first_not_of('0');
    value.digits.erase(0, first == std::string::npos ? value.digits.size() : first);
    while (!value.digits.empty() && value.digits.back() == '0') {
        value.digits.pop_back();
        ++value.exponent;
    }
    return value;
}

// Relies on readDecimal having dropped the trailing zeros: a negative exponent then means a digit
// other than 0 after the point.
bool isWhole(const Decimal& value)
{
    return value.digits.empty() || value.exponent >= 0;
}

// The value must be whole, as a negative exponent would turn into a huge count of zeros below.
std::optional<std::uint64_t> magnitudeOf(const Decimal& value)
{
    if (value.digits.empty())
        return 0;
    // The sum is the number of decimal digits, and the largest 64-bit value has 20. Testing it
    // first also keeps 1e999999 from building a long string; a 20-digit value that is still too
    // large fails in from_chars.
    if (static_cast<long long>(value.digits.size()) + value.exponent > 20)
        return std::nullopt;
    const std::string text = value.digits + std::string(static_cast<std::size_t>(value.exponent), '0');
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return magnitude;
}

std::optional<long long> plainWhole(std::string_view literal)
{
    const bool negative = !literal.empty() && literal.front() == '-';
    const std::string_view digits = literal.substr(negative ? 1 : 0);
    if (digits.empty())
        return std::nullopt;
    // Up to 18 digits fit long long as they are read: one pass, no call.
    if (digits.size() <= 18) {
        long long value = 0;
        for (const char c : digits) {
            if (c < '0' || c > '9')
                return std::nullopt;
            value = value * 10 + (c - '0');
        }
        return negative ? -value : value;
    }
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    // The sign is read along with the digits, so the lowest long long, whose magnitude has no
    // positive counterpart, is accepted.
    long long value = 0;
    const auto [end, error] = std::from_chars(literal.data(), literal.data() + literal.size(), value);
    if (error != std::errc() || end != literal.data() + literal.size())
        return std::nullopt;
    return value;
}

NumberShape shapeOfNumber(std::string_view literal)
{
    if (const std::optional<long long> whole = plainWhole(literal)) {
        // The magnitude is negated as unsigned, since negating the lowest long long would
        // overflow. "-0" arrives here as 0 and so is not negative.
        const bool negative = *whole < 0;
        return {NumberShape::Whole, negative,
                negative ? std::uint64_t{0} - static_cast<std::uint64_t>(*whole) : static_cast<std::uint64_t>(*whole)};
    }
    // The common fraction, a point and no exponent, is told by a digit after the point that is not 0.
    if (const std::size_t point = literal.find('.');
        point != std::string_view::npos && literal.find_first_of("eE", point) == std::string_view::npos &&
        literal.find_first_not_of('0', point + 1) != std::string_view::npos)
        return {NumberShape::Fraction, literal.front() == '-', 0};
    // What is left has an exponent, only zeros after the point, or too many digits for long long:
    // "1.5e1" becomes 15, "25e-1" a fraction.
    const Decimal value = readDecimal(literal);
    if (!isWhole(value))
        return {NumberShape::Fraction, value.negative, 0};
    const std::optional<std::uint64_t> magnitude = magnitudeOf(value);
    if (!magnitude)
        return {NumberShape::Beyond64, value.negative, 0};
    return {NumberShape::Whole, value.negative && *magnitude != 0, *magnitude};
}

// Counts the bits from the highest set one to the lowest: 12 is 1100 in binary, so 64 - 60 - 2 =
// 2. Zero is apart because both counts would be 64.
int significantBits(std::uint64_t magnitude)
{
    return magnitude == 0 ? 0 : 64 - std::countl_zero(magnitude) - std::countr_zero(magnitude);
}

}  // namespace jsonvelmora

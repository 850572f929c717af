#include "numberfit.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

// A literal's value, exactly, as sign, digits and a power of ten: the literal
// 1.50e3 is + "15" x 10^2. The digits have no leading or trailing zeros; zero
// has none at all.
struct Decimal {
    bool negative = false;
    std::string digits;
    long long exponent = 0;
};

Decimal ReadDecimal(std::string_view literal)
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

bool IsWhole(const Decimal& value)
{
    return value.digits.empty() || value.exponent >= 0;
}

// The magnitude of a whole value; none beyond 64 bits.
std::optional<std::uint64_t> Magnitude(const Decimal& value)
{
    if (value.digits.empty())
        return 0;
    if (static_cast<long long>(value.digits.size()) + value.exponent > 20)
        return std::nullopt;
    const std::string text = value.digits + std::string(static_cast<std::size_t>(value.exponent), '0');
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return magnitude;
}

// An integer type's range: the largest negative magnitude and the largest positive value.
struct IntegerRange {
    std::string_view type;
    std::uint64_t negative;
    std::uint64_t positive;
};

constexpr std::uint64_t kInt64Max = 9223372036854775807ULL;

constexpr std::array<IntegerRange, 14> kIntegerRanges = {{
    {"char", 128, 127},
    {"unsigned char", 0, 255},
    {"short", 32768, 32767},
    {"unsigned short", 0, 65535},
    {"int", 2147483648ULL, 2147483647ULL},
    {"unsigned int", 0, 4294967295ULL},
    {"long", kInt64Max + 1, kInt64Max},
    {"unsigned long", 0, UINT64_MAX},
    {"long long", kInt64Max + 1, kInt64Max},
    {"unsigned long long", 0, UINT64_MAX},
    {"int64_t", kInt64Max + 1, kInt64Max},
    {"uint64_t", 0, UINT64_MAX},
    {"NSInteger", kInt64Max + 1, kInt64Max},
    {"NSUInteger", 0, UINT64_MAX},
}};

const IntegerRange* RangeOf(std::string_view type)
{
    for (const IntegerRange& range : kIntegerRanges) {
        if (range.type == type)
            return &range;
    }
    return nullptr;
}

bool InRange(const Decimal& value, const IntegerRange& range)
{
    const std::optional<std::uint64_t> magnitude = Magnitude(value);
    return magnitude && *magnitude <= (value.negative ? range.negative : range.positive);
}

// Whether a floating type holds the whole value exactly; values beyond 64 bits
// are not checked (double is what they are given).
template <typename Floating>
bool HoldsExactly(const Decimal& value)
{
    const std::optional<std::uint64_t> magnitude = Magnitude(value);
    if (!magnitude)
        return true;
    const auto rounded = static_cast<Floating>(*magnitude);
    // 2^64 itself is the one rounding result that does not convert back.
    return rounded < static_cast<Floating>(UINT64_MAX) && static_cast<std::uint64_t>(rounded) == *magnitude;
}

// The common literal, a whole number without fraction or exponent that fits
// long long, read without building its digits; none for any other. The text
// is a JSON number literal.
std::optional<long long> PlainWhole(std::string_view literal)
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
    long long value = 0;
    const auto [end, error] = std::from_chars(literal.data(), literal.data() + literal.size(), value);
    if (error != std::errc() || end != literal.data() + literal.size())
        return std::nullopt;
    return value;
}

// The fit of a plain whole number, where it is plain to see; none where only
// the exact reading can tell (a floating type and a value beyond its exact integers).
std::optional<NumberFit> PlainFit(long long value, std::string_view type)
{
    const std::uint64_t magnitude =
        value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    if (const IntegerRange* range = RangeOf(type))
        return magnitude <= (value < 0 ? range->negative : range->positive) ? NumberFit::Fits : NumberFit::OutOfRange;
    if (type == "float")
        return magnitude <= (std::uint64_t{1} << 24) ? std::optional(NumberFit::Fits) : std::nullopt;
    if (type == "double")
        return magnitude <= (std::uint64_t{1} << 53) ? std::optional(NumberFit::Fits) : std::nullopt;
    return NumberFit::Fits;
}

}  // namespace

NumberFit FitOfNumber(std::string_view literal, std::string_view type)
{
    if (const std::optional<long long> whole = PlainWhole(literal)) {
        if (const std::optional<NumberFit> fit = PlainFit(*whole, type))
            return *fit;
    }
    const Decimal value = ReadDecimal(literal);
    if (const IntegerRange* range = RangeOf(type)) {
        if (!IsWhole(value))
            return NumberFit::Fraction;
        return InRange(value, *range) ? NumberFit::Fits : NumberFit::OutOfRange;
    }
    if (type == "float") {
        // Beyond float's range the value becomes infinity. The parser keeps
        // only literals within a double's range, so the double read is finite.
        double number = 0;
        std::from_chars(literal.data(), literal.data() + literal.size(), number);
        if (std::fabs(number) > std::numeric_limits<float>::max())
            return NumberFit::OutOfRange;
        return !IsWhole(value) || HoldsExactly<float>(value) ? NumberFit::Fits : NumberFit::LosesDigits;
    }
    if (!IsWhole(value))
        return NumberFit::Fits;
    if (type == "double")
        return HoldsExactly<double>(value) ? NumberFit::Fits : NumberFit::LosesDigits;
    return NumberFit::Fits;
}

std::string_view FittingNumberType(std::string_view literal)
{
    const Decimal value = ReadDecimal(literal);
    if (!IsWhole(value))
        return "double";
    for (const std::string_view type : {"int", "long long", "unsigned long long"}) {
        if (InRange(value, *RangeOf(type)))
            return type;
    }
    return "double";
}

bool IsScalarNumberType(std::string_view type)
{
    return RangeOf(type) != nullptr || type == "float" || type == "double";
}

NumberShape ShapeOfNumber(std::string_view literal)
{
    if (const std::optional<long long> whole = PlainWhole(literal)) {
        const bool negative = *whole < 0;
        return {NumberShape::Whole, negative,
                negative ? std::uint64_t{0} - static_cast<std::uint64_t>(*whole) : static_cast<std::uint64_t>(*whole)};
    }
    // The common fraction, a point and no exponent, is told by a digit after the point that is not 0.
    if (const std::size_t point = literal.find('.');
        point != std::string_view::npos && literal.find_first_of("eE", point) == std::string_view::npos &&
        literal.find_first_not_of('0', point + 1) != std::string_view::npos)
        return {NumberShape::Fraction, literal.front() == '-', 0};
    const Decimal value = ReadDecimal(literal);
    if (!IsWhole(value))
        return {NumberShape::Fraction, value.negative, 0};
    const std::optional<std::uint64_t> magnitude = Magnitude(value);
    if (!magnitude)
        return {NumberShape::Beyond64, value.negative, 0};
    return {NumberShape::Whole, value.negative && *magnitude != 0, *magnitude};
}

int SignificantBits(std::uint64_t magnitude)
{
    return magnitude == 0 ? 0 : 64 - std::countl_zero(magnitude) - std::countr_zero(magnitude);
}

bool FloatingHoldsWhole(std::string_view type, std::uint64_t magnitude)
{
    if (type == "float")
        return SignificantBits(magnitude) <= std::numeric_limits<float>::digits;
    if (type == "double")
        return SignificantBits(magnitude) <= std::numeric_limits<double>::digits;
    return true;
}

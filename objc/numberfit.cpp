#include "numberfit.h"

#include "json/numberliteral.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace jsonvelmora {

namespace {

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

const IntegerRange* rangeOf(std::string_view type)
{
    for (const IntegerRange& range : kIntegerRanges) {
        if (range.type == type)
            return &range;
    }
    return nullptr;
}

bool inRange(const Decimal& value, const IntegerRange& range)
{
    const std::optional<std::uint64_t> magnitude = magnitudeOf(value);
    return magnitude && *magnitude <= (value.negative ? range.negative : range.positive);
}

// Whether a floating type holds the whole value exactly; values beyond 64 bits
// are not checked (double is what they are given).
template <typename Floating>
bool holdsExactly(const Decimal& value)
{
    const std::optional<std::uint64_t> magnitude = magnitudeOf(value);
    if (!magnitude)
        return true;
    const auto rounded = static_cast<Floating>(*magnitude);
    // 2^64 itself is the one rounding result that does not convert back.
    return rounded < static_cast<Floating>(UINT64_MAX) && static_cast<std::uint64_t>(rounded) == *magnitude;
}

// The fit of a plain whole number, where it is plain to see; none where only
// the exact reading can tell (a floating type and a value beyond its exact integers).
std::optional<NumberFit> plainFit(long long value, std::string_view type)
{
    const std::uint64_t magnitude =
        value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    if (const IntegerRange* range = rangeOf(type))
        return magnitude <= (value < 0 ? range->negative : range->positive) ? NumberFit::Fits : NumberFit::OutOfRange;
    if (type == "float")
        return magnitude <= (std::uint64_t{1} << 24) ? std::optional(NumberFit::Fits) : std::nullopt;
    if (type == "double")
        return magnitude <= (std::uint64_t{1} << 53) ? std::optional(NumberFit::Fits) : std::nullopt;
    return NumberFit::Fits;
}

}  // namespace

NumberFit fitOfNumber(std::string_view literal, std::string_view type)
{
    if (const std::optional<long long> whole = plainWhole(literal)) {
        if (const std::optional<NumberFit> fit = plainFit(*whole, type))
            return *fit;
    }
    const Decimal value = readDecimal(literal);
    if (const IntegerRange* range = rangeOf(type)) {
        if (!isWhole(value))
            return NumberFit::Fraction;
        return inRange(value, *range) ? NumberFit::Fits : NumberFit::OutOfRange;
    }
    if (type == "float") {
        // Beyond float's range the value becomes infinity. The parser keeps
        // only literals within a double's range, so the double read is finite.
        double number = 0;
        std::from_chars(literal.data(), literal.data() + literal.size(), number);
        if (std::fabs(number) > std::numeric_limits<float>::max())
            return NumberFit::OutOfRange;
        return !isWhole(value) || holdsExactly<float>(value) ? NumberFit::Fits : NumberFit::LosesDigits;
    }
    if (!isWhole(value))
        return NumberFit::Fits;
    if (type == "double")
        return holdsExactly<double>(value) ? NumberFit::Fits : NumberFit::LosesDigits;
    return NumberFit::Fits;
}

std::string_view fittingNumberType(std::string_view literal)
{
    const Decimal value = readDecimal(literal);
    if (!isWhole(value))
        return "double";
    for (const std::string_view type : {"int", "long long", "unsigned long long"}) {
        if (inRange(value, *rangeOf(type)))
            return type;
    }
    return "double";
}

bool isScalarNumberType(std::string_view type)
{
    return rangeOf(type) != nullptr || type == "float" || type == "double";
}

bool floatingHoldsWhole(std::string_view type, std::uint64_t magnitude)
{
    if (type == "float")
        return significantBits(magnitude) <= std::numeric_limits<float>::digits;
    if (type == "double")
        return significantBits(magnitude) <= std::numeric_limits<double>::digits;
    return true;
}

}  // namespace jsonvelmora

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace jsonvelmora {

// A number literal's value, exactly, as sign, digits and a power of ten: the literal
// 1.50e3 is + "15" x 10^2. The digits have no leading or trailing zeros; zero
// has none at all.
struct Decimal {
    bool negative = false;
    std::string digits;
    long long exponent = 0;
};

// The exact value of a number literal (JSON grammar).
Decimal readDecimal(std::string_view literal);

// Whether the value has no fraction.
bool isWhole(const Decimal& value);

// The magnitude of a whole value; none beyond 64 bits.
std::optional<std::uint64_t> magnitudeOf(const Decimal& value);

// The common literal, a whole number without fraction or exponent that fits
// long long, read without building its digits; none for any other. The text
// is a JSON number literal.
std::optional<long long> plainWhole(std::string_view literal);

// What a number literal's value is: whole within 64 bits (with its sign and
// magnitude), whole beyond them, or not whole.
struct NumberShape {
    enum Kind : std::uint8_t { Whole, Beyond64, Fraction } kind = Whole;
    bool negative = false;
    std::uint64_t magnitude = 0;
};
NumberShape shapeOfNumber(std::string_view literal);

// The bits a whole number's magnitude needs from its highest set bit to its
// lowest (0 for 0): a floating type holds it exactly when its mantissa has as many.
int significantBits(std::uint64_t magnitude);

}  // namespace jsonvelmora

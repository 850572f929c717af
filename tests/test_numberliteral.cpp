/*
 * Checks what is read out of a number literal's text: its shape as a 64-bit integer, its exact
 * decimal digits and exponent, and its value when written as a plain long long. The first two run
 * from parameterised tables, the others from loops over local arrays. The readings do not accept
 * the same spellings: 1E+2 is whole as a decimal, while plainWhole gives nothing for 1e2. The last
 * test counts the significant bits of a magnitude.
 */
#include "json/numberliteral.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace jsonvelmora {

namespace {

// 2^63 is the magnitude of the smallest long long and one more than the largest, so the same
// magnitude appears below with both signs.
constexpr std::uint64_t kTwoTo63 = 9223372036854775808ULL;

struct ShapeCase {
    std::string literal;
    NumberShape::Kind kind;
    // A zero loses its sign here: -0 and -0.0e5 expect false. Fractions and values beyond 64 bits
    // keep theirs.
    bool negative;
    std::uint64_t magnitude;
};

void PrintTo(const ShapeCase& c, std::ostream* os)
{
    *os << c.literal;
}

class NumberShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(NumberShapes, TellWholeBeyondAndFraction)
{
    const NumberShape shape = shapeOfNumber(GetParam().literal);
    EXPECT_EQ(shape.kind, GetParam().kind);
    EXPECT_EQ(shape.negative, GetParam().negative);
    // Compared for every kind, so a Fraction or Beyond64 shape must carry 0 and no partly read
    // number.
    EXPECT_EQ(shape.magnitude, GetParam().magnitude);
}

// Plain whole literals, literals beyond long long, the point and exponent
// forms that are whole after all, and zeros with a sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberShapes,
    ::testing::Values(
        ShapeCase{"0", NumberShape::Whole, false, 0}, ShapeCase{"-0", NumberShape::Whole, false, 0},
        ShapeCase{"-0.0e5", NumberShape::Whole, false, 0}, ShapeCase{"0.00", NumberShape::Whole, false, 0},
        ShapeCase{"12", NumberShape::Whole, false, 12}, ShapeCase{"-7", NumberShape::Whole, true, 7},
        ShapeCase{"-9223372036854775808", NumberShape::Whole, true, kTwoTo63},
        ShapeCase{"9223372036854775808", NumberShape::Whole, false, kTwoTo63},
        ShapeCase{"18446744073709551615", NumberShape::Whole, false, UINT64_MAX},
        ShapeCase{"18446744073709551616", NumberShape::Beyond64, false, 0},
        ShapeCase{"-18446744073709551616", NumberShape::Beyond64, true, 0},
        ShapeCase{"1e19", NumberShape::Whole, false, 10000000000000000000ULL},
        ShapeCase{"1e20", NumberShape::Beyond64, false, 0}, ShapeCase{"2.0", NumberShape::Whole, false, 2},
        ShapeCase{"1.50e3", NumberShape::Whole, false, 1500}, ShapeCase{"150e-1", NumberShape::Whole, false, 15},
        ShapeCase{"1.5", NumberShape::Fraction, false, 0}, ShapeCase{"-1.5", NumberShape::Fraction, true, 0},
        ShapeCase{"15e-1", NumberShape::Fraction, false, 0}, ShapeCase{"-1E-5", NumberShape::Fraction, true, 0},
        ShapeCase{"1.05e1", NumberShape::Fraction, false, 0}));

// The value is digits times ten to the exponent: 1.50e3 becomes digits 15 and exponent 2, which is
// 1500.
struct DecimalCase {
    std::string literal;
    // Here the minus of a zero stays, unlike in ShapeCase: -0.0e5 expects true with empty digits.
    bool negative;
    std::string digits;
    long long exponent;
    bool whole;
    std::optional<std::uint64_t> magnitude;  // asked of whole values only
};

void PrintTo(const DecimalCase& c, std::ostream* os)
{
    *os << c.literal;
}

class DecimalReading : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalReading, KeepsTheExactValue)
{
    const DecimalCase& c = GetParam();
    const Decimal value = readDecimal(c.literal);
    EXPECT_EQ(value.negative, c.negative);
    EXPECT_EQ(value.digits, c.digits);
    // Zero's exponent says nothing.
    if (!c.digits.empty()) {
        EXPECT_EQ(value.exponent, c.exponent);
    }
    // Digits end in no zero, so a negative exponent means a fraction: 007.70 gives 77 and -1.
    EXPECT_EQ(isWhole(value), c.whole);
    if (c.whole) {
        // A whole value can still have no magnitude: 1e20 is above 2^64 - 1 and expects nullopt.
        EXPECT_EQ(magnitudeOf(value), c.magnitude);
    }
}

// The digits lose leading and trailing zeros into the exponent; zero keeps no digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecimalReading,
    ::testing::Values(DecimalCase{"1.50e3", false, "15", 2, true, 1500},
                      DecimalCase{"-0.001", true, "1", -3, false, std::nullopt},
                      DecimalCase{"120", false, "12", 1, true, 120}, DecimalCase{"1E+2", false, "1", 2, true, 100},
                      DecimalCase{"007.70", false, "77", -1, false, std::nullopt},
                      DecimalCase{"-0.0e5", true, "", 0, true, 0},
                      DecimalCase{"18446744073709551616", false, "18446744073709551616", 0, true, std::nullopt},
                      DecimalCase{"1e20", false, "1", 20, true, std::nullopt}));

struct PlainCase {
    std::string literal;
    std::optional<long long> value;
};

TEST(PlainWhole, ReadsOnlyWholeLiteralsWithinLongLong)
{
    // The smallest long long is spelled as a subtraction because C++ reads the minus apart from
    // the digits, and 9223372036854775808 alone is too large for long long. 1.0 and 1e2 are
    // refused for their spelling, though their values are whole.
    const PlainCase cases[] = {
        {"0", 0},
        {"-42", -42},
        {"123456789012345678", 123456789012345678LL},
        {"9223372036854775807", 9223372036854775807LL},
        {"-9223372036854775808", -9223372036854775807LL - 1},
        {"9223372036854775808", std::nullopt},
        {"1.0", std::nullopt},
        {"1e2", std::nullopt},
        {"-", std::nullopt},
    };
    for (const PlainCase& c : cases)
        EXPECT_EQ(plainWhole(c.literal), c.value) << c.literal;
}

TEST(SignificantBits, CountFromTheHighestSetBitToTheLowest)
{
    // Zeros below the lowest set bit do not count: 8 is 1000 in binary and gives 1. 2^53 + 1 gives
    // 54, one bit more than a double's 53, and 0 gives 0.
    const std::pair<std::uint64_t, int> cases[] = {
        {0, 0},           {1, 1}, {8, 1}, {255, 8}, {(std::uint64_t{1} << 53) + 1, 54}, {std::uint64_t{1} << 63, 1},
        {UINT64_MAX, 64},
    };
    for (const auto& [magnitude, bits] : cases)
        EXPECT_EQ(significantBits(magnitude), bits) << magnitude;
}

}  // namespace

}  // namespace jsonvelmora

#include "structure/numbertext.h"

#include <gtest/gtest.h>

#include <string>

namespace jsonvelmora {

namespace {

struct NumberCase {
    std::string literal;
    std::string text;
    std::string type;
};

void PrintTo(const NumberCase& c, std::ostream* os)
{
    *os << c.literal;
}

class NumberRule : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberRule, GivesTextAndDefaultType)
{
    const NumberCase& c = GetParam();
    EXPECT_EQ(numberText(c.literal), c.text);
    EXPECT_EQ(defaultNumberType(c.literal), c.type);
}

INSTANTIATE_TEST_SUITE_P(TheTable, NumberRule,
                         ::testing::Values(NumberCase{"17", "17", "int"}, NumberCase{"-2.5", "-2.5", "double"},
                                           NumberCase{"2.50", "2.5", "double"}, NumberCase{"1.0", "1", "int"},
                                           NumberCase{"1e5", "100000", "int"}, NumberCase{"1.5e3", "1500", "int"},
                                           NumberCase{"0.1", "0.1", "double"}, NumberCase{"0.0005", "0.0005", "double"},
                                           NumberCase{"0.00005", "5E-5", "int"},
                                           NumberCase{"1.5e-7", "1.5E-7", "double"},
                                           NumberCase{"1.000000000000001", "1", "int"},
                                           NumberCase{"1e20", "1E20", "int"}, NumberCase{"1.5e20", "1.5E20", "double"},
                                           NumberCase{"123456789012345678", "123456789012345678", "int"},
                                           NumberCase{"0", "0", "int"}));

INSTANTIATE_TEST_SUITE_P(Boundaries, NumberRule,
                         ::testing::Values(
                             // 12 or more characters without a point: the 64-bit integer, even where
                             // the general format would need a point.
                             NumberCase{"1234567890123456789", "1234567890123456789", "int"},
                             NumberCase{"-9223372036854775808", "-9223372036854775808", "int"},
                             NumberCase{"100000000000", "100000000000", "int"},
                             // Fixed notation ends below 10^15; whole numbers there have no point.
                             NumberCase{"999999999999999", "999999999999999", "int"},
                             NumberCase{"1.5e15", "1.5E15", "double"}, NumberCase{"123456.7", "123456.7", "double"},
                             // 15 significant digits, rounded.
                             NumberCase{"0.1234567890123456", "0.123456789012346", "double"},
                             NumberCase{"9.9999999999999999", "10", "int"}, NumberCase{"0.0001", "0.0001", "double"},
                             NumberCase{"0.00012", "0.00012", "double"}, NumberCase{"-0.0", "0", "int"},
                             NumberCase{"-0", "0", "int"}, NumberCase{"1E-5", "1E-5", "int"},
                             NumberCase{"-12.5e-10", "-1.25E-9", "double"},
                             // 12 or more characters without a point that are no 64-bit whole number
                             // fall back on the general format.
                             NumberCase{"9223372036854775808", "9.22337203685478E18", "double"},
                             NumberCase{"100000000000000000000", "1E20", "int"},
                             NumberCase{"12345678901e5", "1.2345678901E15", "double"},
                             NumberCase{"12345678901e-5", "123456.78901", "double"}, NumberCase{"1e-400", "0", "int"},
                             // A zero mantissa is 0 whatever its exponent.
                             NumberCase{"0e400", "0", "int"}, NumberCase{"-0e999", "0", "int"},
                             NumberCase{"0E+400", "0", "int"}, NumberCase{"0.0e309", "0", "int"}));

// Whole numbers are decided without writing their text; the type must be the
// one the text gives, at every length around the 15 digits a double holds.
TEST(NumberText, WholeNumbersGetTheTypeTheirTextGives)
{
    for (const std::string sign : {"", "-"}) {
        for (const char* digits : {"0", "7", "10", "999999999999999", "123456789012345", "1000000000000000",
                                   "9999999999999999", "12345678901234567", "99999999999999999999"}) {
            const std::string literal = sign + digits;
            const std::string expected = numberText(literal).find('.') == std::string::npos ? "int" : "double";
            EXPECT_EQ(defaultNumberType(literal), expected) << literal;
        }
    }
}

}  // namespace

}  // namespace jsonvelmora

/*
 * Holds number literals against C and Objective-C type names and checks two answers: how well the
 * literal fits the named type, and which type suits the literal by itself. A table feeds one
 * parameterised test, which passes the row's literal to both functions. Many rows sit one step
 * either side of a limit, such as 2147483647 and 2147483648 for int, so a limit moved by one fails
 * here.
 */
#include "objc/numberfit.h"

#include <gtest/gtest.h>

#include <string>

namespace jsonvelmora {

namespace {

struct FitCase {
    std::string literal;
    std::string type;
    NumberFit fit;
    std::string fitting;  // FittingNumberType(literal)
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of FitCase;
// a failing row then shows as "2147483648 as int".
void PrintTo(const FitCase& c, std::ostream* os)
{
    *os << c.literal << " as " << c.type;
}

class NumberFitCases : public ::testing::TestWithParam<FitCase> {};

TEST_P(NumberFitCases, JudgeTheLiteralAgainstTheType)
{
    EXPECT_EQ(fitOfNumber(GetParam().literal, GetParam().type), GetParam().fit);
    EXPECT_EQ(fittingNumberType(GetParam().literal), GetParam().fitting);
}

// A whole number inside a floating type's range can still lose digits: 16777217 is 2^24 + 1 and
// needs 25 bits, one more than a float's mantissa holds. Whole is judged by value, not spelling,
// so 150e-1 is 15 and fits short, while 15e-1 is 1.5 and a Fraction. NSNumber and the unknown
// MyType take even 1e40.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberFitCases,
    ::testing::Values(
        FitCase{"2147483647", "int", NumberFit::Fits, "int"}, FitCase{"-2147483648", "int", NumberFit::Fits, "int"},
        FitCase{"2147483648", "int", NumberFit::OutOfRange, "long long"},
        FitCase{"505874924095815681", "int", NumberFit::OutOfRange, "long long"},
        FitCase{"505874924095815681", "NSInteger", NumberFit::Fits, "long long"},
        FitCase{"9223372036854775808", "long long", NumberFit::OutOfRange, "unsigned long long"},
        FitCase{"-9223372036854775808", "int64_t", NumberFit::Fits, "long long"},
        FitCase{"-9223372036854775809", "long long", NumberFit::OutOfRange, "double"},
        FitCase{"-0", "unsigned int", NumberFit::Fits, "int"},
        FitCase{"-1", "unsigned char", NumberFit::OutOfRange, "int"},
        FitCase{"-16777217", "float", NumberFit::LosesDigits, "int"},
        FitCase{"18446744073709551616", "uint64_t", NumberFit::OutOfRange, "double"},
        FitCase{"1e20", "int", NumberFit::OutOfRange, "double"}, FitCase{"1E2", "char", NumberFit::Fits, "int"},
        FitCase{"1.55e1", "short", NumberFit::Fraction, "double"},
        FitCase{"15e-1", "short", NumberFit::Fraction, "double"}, FitCase{"150e-1", "short", NumberFit::Fits, "int"},
        FitCase{"0.00001", "int", NumberFit::Fraction, "double"},
        FitCase{"1e-5", "long", NumberFit::Fraction, "double"}, FitCase{"-0", "unsigned int", NumberFit::Fits, "int"},
        FitCase{"-0.0e5", "unsigned char", NumberFit::Fits, "int"},
        FitCase{"-1", "unsigned char", NumberFit::OutOfRange, "int"},
        FitCase{"-129", "char", NumberFit::OutOfRange, "int"}, FitCase{"255", "unsigned char", NumberFit::Fits, "int"},
        FitCase{"65536", "unsigned short", NumberFit::OutOfRange, "int"},
        FitCase{"9007199254740993", "double", NumberFit::LosesDigits, "long long"},
        FitCase{"9007199254740992", "double", NumberFit::Fits, "long long"},
        FitCase{"1e300", "double", NumberFit::Fits, "double"}, FitCase{"0.1", "double", NumberFit::Fits, "double"},
        FitCase{"16777217", "float", NumberFit::LosesDigits, "int"},
        FitCase{"3e38", "float", NumberFit::Fits, "double"},
        FitCase{"-3.5e38", "float", NumberFit::OutOfRange, "double"},
        FitCase{"1e40", "NSNumber", NumberFit::Fits, "double"}, FitCase{"1e40", "MyType", NumberFit::Fits, "double"}));

}  // namespace

}  // namespace jsonvelmora

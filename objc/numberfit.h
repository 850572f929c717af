#pragma once

#include <cstdint>
#include <string_view>

namespace jsonvelmora {

// How a JSON number fits the C type a member declares.
enum class NumberFit : std::uint8_t {
    Fits,         // the type holds the value (or the type is no scalar number type the check knows)
    OutOfRange,   // a whole number outside the type's range
    Fraction,     // a value that is not whole, for an integer type
    LosesDigits,  // a whole number a floating type cannot hold exactly
};

// The fit of the number literal (JSON grammar) to type. Sizes are those of the
// 64-bit Apple and GNUstep platforms: char is signed, long and NSInteger 64 bits.
NumberFit fitOfNumber(std::string_view literal, std::string_view type);

// The type a literal gets when it does not fit: "int" for a whole number within
// int, "long long" beyond it, "unsigned long long" for a positive whole number
// beyond long long, "double" for anything else (fractions, and whole numbers
// beyond 64 bits such as 1e20).
std::string_view fittingNumberType(std::string_view literal);

// The scalar number types the emitter converts to with an NSNumber selector.
bool isScalarNumberType(std::string_view type);

// Whether type, "float" or "double", holds a whole number of that magnitude
// exactly; any other type is not asked and gives true.
bool floatingHoldsWhole(std::string_view type, std::uint64_t magnitude);

}  // namespace jsonvelmora

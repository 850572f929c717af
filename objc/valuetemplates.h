#pragma once

#include "templatefill.h"

#include <string_view>

namespace jsonvelmora {

// The texts of value semantics (CodeFormats::ValueSemantics): secure coding,
// copying, equality, hash and description. Each %s is filled, in order, by
// FillTemplate, as in templates.h. Member names go into the holes as they
// are: a property's name is an identifier, so it is also a valid archive key
// and can stand in a format string (it holds no '%'). The methods' parameters
// (coder, zone, object) are in scope where class names follow, so a class of
// one of those names would be misread: objc/objcnames.cpp reserves them while
// the option is on.
namespace valuetemplates {

// The interface line of each class.
inline constexpr Template<1> kInterface{"@interface %s : NSObject <NSSecureCoding, NSCopying>"};

// The methods follow initWithDictionary:, each with a blank line after it.
inline constexpr Template<0> kSupportsSecureCoding{R"(+ (BOOL)supportsSecureCoding
{
    return YES;
}
)"};

inline constexpr Template<0> kInitWithCoder{R"(- (id)initWithCoder:(NSCoder*)coder
{
    if (self = [super init])
    {)"};
inline constexpr Template<0> kCloseInitWithCoder{R"(    }
    return self;
}
)"};

// Decoding, by kind of member. Holes: Name, then the class, the item class or
// the cast, then the Name as archive key. A mutable member is decoded as its
// immutable class and copied, since an archive need not keep mutability.
inline constexpr Template<3> kDecodeObject{R"(        self.%s = [coder decodeObjectOfClass:[%s class] forKey:@"%s"];)"};
inline constexpr Template<3> kDecodeMutableObject{
    R"(        self.%s = [[coder decodeObjectOfClass:[%s class] forKey:@"%s"] mutableCopy];)"};
// An array of generated objects allows the array and its item class only.
inline constexpr Template<3> kDecodeArrayOfObjects{
    R"(        self.%s = [coder decodeObjectOfClasses:[NSSet setWithObjects:[NSArray class], [%s class], nil] forKey:@"%s"];)"};
inline constexpr Template<3> kDecodeMutableArrayOfObjects{
    R"(        self.%s = [[coder decodeObjectOfClasses:[NSSet setWithObjects:[NSArray class], [%s class], nil] forKey:@"%s"] mutableCopy];)"};
// Arrays of values, dictionaries and id members hold what JSON holds, at any
// depth: the five classes NSJSONSerialization gives.
inline constexpr Template<2> kDecodeJSON{
    R"(        self.%s = [coder decodeObjectOfClasses:[NSSet setWithObjects:[NSArray class], [NSDictionary class], [NSString class], [NSNumber class], [NSNull class], nil] forKey:@"%s"];)"};
inline constexpr Template<2> kDecodeMutableJSON{
    R"(        self.%s = [[coder decodeObjectOfClasses:[NSSet setWithObjects:[NSArray class], [NSDictionary class], [NSString class], [NSNumber class], [NSNull class], nil] forKey:@"%s"] mutableCopy];)"};
// Whole numbers of any integer type go through 64 bits: the casts keep every
// bit of an unsigned value and keep -Wconversion quiet.
inline constexpr Template<3> kDecodeInteger{R"(        self.%s = (%s)[coder decodeInt64ForKey:@"%s"];)"};
inline constexpr Template<2> kDecodeDouble{R"(        self.%s = [coder decodeDoubleForKey:@"%s"];)"};
inline constexpr Template<2> kDecodeFloat{R"(        self.%s = [coder decodeFloatForKey:@"%s"];)"};
inline constexpr Template<2> kDecodeBool{R"(        self.%s = [coder decodeBoolForKey:@"%s"];)"};

inline constexpr Template<0> kEncodeWithCoder{R"(- (void)encodeWithCoder:(NSCoder*)coder
{)"};
// Holes: Name, Name as archive key.
inline constexpr Template<2> kEncodeObject{R"(    [coder encodeObject:self.%s forKey:@"%s"];)"};
inline constexpr Template<2> kEncodeInteger{R"(    [coder encodeInt64:(int64_t)self.%s forKey:@"%s"];)"};
inline constexpr Template<2> kEncodeDouble{R"(    [coder encodeDouble:self.%s forKey:@"%s"];)"};
inline constexpr Template<2> kEncodeFloat{R"(    [coder encodeFloat:self.%s forKey:@"%s"];)"};
inline constexpr Template<2> kEncodeBool{R"(    [coder encodeBool:self.%s forKey:@"%s"];)"};
inline constexpr Template<0> kCloseMethod{"}\n"};

// A copy is a new object of the class whose object members are copies:
// generated classes copy themselves the same way, and arrays and dictionaries
// are built anew from copies of their items. The class is named rather than
// asked of self: a property named "class" (a hazard, but it compiles) would
// make [self class] its getter. Hole: the class name, twice.
inline constexpr Template<2> kCopyWithZone{R"(- (id)copyWithZone:(NSZone*)zone
{
    %s* copy = [[%s allocWithZone:zone] init];)"};
// Holes: Name, Name (and the collection's class, then Name, for the collections).
inline constexpr Template<2> kCopyScalar{"    copy.%s = self.%s;"};
inline constexpr Template<2> kCopyObject{"    copy.%s = [self.%s copy];"};
inline constexpr Template<2> kCopyMutableObject{"    copy.%s = [self.%s mutableCopy];"};
// initWithArray: of nil gives an empty array, not nil: a nil member stays nil.
inline constexpr Template<4> kCopyArray{
    "    copy.%s = self.%s ? [[%s alloc] initWithArray:self.%s copyItems:YES] : nil;"};
inline constexpr Template<4> kCopyDictionary{
    "    copy.%s = self.%s ? [[%s alloc] initWithDictionary:self.%s copyItems:YES] : nil;"};
inline constexpr Template<0> kReturnCopy{R"(    return copy;
}
)"};

// Equality: an object of the class (for the reason above, by name) whose
// members are all equal; two nil members are equal. Hole: the class name.
inline constexpr Template<1> kIsEqual{R"(- (BOOL)isEqual:(id)object
{
    if (object == self)
        return YES;
    if (![object isKindOfClass:[%s class]])
        return NO;)"};
// Hole: the class name.
inline constexpr Template<1> kOther{"    %s* other = object;"};
// Holes: Name, Name, Name, Name.
inline constexpr Template<4> kEqualObject{R"(    if (!(self.%s == other.%s || [self.%s isEqual:other.%s]))
        return NO;)"};
inline constexpr Template<2> kEqualScalar{R"(    if (self.%s != other.%s)
        return NO;)"};
inline constexpr Template<0> kReturnYes{R"(    return YES;
}
)"};

// The hash mixes every member's, so that equal objects hash alike: objects by
// their own hash, whole numbers as they are, floating values through NSNumber
// (a cast of a large double to an integer is undefined).
inline constexpr Template<0> kHash{R"(- (NSUInteger)hash
{
    NSUInteger hash = 17;)"};
// Hole: Name.
inline constexpr Template<1> kHashObject{"    hash = hash * 31 + [self.%s hash];"};
inline constexpr Template<1> kHashInteger{"    hash = hash * 31 + (NSUInteger)self.%s;"};
inline constexpr Template<1> kHashFloating{"    hash = hash * 31 + [[NSNumber numberWithDouble:self.%s] hash];"};
inline constexpr Template<0> kReturnHash{R"(    return hash;
}
)"};

// The description names the class, the object and every member with its
// value. A template cannot hold a '%' of its own, so each conversion of the
// format strings is a hole filled with one of the k...Conversion texts.
// Holes: the two conversions, the class name.
inline constexpr Template<3> kDescription{R"(- (NSString*)description
{
    NSMutableString* text = [NSMutableString stringWithFormat:@"<%s: %s", [%s class], self];)"};
inline constexpr std::string_view kClassConversion = "%@";
inline constexpr std::string_view kAddressConversion = "%p";
// Holes: Name, the conversion, the value (one of the k...Value texts).
inline constexpr Template<3> kDescribeMember{R"(    [text appendFormat:@"; %s = %s", %s];)"};
inline constexpr std::string_view kObjectConversion = "%@";
inline constexpr std::string_view kSignedConversion = "%lld";
inline constexpr std::string_view kUnsignedConversion = "%llu";
inline constexpr std::string_view kFloatingConversion = "%.17g";
// Hole: Name.
inline constexpr Template<1> kObjectValue{"self.%s"};
inline constexpr Template<1> kSignedValue{"(long long)self.%s"};
inline constexpr Template<1> kUnsignedValue{"(unsigned long long)self.%s"};
inline constexpr Template<1> kFloatingValue{"(double)self.%s"};
inline constexpr Template<1> kBoolValue{R"(self.%s ? @"YES" : @"NO")"};
inline constexpr Template<0> kCloseDescription{R"(    [text appendString:@">"];
    return text;
}
)"};

}  // namespace valuetemplates

}  // namespace jsonvelmora

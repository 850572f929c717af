#pragma once

#include "templatefill.h"

// Every fixed text the emitter writes. Each %s is filled, in order, by
// FillTemplate; the count in a template's type is checked against its text
// when it compiles. Indentation belongs to the template. A key standing
// between @" and " is escaped as a string literal's contents; everywhere else
// names, types and keys go in unchanged.
namespace templates {

// Member statements of initWithDictionary:, without indentation.
inline constexpr Template<2> kPlain{R"(self.%s = [dict objectForKey:@"%s"];)"};
inline constexpr Template<3> kConverting{R"(self.%s = [[dict objectForKey:@"%s"] %s];)"};
inline constexpr Template<3> kNestedClass{R"(self.%s = [[%s alloc] initWithDictionary:[dict objectForKey:@"%s"]];)"};
inline constexpr Template<2> kMutableDictionary{
    R"(self.%s = [NSMutableDictionary dictionaryWithDictionary:[dict objectForKey:@"%s"]];)"};
inline constexpr Template<2> kMutableString{
    R"(self.%s = [NSMutableString stringWithString:[dict objectForKey:@"%s"]];)"};
inline constexpr Template<2> kBoolean{R"(self.%s = [[dict objectForKey:@"%s"] boolValue];)"};

// The same statements under the NullSafe option. JVObjectForKey (kNullSafeHelper)
// gives a member only where it is of the class named, so that NSNull, a missing
// member and a value of another class all read nil, and a message to nil reads 0
// or NO. A member that is built (a nested class, a mutable copy) is built as
// above only when the check passes, and is nil otherwise. Holes: Name, Key as
// literal contents, then the class checked (kSafeChecked), the selector
// (kSafeConverting), the class built and the Key again (kSafeNestedClass), or
// the Key again (the mutable copies).
inline constexpr Template<3> kSafeChecked{R"(self.%s = JVObjectForKey(dict, @"%s", [%s class]);)"};
inline constexpr Template<2> kSafeUnchecked{R"(self.%s = JVObjectForKey(dict, @"%s", Nil);)"};
inline constexpr Template<3> kSafeConverting{R"(self.%s = [JVObjectForKey(dict, @"%s", [NSNumber class]) %s];)"};
inline constexpr Template<2> kSafeBoolean{R"(self.%s = [JVObjectForKey(dict, @"%s", [NSNumber class]) boolValue];)"};
inline constexpr Template<4> kSafeNestedClass{
    R"(self.%s = JVObjectForKey(dict, @"%s", [NSDictionary class]) ? [[%s alloc] initWithDictionary:[dict objectForKey:@"%s"]] : nil;)"};
inline constexpr Template<3> kSafeMutableDictionary{
    R"(self.%s = JVObjectForKey(dict, @"%s", [NSDictionary class]) ? [NSMutableDictionary dictionaryWithDictionary:[dict objectForKey:@"%s"]] : nil;)"};
inline constexpr Template<3> kSafeMutableString{
    R"(self.%s = JVObjectForKey(dict, @"%s", [NSString class]) ? [NSMutableString stringWithString:[dict objectForKey:@"%s"]] : nil;)"};
inline constexpr Template<3> kSafeMutableArray{
    R"(self.%s = JVObjectForKey(dict, @"%s", [NSArray class]) ? [NSMutableArray arrayWithArray:[dict objectForKey:@"%s"]] : nil;)"};

// Member texts.
inline constexpr Template<1> kPointerType{"%s*"};
inline constexpr Template<1> kArrayItemComment{" // array of %s"};

// A blank line, in the header and the implementation.
inline constexpr Template<0> kBlankLine{""};

// Header lines of one class.
inline constexpr Template<1> kInterface{"@interface %s : NSObject"};
inline constexpr Template<0> kOpenBrace{"{"};
inline constexpr Template<3> kInstanceVariable{"    %s _%s;%s"};
inline constexpr Template<0> kCloseBrace{"}"};
inline constexpr Template<4> kProperty{"@property (nonatomic, %s) %s %s;%s"};
inline constexpr Template<0> kInitDeclaration{"- (id)initWithDictionary:(NSDictionary*)dict;"};
inline constexpr Template<0> kEnd{"@end"};

// Implementation lines of one class.
inline constexpr Template<1> kImplementation{"@implementation %s"};
inline constexpr Template<2> kSynthesize{"@synthesize %s = _%s;"};
inline constexpr Template<0> kInitDefinition{"- (id)initWithDictionary:(NSDictionary*)dict"};
inline constexpr Template<0> kIfSuperInit{"    if (self = [super init])"};
inline constexpr Template<0> kOpenIfBody{"    {"};
inline constexpr Template<0> kCloseIfBody{"    }"};
inline constexpr Template<0> kReturnSelf{"    return self;"};
inline constexpr Template<1> kMemberStatement{"        %s"};
inline constexpr Template<2> kMutableArrayCopy{
    R"(        self.%s = [NSMutableArray arrayWithArray:[dict objectForKey:@"%s"]];)"};

// The first line of each text written as a file of its own: the header imports
// Foundation, the implementation its header, named after the root class.
inline constexpr Template<0> kFoundationImport{"#import <Foundation/Foundation.h>"};
inline constexpr Template<1> kHeaderImport{R"(#import "%s.h")"};

// The one function the NullSafe statements call, at the top of the
// implementation (after its import line), with a blank line after it. Its name
// is reserved as a class name (model/objcnames.cpp): a class of that name would
// clash with it.
inline constexpr Template<0> kNullSafeHelper{R"(// The value of key in dict when it is of the class expected (with Nil: anything but NSNull);
// nil when it is not, when it is missing, or when dict is no dictionary.
static id JVObjectForKey(NSDictionary* dict, NSString* key, Class expected)
{
    id value = [dict isKindOfClass:[NSDictionary class]] ? [dict objectForKey:key] : nil;
    if (expected == Nil ? value == [NSNull null] : ![value isKindOfClass:expected])
        return nil;
    return value;
}
)"};

// The block that fills an array of objects, with a blank line before and after
// it. Holes by line: Key, Key as literal contents | Key, Key | Key, Key |
// ArrayItemType, ArrayItemType, Key | Key | GeneratedName, Key.
inline constexpr Template<12> kArrayOfObjects{R"(
        NSArray* rawArray_%s = [dict objectForKey:@"%s"];
        NSMutableArray* array_%s = [NSMutableArray arrayWithCapacity:[rawArray_%s count]];
        for (NSDictionary* sub_%s in rawArray_%s)
        {
            %s* item = [[%s alloc] initWithDictionary:sub_%s];
            [array_%s addObject:item];
        }
        self.%s = array_%s;
)"};

// kArrayOfObjects under the NullSafe option: the array is read only where it is
// an array, an item only where it is a dictionary, and a member that is no
// array reads nil. Holes by line: Key, Key as literal contents | Key, Key |
// Key, Key | Key | ArrayItemType, ArrayItemType, Key | Key | GeneratedName,
// Key, Key.
inline constexpr Template<14> kSafeArrayOfObjects{R"(
        NSArray* rawArray_%s = JVObjectForKey(dict, @"%s", [NSArray class]);
        NSMutableArray* array_%s = [NSMutableArray arrayWithCapacity:[rawArray_%s count]];
        for (NSDictionary* sub_%s in rawArray_%s)
        {
            if (![sub_%s isKindOfClass:[NSDictionary class]])
                continue;
            %s* item = [[%s alloc] initWithDictionary:sub_%s];
            [array_%s addObject:item];
        }
        self.%s = rawArray_%s ? array_%s : nil;
)"};

}  // namespace templates

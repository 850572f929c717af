#pragma once

#include "templatefill.h"

namespace jsonvelmora {

// Every fixed text the emitter writes. Each %s is filled, in order, by
// FillTemplate, each $name$ by the value given for that name (the names listed
// first, in the order the values are given); the count in a template's type is
// checked against its text when it compiles. Indentation belongs to the
// template. A key standing between @" and " is escaped as a string literal's
// contents; everywhere else names, types and keys go in unchanged.
namespace templates {

// Member statements of initWithDictionary:, without indentation. $key$ is the
// JSON key as a string literal's contents.
inline constexpr NamedTemplate<2> kPlain{"name key", R"(self.$name$ = [dict objectForKey:@"$key$"];)"};
inline constexpr NamedTemplate<3> kConverting{"name key selector",
                                              R"(self.$name$ = [[dict objectForKey:@"$key$"] $selector$];)"};
inline constexpr NamedTemplate<3> kNestedClass{
    "name key class", R"(self.$name$ = [[$class$ alloc] initWithDictionary:[dict objectForKey:@"$key$"]];)"};
inline constexpr NamedTemplate<2> kMutableDictionary{
    "name key", R"(self.$name$ = [NSMutableDictionary dictionaryWithDictionary:[dict objectForKey:@"$key$"]];)"};
inline constexpr NamedTemplate<2> kMutableString{
    "name key", R"(self.$name$ = [NSMutableString stringWithString:[dict objectForKey:@"$key$"]];)"};
inline constexpr NamedTemplate<2> kMutableArray{
    "name key", R"(self.$name$ = [NSMutableArray arrayWithArray:[dict objectForKey:@"$key$"]];)"};
inline constexpr NamedTemplate<2> kBoolean{"name key", R"(self.$name$ = [[dict objectForKey:@"$key$"] boolValue];)"};

// The same statements under the NullSafe option. JVObjectForKey (kNullSafeHelper)
// gives a member only where it is of the class named, so that NSNull, a missing
// member and a value of another class all read nil, and a message to nil reads 0
// or NO. A member that is built (a nested class, a mutable copy) is built as
// above only when the check passes, and is nil otherwise. $checked$ is the
// class checked.
inline constexpr NamedTemplate<3> kSafeChecked{"name key checked",
                                               R"(self.$name$ = JVObjectForKey(dict, @"$key$", [$checked$ class]);)"};
inline constexpr NamedTemplate<2> kSafeUnchecked{"name key", R"(self.$name$ = JVObjectForKey(dict, @"$key$", Nil);)"};
inline constexpr NamedTemplate<3> kSafeConverting{
    "name key selector", R"(self.$name$ = [JVObjectForKey(dict, @"$key$", [NSNumber class]) $selector$];)"};
inline constexpr NamedTemplate<2> kSafeBoolean{
    "name key", R"(self.$name$ = [JVObjectForKey(dict, @"$key$", [NSNumber class]) boolValue];)"};
inline constexpr NamedTemplate<3> kSafeNestedClass{
    "name key class",
    R"(self.$name$ = JVObjectForKey(dict, @"$key$", [NSDictionary class]) ? [[$class$ alloc] initWithDictionary:[dict objectForKey:@"$key$"]] : nil;)"};
inline constexpr NamedTemplate<2> kSafeMutableDictionary{
    "name key",
    R"(self.$name$ = JVObjectForKey(dict, @"$key$", [NSDictionary class]) ? [NSMutableDictionary dictionaryWithDictionary:[dict objectForKey:@"$key$"]] : nil;)"};
inline constexpr NamedTemplate<2> kSafeMutableString{
    "name key",
    R"(self.$name$ = JVObjectForKey(dict, @"$key$", [NSString class]) ? [NSMutableString stringWithString:[dict objectForKey:@"$key$"]] : nil;)"};
inline constexpr NamedTemplate<2> kSafeMutableArray{
    "name key",
    R"(self.$name$ = JVObjectForKey(dict, @"$key$", [NSArray class]) ? [NSMutableArray arrayWithArray:[dict objectForKey:@"$key$"]] : nil;)"};

// The statements that come before a member's own when it has fallback keys
// or a default: each gives dict the value the member's statement then reads
// (kFallbackKeysHelper, kDefaultHelper). $keys$ is an array literal of
// strings, $value$ an object literal (kStringObject ...), $checked$ the class
// a null-safe read checks (kClassObject) or Nil.
inline constexpr NamedTemplate<2> kFallbackKeysStatement{"key keys",
                                                         R"(dict = JVWithFallbackKeys(dict, @"$key$", $keys$);)"};
inline constexpr NamedTemplate<3> kDefaultStatement{"key value checked",
                                                    R"(dict = JVWithDefault(dict, @"$key$", $value$, $checked$);)"};
inline constexpr Template<1> kClassObject{"[%s class]"};
inline constexpr Template<0> kNoClass{"Nil"};

// Object literals of a default's values and of the fallback keys. A string's
// hole takes a string literal's contents, a number's a C number literal; a
// whole number beyond long long is written unsigned or as a double.
inline constexpr Template<1> kStringObject{R"(@"%s")"};
inline constexpr Template<1> kNumberObject{"@(%s)"};
inline constexpr Template<1> kUnsignedLiteral{"%sU"};
inline constexpr Template<1> kWholeAsDouble{"%s.0"};
// Not @YES and @NO: where the runtime's headers define YES as (BOOL)1 they do not compile.
inline constexpr Template<0> kYesObject{"[NSNumber numberWithBool:YES]"};
inline constexpr Template<0> kNoObject{"[NSNumber numberWithBool:NO]"};
inline constexpr Template<1> kArrayObject{"@[%s]"};
inline constexpr Template<1> kDictionaryObject{"@{%s}"};
inline constexpr Template<2> kDictionaryEntry{R"(@"%s": %s)"};
inline constexpr Template<0> kItemSeparator{", "};

// Member texts.
inline constexpr Template<1> kPointerType{"%s*"};
inline constexpr Template<1> kArrayItemComment{" // array of %s"};

// A blank line, in the header and the implementation.
inline constexpr Template<0> kBlankLine{""};

// Header lines of one class.
inline constexpr Template<1> kInterface{"@interface %s : NSObject"};
inline constexpr Template<0> kOpenBrace{"{"};
inline constexpr NamedTemplate<3> kInstanceVariable{"type ivar comment", "    $type$ $ivar$;$comment$"};
inline constexpr Template<0> kCloseBrace{"}"};
inline constexpr NamedTemplate<4> kProperty{"storage type name comment",
                                            "@property (nonatomic, $storage$) $type$ $name$;$comment$"};
inline constexpr Template<0> kInitDeclaration{"- (id)initWithDictionary:(NSDictionary*)dict;"};
inline constexpr Template<0> kEnd{"@end"};

// Implementation lines of one class.
inline constexpr Template<1> kImplementation{"@implementation %s"};
inline constexpr NamedTemplate<2> kSynthesize{"name ivar", "@synthesize $name$ = $ivar$;"};
inline constexpr Template<0> kInitDefinition{"- (id)initWithDictionary:(NSDictionary*)dict"};
inline constexpr Template<0> kIfSuperInit{"    if (self = [super init])"};
inline constexpr Template<0> kOpenIfBody{"    {"};
inline constexpr Template<0> kCloseIfBody{"    }"};
inline constexpr Template<0> kReturnSelf{"    return self;"};
inline constexpr Template<1> kMemberStatement{"        %s"};

// The first line of each text written as a file of its own: the header imports
// Foundation, the implementation its header, named after the root class.
inline constexpr Template<0> kFoundationImport{"#import <Foundation/Foundation.h>"};
inline constexpr Template<1> kHeaderImport{R"(#import "%s.h")"};

// The one function the NullSafe statements call, at the top of the
// implementation (after its import line), with a blank line after it. Its name
// is reserved as a class name (objc/objcnames.cpp): a class of that name would
// clash with it.
inline constexpr Template<0> kNullSafeHelper{
    R"(// The value of key in dict when it is of the class expected (with Nil: anything but NSNull);
// nil when it is not, when it is missing, or when dict is no dictionary.
static id JVObjectForKey(NSDictionary* dict, NSString* key, Class expected)
{
    id value = [dict isKindOfClass:[NSDictionary class]] ? [dict objectForKey:key] : nil;
    if (expected == Nil ? value == [NSNull null] : ![value isKindOfClass:expected])
        return nil;
    return value;
}
)"};

// The functions the statements before a member's call, each at the top of the
// implementation where some member calls it (after JVObjectForKey), with a
// blank line after it. They give a new dictionary rather than change the one
// read, which is the caller's. Their names are reserved as class names, as
// JVObjectForKey's is. A key is missing when it is absent or null; a null-safe
// read also takes a value of another class than the one expected as missing.
inline constexpr Template<0> kFallbackKeysHelper{
    R"(// dict with the value of the first of keys that is there and not null set
// under key, when key is missing; dict itself otherwise.
static NSDictionary* JVWithFallbackKeys(NSDictionary* dict, NSString* key, NSArray* keys)
{
    if (![dict isKindOfClass:[NSDictionary class]])
        return dict;
    id value = [dict objectForKey:key];
    if (value != nil && value != [NSNull null])
        return dict;
    for (NSString* fallback in keys)
    {
        value = [dict objectForKey:fallback];
        if (value != nil && value != [NSNull null])
        {
            NSMutableDictionary* filled = [NSMutableDictionary dictionaryWithDictionary:dict];
            [filled setObject:value forKey:key];
            return filled;
        }
    }
    return dict;
}
)"};
inline constexpr Template<0> kDefaultHelper{
    R"(// dict with value set under key when key is missing or (with a class
// expected) holds a value of another class; dict itself otherwise.
static NSDictionary* JVWithDefault(NSDictionary* dict, NSString* key, id value, Class expected)
{
    BOOL isDictionary = [dict isKindOfClass:[NSDictionary class]];
    id current = isDictionary ? [dict objectForKey:key] : nil;
    if (current != nil && current != [NSNull null] && (expected == Nil || [current isKindOfClass:expected]))
        return dict;
    NSMutableDictionary* filled = isDictionary ? [NSMutableDictionary dictionaryWithDictionary:dict] : [NSMutableDictionary dictionary];
    [filled setObject:value forKey:key];
    return filled;
}
)"};

// The block that fills an array of objects, with a blank line before and after
// it. Its locals are named after $local$ (the plan's local stem); $key$ is the
// key as literal contents, $item$ the item class.
inline constexpr NamedTemplate<4> kArrayOfObjects{"local key item name", R"(
        NSArray* rawArray_$local$ = [dict objectForKey:@"$key$"];
        NSMutableArray* array_$local$ = [NSMutableArray arrayWithCapacity:[rawArray_$local$ count]];
        for (NSDictionary* sub_$local$ in rawArray_$local$)
        {
            $item$* item = [[$item$ alloc] initWithDictionary:sub_$local$];
            [array_$local$ addObject:item];
        }
        self.$name$ = array_$local$;
)"};

// kArrayOfObjects under the NullSafe option: the array is read only where it is
// an array, an item only where it is a dictionary, and a member that is no
// array reads nil.
inline constexpr NamedTemplate<4> kSafeArrayOfObjects{"local key item name", R"(
        NSArray* rawArray_$local$ = JVObjectForKey(dict, @"$key$", [NSArray class]);
        NSMutableArray* array_$local$ = [NSMutableArray arrayWithCapacity:[rawArray_$local$ count]];
        for (NSDictionary* sub_$local$ in rawArray_$local$)
        {
            if (![sub_$local$ isKindOfClass:[NSDictionary class]])
                continue;
            $item$* item = [[$item$ alloc] initWithDictionary:sub_$local$];
            [array_$local$ addObject:item];
        }
        self.$name$ = rawArray_$local$ ? array_$local$ : nil;
)"};

// Modern Objective-C (the Modern option): the header between these two lines,
// nullable members marked so, and the initializer's types spelt out.
inline constexpr Template<0> kAssumeNonnullBegin{"NS_ASSUME_NONNULL_BEGIN"};
inline constexpr Template<0> kAssumeNonnullEnd{"NS_ASSUME_NONNULL_END"};
inline constexpr NamedTemplate<4> kNullableProperty{
    "storage type name comment", "@property (nonatomic, $storage$, nullable) $type$ $name$;$comment$"};
inline constexpr NamedTemplate<3> kNullableInstanceVariable{"type ivar comment",
                                                            "    $type$ _Nullable $ivar$;$comment$"};
inline constexpr NamedTemplate<2> kGenericArrayType{"array item", "$array$<$item$ *>*"};
inline constexpr Template<1> kDictionaryType{"%s<NSString *, id>*"};
inline constexpr Template<0> kModernInitDeclaration{
    "- (instancetype)initWithDictionary:(NSDictionary<NSString *, id>*)dict;"};
inline constexpr Template<0> kModernInitDefinition{
    "- (instancetype)initWithDictionary:(NSDictionary<NSString *, id>*)dict"};

// The write-back (the ToDictionary option): three more methods in each class.
// Their declarations, plain and modern.
inline constexpr Template<0> kWriteBackDeclarations{R"(- (NSDictionary*)dictionaryRepresentation;
+ (id)modelWithJSONData:(NSData*)data error:(NSError**)error;
- (NSData*)JSONDataWithError:(NSError**)error;)"};
inline constexpr Template<0> kModernWriteBackDeclarations{R"(- (NSDictionary<NSString *, id>*)dictionaryRepresentation;
+ (nullable instancetype)modelWithJSONData:(NSData*)data error:(NSError**)error;
- (nullable NSData*)JSONDataWithError:(NSError**)error;)"};

// The function the JSON methods report an error with, at the top of the
// implementation (after JVObjectForKey, when that is there), with a blank line
// after it. Its name is reserved as a class name, as JVObjectForKey's is.
inline constexpr Template<0> kWriteBackHelper{
    R"(// Sets *error, where the caller asks for it, to an error that gives reason; gives nil to return.
static id JVModelError(NSString* reason, NSError** error)
{
    if (error != NULL)
        *error = [NSError errorWithDomain:@"JVModelErrorDomain" code:1 userInfo:[NSDictionary dictionaryWithObject:reason forKey:NSLocalizedDescriptionKey]];
    return nil;
}
)"};

// dictionaryRepresentation, around one statement per member, with a blank line
// before it; the modern one returns the generic dictionary type.
inline constexpr Template<1> kDictionaryRepresentationStart{R"(
- (%s)dictionaryRepresentation
{
    NSMutableDictionary* dict = [NSMutableDictionary dictionary];)"};
inline constexpr Template<0> kDictionaryRepresentationEnd{R"(    return dict;
})"};

// Member statements of dictionaryRepresentation: nil members are left out,
// scalars boxed, nested classes and the items of arrays of objects written
// through their own dictionaryRepresentation. $key$ is the JSON key as a
// string literal's contents.
inline constexpr NamedTemplate<2> kWriteObject{"name key", R"(    if (self.$name$ != nil)
        [dict setObject:self.$name$ forKey:@"$key$"];)"};
inline constexpr NamedTemplate<3> kWriteScalar{
    "name key boxer", R"(    [dict setObject:[NSNumber $boxer$:self.$name$] forKey:@"$key$"];)"};
inline constexpr NamedTemplate<2> kWriteNestedClass{"name key", R"(    if (self.$name$ != nil)
        [dict setObject:[self.$name$ dictionaryRepresentation] forKey:@"$key$"];)"};
inline constexpr NamedTemplate<4> kWriteArrayOfObjects{"name key item local", R"(    if (self.$name$ != nil)
    {
        NSMutableArray* items_$local$ = [NSMutableArray arrayWithCapacity:[self.$name$ count]];
        for ($item$* item_$local$ in self.$name$)
            [items_$local$ addObject:[item_$local$ dictionaryRepresentation]];
        [dict setObject:items_$local$ forKey:@"$key$"];
    })"};

// The two JSON methods, with a blank line before them. A top value that is no
// object, and a member JSON cannot write, are errors, not exceptions.
inline constexpr NamedTemplate<2> kJSONMethods{"model data", R"(
+ ($model$)modelWithJSONData:(NSData*)data error:(NSError**)error
{
    id json = [NSJSONSerialization JSONObjectWithData:data options:0 error:error];
    if (json == nil)
        return nil;
    if (![json isKindOfClass:[NSDictionary class]])
        return JVModelError(@"the JSON data's top value is no object", error);
    return [[self alloc] initWithDictionary:json];
}

- ($data$)JSONDataWithError:(NSError**)error
{
    NSDictionary* dict = [self dictionaryRepresentation];
    if (![NSJSONSerialization isValidJSONObject:dict])
        return JVModelError(@"a member holds a value JSON cannot write", error);
    return [NSJSONSerialization dataWithJSONObject:dict options:0 error:error];
})"};

}  // namespace templates

}  // namespace jsonvelmora

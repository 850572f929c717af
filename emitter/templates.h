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

}  // namespace templates

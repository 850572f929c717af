#pragma once

#include <string_view>

// Every fixed text the emitter writes. Each %s is filled, in order, by
// FillTemplate; indentation belongs to the template. A key standing between
// @" and " is escaped as a string literal's contents; everywhere else names,
// types and keys go in unchanged.
namespace templates {

// Member statements of initWithDictionary:, without indentation.
inline constexpr std::string_view kPlain = R"(self.%s = [dict objectForKey:@"%s"];)";
inline constexpr std::string_view kConverting = R"(self.%s = [[dict objectForKey:@"%s"] %s];)";
inline constexpr std::string_view kNestedClass = R"(self.%s = [[%s alloc] initWithDictionary:[dict objectForKey:@"%s"]];)";
inline constexpr std::string_view kMutableDictionary =
    R"(self.%s = [NSMutableDictionary dictionaryWithDictionary:[dict objectForKey:@"%s"]];)";
inline constexpr std::string_view kMutableString =
    R"(self.%s = [NSMutableString stringWithString:[dict objectForKey:@"%s"]];)";
inline constexpr std::string_view kBoolean = R"(self.%s = [[dict objectForKey:@"%s"] boolValue];)";

// Member texts.
inline constexpr std::string_view kPointerType = "%s*";
inline constexpr std::string_view kArrayItemComment = " // array of %s";

// Header lines of one class.
inline constexpr std::string_view kInterface = "@interface %s : NSObject";
inline constexpr std::string_view kOpenBrace = "{";
inline constexpr std::string_view kInstanceVariable = "    %s _%s;%s";
inline constexpr std::string_view kCloseBrace = "}";
inline constexpr std::string_view kProperty = "@property (nonatomic, %s) %s %s;%s";
inline constexpr std::string_view kInitDeclaration = "- (id)initWithDictionary:(NSDictionary*)dict;";
inline constexpr std::string_view kEnd = "@end";

// Implementation lines of one class.
inline constexpr std::string_view kImplementation = "@implementation %s";
inline constexpr std::string_view kSynthesize = "@synthesize %s = _%s;";
inline constexpr std::string_view kInitDefinition = "- (id)initWithDictionary:(NSDictionary*)dict";
inline constexpr std::string_view kIfSuperInit = "    if (self = [super init])";
inline constexpr std::string_view kOpenIfBody = "    {";
inline constexpr std::string_view kCloseIfBody = "    }";
inline constexpr std::string_view kReturnSelf = "    return self;";
inline constexpr std::string_view kMemberStatement = "        %s";
inline constexpr std::string_view kMutableArrayCopy =
    R"(        self.%s = [NSMutableArray arrayWithArray:[dict objectForKey:@"%s"]];)";

// The block that fills an array of objects: Key, Key | Key, Key | Key, Key |
// ArrayItemType, ArrayItemType, Key | Key | GeneratedName, Key. Blank lines
// stand before and after it.
inline constexpr std::string_view kRawArray = R"(        NSArray* rawArray_%s = [dict objectForKey:@"%s"];)";
inline constexpr std::string_view kItemArray =
    "        NSMutableArray* array_%s = [NSMutableArray arrayWithCapacity:[rawArray_%s count]];";
inline constexpr std::string_view kForEachItem = "        for (NSDictionary* sub_%s in rawArray_%s)";
inline constexpr std::string_view kOpenLoop = "        {";
inline constexpr std::string_view kMakeItem = "            %s* item = [[%s alloc] initWithDictionary:sub_%s];";
inline constexpr std::string_view kAddItem = "            [array_%s addObject:item];";
inline constexpr std::string_view kCloseLoop = "        }";
inline constexpr std::string_view kAssignArray = "        self.%s = array_%s;";

}  // namespace templates

#pragma once

#include "codeformats.h"
#include "json/windowtext.h"

#include <array>
#include <string_view>

namespace jsonvelmora {

// What the converter's --help, the README and the man page say of an option.
struct OptionFlag {
    std::string_view name;      // "--null-safe"
    std::string_view argument;  // "PREFIX"; empty for a switch
    std::string_view help;      // one paragraph, unwrapped
};

// One switch of the generated code: everything the converter, the project file
// and the window know of it. Adding an option is adding its member to
// CodeFormats, an entry here and its effect in the emitter.
struct CodeOption {
    std::string_view key;         // its name in the window: its check box is key + "Box"
    OptionFlag flag;              // a converter flag turns it on
    std::string_view label;       // the check box's text (context "CodeOption"), '&' before its mnemonic
    std::string_view toolTip;     // the check box's tool tip (context "CodeOption")
    std::string_view projectKey;  // its field in a project file's "code" object
    bool CodeFormats::*member;
    bool byDefault = false;
    bool changesHazards = false;  // whether turning it adds or takes away hazards
    // A project file holds it also when off; an option added later is written
    // only when on, so that a project without it reads and writes as it always has.
    bool writtenWhenOff = false;
};

// Every code option, in the order of the converter's help, the project file and the window's boxes.
inline constexpr std::array kCodeOptions = {
    CodeOption{.key = "synthesize",
               .flag = {"--autosynthesize", "", "add @synthesize lines to each implementation"},
               .label = WINDOW_TEXT("CodeOption", "Auto-&synthesize properties"),
               .toolTip = WINDOW_TEXT("CodeOption", "Write an @synthesize line for every property"),
               .projectKey = "autosynthesize",
               .member = &CodeFormats::autosynthesize,
               .writtenWhenOff = true},
    CodeOption{.key = "declare",
               .flag = {"--declare-ivars", "", "declare instance variables in each interface"},
               .label = WINDOW_TEXT("CodeOption", "&Declare property instances"),
               .toolTip = WINDOW_TEXT("CodeOption", "Declare an instance variable for every property"),
               .projectKey = "declareIvars",
               .member = &CodeFormats::declarePropertyInstance,
               .writtenWhenOff = true},
    // Initializers that raise on nothing have no hazard of raising.
    CodeOption{
        .key = "nullSafe",
        .flag = {"--null-safe", "",
                 "write initializers that never raise: a member that is NSNull, missing or of another class "
                 "than its type reads nil, 0 or NO"},
        .label = WINDOW_TEXT("CodeOption", "Null-safe &initializers"),
        .toolTip = WINDOW_TEXT(
            "CodeOption", "Read a member that is null, missing or of another class as nil, 0 or NO instead of raising"),
        .projectKey = "nullSafe",
        .member = &CodeFormats::nullSafe,
        .changesHazards = true,
        .writtenWhenOff = true},
    CodeOption{.key = "modern",
               .flag = {"--modern", "",
                        "write a modern header: NS_ASSUME_NONNULL, nullable on members that can be nil, lightweight "
                        "generics, instancetype"},
               .label = WINDOW_TEXT("CodeOption", "Modern &Objective-C"),
               .toolTip =
                   WINDOW_TEXT("CodeOption", "Annotate the header for Swift: nullable members, lightweight generics, "
                                             "instancetype"),
               .projectKey = "modern",
               .member = &CodeFormats::modern},
    // The write-back's method names and the types it can box are hazards of their own.
    CodeOption{
        .key = "toDictionary",
        .flag = {"--to-dictionary", "",
                 "give each class dictionaryRepresentation, modelWithJSONData:error: and JSONDataWithError:, "
                 "which write it back to a dictionary and JSON"},
        .label = WINDOW_TEXT("CodeOption", "Write &back to dictionaries"),
        .toolTip = WINDOW_TEXT(
            "CodeOption", "Give each class dictionaryRepresentation, modelWithJSONData:error: and JSONDataWithError:"),
        .projectKey = "toDictionary",
        .member = &CodeFormats::toDictionary,
        .changesHazards = true},
    // The value methods' parameters hide class names.
    CodeOption{.key = "valueSemantics",
               .flag = {"--value-semantics", "",
                        "make each class NSSecureCoding and NSCopying (a deep copy), with isEqual:, hash and "
                        "description built from all its members"},
               .label = WINDOW_TEXT("CodeOption", "Val&ue semantics"),
               .toolTip = WINDOW_TEXT("CodeOption",
                                      "Make each class archivable (NSSecureCoding) and copyable (NSCopying), with "
                                      "isEqual:, hash and description from all its members"),
               .projectKey = "valueSemantics",
               .member = &CodeFormats::valueSemantics,
               .changesHazards = true},
    // The checked reading's method name is a hazard of its own.
    CodeOption{.key = "validate",
               .flag = {"--validate", "",
                        "give each class modelWithDictionary:error:, which reads a dictionary only when every required "
                        "member is there and not null and every value is of its member's kind, and otherwise gives "
                        "nil and an error that names the value by its JSON Pointer"},
               .label = WINDOW_TEXT("CodeOption", "Chec&ked reading"),
               .toolTip = WINDOW_TEXT("CodeOption",
                                      "Give each class modelWithDictionary:error:, which refuses a dictionary that "
                                      "lacks a required member or holds a value of another kind"),
               .projectKey = "validate",
               .member = &CodeFormats::validate,
               .changesHazards = true},
};

// The naming style and its class prefix are no switches: the style is applied
// once, as edits, and a project keeps those edits, not the style.
inline constexpr OptionFlag kStyleFlag{
    "--style", "camel",
    "name properties in lower camel case (in_reply_to_status_id: inReplyToStatusId) and classes in upper camel "
    "case (TUser: User, statuses_Item: StatusesItem), and give NSString, NSArray and NSDictionary members copy "
    "storage; names given by edits are kept, and the edits given here win over the style"};
inline constexpr OptionFlag kClassPrefixFlag{
    "--class-prefix", "PREFIX",
    "with --style, start every class name the style makes with PREFIX (TW: TWUser, TWStatusesItem, TWRoot)"};
// The one style there is.
inline constexpr std::string_view kCamelStyle = "camel";

// Every option at its default.
CodeFormats defaultCodeFormats();

// Whether the hazards of a tree are the same under both option sets: only the
// options that change hazards differ, if any.
bool sameHazardOptions(const CodeFormats& a, const CodeFormats& b);

}  // namespace jsonvelmora

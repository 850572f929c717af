/*
 * Decides whether a name can serve as a property or class name in the generated Objective-C, and
 * gives the reason when it cannot. Two constant tables, one written by hand and one of header
 * macros, are turned into an index per role on the first lookup; propertyNameClash and
 * classNameClash then search their index through find, which also applies C's rule for reserved
 * names. Properties get a further test for the instance variable the compiler derives from them.
 * The remaining functions are plain tests on spelling that keep no state. The entries returned are
 * constants that callers neither own nor free.
 */
#include "objcnames.h"

#include "json/windowtext.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

namespace jsonvelmora {

// The names the generated code must not use, each with its reason. Every entry
// was found by compiling: tests/hazards/names_check.py generates a class that
// uses each entry in its role and shows that clang (against GNUstep Base with
// -Wall -Werror, or under ARC against tests/objc/arc) refuses it or warns.
// Names that look dangerous but compile clean in both settings are left out:
// `id`, `in`, `out`, `SEL`, `super` and `instancetype` as property names, C23's
// new keywords (`alignas`, `nullptr`, ...: clang compiles Objective-C as C17),
// the macros `TRUE`, `FALSE`, `MIN`, `MAX` (absent, or function-like and
// expanded only before a parenthesis), and `Protocol` and `Object` as class
// names (GNUstep's headers declare neither).
//
// Only ASCII identifiers count as identifiers: clang takes UTF-8 letters in
// names, but getters, setters and the runtime's selector tables then depend on
// the compiler and runtime at hand; a name of ASCII letters builds everywhere.

namespace {

// The reasons are predicates without a subject, such as "is a C keyword", so a message has to put
// the name in front. Entries share these constants, which keeps one wording for a whole group.
constexpr const char* kCKeyword = WINDOW_TEXT("CoreMessage", "is a C keyword");
// The names with this reason begin with '_' and a capital, so isReservedByC would refuse them
// without an entry. Their entries give the more exact reason, and makeIvarClashes reads them to
// refuse a property such as "Bool", whose instance variable would be "_Bool".
constexpr const char* kCStandardKeyword = WINDOW_TEXT("CoreMessage", "is a keyword of C11");
// Of the names in this group, "asm" and "typeof" depend on their entries to be refused; the others
// begin with "__" and would be caught by the rule for reserved names, with a less exact reason.
constexpr const char* kGnuKeyword = WINDOW_TEXT("CoreMessage", "is a keyword of the GNU C dialect the compiler uses");
// These names begin with "__", so the entries do not decide whether they are refused, only which
// reason is given.
constexpr const char* kArcKeyword = WINDOW_TEXT("CoreMessage", "is an ownership qualifier of ARC");
// These keywords also count through makeIvarClashes: a property "Nullable" would have the instance
// variable "_Nullable".
constexpr const char* kNullabilityKeyword = WINDOW_TEXT("CoreMessage", "is a nullability keyword");
constexpr const char* kClangKeyword = WINDOW_TEXT("CoreMessage", "is a keyword of the compiler");
constexpr const char* kPragmaOperator = WINDOW_TEXT("CoreMessage", "is the preprocessor's pragma operator");
constexpr const char* kBuiltinMacro = WINDOW_TEXT("CoreMessage", "is a macro the compiler predefines");
constexpr const char* kGnustepFlagMacro = WINDOW_TEXT("CoreMessage", "is a macro of GNUstep's compiler flags");
constexpr const char* kCLibraryMacro = WINDOW_TEXT("CoreMessage", "is a macro of the C library's headers");
constexpr const char* kFoundationMacro =
    WINDOW_TEXT("CoreMessage", "is a macro of the Foundation headers or the system headers they include");
// Belongs to kReservedByCEntry, the answer for a reserved name that has no entry of its own, such
// as "__foo".
constexpr const char* kReservedByC = WINDOW_TEXT(
    "CoreMessage",
    "is reserved: C keeps names that begin with \"__\" or \"_\" and an uppercase letter for the compiler and "
    "its library");
// A property declares a getter of its own name, so a property "hash" or "description" would
// override the inherited method, and code that calls it on any object would get the JSON value
// instead. The entries have the Property role because a class name declares no method.
constexpr const char* kNSObjectMethod =
    WINDOW_TEXT("CoreMessage", "is a method of NSObject: the property would replace it for every caller");
// Kept apart from the ordinary NSObject methods because the outcome differs: overriding
// "description" changes behavior, while under ARC the compiler rejects an implementation of
// methods such as "retain" or "release".
constexpr const char* kArcMethod =
    WINDOW_TEXT("CoreMessage", "is a memory-management method of NSObject that ARC forbids defining");
// The getter of a property "intValue" typed NSString would be a second method of that name with
// another return type. Where the compiler does not know the receiver's class, it cannot tell which
// of the two a call means. A new conversion selector in the initializers needs an entry with this
// reason.
constexpr const char* kInitializerSelector = WINDOW_TEXT(
    "CoreMessage",
    "is a method initWithDictionary: sends to the dictionary's values: a second method of that name makes the call "
    "ambiguous");
// The Class role leaves properties alone: a property "NSString" declares a method and an instance
// variable "_NSString", and neither redefines the class.
constexpr const char* kFoundationClass = WINDOW_TEXT("CoreMessage", "is a Foundation class");
// A type name and a class name share one scope in C, so declaring a class "BOOL" or "SEL" would
// redeclare the type as another kind of symbol.
constexpr const char* kObjcType = WINDOW_TEXT("CoreMessage", "is a type of the Objective-C runtime");
constexpr const char* kFoundationType = WINDOW_TEXT("CoreMessage", "is a type of the Foundation headers");
constexpr const char* kCLibraryType =
    WINDOW_TEXT("CoreMessage", "is a type of the C library headers Foundation includes");
// Functions share that scope with types and classes, which is why "printf" is refused as a class
// name. A property of that name adds only a method and the instance variable "_printf".
constexpr const char* kLibraryFunction = WINDOW_TEXT("CoreMessage", "is a function the Foundation headers declare");
// Inside the method a parameter or variable hides a class of the same name: where "item" is a
// variable, a message meant for a class "item" would go to the variable. A new local name in the
// generated initializer needs an entry here if a class could bear it.
constexpr const char* kMethodLocal = WINDOW_TEXT("CoreMessage", "is a name initWithDictionary: uses itself");
// This function and the null-safe one are declared at file scope, where a class of the same name
// would collide with them. Renaming either helper in the templates means renaming its entry in the
// table too.
constexpr const char* kWriteBackFunction =
    WINDOW_TEXT("CoreMessage", "is the function the JSON methods report their errors with");
constexpr const char* kNullSafeFunction =
    WINDOW_TEXT("CoreMessage", "is the function null-safe initializers read their members with");

// One entry a line, so that the Objective-C checks can read the table.
constexpr ReservedName kReservedNames[] = {
    {"auto", NameClash::Keyword, NameRole::Both, kCKeyword},
    {"break", NameClash::Keyword, NameRole::Both, kCKeyword},
    {"case", NameClash::Keyword, NameRole::Both, kCKeyword},
    {"char", NameClash::Keyword, NameRole::Both, kCKeyword},
    {"const", NameClash::Keyword, NameRole::Both, kCKeyword},
    {"continue", NameClash::Keyword, NameRole::Both, kCKeyword},
    {"default", NameClash::Keyword, NameRole::Both, kCKeyword},
    {"do", NameClash::Keyword, NameRole::Both, kCKeyword},
    {"double", NameClash::Keyword, NameRole::Both, kCKeyword},
    {"else", NameClash::Keyword, NameRole::Both, kCKeyword},
    {"enum", NameClash::Keyword, NameRole::Both, kCKeyword},
    {"extern", NameClash::Keyword, NameRole::Both, kCKeyword},
    {"float", NameClash::Keyword, NameRole::Both, kCKeyword},
    {"for", NameClash::Keyword, NameRole::Both, kCKeyword},
    {"goto", NameClash::Keyword, NameRole::Both, kCKeyword},
    {"if", NameClash::Keyword, NameRole::Both, kCKeyword},
    {"inline", NameClash::Keyword, NameRole::Both, kCKeyword},
    {"int", NameClash::Keyword, NameRole::Both, kCKeyword},
    {"long", NameClash::Keyword, NameRole::Both, kCKeyword},
    {"register", NameClash::Keyword, NameRole::Both, kCKeyword},
    {"restrict", NameClash::Keyword, NameRole::Both, kCKeyword},
    {"return", NameClash::Keyword, NameRole::Both, kCKeyword},
    {"short", NameClash::Keyword, NameRole::Both, kCKeyword},
    {"signed", NameClash::Keyword, NameRole::Both, kCKeyword},
    {"sizeof", NameClash::Keyword, NameRole::Both, kCKeyword},
    {"static", NameClash::Keyword, NameRole::Both, kCKeyword},
    {"struct", NameClash::Keyword, NameRole::Both, kCKeyword},
    {"switch", NameClash::Keyword, NameRole::Both, kCKeyword},
    {"typedef", NameClash::Keyword, NameRole::Both, kCKeyword},
    {"union", NameClash::Keyword, NameRole::Both, kCKeyword},
    {"unsigned", NameClash::Keyword, NameRole::Both, kCKeyword},
    {"void", NameClash::Keyword, NameRole::Both, kCKeyword},
    {"volatile", NameClash::Keyword, NameRole::Both, kCKeyword},
    {"while", NameClash::Keyword, NameRole::Both, kCKeyword},
    {"_Alignas", NameClash::Keyword, NameRole::Both, kCStandardKeyword},
    {"_Alignof", NameClash::Keyword, NameRole::Both, kCStandardKeyword},
    {"_Atomic", NameClash::Keyword, NameRole::Both, kCStandardKeyword},
    {"_Bool", NameClash::Keyword, NameRole::Both, kCStandardKeyword},
    {"_Complex", NameClash::Keyword, NameRole::Both, kCStandardKeyword},
    {"_Generic", NameClash::Keyword, NameRole::Both, kCStandardKeyword},
    {"_Imaginary", NameClash::Keyword, NameRole::Both, kCStandardKeyword},
    {"_Noreturn", NameClash::Keyword, NameRole::Both, kCStandardKeyword},
    {"_Static_assert", NameClash::Keyword, NameRole::Both, kCStandardKeyword},
    {"_Thread_local", NameClash::Keyword, NameRole::Both, kCStandardKeyword},
    {"asm", NameClash::Keyword, NameRole::Both, kGnuKeyword},
    {"typeof", NameClash::Keyword, NameRole::Both, kGnuKeyword},
    {"__asm__", NameClash::Keyword, NameRole::Both, kGnuKeyword},
    {"__attribute__", NameClash::Keyword, NameRole::Both, kGnuKeyword},
    {"__extension__", NameClash::Keyword, NameRole::Both, kGnuKeyword},
    {"__func__", NameClash::Keyword, NameRole::Both, kGnuKeyword},
    {"__inline", NameClash::Keyword, NameRole::Both, kGnuKeyword},
    {"__label__", NameClash::Keyword, NameRole::Both, kGnuKeyword},
    {"__restrict", NameClash::Keyword, NameRole::Both, kGnuKeyword},
    {"__thread", NameClash::Keyword, NameRole::Both, kGnuKeyword},
    {"__typeof__", NameClash::Keyword, NameRole::Both, kGnuKeyword},
    {"__autoreleasing", NameClash::Keyword, NameRole::Both, kArcKeyword},
    {"__bridge", NameClash::Keyword, NameRole::Both, kArcKeyword},
    {"__bridge_retained", NameClash::Keyword, NameRole::Both, kArcKeyword},
    {"__bridge_transfer", NameClash::Keyword, NameRole::Both, kArcKeyword},
    {"__strong", NameClash::Keyword, NameRole::Both, kArcKeyword},
    {"__unsafe_unretained", NameClash::Keyword, NameRole::Both, kArcKeyword},
    {"__weak", NameClash::Keyword, NameRole::Both, kArcKeyword},
    {"_Nonnull", NameClash::Keyword, NameRole::Both, kNullabilityKeyword},
    {"_Null_unspecified", NameClash::Keyword, NameRole::Both, kNullabilityKeyword},
    {"_Nullable", NameClash::Keyword, NameRole::Both, kNullabilityKeyword},
    {"_Nullable_result", NameClash::Keyword, NameRole::Both, kNullabilityKeyword},
    {"_BitInt", NameClash::Keyword, NameRole::Both, kClangKeyword},
    {"_Float16", NameClash::Keyword, NameRole::Both, kClangKeyword},
    {"_Pragma", NameClash::Keyword, NameRole::Both, kPragmaOperator},
    {"__FILE__", NameClash::PlatformMacro, NameRole::Both, kBuiltinMacro},
    {"__LINE__", NameClash::PlatformMacro, NameRole::Both, kBuiltinMacro},
    {"copy", NameClash::NSObjectMember, NameRole::Property, kNSObjectMethod},
    {"init", NameClash::NSObjectMember, NameRole::Property, kNSObjectMethod},
    {"mutableCopy", NameClash::NSObjectMember, NameRole::Property, kNSObjectMethod},
    {"autoContentAccessingProxy", NameClash::NSObjectMember, NameRole::Property, kNSObjectMethod},
    {"attributeKeys", NameClash::NSObjectMember, NameRole::Property, kNSObjectMethod},
    {"class", NameClash::NSObjectMember, NameRole::Property, kNSObjectMethod},
    {"classDescription", NameClash::NSObjectMember, NameRole::Property, kNSObjectMethod},
    {"classForArchiver", NameClash::NSObjectMember, NameRole::Property, kNSObjectMethod},
    {"classForCoder", NameClash::NSObjectMember, NameRole::Property, kNSObjectMethod},
    {"classForKeyedArchiver", NameClash::NSObjectMember, NameRole::Property, kNSObjectMethod},
    {"classForPortCoder", NameClash::NSObjectMember, NameRole::Property, kNSObjectMethod},
    {"className", NameClash::NSObjectMember, NameRole::Property, kNSObjectMethod},
    {"description", NameClash::NSObjectMember, NameRole::Property, kNSObjectMethod},
    {"finalize", NameClash::NSObjectMember, NameRole::Property, kNSObjectMethod},
    {"hash", NameClash::NSObjectMember, NameRole::Property, kNSObjectMethod},
    {"isProxy", NameClash::NSObjectMember, NameRole::Property, kNSObjectMethod},
    {"observationInfo", NameClash::NSObjectMember, NameRole::Property, kNSObjectMethod},
    {"self", NameClash::NSObjectMember, NameRole::Property, kNSObjectMethod},
    {"superclass", NameClash::NSObjectMember, NameRole::Property, kNSObjectMethod},
    {"zone", NameClash::NSObjectMember, NameRole::Property, kNSObjectMethod},
    {"autorelease", NameClash::ArcForbidden, NameRole::Property, kArcMethod},
    {"dealloc", NameClash::ArcForbidden, NameRole::Property, kArcMethod},
    {"release", NameClash::ArcForbidden, NameRole::Property, kArcMethod},
    {"retain", NameClash::ArcForbidden, NameRole::Property, kArcMethod},
    {"retainCount", NameClash::ArcForbidden, NameRole::Property, kArcMethod},
    {"boolValue", NameClash::InitializerSelector, NameRole::Property, kInitializerSelector},
    {"charValue", NameClash::InitializerSelector, NameRole::Property, kInitializerSelector},
    {"doubleValue", NameClash::InitializerSelector, NameRole::Property, kInitializerSelector},
    {"floatValue", NameClash::InitializerSelector, NameRole::Property, kInitializerSelector},
    {"intValue", NameClash::InitializerSelector, NameRole::Property, kInitializerSelector},
    {"integerValue", NameClash::InitializerSelector, NameRole::Property, kInitializerSelector},
    {"longLongValue", NameClash::InitializerSelector, NameRole::Property, kInitializerSelector},
    {"longValue", NameClash::InitializerSelector, NameRole::Property, kInitializerSelector},
    {"shortValue", NameClash::InitializerSelector, NameRole::Property, kInitializerSelector},
    {"unsignedCharValue", NameClash::InitializerSelector, NameRole::Property, kInitializerSelector},
    {"unsignedIntValue", NameClash::InitializerSelector, NameRole::Property, kInitializerSelector},
    {"unsignedIntegerValue", NameClash::InitializerSelector, NameRole::Property, kInitializerSelector},
    {"unsignedLongLongValue", NameClash::InitializerSelector, NameRole::Property, kInitializerSelector},
    {"unsignedLongValue", NameClash::InitializerSelector, NameRole::Property, kInitializerSelector},
    {"unsignedShortValue", NameClash::InitializerSelector, NameRole::Property, kInitializerSelector},
    {"NSArray", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSAttributedString", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSAutoreleasePool", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSBundle", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSCache", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSCalendar", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSCharacterSet", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSCoder", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSConstantString", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSCountedSet", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSData", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSDate", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSDateFormatter", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSDecimalNumber", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSDictionary", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSEnumerator", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSError", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSException", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSFileHandle", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSFileManager", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSFormatter", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSIndexPath", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSIndexSet", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSInvocation", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSJSONSerialization", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSLocale", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSLock", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSMapTable", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSMethodSignature", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSMutableArray", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSMutableData", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSMutableDictionary", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSMutableSet", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSMutableString", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSNotification", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSNull", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSNumber", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSNumberFormatter", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSObject", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSOperation", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSOperationQueue", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSOrderedSet", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSPredicate", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSProcessInfo", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSProxy", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSRegularExpression", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSRunLoop", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSScanner", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSSet", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSSortDescriptor", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSString", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSThread", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSTimeZone", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSTimer", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSURL", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSURLComponents", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSURLRequest", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSUUID", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSUserDefaults", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NSValue", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"NXConstantString", NameClash::FoundationClass, NameRole::Class, kFoundationClass},
    {"BOOL", NameClash::FoundationName, NameRole::Class, kObjcType},
    {"Class", NameClash::FoundationName, NameRole::Class, kObjcType},
    {"IMP", NameClash::FoundationName, NameRole::Class, kObjcType},
    {"SEL", NameClash::FoundationName, NameRole::Class, kObjcType},
    {"id", NameClash::FoundationName, NameRole::Class, kObjcType},
    {"NSInteger", NameClash::FoundationName, NameRole::Class, kFoundationType},
    {"NSRange", NameClash::FoundationName, NameRole::Class, kFoundationType},
    {"NSTimeInterval", NameClash::FoundationName, NameRole::Class, kFoundationType},
    {"NSUInteger", NameClash::FoundationName, NameRole::Class, kFoundationType},
    {"NSZone", NameClash::FoundationName, NameRole::Class, kFoundationType},
    {"FILE", NameClash::FoundationName, NameRole::Class, kCLibraryType},
    {"size_t", NameClash::FoundationName, NameRole::Class, kCLibraryType},
    {"time_t", NameClash::FoundationName, NameRole::Class, kCLibraryType},
    {"va_list", NameClash::FoundationName, NameRole::Class, kCLibraryType},
    {"NSLog", NameClash::FoundationName, NameRole::Class, kLibraryFunction},
    {"exit", NameClash::FoundationName, NameRole::Class, kLibraryFunction},
    {"malloc", NameClash::FoundationName, NameRole::Class, kLibraryFunction},
    {"printf", NameClash::FoundationName, NameRole::Class, kLibraryFunction},
    {"dict", NameClash::MethodLocal, NameRole::Class, kMethodLocal},
    {"item", NameClash::MethodLocal, NameRole::Class, kMethodLocal},
    {"self", NameClash::MethodLocal, NameRole::Class, kMethodLocal},
    {"super", NameClash::MethodLocal, NameRole::Class, kMethodLocal},
    {"JVObjectForKey", NameClash::MethodLocal, NameRole::Class, kNullSafeFunction},
    {"JVModelError", NameClash::MethodLocal, NameRole::Class, kWriteBackFunction},
};

// The object-like macros of the compiler, the C library and Foundation,
// derived from the headers by scripts/derive_header_macros.py.
constexpr ReservedName kHeaderMacros[] = {
#include "headermacros.inc"
};

// Every name C reserves, as the one entry that stands for them.
constexpr ReservedName kReservedByCEntry{"", NameClash::ReservedByC, NameRole::Both, kReservedByC};

// Every property name whose instance variable is a keyword or macro.
constexpr ReservedName kIvarEntry{
    "", NameClash::ReservedByC, NameRole::Ivar,
    WINDOW_TEXT("CoreMessage",
                "gives the property the instance variable \"_\" and its name, which is a keyword or a macro")};

// The keywords and macros of "_" and an uppercase letter, without the "_":
// the property names whose instance variable they are.
std::unordered_set<std::string_view> makeIvarClashes()
{
    // The set holds views into the names of the constant tables and copies no text. The tables
    // live as long as the program, so the views stay valid.
    std::unordered_set<std::string_view> names;
    // The spans let one loop walk two arrays of different lengths.
    for (const std::span<const ReservedName> table :
         {std::span<const ReservedName>(kReservedNames), std::span<const ReservedName>(kHeaderMacros)}) {
        for (const ReservedName& entry : table) {
            // Other clashes do not matter for an instance variable. A keyword or macro does,
            // because the compiler or preprocessor would read the variable's name as something
            // else wherever it appears.
            const bool keywordOrMacro = entry.clash == NameClash::Keyword || entry.clash == NameClash::PlatformMacro;
            // The size is tested before the second character is read. "_Bool" passes and adds
            // "Bool", while "int" fails at the first character and adds nothing.
            if (keywordOrMacro && entry.name.size() > 1 && entry.name[0] == '_' && entry.name[1] >= 'A' &&
                entry.name[1] <= 'Z')
                names.insert(entry.name.substr(1));
        }
    }
    return names;
}

// The reserved names of one role, and for each first character the lengths
// they come in: most names checked pass that filter without a hash lookup.
struct NameIndex {
    // Keys are views of the entries' names and values point into the constant tables, so the index
    // owns neither and copying it is harmless.
    std::unordered_map<std::string_view, const ReservedName*> byName;
    // Bit n of a slot says that some reserved name with that first character has n characters; bit
    // 63 stands for 63 and more. "for" sets bit 3 in the slot of 'f', which is 102. The braces
    // matter: the bits are added with |=, so the slots have to start at zero.
    std::array<std::uint64_t, 128> lengthsByFirst{};
};

// Walks both tables in full, so callers keep the result in a static variable instead of building
// it for each name.
NameIndex indexFor(NameRole role)
{
    NameIndex index;
    // The hand-made entries come first: where a name is in both, their reason is the more telling.
    for (const std::span<const ReservedName> table :
         {std::span<const ReservedName>(kReservedNames), std::span<const ReservedName>(kHeaderMacros)}) {
        for (const ReservedName& entry : table) {
            // An entry marked Both goes into the index of either role. "self" has two entries, one
            // per role, so that a property and a class of that name get different reasons.
            if (entry.role != role && entry.role != NameRole::Both)
                continue;
            // emplace leaves an existing key untouched, and this is what makes the order of the
            // tables count; assigning through operator[] would let the later table win.
            index.byName.emplace(entry.name, &entry);
            // front() needs a name that is not empty. The two entries with an empty name,
            // kReservedByCEntry and kIvarEntry, are therefore kept outside the tables. The cast
            // keeps a byte above 127 from turning negative where char is signed.
            const auto first = static_cast<unsigned char>(entry.name.front());
            // The mask keeps the slot below 128, and the cap at 63 keeps the shift within the 64
            // bits of the word; a shift by 64 or more would be undefined. find has to compute slot
            // and bit in the same way, or it would miss names that are in the index.
            index.lengthsByFirst[first & 127] |= std::uint64_t{1} << std::min<std::size_t>(entry.name.size(), 63);
        }
    }
    return index;
}

// Returns the entry that refuses name in the index's role, or nullptr when none does. A reserved
// name gets an answer in either case, so callers can treat any non-null result as a refusal.
const ReservedName* find(const NameIndex& index, std::string_view name)
{
    // An empty name is no clash here; isIdentifier is the test that rejects it. Returning now also
    // keeps front() below from reading an empty view.
    if (name.empty())
        return nullptr;
    // Reserved names skip the length filter, since a miss is a refusal as well. "__weak" finds its
    // own entry with the ARC reason, while "__foo" falls back to the general one.
    if (isReservedByC(name)) {
        const auto found = index.byName.find(name);
        return found == index.byName.end() ? &kReservedByCEntry : found->second;
    }
    const auto first = static_cast<unsigned char>(name.front());
    // A clear bit proves that the index has no name with this first character and length. A set
    // bit proves nothing: any three-letter name with 'f' passes because of "for", and the hash
    // lookup then decides. A first byte of 128 or more shares the slot of an ASCII character (0xE6
    // falls on 'f'), which can cost a lookup but not change the result.
    if ((index.lengthsByFirst[first & 127] & (std::uint64_t{1} << std::min<std::size_t>(name.size(), 63))) == 0)
        return nullptr;
    const auto found = index.byName.find(name);
    return found == index.byName.end() ? nullptr : found->second;
}

// Compares ranges instead of calling std::isalpha, whose answer depends on the locale and which is
// undefined for negative char values other than EOF.
bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

std::span<const ReservedName> reservedNames()
{
    // The span covers the hand-written entries without the header macros and without the two
    // catch-all entries, so searching it is no substitute for the clash functions.
    return kReservedNames;
}

std::span<const ReservedName> headerMacros()
{
    return kHeaderMacros;
}

bool isReservedByC(std::string_view name)
{
    // The length is tested first so that a lone "_" is not read past its end. "__" and "_X" are
    // reserved; "_x" and "_2fa" are not, which is why a digit at the start of a name can be
    // covered with a single '_'.
    return name.size() >= 2 && name[0] == '_' && (name[1] == '_' || (name[1] >= 'A' && name[1] <= 'Z'));
}

const ReservedName* propertyNameClash(std::string_view name)
{
    // Built on the first call and then only read. C++ makes the initialization of a local static
    // happen once even when several threads arrive together.
    static const NameIndex index = indexFor(NameRole::Property);
    // A clash of the name itself is reported before one of its instance variable, being the more
    // direct reason.
    if (const ReservedName* entry = find(index, name))
        return entry;
    // Only a name that starts with an uppercase letter gets an instance variable of "_" and an uppercase letter.
    static const std::unordered_set<std::string_view> ivarClashes = makeIvarClashes();
    // "Bool" is the usual case: it passes the index unless a table lists it, but its instance
    // variable would be the keyword "_Bool". The set holds only names that start with a capital,
    // so the range test changes no result and spares other names the hash lookup. The returned
    // entry has an empty name, so a message must use the name that was asked about.
    if (!name.empty() && name.front() >= 'A' && name.front() <= 'Z' && ivarClashes.contains(name))
        return &kIvarEntry;
    return nullptr;
}

// Has no counterpart to the instance variable test, since a class name does not produce one.
// Property-only entries are not in this index: "description" is refused for a property and not on
// that account for a class.
const ReservedName* classNameClash(std::string_view name)
{
    static const NameIndex index = indexFor(NameRole::Class);
    return find(index, name);
}

// Separate from the clash lookups: the hand-written table lists "zone" for properties only and has
// neither "coder" nor "object". Code that must avoid these parameter names therefore has to ask
// here as well. The comparison is exact, so "Zone" does not match.
bool isValueMethodParameter(std::string_view name)
{
    return name == "coder" || name == "zone" || name == "object";
}

// Tests spelling alone. A keyword such as "for" passes, so a name is usable only if the clash
// lookup for its role finds nothing either.
bool isIdentifier(std::string_view name)
{
    // The empty check comes first because front() needs a character, and because all_of is true
    // for an empty range and would accept the empty name.
    if (name.empty() || isAsciiDigit(name.front()))
        return false;
    // The bytes of a UTF-8 letter match none of the ranges, so one such letter makes the whole
    // name fail.
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return isAsciiLetter(c) || isAsciiDigit(c) || c == '_'; });
}

// ARC takes a method in one of these families to return an object the caller owns, and clang
// refuses an object property whose getter falls into one. The function sees only the name: whether
// the type is an object is for the caller to check, as propertyNameFrom does before it asks.
bool inOwnershipFamily(std::string_view name)
{
    // clang skips leading underscores before it looks for the family's word.
    name.remove_prefix(std::min(name.find_first_not_of('_'), name.size()));
    // A name of underscores alone is empty by now. The letters are the first letters of the
    // families below and turn most names away after one comparison; a family that starts with
    // another letter would never match unless its letter is added here.
    if (name.empty() || std::string_view("acimn").find(name.front()) == std::string_view::npos)
        return false;
    static constexpr std::array<std::string_view, 5> kFamilies = {"alloc", "copy", "init", "mutableCopy", "new"};
    // The word ends where no lowercase letter follows: "new2", "new_view" and "newView" are in the family.
    for (const std::string_view family : kFamilies) {
        if (name.starts_with(family) &&
            (name.size() == family.size() || name[family.size()] < 'a' || name[family.size()] > 'z'))
            return true;
    }
    return false;
}

// These types contain a space, so isIdentifier rejects them although they are valid C types; a
// check on member types needs this list beside it.
bool isMultiWordCType(std::string_view type)
{
    static constexpr std::array<std::string_view, 8> kTypes = {"unsigned char",      "signed char",   "unsigned short",
                                                               "unsigned int",       "unsigned long", "long long",
                                                               "unsigned long long", "long double"};
    // The match is on the exact text with single spaces. Other spellings C allows, such as "long
    // unsigned int", give false, and so do one-word types such as "int".
    return std::find(kTypes.begin(), kTypes.end(), type) != kTypes.end();
}

}  // namespace jsonvelmora

/*
 * Decides whether a text can serve as a name, a type, a storage word or another role, and words
 * the refusal. checkText picks the check for the role. Names and JSON texts are walked one UTF-8
 * character at a time up to the first fault; a JSON text without a line fault then goes on to its
 * parser. The answer is a TextProblem, which textProblemReason turns into a message in two steps:
 * what is wrong, then what the role takes. Nothing is kept between calls, so they can come in any
 * order.
 */
#include "edittext.h"

#include "objc/fallbackkeys.h"
#include "objc/memberdefault.h"
#include "objc/memberfit.h"
#include "objc/objcnames.h"
#include "structure/presence.h"

#include <array>
#include <cstdio>
#include <utility>

namespace jsonvelmora {

namespace {

// The characters beyond ASCII that no name holds, with what they are.
struct RefusedRange {
    // Both ends belong to the range, so a single character has first equal to last.
    char32_t first;
    char32_t last;
    TextFault fault;
};

constexpr TextFault kBreak = TextFault::LineBreak;
constexpr TextFault kControl = TextFault::Control;
constexpr TextFault kUnseen = TextFault::Unseen;

// The C1 controls, the spaces (Zs), the line and paragraph separators and the
// format characters (Cf) of Unicode 15, in order; the noncharacters are told apart
// by their code alone.
constexpr RefusedRange kRefused[] = {
    {0x80, 0x84, kControl},      {0x85, 0x85, kBreak},        {0x86, 0x9F, kControl},      {0xA0, 0xA0, kUnseen},
    {0xAD, 0xAD, kUnseen},       {0x600, 0x605, kUnseen},     {0x61C, 0x61C, kUnseen},     {0x6DD, 0x6DD, kUnseen},
    {0x70F, 0x70F, kUnseen},     {0x890, 0x891, kUnseen},     {0x8E2, 0x8E2, kUnseen},     {0x1680, 0x1680, kUnseen},
    {0x180E, 0x180E, kUnseen},   {0x2000, 0x200F, kUnseen},   {0x2028, 0x2029, kBreak},    {0x202A, 0x202F, kUnseen},
    {0x205F, 0x2064, kUnseen},   {0x2066, 0x206F, kUnseen},   {0x3000, 0x3000, kUnseen},   {0xFDD0, 0xFDEF, kUnseen},
    {0xFEFF, 0xFEFF, kUnseen},   {0xFFF9, 0xFFFB, kUnseen},   {0x110BD, 0x110BD, kUnseen}, {0x110CD, 0x110CD, kUnseen},
    {0x13430, 0x1343F, kUnseen}, {0x1BCA0, 0x1BCA3, kUnseen}, {0x1D173, 0x1D17A, kUnseen}, {0xE0001, 0xE0001, kUnseen},
    {0xE0020, 0xE007F, kUnseen},
};

// The character that starts at text[at], and its length; a length of 0 when
// the bytes there are no UTF-8 (overlong forms and surrogates included).
std::pair<char32_t, std::size_t> decode(std::string_view text, std::size_t at)
{
    // Past the end this gives 0, which fails the checks for a following byte, so a sequence cut
    // short by the end of the text is refused without reading beyond it.
    const auto byte = [&](std::size_t i) {
        return static_cast<unsigned char>(at + i < text.size() ? text[at + i] : 0);
    };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {lead, 1};
    // 0x80 to 0xBF can only follow a lead, 0xC0 and 0xC1 could start nothing but overlong forms,
    // and 0xF5 and up would pass U+10FFFF: all of these get length 0.
    std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                         : lead >= 0xE0 && lead <= 0xEF ? 3
                         : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                        : 0;
    if (length == 0)
        return {0, 0};
    // The second byte's range rules out overlong forms, surrogates and code points past U+10FFFF.
    const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (byte(1) < low || byte(1) > high)
        return {0, 0};
    // The mask keeps the lead's own bits: 0x1F, 0x0F or 0x07 for two, three or four bytes. The
    // bytes C3 A9 give 0x03, then 0x03 << 6 | 0x29, which is 0xE9.
    char32_t character = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return {0, 0};
        character = (character << 6) | (byte(i) & 0x3F);
    }
    return {character, length};
}

bool isNameByte(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::optional<TextFault> asciiFault(char c)
{
    if (isNameByte(c))
        return std::nullopt;
    if (c == '\n' || c == '\r')
        return TextFault::LineBreak;
    if (c == ' ')
        return TextFault::Unseen;
    // char may be signed; c >= 0 keeps a byte beyond ASCII from counting as a control.
    if ((c >= 0 && c < 0x20) || c == 0x7F)
        return TextFault::Control;
    return TextFault::Punctuation;
}

std::optional<TextFault> widerFault(char32_t character)
{
    // This holds for the last two code points of every plane: U+FFFE and U+FFFF, and also U+1FFFE,
    // whose low 16 bits are 0xFFFE.
    if ((character & 0xFFFE) == 0xFFFE)
        return TextFault::Unseen;
    for (const RefusedRange& range : kRefused) {
        // The table is sorted, so the search ends at the first range past the character: U+00E9
        // stops at 0x600 with no fault. A new range must go in its place in the order.
        if (character < range.first)
            break;
        if (character <= range.last)
            return range.fault;
    }
    return std::nullopt;
}

// The first character of text that a name cannot hold; ascii: only ASCII ones.
std::optional<TextProblem> nameProblem(std::string_view text, bool ascii)
{
    if (text.empty())
        return TextProblem{TextFault::Empty};
    for (std::size_t at = 0; at < text.size();) {
        const auto [character, length] = decode(text, at);
        if (length == 0)
            return TextProblem{TextFault::NotUtf8};
        const std::optional<TextFault> fault = length == 1 ? asciiFault(text[at]) : widerFault(character);
        // The more exact fault goes before NotAscii: in a class prefix a no-break space is
        // reported as Unseen, a letter such as é as NotAscii.
        if (fault)
            return TextProblem{*fault, character};
        if (ascii && length > 1)
            return TextProblem{TextFault::NotAscii, character};
        at += length;
    }
    return std::nullopt;
}

// The first character that keeps a JSON text from being one line of UTF-8: a
// line break or another control (a tab stays: JSON spaces with it).
std::optional<TextProblem> lineProblem(std::string_view text)
{
    if (text.empty())
        return TextProblem{TextFault::Empty};
    for (std::size_t at = 0; at < text.size();) {
        const auto [character, length] = decode(text, at);
        if (length == 0)
            return TextProblem{TextFault::NotUtf8};
        // asciiFault also reports spaces and punctuation, which JSON is made of; those faults are
        // dropped below, and just line breaks and controls count.
        std::optional<TextFault> fault;
        if (length > 1)
            fault = widerFault(character);
        else if (character != '\t')
            fault = asciiFault(text[at]);
        if (fault == TextFault::LineBreak || fault == TextFault::Control)
            return TextProblem{*fault, character};
        at += length;
    }
    return std::nullopt;
}

std::optional<TextProblem> defaultProblem(std::string_view text)
{
    // Goes before the parser, so that a line break between tokens is refused with its own reason
    // and its character.
    if (std::optional<TextProblem> problem = lineProblem(text))
        return problem;
    DefaultFault fault{};
    if (parseDefault(text, fault))
        return std::nullopt;
    // The fault is looked at once parseDefault has refused the text; on success the function has
    // already returned.
    switch (fault) {
    case DefaultFault::Null: return TextProblem{TextFault::NullValue};
    case DefaultFault::Nested: return TextProblem{TextFault::NestedValue};
    case DefaultFault::NotJson: break;
    }
    return TextProblem{TextFault::NotJsonValue};
}

std::optional<TextProblem> fallbackKeysProblem(std::string_view text)
{
    if (std::optional<TextProblem> problem = lineProblem(text))
        return problem;
    if (parseFallbackKeys(text))
        return std::nullopt;
    return TextProblem{TextFault::NotKeyList};
}

}  // namespace

std::optional<TextProblem> checkText(TextRole role, std::string_view text)
{
    switch (role) {
    case TextRole::Name:
    case TextRole::ItemClass: return nameProblem(text, false);
    case TextRole::Type:
        // These types hold spaces, which nameProblem would refuse as Unseen, so they are
        // recognised first.
        if (isMultiWordCType(text))
            return std::nullopt;
        return nameProblem(text, false);
    case TextRole::Storage:
        if (isKnownStorage(text))
            return std::nullopt;
        // An empty text gets its own fault, so the message says that it is empty and not that it
        // is an unknown word.
        return TextProblem{text.empty() ? TextFault::Empty : TextFault::NotStorage};
    case TextRole::Presence:
        if (isPresence(text))
            return std::nullopt;
        return TextProblem{text.empty() ? TextFault::Empty : TextFault::NotPresence};
    case TextRole::Default: return defaultProblem(text);
    case TextRole::FallbackKeys: return fallbackKeysProblem(text);
    // The one role handled below the switch: it may be empty, and has a rule of its own for its
    // first character.
    case TextRole::ClassPrefix: break;
    }
    // Must come before front(), which needs at least one character.
    if (text.empty())
        return std::nullopt;
    // nameProblem lets digits through at any place, so the first character is tested apart.
    if (text.front() >= '0' && text.front() <= '9')
        return TextProblem{TextFault::LeadingDigit};
    return nameProblem(text, true);
}

std::string codePointName(char32_t character)
{
    // Room for "U+", the eight hex digits a 32-bit value can take and the NUL. %04X pads to four
    // digits: ';' gives U+003B, while 0x1D173 keeps its five.
    std::array<char, 16> name{};
    std::snprintf(name.data(), name.size(), "U+%04X", static_cast<unsigned>(character));
    return name.data();
}

Message textProblemReason(TextRole role, const TextProblem& problem)
{
    // The fault fills this inner message; the message of the role below then takes it as %1.
    Message reason;
    const std::string character = codePointName(problem.character);
    switch (problem.fault) {
    case TextFault::Empty: reason = Message(WINDOW_TEXT("CoreMessage", "is empty")); break;
    case TextFault::NotUtf8: reason = Message(WINDOW_TEXT("CoreMessage", "is not UTF-8")); break;
    case TextFault::LineBreak:
        reason = Message(WINDOW_TEXT("CoreMessage", "holds a line break (%1)"), {character});
        break;
    case TextFault::Control:
        reason = Message(WINDOW_TEXT("CoreMessage", "holds a control character (%1)"), {character});
        break;
    case TextFault::Unseen:
        reason = Message(WINDOW_TEXT("CoreMessage", "holds a space or an invisible character (%1)"), {character});
        break;
    case TextFault::Punctuation:
        // What gets this fault is printable ASCII, so the cast loses nothing and the character can
        // stand as itself. A space is Unseen instead, and shows as U+0020.
        reason =
            Message(WINDOW_TEXT("CoreMessage", "holds \"%1\""), {std::string(1, static_cast<char>(problem.character))});
        break;
    case TextFault::NotAscii:
        reason = Message(WINDOW_TEXT("CoreMessage", "holds %1, which is not ASCII"), {character});
        break;
    case TextFault::LeadingDigit: reason = Message(WINDOW_TEXT("CoreMessage", "starts with a digit")); break;
    case TextFault::NotStorage:
        reason = Message(WINDOW_TEXT("CoreMessage", "is none of the storage attributes"));
        break;
    case TextFault::NotPresence: reason = Message(WINDOW_TEXT("CoreMessage", "is neither of the two words")); break;
    case TextFault::NotJsonValue: reason = Message(WINDOW_TEXT("CoreMessage", "is not one JSON value")); break;
    case TextFault::NullValue: reason = Message(WINDOW_TEXT("CoreMessage", "is or holds null")); break;
    case TextFault::NestedValue:
        reason = Message(WINDOW_TEXT("CoreMessage", "holds an array or object inside an array or object"));
        break;
    case TextFault::NotKeyList:
        reason = Message(WINDOW_TEXT("CoreMessage", "is not a JSON array of one or more strings"));
        break;
    }
    switch (role) {
    case TextRole::Name:
    case TextRole::ItemClass:
        return Message(WINDOW_TEXT("CoreMessage", "%1; a name is letters, digits and _"), {reason});
    case TextRole::Type:
        return Message(
            WINDOW_TEXT("CoreMessage",
                        "%1; a type is a name of letters, digits and _, or a C scalar type such as unsigned long long"),
            {reason});
    case TextRole::Storage:
        return Message(
            WINDOW_TEXT("CoreMessage", "%1; storage is assign, copy, retain, strong, weak or unsafe_unretained"),
            {reason});
    case TextRole::Presence:
        return Message(WINDOW_TEXT("CoreMessage", "%1; a member's presence is required or optional"), {reason});
    case TextRole::Default:
        return Message(WINDOW_TEXT("CoreMessage", "%1; a default is one JSON value other than null, on one line, and "
                                                  "an array or object in it holds strings, numbers and booleans"),
                       {reason});
    case TextRole::FallbackKeys:
        return Message(WINDOW_TEXT("CoreMessage",
                                   "%1; fallback keys are a JSON array of strings on one line, such as [\"a\",\"b\"]"),
                       {reason});
    case TextRole::ClassPrefix: break;
    }
    return Message(
        WINDOW_TEXT("CoreMessage", "%1; a class prefix is ASCII letters, digits and _, and starts with no digit"),
        {reason});
}

}  // namespace jsonvelmora

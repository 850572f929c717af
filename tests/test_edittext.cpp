/*
 * Pins down which texts checkText refuses for each role and which fault it reports, then the
 * sentences textProblemReason makes of the problems. The hostile texts each come with one fault,
 * from which expected derives the answer for a role, while faultOf reduces the real answer to the
 * same optional form so that the two compare directly. The remaining tests use fixed tables: the
 * character reported with a fault, texts that must pass beside near misses that must not, and the
 * full wording of the reasons.
 */
#include "hostiletexts.h"

#include "project/edittext.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace jsonvelmora {

namespace {

// Only the roles listed here meet the hostile texts. A role whose rules differ from those of a
// plain name also needs its own branch in expected.
constexpr TextRole kRoles[] = {TextRole::Name,     TextRole::Type,    TextRole::Storage,      TextRole::ItemClass,
                               TextRole::Presence, TextRole::Default, TextRole::FallbackKeys, TextRole::ClassPrefix};

// The fault a role finds in a hostile text: a storage text and a presence are
// each one of a list, a class prefix may be empty, and a default and fallback
// keys are JSON on one line, which none of the texts is.
std::optional<TextFault> expected(TextRole role, const HostileText& hostile)
{
    // Both roles report these four faults before they judge the text as JSON, so the hostile
    // text's own fault stands. This is why "1\n" is a LineBreak in the table further down,
    // although JSON allows white space after a value.
    if (role == TextRole::Default || role == TextRole::FallbackKeys) {
        switch (hostile.fault) {
        case TextFault::Empty:
        case TextFault::NotUtf8:
        case TextFault::LineBreak:
        case TextFault::Control: return hostile.fault;
        // A fault that only matters to names, such as Punctuation, becomes the role's own way of
        // saying that the text does not parse as what it needs.
        default: return role == TextRole::Default ? TextFault::NotJsonValue : TextFault::NotKeyList;
        }
    }
    // The whole text is compared with a list, so a bad character inside it gets no fault of its
    // own: even bytes that are not UTF-8 are expected as NotStorage.
    if (role == TextRole::Storage)
        return hostile.text.empty() ? TextFault::Empty : TextFault::NotStorage;
    if (role == TextRole::Presence)
        return hostile.text.empty() ? TextFault::Empty : TextFault::NotPresence;
    // No value means the text is accepted. A prefix that is not empty falls through to the hostile
    // text's own fault, as a name, a type and an item class do.
    if (role == TextRole::ClassPrefix && hostile.text.empty())
        return std::nullopt;
    return hostile.fault;
}

// Drops the character at fault and keeps the kind, with no value for an accepted text.
std::optional<TextFault> faultOf(TextRole role, const std::string& text)
{
    const std::optional<TextProblem> problem = checkText(role, text);
    return problem ? std::optional<TextFault>(problem->fault) : std::nullopt;
}

TEST(EditText, HostileTextsAreRefusedInEveryRole)
{
    for (const HostileText& hostile : hostileTexts()) {
        // EXPECT rather than ASSERT lets the remaining pairs run after a mismatch, and the label
        // with the role's number tells which pair failed.
        for (const TextRole role : kRoles)
            EXPECT_EQ(faultOf(role, hostile.text), expected(role, hostile))
                << hostile.label << ", role " << static_cast<int>(role);
    }
}

TEST(EditText, NamesTheCharacterAtFault)
{
    // The character is a whole code point, not a byte: C2 85 must come back as 0x85, and the four
    // bytes F3 A0 80 81 as 0xE0001.
    const std::pair<std::string, char32_t> cases[] = {{"first\nsecond", U'\n'},
                                                      {"a;b", U';'},
                                                      {"ok\u202Eko", 0x202E},
                                                      {"a\xC2\x85", 0x85},
                                                      {"x\xF3\xA0\x80\x81", 0xE0001}};
    for (const auto& [text, character] : cases) {
        const std::optional<TextProblem> problem = checkText(TextRole::Name, text);
        // Has to stop the test here, since the next line dereferences the optional.
        ASSERT_TRUE(problem) << text;
        EXPECT_EQ(problem->character, character) << text;
    }
}

// What a name, a type and storage may be, beside what they may not.
TEST(EditText, TakesNamesTypesAndStorageThatTheFixesCanMend)
{
    // A fault without a value marks a text the role must accept.
    struct Case {
        TextRole role;
        std::string text;
        std::optional<TextFault> fault;
    };
    // A name may be a keyword or start with a digit, but a class prefix may not: "2fa" passes
    // while "1X" is a LeadingDigit. A type may hold spaces only as a C scalar type spelled
    // exactly, so "unsigned long long" passes while a doubled space or a third "long" is Unseen,
    // the fault a space gets. A default may be an array or object of scalars, one level deep and
    // without null. The text with a NUL is built with its length, because from the bare literal it
    // would end at the NUL and be the valid default "1".
    const Case cases[] = {
        {TextRole::Name, "for", std::nullopt},
        {TextRole::Name, "2fa", std::nullopt},
        {TextRole::Name, "__DATE__", std::nullopt},
        {TextRole::Name, kWiderLetters, std::nullopt},
        {TextRole::Name, "名前", std::nullopt},
        {TextRole::Name, "first-name", TextFault::Punctuation},
        {TextRole::Name, "a$", TextFault::Punctuation},
        {TextRole::Name, "a\u200Bb", TextFault::Unseen},
        {TextRole::Name, "a\xEF\xBF\xBE", TextFault::Unseen},
        {TextRole::Name, "a\xED\xA0\x80", TextFault::NotUtf8},
        {TextRole::Name, "a\xC0\xAF", TextFault::NotUtf8},
        {TextRole::Name, "a\xE2\x80", TextFault::NotUtf8},
        {TextRole::ItemClass, "Status", std::nullopt},
        {TextRole::ItemClass, "unsigned int", TextFault::Unseen},
        {TextRole::Type, "unsigned long long", std::nullopt},
        {TextRole::Type, "long double", std::nullopt},
        {TextRole::Type, "NSMutableArray", std::nullopt},
        {TextRole::Type, "id", std::nullopt},
        {TextRole::Type, kWiderLetters, std::nullopt},
        {TextRole::Type, "NSString*", TextFault::Punctuation},
        {TextRole::Type, "unsigned  int", TextFault::Unseen},
        {TextRole::Type, "long long long", TextFault::Unseen},
        {TextRole::Storage, "assign", std::nullopt},
        {TextRole::Storage, "copy", std::nullopt},
        {TextRole::Storage, "retain", std::nullopt},
        {TextRole::Storage, "strong", std::nullopt},
        {TextRole::Storage, "weak", std::nullopt},
        {TextRole::Storage, "unsafe_unretained", std::nullopt},
        {TextRole::Storage, "WEAK", TextFault::NotStorage},
        {TextRole::Storage, "nonatomic", TextFault::NotStorage},
        {TextRole::Storage, "strong ", TextFault::NotStorage},
        {TextRole::Presence, "required", std::nullopt},
        {TextRole::Presence, "optional", std::nullopt},
        {TextRole::Presence, "Required", TextFault::NotPresence},
        {TextRole::Presence, "optional ", TextFault::NotPresence},
        {TextRole::Presence, "nullable", TextFault::NotPresence},
        {TextRole::ClassPrefix, "TW", std::nullopt},
        {TextRole::ClassPrefix, "_P1", std::nullopt},
        {TextRole::ClassPrefix, "1X", TextFault::LeadingDigit},
        {TextRole::ClassPrefix, kWiderLetters, TextFault::NotAscii},
        {TextRole::Default, "0", std::nullopt},
        {TextRole::Default, "-1.5e3", std::nullopt},
        {TextRole::Default, R"("")", std::nullopt},
        {TextRole::Default, R"("a\u2028b\"")", std::nullopt},
        {TextRole::Default, "\t[]\t", std::nullopt},
        {TextRole::Default, R"([1,"a",true])", std::nullopt},
        {TextRole::Default, R"({"k":"v","":2})", std::nullopt},
        {TextRole::Default, "null", TextFault::NullValue},
        {TextRole::Default, "[1,null]", TextFault::NullValue},
        {TextRole::Default, "[[1]]", TextFault::NestedValue},
        {TextRole::Default, R"({"a":{}})", TextFault::NestedValue},
        {TextRole::Default, "1 2", TextFault::NotJsonValue},
        {TextRole::Default, "01", TextFault::NotJsonValue},
        {TextRole::Default, "NaN", TextFault::NotJsonValue},
        {TextRole::Default, "'a'", TextFault::NotJsonValue},
        {TextRole::Default, "[1,]", TextFault::NotJsonValue},
        {TextRole::Default, "1\n", TextFault::LineBreak},
        {TextRole::Default, std::string("1\0", 2), TextFault::Control},
        {TextRole::Default, "\"\xFF\"", TextFault::NotUtf8},
        {TextRole::FallbackKeys, R"(["avatarUrl","avatar"])", std::nullopt},
        {TextRole::FallbackKeys, R"([""," ","a\"b\\c","\u0000","é"])", std::nullopt},
        {TextRole::FallbackKeys, "[]", TextFault::NotKeyList},
        {TextRole::FallbackKeys, R"("avatar")", TextFault::NotKeyList},
        {TextRole::FallbackKeys, R"(["a",1])", TextFault::NotKeyList},
        {TextRole::FallbackKeys, R"(["a",["b"]])", TextFault::NotKeyList},
        {TextRole::FallbackKeys, R"(["a"] ["b"])", TextFault::NotKeyList},
    };
    for (const Case& c : cases)
        EXPECT_EQ(faultOf(c.role, c.text), c.fault) << static_cast<int>(c.role) << ": " << c.text;
}

TEST(EditText, ReasonsSayWhatIsWrongAndWhatTheTextMayBe)
{
    // The role is kept beside its problem because textProblemReason needs it again: the problem
    // gives the first half of the sentence, the role the half after the semicolon. An item class
    // shares its second half with a name.
    const std::pair<std::optional<TextProblem>, TextRole> problems[] = {
        {checkText(TextRole::Name, "a;b"), TextRole::Name},
        {checkText(TextRole::Type, "\nx"), TextRole::Type},
        {checkText(TextRole::Storage, "strongg"), TextRole::Storage},
        {checkText(TextRole::ItemClass, ""), TextRole::ItemClass},
        {checkText(TextRole::ClassPrefix, "Tö"), TextRole::ClassPrefix},
        {checkText(TextRole::Name, "a\u202E"), TextRole::Name},
        {checkText(TextRole::Default, "[[]]"), TextRole::Default},
        {checkText(TextRole::FallbackKeys, "[1]"), TextRole::FallbackKeys},
    };
    // Entry i belongs to problem i above, so both tables must keep the same order and length. A
    // visible ASCII character is quoted as itself, while a line break, an invisible character or a
    // letter outside ASCII is given by its code point, as U+00F6 for "ö".
    const char* const reasons[] = {
        "holds \";\"; a name is letters, digits and _",
        "holds a line break (U+000A); a type is a name of letters, digits and _, or a C scalar type such as unsigned "
        "long long",
        "is none of the storage attributes; storage is assign, copy, retain, strong, weak or unsafe_unretained",
        "is empty; a name is letters, digits and _",
        "holds U+00F6, which is not ASCII; a class prefix is ASCII letters, digits and _, and starts with no digit",
        "holds a space or an invisible character (U+202E); a name is letters, digits and _",
        "holds an array or object inside an array or object; a default is one JSON value other than null, on one "
        "line, and an array or object in it holds strings, numbers and booleans",
        "is not a JSON array of one or more strings; fallback keys are a JSON array of strings on one line, such as "
        "[\"a\",\"b\"]",
    };
    for (std::size_t i = 0; i < std::size(reasons); ++i) {
        // A text accepted by mistake ends the test here, before its missing problem is
        // dereferenced below.
        ASSERT_TRUE(problems[i].first) << reasons[i];
        EXPECT_EQ(textProblemReason(problems[i].second, *problems[i].first).text(), reasons[i]);
    }
}

}  // namespace

}  // namespace jsonvelmora

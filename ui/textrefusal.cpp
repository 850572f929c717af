/*
 * Turns a refused text into two translated sentences: what is wrong with it, then what the field
 * may hold. textRefusal joins the result of fault, which is picked by the problem found, to that
 * of rule, which is picked by the field's role. Both look their sentence up in a table by the
 * enumeration's number and translate it when called, so the wording follows the translators
 * installed at that moment.
 */
#include "textrefusal.h"

#include "fieldtext.h"
#include "qtstring.h"

#include <QCoreApplication>

namespace jsonvelmora {

namespace {

// The context must be the same "TextRefusal" that the QT_TRANSLATE_NOOP marks name; under another
// context the lookup finds nothing and the English text comes back.
QString translated(const char* text)
{
    return QCoreApplication::translate("TextRefusal", text);
}

// The text as a line can show it: C0 controls as their pictures (␊ for a line
// feed), DEL as ␡, and other controls, separators and format characters as �.
QString shown(const QString& text)
{
    // Counted in UTF-16 units: a text of 41 units shows its first 40 and an ellipsis, one of
    // exactly 40 shows whole.
    constexpr qsizetype kMostShown = 40;
    QString shown;
    for (const QChar c : text.left(kMostShown)) {
        // C0 controls and DEL are tested before the categories, because they are Other_Control too
        // and would otherwise all turn into the same replacement character. A line feed, 0x0A,
        // becomes 0x2400 + 0x0A = 0x240A.
        if (c.unicode() < 0x20)
            shown += QChar(0x2400 + c.unicode());
        else if (c.unicode() == 0x7F)
            shown += QChar(0x2421);
        else if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
                 c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph)
            shown += QChar(QChar::ReplacementCharacter);
        else
            shown += c;
    }
    return text.size() > kMostShown ? shown + QChar(0x2026) : shown;
}

// Uses the name fieldText gives the field, so a refusal calls it the same. The class prefix has no
// TagField and takes the text after the switch.
QString subject(TextRole role)
{
    switch (role) {
    case TextRole::Name: return fieldText(TagField::Name);
    case TextRole::Type: return fieldText(TagField::Type);
    case TextRole::Storage: return fieldText(TagField::Storage);
    case TextRole::ItemClass: return fieldText(TagField::ItemClass);
    case TextRole::Presence: return fieldText(TagField::Presence);
    case TextRole::Default: return fieldText(TagField::Default);
    case TextRole::FallbackKeys: return fieldText(TagField::FallbackKeys);
    case TextRole::ClassPrefix: break;
    }
    return translated(QT_TRANSLATE_NOOP("TextRefusal", "class prefix"));
}

QString fault(TextRole role, const QString& text, const TextProblem& problem)
{
    // Indexed by the value of TextFault, so the entries must stay in that enumeration's order; a
    // new fault needs its sentence at the matching place and a case in the switch below.
    static constexpr const char* kFaults[] = {
        QT_TRANSLATE_NOOP("TextRefusal", "The %1 is empty."),
        QT_TRANSLATE_NOOP("TextRefusal", "The %1 “%2” is not UTF-8."),
        QT_TRANSLATE_NOOP("TextRefusal", "The %1 “%2” holds a line break (%3)."),
        QT_TRANSLATE_NOOP("TextRefusal", "The %1 “%2” holds a control character (%3)."),
        QT_TRANSLATE_NOOP("TextRefusal", "The %1 “%2” holds a space or an invisible character (%3)."),
        QT_TRANSLATE_NOOP("TextRefusal", "The %1 “%2” holds “%3”."),
        QT_TRANSLATE_NOOP("TextRefusal", "The %1 “%2” holds %3, which is not ASCII."),
        QT_TRANSLATE_NOOP("TextRefusal", "The %1 “%2” starts with a digit."),
        QT_TRANSLATE_NOOP("TextRefusal", "The %1 “%2” is none of the storage attributes."),
        QT_TRANSLATE_NOOP("TextRefusal", "The %1 “%2” is neither required nor optional."),
        QT_TRANSLATE_NOOP("TextRefusal", "The %1 “%2” is not one JSON value."),
        QT_TRANSLATE_NOOP("TextRefusal", "The %1 “%2” is or holds null."),
        QT_TRANSLATE_NOOP("TextRefusal", "The %1 “%2” holds an array or object inside an array or object."),
        QT_TRANSLATE_NOOP("TextRefusal", "The %1 “%2” is not a JSON array of one or more strings.")};
    const QString format = translated(kFaults[static_cast<int>(problem.fault)]);
    switch (problem.fault) {
    // This sentence has only the place %1, as there is no text to quote.
    case TextFault::Empty: return format.arg(subject(role));
    case TextFault::NotUtf8:
    case TextFault::LeadingDigit:
    case TextFault::NotStorage:
    case TextFault::NotPresence: return format.arg(subject(role), shown(text));
    case TextFault::NotJsonValue:
    case TextFault::NullValue:
    case TextFault::NestedValue:
    case TextFault::NotKeyList: return format.arg(subject(role), shown(text));
    case TextFault::Punctuation:
        // Punctuation is quoted as the character itself, while the faults that break out of the
        // switch name their code point, since such a character may not be visible.
        return format.arg(subject(role), shown(text), QString(QChar(static_cast<char16_t>(problem.character))));
    case TextFault::LineBreak:
    case TextFault::Control:
    case TextFault::Unseen:
    case TextFault::NotAscii: break;
    }
    // One call for all three, so that a text holding "%3" is not read as a place to fill.
    return format.arg(subject(role), shown(text), toQString(codePointName(problem.character)));
}

QString rule(TextRole role)
{
    // Indexed by the value of TextRole, in that enumeration's order. Name and ItemClass share a
    // sentence but each needs its own entry, or the roles after them would get the wrong rule.
    static constexpr const char* kRules[] = {
        QT_TRANSLATE_NOOP("TextRefusal", "A name is letters, digits and _."),
        QT_TRANSLATE_NOOP("TextRefusal",
                          "A type is a name of letters, digits and _, or a C scalar type such as unsigned long long."),
        QT_TRANSLATE_NOOP("TextRefusal", "Storage is assign, copy, retain, strong, weak or unsafe_unretained."),
        QT_TRANSLATE_NOOP("TextRefusal", "A name is letters, digits and _."),
        QT_TRANSLATE_NOOP("TextRefusal", "A member's presence is required or optional."),
        QT_TRANSLATE_NOOP("TextRefusal", "A default is one JSON value other than null, on one line; an array or object "
                                         "in it holds strings, numbers and booleans."),
        QT_TRANSLATE_NOOP("TextRefusal",
                          "Fallback keys are a JSON array of strings on one line, such as [\"avatarUrl\",\"avatar\"]."),
        QT_TRANSLATE_NOOP("TextRefusal", "A class prefix is ASCII letters, digits and _, and starts with no digit.")};
    return translated(kRules[static_cast<int>(role)]);
}

}  // namespace

QString textRefusal(TextRole role, const QString& text, const TextProblem& problem)
{
    return fault(role, text, problem) + QLatin1Char(' ') + rule(role);
}

}  // namespace jsonvelmora

/*
 * Turns a field into a translated word, with the TagField overload handing the fields both enums
 * share to the HazardField one.
 */
#include "fieldtext.h"

#include <QCoreApplication>

namespace jsonvelmora {

QString fieldText(HazardField field)
{
    // Indexed by the enum's value, so the entries must keep HazardField's order; the empty last
    // one yields an empty QString without a lookup.
    static constexpr const char* kTexts[kHazardFieldCount] = {
        QT_TRANSLATE_NOOP("FieldText", "name"), QT_TRANSLATE_NOOP("FieldText", "type"),
        QT_TRANSLATE_NOOP("FieldText", "storage"), QT_TRANSLATE_NOOP("FieldText", "item class"), ""};
    const char* text = kTexts[static_cast<int>(field)];
    return *text != '\0' ? QCoreApplication::translate("FieldText", text) : QString();
}

QString fieldText(TagField field)
{
    switch (field) {
    case TagField::Name: return fieldText(HazardField::Name);
    case TagField::Type: return fieldText(HazardField::Type);
    case TagField::Storage: return fieldText(HazardField::Storage);
    case TagField::Presence: return QCoreApplication::translate("FieldText", "presence");
    case TagField::Default: return QCoreApplication::translate("FieldText", "default");
    case TagField::FallbackKeys: return QCoreApplication::translate("FieldText", "fallback keys");
    // Leaves the switch for the return below, which any value without a case also reaches.
    case TagField::ItemClass: break;
    }
    return fieldText(HazardField::ItemClass);
}

}  // namespace jsonvelmora

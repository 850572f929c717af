#include "fieldtext.h"

#include <QCoreApplication>

QString FieldText(HazardField field)
{
    static constexpr const char* kTexts[kHazardFieldCount] = {
        QT_TRANSLATE_NOOP("FieldText", "name"), QT_TRANSLATE_NOOP("FieldText", "type"),
        QT_TRANSLATE_NOOP("FieldText", "storage"), QT_TRANSLATE_NOOP("FieldText", "item class"), ""};
    const char* text = kTexts[static_cast<int>(field)];
    return *text != '\0' ? QCoreApplication::translate("FieldText", text) : QString();
}

QString FieldText(TagField field)
{
    switch (field) {
    case TagField::Name: return FieldText(HazardField::Name);
    case TagField::Type: return FieldText(HazardField::Type);
    case TagField::Storage: return FieldText(HazardField::Storage);
    case TagField::ItemClass: break;
    }
    return FieldText(HazardField::ItemClass);
}

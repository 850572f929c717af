#pragma once

#include <QObject>
#include <QString>

namespace jsonvelmora {

// Gives a new control the name the window and its tests know it by.
template <typename Control>
Control* named(Control* control, const char* name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

}  // namespace jsonvelmora

#include "stylebook.h"

QString StyleBook2()
{
    return QStringLiteral(
        "QFrame#pnlGeneratedCodeTop, QFrame#pnlObjectNameTypeTopBarPlace, QFrame#pnlObjectNameTypeTopBar {"
        " background-color: #F4F4F4; border-style: solid; border-color: #979797;"
        " border-width: 1px 1px 0px 1px; }"
        "QFrame#pnlObjectNameTypeClient {"
        " background-color: #F4F4F4; border: 1px solid #979797; }"
        "QTableView#grdNameTypes { background-color: #F4F4F4; gridline-color: #979797; }");
}

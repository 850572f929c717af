#include "windowlanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>

QStringList WindowLanguages()
{
    return {QStringLiteral("en"), QStringLiteral("zh_CN")};
}

QString WindowLanguageFor(const QLocale& locale)
{
    // Traditional characters (Taiwan, Hong Kong) are not what the translation is written in.
    const bool simplified = locale.language() == QLocale::Chinese &&
                            locale.script() != QLocale::TraditionalHanScript;
    return simplified ? QStringLiteral("zh_CN") : QStringLiteral("en");
}

WindowLanguage::WindowLanguage(const QString& language)
{
    // The window's translations are built into the program as resources.
    m_windowLoaded = m_window.load(QStringLiteral(":/translations/jsonvelmora_") + language);
    if (m_windowLoaded)
        QCoreApplication::installTranslator(&m_window);
    // Qt's own texts: Debian ships them in qt6-translations-l10n; without it they stay English.
    m_qtLoaded = m_qt.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (m_qtLoaded)
        QCoreApplication::installTranslator(&m_qt);
}

WindowLanguage::~WindowLanguage()
{
    if (m_qtLoaded)
        QCoreApplication::removeTranslator(&m_qt);
    if (m_windowLoaded)
        QCoreApplication::removeTranslator(&m_window);
}

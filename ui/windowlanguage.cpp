#include "windowlanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include <utility>

namespace jsonvelmora {

QStringList windowLanguages()
{
    return {QStringLiteral("en"), QStringLiteral("zh_CN")};
}

QString windowLanguageFor(const QLocale& locale)
{
    // Traditional characters (Taiwan, Hong Kong) are not what the translation is written in.
    const bool simplified = locale.language() == QLocale::Chinese && locale.script() != QLocale::TraditionalHanScript;
    return simplified ? QStringLiteral("zh_CN") : QStringLiteral("en");
}

WindowLanguage::WindowLanguage(const QString& language)
{
    // The window's translations are built into the program as resources.
    const QString builtIn = QStringLiteral(":/translations");
    m_windowLoaded = install(m_window, QStringLiteral("jsonvelmora_") + language, builtIn);
    m_editorLoaded = install(m_editor, QStringLiteral("qscintilla_") + language, builtIn);
    // Qt's own texts: Debian ships them in qt6-translations-l10n; without it they stay English.
    m_qtLoaded =
        install(m_qt, QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

WindowLanguage::~WindowLanguage()
{
    for (auto [translator, loaded] :
         {std::pair(&m_qt, m_qtLoaded), std::pair(&m_editor, m_editorLoaded), std::pair(&m_window, m_windowLoaded)}) {
        if (loaded)
            QCoreApplication::removeTranslator(translator);
    }
}

bool WindowLanguage::install(QTranslator& translator, const QString& name, const QString& folder)
{
    return translator.load(name, folder) && QCoreApplication::installTranslator(&translator);
}

}  // namespace jsonvelmora

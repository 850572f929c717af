#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace jsonvelmora {

// The languages the window speaks: "en" and "zh_CN".
QStringList windowLanguages();
// The window's language for a locale: Simplified Chinese for Chinese written in
// simplified characters, English for every other.
QString windowLanguageFor(const QLocale& locale);

// The window's texts in one language, the context menu of its memos (QScintilla's),
// and Qt's own (its dialogs' buttons) where the system has them, installed in the
// application while this lives.
class WindowLanguage {
public:
    // language: one of WindowLanguages().
    explicit WindowLanguage(const QString& language);
    ~WindowLanguage();
    WindowLanguage(const WindowLanguage&) = delete;
    WindowLanguage& operator=(const WindowLanguage&) = delete;

    // Whether the window's own translation was found (it is built into the program).
    bool loaded() const { return m_windowLoaded; }

private:
    // Loads the translation name from folder into translator and installs it; false when there is none.
    static bool install(QTranslator& translator, const QString& name, const QString& folder);

    QTranslator m_window;
    QTranslator m_editor;
    QTranslator m_qt;
    bool m_windowLoaded = false;
    bool m_editorLoaded = false;
    bool m_qtLoaded = false;
};

}  // namespace jsonvelmora

/*
 * Converts between the core's UTF-8 strings and QString, and joins a list of lines into one text.
 * The overloads of toQString end in the string_view one, which does the decoding.
 */
#include "qtstring.h"

#include <QByteArray>
#include <QCoreApplication>

namespace jsonvelmora {

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString toQString(const std::string& text)
{
    return toQString(std::string_view(text));
}

// The pointer must not be null, since the string_view measures the text up to its terminating
// zero.
QString toQString(const char* text)
{
    return toQString(std::string_view(text));
}

QString toQString(const Message& message)
{
    return toQString(message.text(
        [](const char* pattern) { return toStdString(QCoreApplication::translate("CoreMessage", pattern)); }));
}

std::string joinedUtf8(const LineList& lines)
{
    std::string text;
    joinUtf8(lines, text);
    return text;
}

void joinUtf8(const LineList& lines, std::string& text)
{
    // Sized once: a text of 20 MB grown by doubling copies itself into fresh
    // memory a dozen times, which costs more than joining it.
    std::size_t size = lines.empty() ? 0 : lines.size() - 1;
    // Lines "ab" and "c" need 3 bytes and one line feed, so size is 4.
    for (const std::string& line : lines)
        size += line.size();
    text.clear();
    text.reserve(size);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += '\n';
        text += lines[i];
    }
}

QByteArray toUtf8Bytes(const QString& text)
{
    return text.toUtf8();
}

std::string toStdString(const QString& text)
{
    // Held in a variable so that the bytes outlive the copy made from constData().
    const QByteArray utf8 = toUtf8Bytes(text);
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

}  // namespace jsonvelmora

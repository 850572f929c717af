#include "jsonfile.h"

#include "model/textencoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <string_view>

namespace {

QString Refusal(const QString& path, const QString& reason)
{
    return QStringLiteral("Cannot open \u201C%1\u201D: %2.").arg(QDir::toNativeSeparators(path), reason);
}

}  // namespace

std::optional<QString> ReadJsonFile(const QString& path, QString& why)
{
    if (QFileInfo(path).isDir()) {
        why = Refusal(path, QStringLiteral("it is a folder"));
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        why = Refusal(path, file.errorString());
        return std::nullopt;
    }
    // A pipe or device has no size: it is read to its end, and refused once past the limit.
    if (file.size() > kLargestJsonFile) {
        why = Refusal(path, QStringLiteral("it is larger than 1 GiB"));
        return std::nullopt;
    }
    const QByteArray bytes = file.read(kLargestJsonFile + 1);
    if (bytes.size() > kLargestJsonFile) {
        why = Refusal(path, QStringLiteral("it is larger than 1 GiB"));
        return std::nullopt;
    }
    if (file.error() != QFileDevice::NoError) {
        why = Refusal(path, file.errorString());
        return std::nullopt;
    }
    const EncodingGuess guess = GuessTextEncoding(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (guess.encoding != TextEncoding::Utf8) {
        why = Refusal(path, QStringLiteral("the text is %1; JSON must be UTF-8")
                                .arg(QString::fromLatin1(TextEncodingName(guess.encoding))));
        return std::nullopt;
    }
    // Qt's decoder leaves out the byte order mark and flags every malformed,
    // overlong or surrogate sequence.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        why = Refusal(path, QStringLiteral("the text is not valid UTF-8"));
        return std::nullopt;
    }
    return text;
}

#include "jsonfile.h"

#include "json/textencoding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace jsonvelmora {

namespace {

QString refusal(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("JsonFile", "Cannot open “%1”: %2.").arg(QDir::toNativeSeparators(path), reason);
}

// Why a file of this mode is not opened; empty for a regular file. Only
// regular files are read: opening a FIFO waits for a writer and reading a
// pipe or device waits for its data, and the window must never wait on a file.
QString notARegularFile(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return QCoreApplication::translate("JsonFile", "it is a folder");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("JsonFile", "it is a pipe (FIFO), not a regular file");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("JsonFile", "it is a socket, not a regular file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("JsonFile", "it is a device, not a regular file");
    return QCoreApplication::translate("JsonFile", "it is not a regular file");
}

// A descriptor of the regular file at path, or -1 with why set. O_NONBLOCK
// keeps the open of a FIFO from waiting for a writer; the descriptor's own
// mode is then checked, so a file swapped after a look at its name is still seen.
int openRegularFile(const QString& path, QString& why)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        why = refusal(path, QString::fromLocal8Bit(std::strerror(errno)));
        return -1;
    }
    struct stat status {};
    QString reason =
        ::fstat(fd, &status) != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : notARegularFile(status.st_mode);
    if (!reason.isEmpty()) {
        ::close(fd);
        why = refusal(path, reason);
        return -1;
    }
    return fd;
}

}  // namespace

std::optional<QString> readJsonFile(const QString& path, QString& why)
{
    const int fd = openRegularFile(path, why);
    if (fd < 0)
        return std::nullopt;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        why = refusal(path, file.errorString());
        return std::nullopt;
    }
    // The size is checked again on what is read: the file may grow meanwhile.
    if (file.size() > kLargestJsonFile) {
        why = refusal(path, QCoreApplication::translate("JsonFile", "it is larger than 1 GiB"));
        return std::nullopt;
    }
    const QByteArray bytes = file.read(kLargestJsonFile + 1);
    if (bytes.size() > kLargestJsonFile) {
        why = refusal(path, QCoreApplication::translate("JsonFile", "it is larger than 1 GiB"));
        return std::nullopt;
    }
    if (file.error() != QFileDevice::NoError) {
        why = refusal(path, file.errorString());
        return std::nullopt;
    }
    const EncodingGuess guess =
        guessTextEncoding(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (guess.encoding != TextEncoding::Utf8) {
        why = refusal(path, QCoreApplication::translate("JsonFile", "the text is %1; JSON must be UTF-8")
                                .arg(QString::fromLatin1(textEncodingName(guess.encoding))));
        return std::nullopt;
    }
    // Qt's decoder leaves out the byte order mark and flags every malformed,
    // overlong or surrogate sequence.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        why = refusal(path, QCoreApplication::translate("JsonFile", "the text is not valid UTF-8"));
        return std::nullopt;
    }
    return text;
}

}  // namespace jsonvelmora

#pragma once

#include <QString>

#include <optional>

namespace jsonvelmora {

// The largest file the window opens: the source memo holds its text twice over
// as UTF-16, and the parse more than that again.
inline constexpr qint64 kLargestJsonFile = qint64(1) << 30;

// The text of a JSON file for the source memo, a UTF-8 byte order mark left
// out. Nothing, with why set to a sentence naming the file, when the file cannot
// be read, is no regular file, is larger than kLargestJsonFile, or is not valid UTF-8.
std::optional<QString> readJsonFile(const QString& path, QString& why);

}  // namespace jsonvelmora

#pragma once

#include "json/message.h"
#include "structure/linelist.h"

#include <QByteArray>
#include <QString>

#include <string>
#include <string_view>

namespace jsonvelmora {

// The one place where the core's UTF-8 std::string meets Qt's QString.
QString toQString(std::string_view text);
QString toQString(const std::string& text);
QString toQString(const char* text);
// A message of the core in the window's language: its patterns translated in
// the context "CoreMessage", its values as they are.
QString toQString(const Message& message);
std::string toStdString(const QString& text);
// The UTF-8 bytes of text as Qt holds them, for a big text that need not be copied again.
QByteArray toUtf8Bytes(const QString& text);
// The lines joined by line feeds, none after the last: a code text as a memo
// shows it, as the UTF-8 bytes a memo takes.
std::string joinedUtf8(const LineList& lines);
// The same into text, whose memory it reuses.
void joinUtf8(const LineList& lines, std::string& text);

}  // namespace jsonvelmora

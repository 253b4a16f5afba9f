// A file's name as the system gives it, bytes in no promised encoding: kept as they are, shown readably.
#pragma once

#include <QByteArray>
#include <QString>

namespace pilvoro {

// For messages: valid UTF-8 as it is, each other byte and each byte of a control character as \xFF, so that a
// name can neither break a message's line nor steer a terminal.
QString readableName(const QByteArray& name);

// Text that turns back into exactly the same bytes, for code that takes only text (a command-line parser): valid
// UTF-8 as it is, each other byte as a lone surrogate U+DC80–U+DCFF, which no valid UTF-8 gives.
QString textKeepingBytes(const QByteArray& bytes);
QByteArray bytesOfText(const QString& text);

}  // namespace pilvoro

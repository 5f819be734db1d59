#pragma once

#include "sink/sinkplatform.h"

#include <QString>
#include <QtGlobal>

namespace Bluez {
// Result codes of the sink platform (Windows values where the meaning matches).
namespace ResultCode {
constexpr qint32 Fail = qint32(0x80004005);
constexpr qint32 AccessDenied = qint32(0x80070005);
constexpr qint32 NotReady = SinkResult::NotReady;
constexpr qint32 NotSupported = SinkResult::NotSupported;
constexpr qint32 InvalidArgument = qint32(0x80070057);
constexpr qint32 Busy = SinkResult::Busy;
constexpr qint32 NotFound = qint32(0x80070490);
constexpr qint32 Timeout = SinkResult::Timeout;
constexpr qint32 ServerUnavailable = SinkResult::ServerUnavailable;
}

inline const QString AlreadyConnectedError = QStringLiteral("org.bluez.Error.AlreadyConnected");
// What a message of an unexpected shape is reported as.
inline const QString InvalidSignatureError = QStringLiteral("org.freedesktop.DBus.Error.InvalidSignature");

// The open status (SinkConnection::OpenStatus) a failed ConnectProfile stands for.
int openStatusForError(const QString &errorName, const QString &message);
// The result code a D-Bus error is reported with.
qint32 resultCodeForError(const QString &errorName);
// What failed, in one sentence a user can read, with BlueZ's or D-Bus's name for the reason:
// "Could not list BlueZ's devices: no answer in time (org.freedesktop.DBus.Error.NoReply)."
// failed starts with "Could not"; message is the error's text, used when BlueZ wrote it.
QString errorSentence(const QString &failed, const QString &errorName, const QString &message);
// A disconnect failing with this error found nothing left to disconnect.
bool isAlreadyGone(const QString &errorName);
} // namespace Bluez

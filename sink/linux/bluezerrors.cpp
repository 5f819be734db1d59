/*
 * Turns D-Bus error names and BlueZ's reason texts into the program's open statuses, result codes
 * and one-line failure messages, and recognises errors meaning the object is already gone. Each
 * lookup table is a function-local static, built on first use and only read afterwards.
 */
#include "sink/linux/bluezerrors.h"

#include "sink/sinkplatform.h"

#include <QHash>
#include <QPair>
#include <QSet>

int Bluez::openStatusForError(const QString &errorName, const QString &message)
{
    // Keyed by error name and BlueZ's reason text; an empty reason stands for any reason.
    static const QHash<QPair<QString, QString>, int> statuses{
        {{QStringLiteral("org.freedesktop.DBus.Error.NoReply"), {}}, SinkConnection::RequestTimedOut},
        {{QStringLiteral("org.freedesktop.DBus.Error.Timeout"), {}}, SinkConnection::RequestTimedOut},
        {{QStringLiteral("org.freedesktop.DBus.Error.TimedOut"), {}}, SinkConnection::RequestTimedOut},
        {{QStringLiteral("org.bluez.Error.NotReady"), {}}, SinkConnection::DeniedBySystem},
        {{QStringLiteral("org.bluez.Error.NotAvailable"), {}}, SinkConnection::DeniedBySystem},
        {{QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"), {}}, SinkConnection::DeniedBySystem},
        {{QStringLiteral("org.bluez.Error.Failed"), QStringLiteral("br-connection-page-timeout")},
         SinkConnection::RequestTimedOut},
        {{QStringLiteral("org.bluez.Error.Failed"), QStringLiteral("br-connection-timeout")},
         SinkConnection::RequestTimedOut},
        // The controller's own words for a phone that did not answer the page, and the errno text.
        {{QStringLiteral("org.bluez.Error.Failed"), QStringLiteral("Page Timeout")}, SinkConnection::RequestTimedOut},
        {{QStringLiteral("org.bluez.Error.Failed"), QStringLiteral("Host is down")}, SinkConnection::RequestTimedOut},
        {{QStringLiteral("org.bluez.Error.Failed"), QStringLiteral("br-connection-profile-unavailable")},
         SinkConnection::DeniedBySystem},
        {{QStringLiteral("org.bluez.Error.Failed"), QStringLiteral("br-connection-not-supported")},
         SinkConnection::DeniedBySystem},
        {{QStringLiteral("org.bluez.Error.Failed"), QStringLiteral("br-connection-refused")},
         SinkConnection::DeniedBySystem},
    };
    // The specific entry is tried first with the reason trimmed, then the name's any-reason entry.
    // Example: Failed with " Page Timeout " gives RequestTimedOut. Failed with "Input/output
    // error" has neither entry and gives UnknownFailure. NotReady with any text gives
    // DeniedBySystem.
    const auto specific = statuses.constFind({errorName, message.trimmed()});
    if (specific != statuses.cend())
        return *specific;
    return statuses.value({errorName, QString()}, SinkConnection::UnknownFailure);
}

qint32 Bluez::resultCodeForError(const QString &errorName)
{
    static const QHash<QString, qint32> codes{
        {QStringLiteral("org.freedesktop.DBus.Error.NoReply"), ResultCode::Timeout},
        {QStringLiteral("org.freedesktop.DBus.Error.Timeout"), ResultCode::Timeout},
        {QStringLiteral("org.freedesktop.DBus.Error.TimedOut"), ResultCode::Timeout},
        {QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"), ResultCode::AccessDenied},
        {QStringLiteral("org.bluez.Error.NotAuthorized"), ResultCode::AccessDenied},
        {QStringLiteral("org.bluez.Error.Rejected"), ResultCode::AccessDenied},
        {QStringLiteral("org.bluez.Error.NotReady"), ResultCode::NotReady},
        {QStringLiteral("org.bluez.Error.NotAvailable"), ResultCode::NotSupported},
        {QStringLiteral("org.bluez.Error.NotSupported"), ResultCode::NotSupported},
        {QStringLiteral("org.bluez.Error.InvalidArguments"), ResultCode::InvalidArgument},
        {QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"), ResultCode::InvalidArgument},
        {QStringLiteral("org.bluez.Error.InProgress"), ResultCode::Busy},
        {QStringLiteral("org.bluez.Error.DoesNotExist"), ResultCode::NotFound},
        {QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"), ResultCode::NotFound},
        {QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"), ResultCode::NotFound},
        {QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"), ResultCode::ServerUnavailable},
        {QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner"), ResultCode::ServerUnavailable},
        {QStringLiteral("org.freedesktop.DBus.Error.NoServer"), ResultCode::ServerUnavailable},
        {QStringLiteral("org.freedesktop.DBus.Error.Disconnected"), ResultCode::ServerUnavailable},
    };
    // Names missing from the table give Fail.
    return codes.value(errorName, ResultCode::Fail);
}

QString Bluez::errorSentence(const QString &failed, const QString &errorName, const QString &message)
{
    // The bus library's texts are paragraphs of possible causes; these say the reason plainly.
    static const QHash<QString, QString> reasons{
        {QStringLiteral("org.freedesktop.DBus.Error.NoReply"), QStringLiteral("no answer in time")},
        {QStringLiteral("org.freedesktop.DBus.Error.Timeout"), QStringLiteral("no answer in time")},
        {QStringLiteral("org.freedesktop.DBus.Error.TimedOut"), QStringLiteral("no answer in time")},
        {QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"), QStringLiteral("BlueZ is not running")},
        {QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner"), QStringLiteral("BlueZ is not running")},
        {QStringLiteral("org.freedesktop.DBus.Error.NoServer"), QStringLiteral("the system bus cannot be reached")},
        {QStringLiteral("org.freedesktop.DBus.Error.Disconnected"), QStringLiteral("the system bus cannot be reached")},
        {QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"), QStringLiteral("access denied")},
        {QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"), QStringLiteral("no such object")},
        {QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"), QStringLiteral("no such method")},
        {QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"), QStringLiteral("invalid arguments")},
        {QStringLiteral("org.freedesktop.DBus.Error.InvalidSignature"), QStringLiteral("a malformed answer")},
    };
    // A table reason wins. Otherwise BlueZ's own text may stand in, but never the text of an
    // org.freedesktop.DBus error.
    QString reason = reasons.value(errorName);
    // BlueZ's own texts are short names of the reason ("br-connection-refused", "Resource Not Ready").
    const QString text = message.simplified();
    // Only a non-empty text of at most 80 characters with no line break is used. Example: Failed
    // with "br-connection-refused" gives "X: br-connection-refused (org.bluez.Error.Failed).".
    if (reason.isEmpty() && !errorName.startsWith(QLatin1String("org.freedesktop.DBus.")) && !text.isEmpty()
        && text.size() <= 80 && !message.contains(QLatin1Char('\n')))
        reason = text;
    // With no error name, the result is the failed text plus any reason, ending with a full stop.
    if (errorName.isEmpty())
        return reason.isEmpty() ? failed + QLatin1Char('.') : QStringLiteral("%1: %2.").arg(failed, reason);
    // Example: ServiceUnknown gives "X: BlueZ is not running
    // (org.freedesktop.DBus.Error.ServiceUnknown).". An unknown name with a long text gives "X
    // (name).".
    return reason.isEmpty() ? QStringLiteral("%1 (%2).").arg(failed, errorName)
                            : QStringLiteral("%1: %2 (%3).").arg(failed, reason, errorName);
}

bool Bluez::isAlreadyGone(const QString &errorName)
{
    static const QSet<QString> gone{
        QStringLiteral("org.bluez.Error.NotConnected"),
        QStringLiteral("org.bluez.Error.DoesNotExist"),
        QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"),
    };
    // These names mean the device or object is no longer there.
    return gone.contains(errorName);
}

#pragma once

#include <QDBusArgument>
#include <QDBusMessage>
#include <QHash>
#include <QLatin1String>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// Reading what another process sent over D-Bus without trusting its shape. Demarshalling a
// QDBusArgument as a type it does not hold reads past the data (a crash in libdbus), so every
// argument is checked against its D-Bus signature before it is read. A message or value of
// the wrong shape is ignored by the caller; the first one of each kind is logged.
namespace CheckedDBus {

// Whether the message's arguments have exactly this signature ("oa{sa{sv}}"); logs the first
// mismatch of each kind. kind names what was expected, e.g. "InterfacesAdded signal".
bool hasSignature(const QDBusMessage &message, QLatin1String signature, const QString &kind);

// The D-Bus signature of a value taken from a message or from a variant inside one.
QString signatureOf(const QVariant &value);

// The value as T when its D-Bus signature is exactly signature; nothing otherwise. Works on
// message arguments and on values inside variants alike (QtDBus hands containers over as
// QDBusArgument and basic types already converted).
template<typename T>
std::optional<T> read(const QVariant &value, QLatin1String signature)
{
    if (signatureOf(value) != signature)
        return std::nullopt;
    if (value.metaType() == QMetaType::fromType<QDBusArgument>()) {
        T result;
        value.value<QDBusArgument>() >> result;
        return result;
    }
    if (value.metaType() != QMetaType::fromType<T>())
        return std::nullopt;
    return value.value<T>();
}

// Property name to D-Bus signature ("b", "s", "as", "o", ...). Properties not listed are not checked.
using PropertyTypes = QHash<QString, QLatin1String>;

// Whether every listed property present has its type; logs the first mismatch of each kind.
bool hasPropertyTypes(const QVariantMap &properties, const PropertyTypes &types, const QString &kind);

// Shorthands for properties already checked with hasPropertyTypes (empty when absent).
QString objectPath(const QVariant &value);
QStringList stringList(const QVariant &value);

// Logs text the first time kind is seen in this process, so a peer that keeps sending the same
// malformed message cannot flood the log.
void warnOnce(const QString &kind, const QString &text);

} // namespace CheckedDBus

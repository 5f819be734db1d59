/*
 * Checks D-Bus messages and values against the signatures they are expected to have before they
 * are read, and logs each kind of mismatch once per process.
 */
#include "sink/linux/checkeddbus.h"

#include "sink/linux/bluezlog.h"

#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QLoggingCategory>
#include <QSet>

#include <mutex>

bool CheckedDBus::hasSignature(const QDBusMessage &message, QLatin1String signature, const QString &kind)
{
    if (message.signature() == signature)
        return true;
    warnOnce(kind, QStringLiteral("Ignoring a malformed %1: signature \"%2\", expected \"%3\"")
                       .arg(kind, message.signature(), signature));
    return false;
}

QString CheckedDBus::signatureOf(const QVariant &value)
{
    // A container still in its marshalled form reports its own current signature; a basic type,
    // already converted, gets its signature from its metatype.
    if (value.metaType() == QMetaType::fromType<QDBusArgument>())
        return value.value<QDBusArgument>().currentSignature();
    // An invalid variant, such as a missing map entry, has an empty signature and so matches no
    // expected signature.
    if (!value.isValid())
        return {};
    return QString::fromLatin1(QDBusMetaType::typeToSignature(value.metaType()));
}

bool CheckedDBus::hasPropertyTypes(const QVariantMap &properties, const PropertyTypes &types, const QString &kind)
{
    for (auto type = types.cbegin(); type != types.cend(); ++type) {
        const auto property = properties.constFind(type.key());
        // A property that is absent passes; only the type of a present property is checked.
        if (property == properties.cend())
            continue;
        const QString signature = signatureOf(*property);
        if (signature != type.value()) {
            warnOnce(kind, QStringLiteral("Ignoring %1 whose property %2 has type \"%3\", expected \"%4\"")
                               .arg(kind, type.key(), signature, type.value()));
            return false;
        }
    }
    return true;
}

QString CheckedDBus::objectPath(const QVariant &value)
{
    // Any mismatch gives an empty path.
    return read<QDBusObjectPath>(value, QLatin1String("o")).value_or(QDBusObjectPath()).path();
}

QStringList CheckedDBus::stringList(const QVariant &value)
{
    return read<QStringList>(value, QLatin1String("as")).value_or(QStringList());
}

void CheckedDBus::warnOnce(const QString &kind, const QString &text)
{
    // The mutex guards the shared set across threads. A kind is recorded before its text is
    // logged, so any later text of the same kind is dropped, even when it differs.
    static std::mutex mutex;
    static QSet<QString> seen;
    {
        std::lock_guard lock(mutex);
        if (seen.contains(kind))
            return;
        seen.insert(kind);
    }
    qCWarning(lcCheckedDBus).noquote() << text;
}

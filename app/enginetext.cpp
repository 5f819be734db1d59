#include "app/enginetext.h"

#include <QCoreApplication>
#include <QList>
#include <QRegularExpression>

namespace {

const char context[] = "EngineText";

// The engine's and the BlueZ backend's texts that can reach a box, their variable parts as
// markers; the more particular before the more general. Parts that match no entry (a path, a
// D-Bus error name, BlueZ's own words) are shown as they came.
const char *const engineTexts[] = {
    //: %1 is why, one of the other texts here (e.g. "Request timed out").
    QT_TRANSLATE_NOOP("EngineText", "Failed to open connection: %1"),
    QT_TRANSLATE_NOOP("EngineText", "Request timed out"),
    QT_TRANSLATE_NOOP("EngineText", "Denied by system"),
    QT_TRANSLATE_NOOP("EngineText", "Unknown failure"),
    QT_TRANSLATE_NOOP("EngineText", "Unknown status"),
    //: %1 is the adapter's D-Bus path, e.g. /org/bluez/hci0.
    QT_TRANSLATE_NOOP("EngineText", "Bluetooth adapter %1 is powered off"),
    //: %1 is the adapter's D-Bus path. The adapter is fine: no sound server has offered to receive
    //: Bluetooth audio through it.
    QT_TRANSLATE_NOOP("EngineText", "Bluetooth adapter %1 offers no A2DP Audio Sink: no audio server (PipeWire or "
                                    "PulseAudio with Bluetooth support) has registered one"),
    QT_TRANSLATE_NOOP("EngineText", "Cannot reach the D-Bus system bus"),
    QT_TRANSLATE_NOOP("EngineText", "Not connected to the D-Bus system bus"),
    // What failed, with the reason and the D-Bus error name where known.
    //: A whole message: %1 is what failed (e.g. "Could not mark the phone as trusted"), %2 why
    //: (e.g. "no answer in time", or BlueZ's own words in English), %3 the D-Bus error name, kept
    //: as it is (e.g. org.freedesktop.DBus.Error.NoReply). Punctuate as a sentence of your language.
    QT_TRANSLATE_NOOP("EngineText", "%1: %2 (%3)."),
    //: A whole message: %1 is what failed (e.g. "Could not list BlueZ's devices"), %2 the D-Bus
    //: error name, kept as it is.
    QT_TRANSLATE_NOOP("EngineText", "%1 (%2)."),
    //: A whole message: %1 is what failed (e.g. "Could not disconnect the phone's audio"), %2 why
    //: (e.g. "access denied", or BlueZ's own words in English).
    QT_TRANSLATE_NOOP("EngineText", "%1: %2."),
    //: A whole message: %1 is what failed (e.g. "Could not follow BlueZ's devices"). Only the
    //: full stop is yours.
    QT_TRANSLATE_NOOP("EngineText", "%1."),
    //: What failed, the start of a message that may go on with ": " and why. %1 is the adapter's
    //: D-Bus path, e.g. /org/bluez/hci0.
    QT_TRANSLATE_NOOP("EngineText", "Could not check Bluetooth adapter %1"),
    //: What failed, the start of a message that may go on with ": " and why.
    QT_TRANSLATE_NOOP("EngineText", "Could not mark the phone as trusted"),
    //: What failed, the start of a message that may go on with ": " and why.
    QT_TRANSLATE_NOOP("EngineText", "Could not disconnect the phone's audio"),
    //: What failed, the start of a message that may go on with ": " and why.
    QT_TRANSLATE_NOOP("EngineText", "Could not follow BlueZ's devices"),
    //: What failed, the start of a message that may go on with ": " and why.
    QT_TRANSLATE_NOOP("EngineText", "Could not list BlueZ's devices"),
    //: Why something failed, after "...: " in the middle of a sentence (hence lower case).
    QT_TRANSLATE_NOOP("EngineText", "no answer in time"),
    //: Why something failed, after "...: " in the middle of a sentence (hence lower case).
    QT_TRANSLATE_NOOP("EngineText", "BlueZ is not running"),
    //: Why something failed, after "...: " in the middle of a sentence (hence lower case).
    QT_TRANSLATE_NOOP("EngineText", "the system bus cannot be reached"),
    //: Why something failed, after "...: " in the middle of a sentence (hence lower case).
    QT_TRANSLATE_NOOP("EngineText", "access denied"),
    //: Why something failed, after "...: " in the middle of a sentence (hence lower case).
    QT_TRANSLATE_NOOP("EngineText", "no such object"),
    //: Why something failed, after "...: " in the middle of a sentence (hence lower case).
    QT_TRANSLATE_NOOP("EngineText", "no such method"),
    //: Why something failed, after "...: " in the middle of a sentence (hence lower case).
    QT_TRANSLATE_NOOP("EngineText", "invalid arguments"),
    //: Why something failed, after "...: " in the middle of a sentence (hence lower case).
    QT_TRANSLATE_NOOP("EngineText", "a malformed answer"),
};

const QRegularExpression &markerPattern()
{
    static const QRegularExpression marker(QStringLiteral("%([1-9])"));
    return marker;
}

struct EngineText
{
    const char *source;
    QRegularExpression pattern; // the whole text, each marker a group
};

const QList<EngineText> &known()
{
    static const QList<EngineText> texts = [] {
        QList<EngineText> list;
        for (const char *source : engineTexts) {
            const QString text = QString::fromLatin1(source);
            QString pattern;
            qsizetype from = 0;
            for (const QRegularExpressionMatch &match : markerPattern().globalMatch(text)) {
                pattern += QRegularExpression::escape(text.mid(from, match.capturedStart() - from))
                    + QStringLiteral("(.+?)");
                from = match.capturedEnd();
            }
            pattern += QRegularExpression::escape(text.mid(from));
            list.append({source, QRegularExpression(QRegularExpression::anchoredPattern(pattern))});
        }
        return list;
    }();
    return texts;
}

} // namespace

QString shownEngineText(const QString &text)
{
    for (const EngineText &known : ::known()) {
        const QRegularExpressionMatch match = known.pattern.match(text);
        if (!match.hasMatch())
            continue;
        // The markers are filled in one pass, so a part that holds "%2" is shown as it is.
        const QString translated = QCoreApplication::translate(context, known.source);
        QString shown;
        qsizetype from = 0;
        for (const QRegularExpressionMatch &marker : markerPattern().globalMatch(translated)) {
            shown += translated.mid(from, marker.capturedStart() - from)
                + shownEngineText(match.captured(marker.captured(1).toInt()));
            from = marker.capturedEnd();
        }
        return shown + translated.mid(from);
    }
    return text;
}

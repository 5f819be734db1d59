#include "app/enginetext.h"

#include <QCoreApplication>
#include <QList>
#include <QRegularExpression>

namespace {

const char context[] = "EngineText";

// The engine's and the BlueZ backend's texts that can reach a box, their variable parts as
// markers; the more particular before the more general. Each is shown as its own words or, where
// those name a D-Bus object or error, as a text that leaves them out (the log keeps them). Parts
// that match no entry (BlueZ's own words) are shown as they came.
struct KnownText
{
    const char *engine;
    const char *shown;
};

const KnownText engineTexts[] = {
    //: %1 is why, one of the other texts here (e.g. "Request timed out").
    {"Failed to open connection: %1", QT_TRANSLATE_NOOP("EngineText", "Failed to open connection: %1")},
    {"Request timed out", QT_TRANSLATE_NOOP("EngineText", "Request timed out")},
    {"Denied by system", QT_TRANSLATE_NOOP("EngineText", "Denied by system")},
    {"Unknown failure", QT_TRANSLATE_NOOP("EngineText", "Unknown failure")},
    {"Unknown status", QT_TRANSLATE_NOOP("EngineText", "Unknown status")},
    {"Bluetooth adapter %1 is powered off", QT_TRANSLATE_NOOP("EngineText", "Bluetooth is switched off on this PC.")},
    //: The adapter is fine: no sound server has offered to receive Bluetooth audio through it.
    {"Bluetooth adapter %1 offers no A2DP Audio Sink: no audio server (PipeWire or PulseAudio with Bluetooth "
     "support) has registered one",
     QT_TRANSLATE_NOOP("EngineText", "This PC cannot receive a phone's audio yet: no sound server (PipeWire or "
                                     "PulseAudio with Bluetooth support) offers it.")},
    {"Cannot reach the D-Bus system bus", QT_TRANSLATE_NOOP("EngineText", "Cannot reach the D-Bus system bus")},
    {"Not connected to the D-Bus system bus", QT_TRANSLATE_NOOP("EngineText", "Not connected to the D-Bus system bus")},
    // What failed, with the reason and the D-Bus error name where known: the name stays in the log.
    //: A whole message: %1 is what failed (e.g. "Could not mark the phone as trusted"), %2 why
    //: (e.g. "no answer in time", or BlueZ's own words in English). Punctuate as a sentence of your language.
    {"%1: %2 (%3).", QT_TRANSLATE_NOOP("EngineText", "%1: %2.")},
    //: A whole message: %1 is what failed (e.g. "Could not follow BlueZ's devices"). Only the
    //: full stop is yours.
    {"%1 (%2).", QT_TRANSLATE_NOOP("EngineText", "%1.")},
    {"%1: %2.", QT_TRANSLATE_NOOP("EngineText", "%1: %2.")},
    {"%1.", QT_TRANSLATE_NOOP("EngineText", "%1.")},
    //: What failed, the start of a message that may go on with ": " and why.
    {"Could not check Bluetooth adapter %1", QT_TRANSLATE_NOOP("EngineText", "Could not check the Bluetooth adapter")},
    //: What failed, the start of a message that may go on with ": " and why.
    {"Could not mark the phone as trusted", QT_TRANSLATE_NOOP("EngineText", "Could not mark the phone as trusted")},
    //: What failed, the start of a message that may go on with ": " and why.
    {"Could not disconnect the phone's audio", QT_TRANSLATE_NOOP("EngineText", "Could not disconnect the phone's audio")},
    //: What failed, the start of a message that may go on with ": " and why.
    {"Could not follow BlueZ's devices", QT_TRANSLATE_NOOP("EngineText", "Could not follow BlueZ's devices")},
    //: What failed, the start of a message that may go on with ": " and why.
    {"Could not list BlueZ's devices", QT_TRANSLATE_NOOP("EngineText", "Could not list BlueZ's devices")},
    //: Why something failed, after "...: " in the middle of a sentence (hence lower case).
    {"no answer in time", QT_TRANSLATE_NOOP("EngineText", "no answer in time")},
    //: Why something failed, after "...: " in the middle of a sentence (hence lower case).
    {"BlueZ is not running", QT_TRANSLATE_NOOP("EngineText", "BlueZ is not running")},
    //: Why something failed, after "...: " in the middle of a sentence (hence lower case).
    {"the system bus cannot be reached", QT_TRANSLATE_NOOP("EngineText", "the system bus cannot be reached")},
    //: Why something failed, after "...: " in the middle of a sentence (hence lower case).
    {"access denied", QT_TRANSLATE_NOOP("EngineText", "access denied")},
    //: Why something failed, after "...: " in the middle of a sentence (hence lower case).
    {"no such object", QT_TRANSLATE_NOOP("EngineText", "no such object")},
    //: Why something failed, after "...: " in the middle of a sentence (hence lower case).
    {"no such method", QT_TRANSLATE_NOOP("EngineText", "no such method")},
    //: Why something failed, after "...: " in the middle of a sentence (hence lower case).
    {"invalid arguments", QT_TRANSLATE_NOOP("EngineText", "invalid arguments")},
    //: Why something failed, after "...: " in the middle of a sentence (hence lower case).
    {"a malformed answer", QT_TRANSLATE_NOOP("EngineText", "a malformed answer")},
    // BlueZ's own short names of a reason, in plain words.
    //: Why something failed, after "...: " in the middle of a sentence (hence lower case).
    {"br-connection-page-timeout", QT_TRANSLATE_NOOP("EngineText", "the phone did not answer")},
    {"Page Timeout", QT_TRANSLATE_NOOP("EngineText", "the phone did not answer")},
    {"br-connection-timeout", QT_TRANSLATE_NOOP("EngineText", "the phone did not answer")},
    //: Why something failed, after "...: " in the middle of a sentence (hence lower case).
    {"br-connection-refused", QT_TRANSLATE_NOOP("EngineText", "the phone refused the connection")},
    //: Why something failed, after "...: " in the middle of a sentence (hence lower case).
    {"br-connection-busy", QT_TRANSLATE_NOOP("EngineText", "Bluetooth is busy with this phone")},
    //: Why something failed, after "...: " in the middle of a sentence (hence lower case).
    {"br-connection-adapter-not-powered", QT_TRANSLATE_NOOP("EngineText", "Bluetooth is switched off on this PC")},
    //: Why something failed, after "...: " in the middle of a sentence (hence lower case).
    {"br-connection-profile-unavailable", QT_TRANSLATE_NOOP("EngineText", "the phone does not offer its audio")},
    {"br-connection-not-supported", QT_TRANSLATE_NOOP("EngineText", "the phone does not offer its audio")},
};

const QRegularExpression &markerPattern()
{
    static const QRegularExpression marker(QStringLiteral("%([1-9])"));
    return marker;
}

struct EngineText
{
    const char *shown;
    QRegularExpression pattern; // the engine's whole text, each marker a group
};

const QList<EngineText> &known()
{
    static const QList<EngineText> texts = [] {
        QList<EngineText> list;
        for (const KnownText &entry : engineTexts) {
            const QString text = QString::fromLatin1(entry.engine);
            QString pattern;
            qsizetype from = 0;
            for (const QRegularExpressionMatch &match : markerPattern().globalMatch(text)) {
                pattern += QRegularExpression::escape(text.mid(from, match.capturedStart() - from))
                    + QStringLiteral("(.+?)");
                from = match.capturedEnd();
            }
            pattern += QRegularExpression::escape(text.mid(from));
            list.append({entry.shown, QRegularExpression(QRegularExpression::anchoredPattern(pattern))});
        }
        return list;
    }();
    return texts;
}

// A D-Bus error name (org.bluez.Error.Failed) or object path (/org/bluez/hci0), with the
// brackets around it: internal names the user has no use for.
const QRegularExpression &internalNamePattern()
{
    static const QRegularExpression name(
        QStringLiteral(R"(\s*\(?\b(?:[A-Za-z_][\w]*\.)+Error(?:\.[\w]+)+\)?|\s*/org(?:/[\w]+)+)"));
    return name;
}

QString translated(const QString &text)
{
    for (const EngineText &known : ::known()) {
        const QRegularExpressionMatch match = known.pattern.match(text);
        if (!match.hasMatch())
            continue;
        // The markers are filled in one pass, so a part that holds "%2" is shown as it is.
        const QString shownText = QCoreApplication::translate(context, known.shown);
        QString shown;
        qsizetype from = 0;
        for (const QRegularExpressionMatch &marker : markerPattern().globalMatch(shownText)) {
            shown += shownText.mid(from, marker.capturedStart() - from)
                + translated(match.captured(marker.captured(1).toInt()));
            from = marker.capturedEnd();
        }
        return shown + shownText.mid(from);
    }
    return text;
}

} // namespace

QString shownEngineText(const QString &text)
{
    // Whatever came unknown may still name them.
    return translated(text).remove(internalNamePattern());
}

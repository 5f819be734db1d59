/*
 * Makes another device's name displayable in one pass: direction controls are dropped, control
 * characters and line or paragraph separators become spaces, and any right-to-left character marks
 * the whole name for isolation. The cut to the maximum length comes before the isolates are added.
 */
#include "app/shownname.h"

namespace {
constexpr qsizetype maximumLength = 64;

constexpr char16_t firstStrongIsolate = 0x2068;
constexpr char16_t popDirectionalIsolate = 0x2069;

// Embeddings, overrides and isolates: U+202A..U+202E and U+2066..U+2069.
bool isDirectionControl(QChar c)
{
    const char16_t code = c.unicode();
    return (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

bool isRightToLeft(QChar c)
{
    const QChar::Direction direction = c.direction();
    return direction == QChar::DirR || direction == QChar::DirAL;
}
} // namespace

QString shownDeviceName(const QString &name)
{
    QString shown;
    // The two extra places are for the isolate pair.
    shown.reserve(qMin(name.size(), maximumLength) + 2);
    bool rightToLeft = false;
    for (const QChar c : name) {
        if (isDirectionControl(c))
            continue;
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph)
            shown.append(QLatin1Char(' '));
        else
            shown.append(c);
        rightToLeft = rightToLeft || isRightToLeft(c);
    }

    if (shown.size() > maximumLength) {
        // 63 characters leave room for the ellipsis. A 70-character name ends as 63 plus the
        // ellipsis, or as 62 plus it when the 63rd character is a high surrogate.
        qsizetype keep = maximumLength - 1;
        // Never half a surrogate pair.
        if (shown.at(keep - 1).isHighSurrogate())
            --keep;
        shown.truncate(keep);
        shown.append(QChar(0x2026));
    }
    if (rightToLeft)
        shown = QChar(firstStrongIsolate) + shown + QChar(popDirectionalIsolate);
    return shown;
}

QString shownTrackField(const QString &field)
{
    return shownDeviceName(field.simplified());
}

QString audioSessionLabel(const QString &deviceName)
{
    return QStringLiteral("Calyra (%1)").arg(shownDeviceName(deviceName));
}

#include "app/linux/xdgautostart.h"

#include "app/identity.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace {

// A string value of a desktop entry: backslashes and control characters escaped.
QString escapedString(const QString &text)
{
    QString value;
    for (QChar c : text) {
        if (c == u'\\')
            value += QStringLiteral("\\\\");
        else if (c == u'\n')
            value += QStringLiteral("\\n");
        else if (c == u'\t')
            value += QStringLiteral("\\t");
        else if (c == u'\r')
            value += QStringLiteral("\\r");
        else
            value += c;
    }
    return value;
}

// A string value as it reads, its escapes undone: \s, \n, \t, \r and \\ (others stay as written).
QString unescapedString(const QString &value)
{
    QString text;
    text.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c != u'\\' || i + 1 == value.size()) {
            text += c;
            continue;
        }
        switch (value.at(++i).unicode()) {
        case 's': text += u' '; break;
        case 'n': text += u'\n'; break;
        case 't': text += u'\t'; break;
        case 'r': text += u'\r'; break;
        case '\\': text += u'\\'; break;
        default: text += c; text += value.at(i); break;
        }
    }
    return text;
}

// The keys of an entry's [Desktop Entry] group, their values unescaped (localised keys included).
QHash<QString, QString> desktopEntryKeys(const QString &path)
{
    QHash<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return keys;
    bool inGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'[')) {
            inGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!inGroup || line.startsWith(u'#') || equals < 0)
            continue;
        keys.insert(line.left(equals).trimmed(), unescapedString(line.mid(equals + 1).trimmed()));
    }
    return keys;
}

// Whether the desktop starts an entry at login: it is a readable file, not hidden, not turned
// off the way GNOME's settings do it, and its TryExec names a program that is there.
bool startsAtLogin(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return false;
    const QHash<QString, QString> keys = desktopEntryKeys(path);
    if (keys.isEmpty())
        return false;
    if (keys.value(QStringLiteral("Hidden")) == QLatin1String("true"))
        return false;
    if (keys.value(QStringLiteral("X-GNOME-Autostart-enabled")) == QLatin1String("false"))
        return false;
    const QString tryExec = keys.value(QStringLiteral("TryExec"));
    if (!tryExec.isEmpty()) {
        const QFileInfo program(tryExec);
        if (program.isAbsolute() ? !(program.isFile() && program.isExecutable())
                                 : QStandardPaths::findExecutable(tryExec).isEmpty())
            return false;
    }
    return true;
}

} // namespace

XdgAutostart::XdgAutostart(const QString &applicationId, const QString &executablePath)
    : fileName(applicationId + QStringLiteral(".desktop")), executablePath(executablePath)
{
}

QString XdgAutostart::userEntryPath() const
{
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative value is invalid and to be ignored.
    if (configHome.isEmpty() || QDir::isRelativePath(configHome))
        configHome = QDir::homePath() + QStringLiteral("/.config");
    return configHome + QStringLiteral("/autostart/") + fileName;
}

QString XdgAutostart::systemEntryPath() const
{
    QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/etc/xdg");
    for (const QString &dir : dirs.split(u':', Qt::SkipEmptyParts)) {
        if (QDir::isRelativePath(dir))
            continue;
        const QString path = dir + QStringLiteral("/autostart/") + fileName;
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

bool XdgAutostart::isEnabled() const
{
    const QString user = userEntryPath();
    // The user's entry shadows the system's whatever it says, even when it cannot be read.
    if (QFileInfo::exists(user))
        return startsAtLogin(user);
    const QString system = systemEntryPath();
    return !system.isEmpty() && startsAtLogin(system);
}

QString XdgAutostart::setEnabled(bool enabled)
{
    if (enabled)
        return write(entryText(false));
    const QString system = systemEntryPath();
    if (!system.isEmpty() && startsAtLogin(system))
        return write(entryText(true));
    const QString user = userEntryPath();
    QFile entry(user);
    if (!QFileInfo::exists(user) || entry.remove())
        return {};
    //: %1 is the path of the file that starts Calyra at login, %2 the system's reason.
    return QCoreApplication::translate("LoginStart", "Calyra could not remove %1: %2.")
        .arg(QDir::toNativeSeparators(user), entry.errorString());
}

QString XdgAutostart::execValue(const QString &path)
{
    // The key splits its value at spaces and gives meaning to a few more characters, so such a
    // path is quoted; the value is then escaped as a desktop entry string, and literal percent
    // signs are doubled to stay clear of field codes.
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString argument = path;
    if (std::any_of(path.cbegin(), path.cend(), [](QChar c) { return reserved.contains(c); })) {
        argument = QStringLiteral("\"");
        for (QChar c : path) {
            if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
                argument += u'\\';
            argument += c;
        }
        argument += u'"';
    }
    return escapedString(argument).replace(u'%', QStringLiteral("%%"));
}

QByteArray XdgAutostart::entryText(bool hidden) const
{
    QString text = QStringLiteral("[Desktop Entry]\nType=Application\nName=Calyra\nIcon=")
        + QLatin1String(Identity::iconName) + QStringLiteral("\nExec=") + execValue(executablePath)
        + QStringLiteral("\nTryExec=") + escapedString(executablePath) + u'\n';
    if (hidden)
        text += QStringLiteral("Hidden=true\nX-GNOME-Autostart-enabled=false\n");
    else
        text += QStringLiteral("X-GNOME-Autostart-enabled=true\n");
    return text.toUtf8();
}

QString XdgAutostart::write(const QByteArray &text) const
{
    const QString path = userEntryPath();
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return QCoreApplication::translate("LoginStart", "Calyra could not create the folder %1.")
            .arg(QDir::toNativeSeparators(folder));
    // A link in the entry's place (to the user's menu entry, say) is replaced, not written
    // through: what it points to is not ours.
    QFile link(path);
    if (QFileInfo(path).isSymLink() && !link.remove())
        //: %1 is the path of the file that starts Calyra at login, %2 the system's reason.
        return QCoreApplication::translate("LoginStart", "Calyra could not write %1: %2.")
            .arg(QDir::toNativeSeparators(path), link.errorString());
    // Whole or not at all: a desktop must never read half an entry.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        //: %1 is the path of the file that starts Calyra at login, %2 the system's reason.
        return QCoreApplication::translate("LoginStart", "Calyra could not write %1: %2.")
            .arg(QDir::toNativeSeparators(path), file.errorString());
    return {};
}

#pragma once

#include "widgets/loginstart.h"

#include <QString>

// The start at login of a freedesktop.org desktop: an entry in the user's autostart folder
// ($XDG_CONFIG_HOME/autostart), which shadows a system-wide one of the same name
// ($XDG_CONFIG_DIRS/autostart). The folders are read from the environment at each call.
class XdgAutostart final : public LoginStart
{
public:
    // The entry <applicationId>.desktop, starting the executable at executablePath.
    XdgAutostart(const QString &applicationId, const QString &executablePath);

    bool isEnabled() const override;
    QString setEnabled(bool enabled) override;

    // Where the user's entry is.
    QString userEntryPath() const;
    // The executable as the Exec value of a desktop entry.
    static QString execValue(const QString &executablePath);

private:
    // The system-wide entry the desktop would use without the user's, or empty.
    QString systemEntryPath() const;
    // The entry file this application writes; hidden: one that turns a system-wide entry off.
    QByteArray entryText(bool hidden) const;
    QString write(const QByteArray &text) const;

    const QString fileName;
    const QString executablePath;
};

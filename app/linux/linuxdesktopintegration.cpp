// A freedesktop.org desktop: autostart entries, the hicolor theme, the XDG configuration folder.
#include "app/desktopintegration.h"

#include "app/identity.h"
#include "app/linux/xdgautostart.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace {

class LinuxDesktopIntegration final : public DesktopIntegration
{
public:
    explicit LinuxDesktopIntegration(const QString &executableDirectory) : executableDirectory(executableDirectory) {}

    QtCompat::ColorScheme colorScheme() const override { return QtCompat::colorScheme(); }

    StartupHelp::Steps startupSteps() const override { return StartupHelp::Steps::Linux; }

    std::unique_ptr<LoginStart> loginStart(const QString &executablePath) const override
    {
        return std::make_unique<XdgAutostart>(QLatin1String(Identity::applicationId), executablePath);
    }

    QString maintenanceToolPath() const override
    {
        // The installer framework's name for its maintenance program, beside the executable.
        return executableDirectory + QStringLiteral("/maintenancetool");
    }

    bool isInstalledCopy() const override
    {
        // The package puts the desktop entry beside the binary's prefix.
        return QFileInfo::exists(executableDirectory + QStringLiteral("/../share/applications/")
                                 + QLatin1String(Identity::applicationId) + QStringLiteral(".desktop"));
    }

    QString settingsFolder() const override
    {
        // An installed build sits in a folder the user cannot write; keeping the file there would
        // make every save fail, so it moves to the user's configuration folder, for reading too.
        // An installed copy always does, so that running it as root never drops a stray file
        // into /usr/bin.
        if (!isInstalledCopy() && QFileInfo(executableDirectory).isWritable())
            return executableDirectory;
        return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    }

private:
    const QString executableDirectory;
};

} // namespace

std::unique_ptr<DesktopIntegration> createDefaultDesktopIntegration(const QString &executableDirectory)
{
    return std::make_unique<LinuxDesktopIntegration>(executableDirectory);
}

// A desktop the build knows nothing of: only what Qt itself can tell.
#include "app/desktopintegration.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace {

class NullDesktopIntegration final : public DesktopIntegration
{
public:
    explicit NullDesktopIntegration(const QString &executableDirectory) : executableDirectory(executableDirectory) {}

    QtCompat::ColorScheme colorScheme() const override { return QtCompat::colorScheme(); }

    StartupHelp::Steps startupSteps() const override
    {
#ifdef Q_OS_WIN
        return StartupHelp::Steps::Windows;
#else
        return StartupHelp::Steps::Linux;
#endif
    }

    // The user has the desktop start the program by hand, as the start-up help describes.
    std::unique_ptr<LoginStart> loginStart(const QString &) const override { return nullptr; }

    QString maintenanceToolPath() const override { return executableDirectory + QStringLiteral("/maintenancetool"); }

    // No package manager this build knows of installs it.
    bool isInstalledCopy() const override { return false; }

    QString settingsFolder() const override
    {
        if (QFileInfo(executableDirectory).isWritable())
            return executableDirectory;
        return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    }

private:
    const QString executableDirectory;
};

} // namespace

std::unique_ptr<DesktopIntegration> createDefaultDesktopIntegration(const QString &executableDirectory)
{
    return std::make_unique<NullDesktopIntegration>(executableDirectory);
}

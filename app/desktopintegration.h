#pragma once

#include "widgets/loginstart.h"
#include "widgets/qtcompat.h"
#include "widgets/startuphelp.h"

#include <QString>

#include <memory>

// What the window asks of the desktop and of the installation it runs from.
class DesktopIntegration
{
public:
    virtual ~DesktopIntegration() = default;

    // The desktop's colour scheme at the time of asking.
    virtual QtCompat::ColorScheme colorScheme() const = 0;
    // How this desktop starts a program at login: the steps the start-up help describes.
    virtual StartupHelp::Steps startupSteps() const = 0;
    // The switch that has the desktop start the given executable at login; null where the
    // user does that by hand.
    virtual std::unique_ptr<LoginStart> loginStart(const QString &executablePath) const = 0;
    // The installer's maintenance tool.
    virtual QString maintenanceToolPath() const = 0;
    // Whether this copy was installed by the package manager.
    virtual bool isInstalledCopy() const = 0;
    // The folder the settings file lives in.
    virtual QString settingsFolder() const = 0;

protected:
    DesktopIntegration() = default;
    Q_DISABLE_COPY_MOVE(DesktopIntegration)
};

// This platform's integration for an executable in the given folder (defined by the backend
// folder the build compiles).
std::unique_ptr<DesktopIntegration> createDefaultDesktopIntegration(const QString &executableDirectory);

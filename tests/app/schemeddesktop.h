/*
 * Wraps the platform's default desktop integration for a folder, so a test can fix the colour
 * scheme. colorScheme returns the scheme given at construction, and the other overrides pass
 * straight through to the wrapped object, which the wrapper creates and owns for its whole life.
 */
#pragma once

#include "app/desktopintegration.h"

// This platform's desktop integration for a folder, with the colour scheme a test chooses.
class SchemedDesktop final : public DesktopIntegration
{
public:
    SchemedDesktop(const QString &executableDirectory, QtCompat::ColorScheme scheme)
        : platform(createDefaultDesktopIntegration(executableDirectory)), scheme(scheme)
    {
    }

    // The wrapped integration's scheme is never asked, so the test's choice holds whatever the
    // host uses.
    QtCompat::ColorScheme colorScheme() const override { return scheme; }
    StartupHelp::Steps startupSteps() const override { return platform->startupSteps(); }
    std::unique_ptr<LoginStart> loginStart(const QString &executablePath) const override
    {
        return platform->loginStart(executablePath);
    }
    QString maintenanceToolPath() const override { return platform->maintenanceToolPath(); }
    bool isInstalledCopy() const override { return platform->isInstalledCopy(); }
    QString settingsFolder() const override { return platform->settingsFolder(); }

private:
    const std::unique_ptr<DesktopIntegration> platform;
    const QtCompat::ColorScheme scheme;
};

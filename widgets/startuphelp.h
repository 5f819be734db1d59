#pragma once

#include <QDialog>

// Explains how to have the application start at login.
class StartupHelp final : public QDialog
{
public:
    // Whose way of starting programs at login the text describes.
    enum class Steps { Windows, Linux };

    // The dialog for a given executable, in the steps of the given system.
    StartupHelp(const QString &executablePath, Steps steps, QWidget *parent = nullptr);
    ~StartupHelp() override;

    // The help text (HTML) naming executablePath, in the steps of the given system.
    static QString helpText(const QString &executablePath, Steps steps);

private:
    Q_DISABLE_COPY_MOVE(StartupHelp)
};

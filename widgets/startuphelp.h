#pragma once

#include <QDialog>

// Explains how to have the application start at login.
class StartupHelp final : public QDialog
{
public:
    // Whose way of starting programs at login the text describes.
    enum class Steps { Windows, Linux };

    explicit StartupHelp(QWidget *parent = nullptr);
    // The dialog for a given executable; the constructor above passes the running one.
    explicit StartupHelp(const QString &executablePath, QWidget *parent = nullptr);
    ~StartupHelp() override;

    // The help text (HTML) naming executablePath, in the steps of the given system.
    static QString helpText(const QString &executablePath, Steps steps = nativeSteps());
    // The steps of the system this build runs on.
    static Steps nativeSteps();

private:
    Q_DISABLE_COPY_MOVE(StartupHelp)
};

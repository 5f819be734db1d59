#pragma once

#include "widgets/loginstart.h"

#include <QCoreApplication>
#include <QDialog>

#include <memory>

class QCheckBox;
class QLabel;

// How to have the application start at login: the steps to take by hand, or, where the
// application can do it itself, a check box that does it.
class StartupHelp final : public QDialog
{
    Q_DECLARE_TR_FUNCTIONS(StartupHelp)

public:
    // Whose way of starting programs at login the dialog follows: Windows by hand, Linux
    // through the check box.
    enum class Steps { Windows, Linux };

    // The dialog for a given executable, in the way of the given system. loginStart reads and
    // sets the start at login behind the check box (Linux); without one the box is disabled.
    StartupHelp(const QString &executablePath, Steps steps, std::unique_ptr<LoginStart> loginStart = nullptr,
                QWidget *parent = nullptr);
    ~StartupHelp() override;

    // The help text (HTML) naming executablePath, in the way of the given system.
    static QString helpText(const QString &executablePath, Steps steps);

protected:
    // Reads the start at login again at every opening: desktop settings may have changed it.
    void showEvent(QShowEvent *event) override;

private:
    void showLoginStart();
    void switchLoginStart(bool enabled);

    const std::unique_ptr<LoginStart> loginStart;
    QCheckBox *startAtLogin = nullptr;
    QLabel *problem = nullptr;

    Q_DISABLE_COPY_MOVE(StartupHelp)
};

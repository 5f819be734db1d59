#pragma once

#include <QDialog>

// Explains how to have the application start at login.
class StartupHelp : public QDialog
{
public:
    explicit StartupHelp(QWidget *parent = nullptr);
    ~StartupHelp() override;
};

#pragma once

#include <QString>

// Whether the desktop starts the application when the user logs in, and the switch for it.
class LoginStart
{
public:
    virtual ~LoginStart() = default;

    // Whether the desktop would start the application at the next login, as its files say now.
    virtual bool isEnabled() const = 0;
    // Has the desktop start the application at login, or no longer; returns what went wrong,
    // as a sentence for the user, or an empty text when it worked.
    virtual QString setEnabled(bool enabled) = 0;

protected:
    LoginStart() = default;
    Q_DISABLE_COPY_MOVE(LoginStart)
};

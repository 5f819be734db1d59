#pragma once

#include "sink/mediakeyinjector.h"

#include <QByteArray>

#include <memory>

// Media keys on Linux: XTest on the X11 display where there is one, else a uinput virtual
// keyboard where /dev/uinput is writable, else every stroke is refused with an errno value.
std::unique_ptr<MediaKeyInjector> createLinuxMediaKeyInjector();

// Fakes the keys through the XTest extension of the named X server (empty: $DISPLAY).
// Null, with *error set, when the display cannot be opened or lacks XTest.
std::unique_ptr<MediaKeyInjector> createXTestKeyInjector(const QByteArray &displayName, int *error);

// Writes one key stroke as Linux input events (down, sync, up, sync) to a file descriptor it
// owns: a uinput virtual keyboard, or anything else that takes the events, such as a pipe.
class UinputKeyInjector final : public MediaKeyInjector
{
public:
    explicit UinputKeyInjector(int fd);
    ~UinputKeyInjector() override;

    // Creates the virtual keyboard; null, with *error set, when /dev/uinput refuses.
    static std::unique_ptr<UinputKeyInjector> createVirtualKeyboard(int *error);
    // The Linux key code of a Windows virtual-key code; 0 for a key we do not send.
    static int keyCodeFor(quint16 virtualKey);

    int injectKeyStroke(quint16 virtualKey) override;
    quint32 lastError() const override { return lastErrorCode; }

private:
    int fd;
    quint32 lastErrorCode = 0;

    Q_DISABLE_COPY_MOVE(UinputKeyInjector)
};

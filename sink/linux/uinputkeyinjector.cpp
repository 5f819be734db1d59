/*
 * Sends media key strokes through a Linux input device. createVirtualKeyboard opens /dev/uinput,
 * enables key and sync events for the three media keys, and creates the device. injectKeyStroke
 * maps a VirtualKey code through keyCodeFor and writes press, sync, release and sync in a single
 * write. The injector owns its descriptor and destroys the device and closes it when it is
 * destroyed.
 */
#include "sink/linux/linuxkeyinjector.h"

#include <linux/input.h>
#include <linux/uinput.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

// The only keys the virtual keyboard announces, so every key keyCodeFor returns must be listed
// here.
constexpr int MediaKeys[] = {KEY_PLAYPAUSE, KEY_NEXTSONG, KEY_PREVIOUSSONG};

input_event inputEvent(quint16 type, quint16 code, qint32 value)
{
    input_event event;
    // Zeroing first leaves any padding and unset fields at zero.
    std::memset(&event, 0, sizeof event);
    gettimeofday(&event.time, nullptr);
    event.type = type;
    event.code = code;
    event.value = value;
    return event;
}

} // namespace

UinputKeyInjector::UinputKeyInjector(int fd) : fd(fd) {}

UinputKeyInjector::~UinputKeyInjector()
{
    if (fd >= 0) {
        ioctl(fd, UI_DEV_DESTROY); // harmless on anything that is not a uinput device
        ::close(fd);
    }
}

std::unique_ptr<UinputKeyInjector> UinputKeyInjector::createVirtualKeyboard(int *error)
{
    const int fd = ::open("/dev/uinput", O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *error = errno;
        return nullptr;
    }
    // Each ioctl runs only while ok is still true, so errno still holds the cause of the first
    // failure when it is read below.
    bool ok = ioctl(fd, UI_SET_EVBIT, EV_KEY) == 0 && ioctl(fd, UI_SET_EVBIT, EV_SYN) == 0;
    for (int key : MediaKeys)
        ok = ok && ioctl(fd, UI_SET_KEYBIT, key) == 0;
    uinput_setup setup;
    std::memset(&setup, 0, sizeof setup);
    setup.id.bustype = BUS_VIRTUAL;
    // The setup struct is already zeroed, so copying at most one byte less than the buffer keeps
    // the name terminated.
    std::strncpy(setup.name, "Calyra media keys", UINPUT_MAX_NAME_SIZE - 1);
    ok = ok && ioctl(fd, UI_DEV_SETUP, &setup) == 0 && ioctl(fd, UI_DEV_CREATE) == 0;
    if (!ok) {
        *error = errno;
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<UinputKeyInjector>(fd);
}

int UinputKeyInjector::keyCodeFor(quint16 virtualKey)
{
    switch (virtualKey) {
    case VirtualKey::MediaPlayPause: return KEY_PLAYPAUSE;
    case VirtualKey::MediaNextTrack: return KEY_NEXTSONG;
    case VirtualKey::MediaPrevTrack: return KEY_PREVIOUSSONG;
    default: return 0;
    }
}

int UinputKeyInjector::injectKeyStroke(quint16 virtualKey)
{
    const int key = keyCodeFor(virtualKey);
    if (key == 0) {
        lastErrorCode = EINVAL;
        return 0;
    }
    const input_event stroke[] = {
        inputEvent(EV_KEY, quint16(key), 1),
        inputEvent(EV_SYN, SYN_REPORT, 0),
        inputEvent(EV_KEY, quint16(key), 0),
        inputEvent(EV_SYN, SYN_REPORT, 0),
    };
    // One write, so the press never reaches the system without its release.
    const ssize_t written = ::write(fd, stroke, sizeof stroke);
    if (written == ssize_t(sizeof stroke))
        return 2;
    // A short write returns a count without setting errno, so EIO is recorded instead.
    lastErrorCode = written < 0 ? quint32(errno) : quint32(EIO);
    // If at least the press and its sync (two of the four events) went in, one record counts as
    // injected; otherwise none.
    return written >= ssize_t(2 * sizeof(input_event)) ? 1 : 0;
}

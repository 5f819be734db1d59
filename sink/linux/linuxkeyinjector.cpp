#include "sink/linux/linuxkeyinjector.h"
#include "sink/linux/xtestdisplay.h"

#include <QGuiApplication>
#if QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#endif

#include <cerrno>

namespace {

// Picks the way in at the first stroke (the display may not exist when the engine is built),
// and at each later stroke while none could be had, so a session that gains a display or
// uinput access starts working.
class LinuxMediaKeyInjector final : public MediaKeyInjector
{
public:
    int injectKeyStroke(quint16 virtualKey) override
    {
        if (!backend && !choose())
            return 0;
        return backend->injectKeyStroke(virtualKey);
    }

    quint32 lastError() const override { return backend ? backend->lastError() : lastErrorCode; }

private:
    bool choose()
    {
        int error = 0;
#if QT_CONFIG(xcb)
        // qGuiApp casts whatever application object there is; only a QGuiApplication has a native interface.
        auto *guiApp = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
        if (auto *x11 = guiApp ? guiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
            if (x11->display())
                backend = createXTestKeyInjectorOn(x11->display(), false, &error);
        }
#endif
        if (!backend && !qEnvironmentVariableIsEmpty("DISPLAY"))
            backend = createXTestKeyInjector(QByteArray(), &error);
        if (!backend)
            backend = UinputKeyInjector::createVirtualKeyboard(&error);
        if (!backend)
            lastErrorCode = quint32(error ? error : ENODEV);
        return backend != nullptr;
    }

    std::unique_ptr<MediaKeyInjector> backend;
    quint32 lastErrorCode = 0;
};

} // namespace

std::unique_ptr<MediaKeyInjector> createLinuxMediaKeyInjector()
{
    return std::make_unique<LinuxMediaKeyInjector>();
}

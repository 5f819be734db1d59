#pragma once

// The main window over do-nothing sink backends, with its settings in a temporary directory.
//
//   ShellWindow w(R"({"startMinimized": true})");   // init.json written before construction
//   w.invoke("saveInitData");
//   QCOMPARE(w.settingsFile(), expected);
//
// With a sink fake handed in, the engine runs on it instead, for a phone the test lists itself.

#include "app/calyra.h"
#include "app/platformservices.h"
#include "doubles/fakemediakeyinjector.h"
#include "doubles/fakesinkplatform.h"
#include "schemeddesktop.h"
#include "sink/bluetootha2dpsink.h"
#include "sink/null/nullbackends.h"
#include "support/messageboxcatcher.h"
#include "support/press.h"

#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QTemporaryDir>

#include <memory>

#include <sys/stat.h>
#include <sys/sysmacros.h>

class ShellWindow
{
public:
    // What stands where init.json is expected before the window is built. The device node is
    // this test's own, made in the temporary directory: an endless source like /dev/zero.
    enum class Settings { Missing, File, Directory, Fifo, DeviceNode, LinkToFile, LinkToFifo, LinkToDeviceNode };

    explicit ShellWindow(Settings kind = Settings::Missing, const QByteArray &content = {},
                         bool trayAvailable = true, QtCompat::ColorScheme scheme = QtCompat::ColorScheme::Light,
                         std::shared_ptr<FakeSinkPlatform> platform = {})
    {
        prepared = prepare(kind, content);
        PlatformServices services = ShellWindow::services(dir.path(), trayAvailable, keys, platform);
        services.desktop = std::make_shared<SchemedDesktop>(dir.path(), scheme);
        window = std::make_unique<Calyra>(services);
    }

    // Whether what the kind asks for could be made (a device node needs root).
    bool prepared = true;

    static PlatformServices services(const QString &executableDirectory, bool trayAvailable,
                                     const std::shared_ptr<FakeMediaKeyInjector> &keys,
                                     const std::shared_ptr<FakeSinkPlatform> &platform = {})
    {
        PlatformServices services;
        services.executableDirectory = executableDirectory;
        services.makeSink = [keys, platform](QObject *parent) {
            if (platform)
                return new BluetoothA2DPSink(platform->share(), keys->share(), parent);
            return new BluetoothA2DPSink(std::make_unique<NullSinkPlatform>(), keys->share(), parent);
        };
        services.systemTrayAvailable = [trayAvailable] { return trayAvailable; };
        return services;
    }

    QString settingsPath() const { return dir.filePath(QStringLiteral("init.json")); }

    // The file system node at a path, links not followed: "file", "dir", "fifo", "chr", "link".
    static QString nodeKind(const QString &path)
    {
        struct stat buffer {};
        if (::lstat(QFile::encodeName(path).constData(), &buffer) != 0)
            return QStringLiteral("none");
        switch (buffer.st_mode & S_IFMT) {
        case S_IFREG: return QStringLiteral("file");
        case S_IFDIR: return QStringLiteral("dir");
        case S_IFIFO: return QStringLiteral("fifo");
        case S_IFCHR: return QStringLiteral("chr");
        case S_IFLNK: return QStringLiteral("link");
        default: return QStringLiteral("other");
        }
    }

    QByteArray settingsFile() const
    {
        QFile file(settingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Runs one of the window's slots by name, as a connection would.
    void invoke(const char *slot) { QMetaObject::invokeMethod(window.get(), slot, Qt::DirectConnection); }
    // Clicks the button, or triggers the menu entry, of that object name (see support/press.h).
    void press(const char *objectName) { ::press(window.get(), objectName); }

    template<typename T>
    T *child(const char *objectName) const { return window->findChild<T *>(QLatin1String(objectName)); }

    QTemporaryDir dir;
    std::shared_ptr<FakeMediaKeyInjector> keys = FakeMediaKeyInjector::create();
    // Alive for the window's whole life: settings errors and, without Bluetooth, discovery
    // errors are reported in modal boxes, some of them during construction.
    MessageBoxCatcher catcher;
    std::unique_ptr<Calyra> window;

private:
    bool prepare(Settings kind, const QByteArray &content)
    {
        const auto write = [](const QString &path, const QByteArray &bytes) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        const auto node = [](const QString &path, mode_t mode, dev_t device) {
            return ::mknod(QFile::encodeName(path).constData(), mode, device) == 0;
        };
        const QString target = dir.filePath(QStringLiteral("target"));
        const auto link = [this, &target] { return QFile::link(target, settingsPath()); };
        switch (kind) {
        case Settings::Missing: return true;
        case Settings::File: return write(settingsPath(), content);
        case Settings::Directory: return QDir(dir.path()).mkdir(QStringLiteral("init.json"));
        case Settings::Fifo: return node(settingsPath(), S_IFIFO | 0600, 0);
        case Settings::DeviceNode: return node(settingsPath(), S_IFCHR | 0600, makedev(1, 5));
        case Settings::LinkToFile: return write(target, content) && link();
        case Settings::LinkToFifo: return node(target, S_IFIFO | 0600, 0) && link();
        case Settings::LinkToDeviceNode: return node(target, S_IFCHR | 0600, makedev(1, 5)) && link();
        }
        return false;
    }
};

#include "app/calyra.h"

#include "app/applog.h"
#include "app/desktopintegration.h"
#include "app/playthrough.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QMessageBox>
#include <QSaveFile>

namespace {
const QString fileName = QStringLiteral("init.json");
const QString keyCompatibility = QStringLiteral("maximizeBluetoothCompatability");
const QString keyConnect = QStringLiteral("connectAutomatically");
const QString keyMinimized = QStringLiteral("startMinimized");
const QString keyDevice = QStringLiteral("device");
// Optional, so that older versions read the file as before: {phone address: output name}.
const QString keyPlayThrough = QStringLiteral("playThrough");
// Far above any real settings file (a few hundred bytes); what is larger is not read.
constexpr qint64 maximumFileSize = 64 * 1024;
} // namespace

QString Calyra::settingsFilePath() const
{
    return services.desktop->settingsFolder() + QLatin1Char('/') + fileName;
}

void Calyra::loadInitData()
{
    const QString path = settingsFilePath();
    const QFileInfo fileInfo(path);
    if (!fileInfo.exists()) {
        maximizeBluetoothCompatability = false;
        startMinimized = false;
        connectAutomatically = false;
        return;
    }

    const auto showError = [this](const QString &title, const QString &text) {
        QMessageBox::critical(this, title, text);
    };

    // Looked at before it is opened: a FIFO would block the open, a device node or a huge
    // file would never end the read. Only a regular file (or a link to one) is read, and
    // only up to the size a settings file can have.
    bool failed = false;
    QByteArray content;
    QFile file(path);
    if (!fileInfo.isFile() || fileInfo.size() > maximumFileSize || !file.open(QIODevice::ReadOnly)
        || (content = file.read(maximumFileSize + 1)).size() > maximumFileSize) {
        showError(tr("Error: FileReadError"), tr("Failed to open configuration file '%1'").arg(path));
        failed = true;
        content.clear();
    }
    file.close();
    // Anything that is not a JSON object reads as an empty one: every key is then reported missing.
    const QJsonObject settings = QJsonDocument::fromJson(content).object();

    const QString parseError = tr("Failed to parse configuration file '%1'").arg(path);
    if (settings.contains(keyCompatibility)) {
        maximizeBluetoothCompatability = settings.value(keyCompatibility).toBool(false);
    } else {
        showError(tr("Error: NoBoolBluetoothError"), parseError);
        failed = true;
    }
    if (settings.contains(keyConnect)) {
        connectAutomatically = settings.value(keyConnect).toBool(false);
    } else {
        showError(tr("Error: NoBoolConnectError"), parseError);
        failed = true;
    }
    if (settings.contains(keyMinimized)) {
        startMinimized = settings.value(keyMinimized).toBool(false);
    } else {
        showError(tr("Error: NoStartupMinimizedError"), parseError);
        failed = true;
    }
    if (settings.contains(keyDevice)) {
        autoConnectAddress = QBluetoothAddress(settings.value(keyDevice).toString());
    } else {
        showError(tr("Error: NoDeviceError"), parseError);
        failed = true;
    }

    playThrough->readChoicesRecord(settings.value(keyPlayThrough));

    if (failed) {
        showError(tr("Error: Initialization Configuration File Corrupted"),
                  tr("Try deleting the file '%1' and restarting the program. \n"
                     "Your Initialization settings will be cleared.")
                      .arg(path));
    }
}

void Calyra::saveInitData()
{
    if (!writeInitData())
        QMessageBox::critical(this, tr("Error"), tr("Failed to save initialization configuration file."));

    updateTrayContext();
}

bool Calyra::writeInitData()
{
    const QString path = settingsFilePath();

    QJsonObject settings;
    settings.insert(keyCompatibility, maximizeBluetoothCompatability);
    settings.insert(keyConnect, connectAutomatically);
    settings.insert(keyMinimized, startMinimized);
    settings.insert(keyDevice, autoConnectAddress.toString());
    const QJsonObject playThroughChoices = playThrough->choicesRecord();
    if (!playThroughChoices.isEmpty())
        settings.insert(keyPlayThrough, playThroughChoices);

    // Written aside and renamed into place, so a full disk or a crash never leaves a truncated
    // file, and a failed write is reported instead of passing for a save. Unbuffered, so a
    // failing write is seen by write() itself and keeps commit() from renaming a cut file.
    // Only a regular file is replaced (through a link, its target): never a device or a FIFO.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QFileInfo existing(path);
    const QByteArray content = QJsonDocument(settings).toJson(QJsonDocument::Indented);
    QSaveFile file(path);
    if (existing.exists() && !existing.isFile()) {
        qCWarning(lcApp).noquote() << "Failed to save initialization configuration file" << path
                                   << "- it is not a file";
        return false;
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(content) != content.size()
        || !file.commit()) {
        qCWarning(lcApp).noquote() << "Failed to save initialization configuration file" << path << "-"
                                   << file.errorString();
        return false;
    }
    return true;
}

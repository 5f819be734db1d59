#pragma once

#include "update/downloadlimits.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QNetworkAccessManager;
class QPushButton;
class QTextBrowser;
class QTextDocument;
class QUrl;

// Downloads and shows the release notes of a newer version, and offers to update.
class ReleaseNotesDialog final : public QDialog
{
    Q_OBJECT

public:
    ReleaseNotesDialog(const QString &version, const QString &releaseNotesUrl, QWidget *parent = nullptr,
                       DownloadLimits limits = DownloadLimits::releaseNotes());
    ~ReleaseNotesDialog() override;

    // What hands an allowed link to the outside world; the default is the desktop's handler.
    using LinkOpener = std::function<void(const QUrl &url)>;
    void setLinkOpener(LinkOpener opener);

Q_SIGNALS:
    void updateRequested();

private Q_SLOTS:
    void onReleaseNotesDownloaded();

private:
    void openLink(const QUrl &url);
    void showDownloadError(const QString &error);
    void renderSomePieces();

    QTextBrowser *textBrowser = nullptr;
    QPushButton *updateButton = nullptr;
    QPushButton *closeButton = nullptr;
    QNetworkAccessManager *networkManager = nullptr;
    LinkOpener linkOpener;
    // The notes are read a piece at a time between events and shown once all are read.
    QStringList pendingPieces;
    QTextDocument *pendingNotes = nullptr;

    Q_DISABLE_COPY_MOVE(ReleaseNotesDialog)
};

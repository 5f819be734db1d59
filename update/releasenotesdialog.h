#pragma once

#include "update/downloadlimits.h"
#include "update/updateroute.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class QLabel;
class QNetworkAccessManager;
class QProgressBar;
class QPushButton;
class QTextBrowser;
class QTextDocument;
class QTimer;
class QUrl;

// Downloads and shows the release notes of a newer version, and offers to update.
class ReleaseNotesDialog final : public QDialog
{
    Q_OBJECT

public:
    // Notes still being shown after progressDelay show their progress.
    ReleaseNotesDialog(const QString &version, const QString &releaseNotesUrl, QWidget *parent = nullptr,
                       DownloadLimits limits = DownloadLimits::releaseNotes(),
                       std::chrono::milliseconds progressDelay = std::chrono::milliseconds(500));
    ~ReleaseNotesDialog() override;

    // What hands an allowed link to the outside world; the default is the desktop's handler.
    using LinkOpener = std::function<void(const QUrl &url)>;
    void setLinkOpener(LinkOpener opener);

    // "Update Now" only where the maintenance tool can take over; otherwise the dialog says how
    // this copy is updated. The maintenance tool's route until told.
    void setUpdateRoute(UpdateRoute route);

Q_SIGNALS:
    void updateRequested();

private Q_SLOTS:
    void onReleaseNotesDownloaded();

private:
    void openLink(const QUrl &url);
    // error for the log, in English; shownError for the user.
    void showDownloadError(const QString &error, const QString &shownError);
    void renderSomePieces();

    QTextBrowser *textBrowser = nullptr;
    // How this copy is updated, where no maintenance tool does it.
    QLabel *routeNote = nullptr;
    QPushButton *updateButton = nullptr;
    QPushButton *closeButton = nullptr;
    // Shown while long notes are still being added.
    QProgressBar *renderProgress = nullptr;
    QNetworkAccessManager *networkManager = nullptr;
    LinkOpener linkOpener;
    // The notes are added to the shown document a piece at a time between events.
    class NotesPieces;
    std::unique_ptr<NotesPieces> pieces;
    qsizetype renderedCharacters = 0;
    QTextDocument *notes = nullptr;
    QElapsedTimer rendering;
    const std::chrono::milliseconds progressDelay;
    QTimer *renderTimer = nullptr;

    Q_DISABLE_COPY_MOVE(ReleaseNotesDialog)
};

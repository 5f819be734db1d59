#pragma once

#include <QDialog>
#include <QString>

class QNetworkAccessManager;
class QPushButton;
class QTextBrowser;

// Downloads and shows the release notes of a newer version, and offers to update.
class ReleaseNotesDialog : public QDialog
{
    Q_OBJECT

public:
    ReleaseNotesDialog(const QString &version, const QString &releaseNotesUrl, QWidget *parent = nullptr);
    ~ReleaseNotesDialog() override;

Q_SIGNALS:
    void updateRequested();

private Q_SLOTS:
    void onReleaseNotesDownloaded();

private:
    QTextBrowser *textBrowser = nullptr;
    QPushButton *updateButton = nullptr;
    QPushButton *closeButton = nullptr;
    QNetworkAccessManager *networkManager = nullptr;

    Q_DISABLE_COPY_MOVE(ReleaseNotesDialog)
};

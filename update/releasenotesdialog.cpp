#include "update/releasenotesdialog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {
bool hasScheme(const QUrl &url, std::initializer_list<QLatin1String> schemes)
{
    for (const QLatin1String &scheme : schemes)
        if (url.scheme().compare(scheme, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
} // namespace

ReleaseNotesDialog::ReleaseNotesDialog(const QString &version, const QString &releaseNotesUrl, QWidget *parent)
    : QDialog(parent),
      networkManager(new QNetworkAccessManager(this)),
      linkOpener([](const QUrl &url) { QDesktopServices::openUrl(url); })
{
    setWindowTitle(tr("Calyra %1 - Release Notes").arg(version));
    setMinimumSize(600, 400);

    textBrowser = new QTextBrowser(this);
    // The notes come from the network: links go through openLink, which lets only web and mail links out,
    // and the browser itself never follows one.
    textBrowser->setOpenExternalLinks(false);
    textBrowser->setOpenLinks(false);
    textBrowser->setHtml(QStringLiteral("<p><i>Loading release notes...</i></p>"));

    updateButton = new QPushButton(tr("Update Now"), this);
    updateButton->setDefault(true);
    closeButton = new QPushButton(tr("Close"), this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(textBrowser);
    auto *buttonLayout = new QHBoxLayout;
    buttonLayout->addStretch();
    buttonLayout->addWidget(updateButton);
    buttonLayout->addWidget(closeButton);
    layout->addLayout(buttonLayout);

    // The receivers of updateRequested run while the dialog is still open.
    connect(updateButton, &QPushButton::clicked, this, [this] {
        Q_EMIT updateRequested();
        accept();
    });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(textBrowser, &QTextBrowser::anchorClicked, this, &ReleaseNotesDialog::openLink);

    qDebug() << "Downloading release notes from:" << releaseNotesUrl;

    // Only a web address is fetched: the network layer would also read local files and data: URLs.
    const QUrl url(releaseNotesUrl, QUrl::TolerantMode);
    if (!url.isValid() || !hasScheme(url, {QLatin1String("http"), QLatin1String("https")})) {
        const QString error =
            QCoreApplication::translate("QNetworkReply", "Protocol \"%1\" is unknown").arg(url.scheme());
        // Fail later, as a refused download would, so the placeholder shows first.
        QTimer::singleShot(0, this, [this, error] { showDownloadError(error); });
        return;
    }

    QNetworkReply *reply = networkManager->get(QNetworkRequest(url));
    connect(reply, &QNetworkReply::finished, this, &ReleaseNotesDialog::onReleaseNotesDownloaded);
}

ReleaseNotesDialog::~ReleaseNotesDialog() = default;

void ReleaseNotesDialog::setLinkOpener(LinkOpener opener)
{
    linkOpener = std::move(opener);
}

void ReleaseNotesDialog::onReleaseNotesDownloaded()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;

    if (reply->error() != QNetworkReply::NoError) {
        const QString error = reply->errorString();
        reply->deleteLater();
        showDownloadError(error);
        return;
    }

    const QString notes = QString::fromUtf8(reply->readAll());
    reply->deleteLater();
    textBrowser->setMarkdown(notes);
}

void ReleaseNotesDialog::openLink(const QUrl &url)
{
    if (!hasScheme(url, {QLatin1String("http"), QLatin1String("https"), QLatin1String("mailto")})) {
        qDebug() << "Not opening link:" << url.toString();
        return;
    }
    if (linkOpener)
        linkOpener(url);
}

void ReleaseNotesDialog::showDownloadError(const QString &error)
{
    qWarning() << "Failed to download release notes:" << error;
    // The error text quotes the server; it is shown as text, not markup.
    textBrowser->setHtml(QStringLiteral("<p><b>Failed to load release notes.</b></p><p>Error: ")
                         + error.toHtmlEscaped() + QStringLiteral("</p>"));
}

#include "update/releasenotesdialog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QImage>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <utility>

namespace {
// Raw HTML in the notes is shown as text: markup could read local files and build structures
// that overflow the layout's stack.
constexpr auto markdownFeatures = QTextDocument::MarkdownFeatures(
    QTextDocument::MarkdownDialectGitHub | QTextDocument::MarkdownNoHTML);

// The Markdown reader takes more than linear time on runs of emphasis marks, and lines of
// thousands of characters take long to lay out: the notes are read in pieces of at most this
// many characters, cut where a block ends (outside code fences) when one fits.
constexpr qsizetype pieceSize = 1000;
// How long the window may be kept from its events while the notes are read.
constexpr qint64 sliceMilliseconds = 40;

// A document that loads nothing from outside: an image the notes name could be any local
// path (a FIFO, a device, a private file), so every image shows as missing.
class NotesDocument final : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        Q_UNUSED(name);
        if (type == QTextDocument::ImageResource) {
            // Qt's own sign for a missing image; a null image would make Qt read the path itself.
            static const QImage missing = [] {
                QImage image(QStringLiteral(":/qt-project.org/styles/commonstyle/images/file-16.png"));
                if (image.isNull()) {
                    image = QImage(16, 16, QImage::Format_ARGB32);
                    image.fill(Qt::transparent);
                }
                return image;
            }();
            return missing;
        }
        return QByteArray("");
    }
};

bool isFence(const QString &line)
{
    const QString trimmed = line.trimmed();
    return trimmed.startsWith(QLatin1String("```")) || trimmed.startsWith(QLatin1String("~~~"));
}

// The notes cut into pieces of at most pieceSize characters.
QStringList notesPieces(const QString &notes)
{
    QStringList pieces;
    QString piece;
    QString block;
    bool inFence = false;
    const auto flushBlock = [&] {
        if (!piece.isEmpty() && piece.size() + block.size() > pieceSize) {
            pieces << piece;
            piece.clear();
        }
        piece += block;
        block.clear();
        while (piece.size() > pieceSize) {
            // An overlong block: cut at its last line end or space before the limit, else anywhere.
            qsizetype cut = piece.lastIndexOf(QLatin1Char('\n'), pieceSize - 1);
            if (cut <= 0)
                cut = piece.lastIndexOf(QLatin1Char(' '), pieceSize - 1);
            if (cut <= 0 || piece.at(cut - 1).isHighSurrogate())
                cut = piece.at(pieceSize - 1).isHighSurrogate() ? pieceSize - 1 : pieceSize;
            pieces << piece.left(cut);
            piece.remove(0, cut);
        }
    };
    for (const QString &line : notes.split(QLatin1Char('\n'))) {
        if (isFence(line))
            inFence = !inFence;
        block += line + QLatin1Char('\n');
        if (!inFence && line.trimmed().isEmpty())
            flushBlock();
    }
    flushBlock();
    if (!piece.trimmed().isEmpty() || pieces.isEmpty())
        pieces << piece;
    return pieces;
}

bool hasScheme(const QUrl &url, std::initializer_list<QLatin1String> schemes)
{
    for (const QLatin1String &scheme : schemes)
        if (url.scheme().compare(scheme, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
} // namespace

ReleaseNotesDialog::ReleaseNotesDialog(const QString &version, const QString &releaseNotesUrl, QWidget *parent,
                                       DownloadLimits limits)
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
    DownloadGuard::watch(reply, limits);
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
        const QString error = DownloadGuard::errorString(reply);
        reply->deleteLater();
        showDownloadError(error);
        return;
    }

    const QString notes = QString::fromUtf8(reply->readAll());
    reply->deleteLater();
    // Read aside, away from the browser's layout, which would lay the text out again after
    // every piece the reader adds.
    pendingPieces = notesPieces(notes);
    pendingNotes = new NotesDocument(this);
    renderSomePieces();
}

void ReleaseNotesDialog::renderSomePieces()
{
    QElapsedTimer slice;
    slice.start();
    QTextCursor cursor(pendingNotes);
    while (!pendingPieces.isEmpty() && slice.elapsed() < sliceMilliseconds) {
        const QString piece = pendingPieces.takeFirst();
        if (pendingNotes->isEmpty()) {
            pendingNotes->setMarkdown(piece, markdownFeatures);
            continue;
        }
        cursor.movePosition(QTextCursor::End);
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        cursor.insertMarkdown(piece, markdownFeatures);
    }
    if (!pendingPieces.isEmpty()) {
        QTimer::singleShot(0, this, &ReleaseNotesDialog::renderSomePieces);
        return;
    }
    pendingNotes->setDefaultFont(textBrowser->document()->defaultFont());
    textBrowser->setDocument(std::exchange(pendingNotes, nullptr));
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

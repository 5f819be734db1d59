#include "update/releasenotesdialog.h"

#include "update/updatelog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QImage>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QTextBrowser>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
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
// A block that goes on with a list or an indented part stays in the piece before it up to this
// size: read apart, a list would start its numbering anew.
constexpr qsizetype longestPiece = 4 * pieceSize;
// Notes up to this size are read at once, as one Markdown text, so a link may name a reference
// defined anywhere in them; larger, runs of emphasis marks would take the reader too long.
constexpr qsizetype wholeNotesSize = 4 * 1024;
// How long the window may be kept from its events while the notes are read and laid out.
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

bool isFence(QStringView line)
{
    const QStringView trimmed = line.trimmed();
    return trimmed.startsWith(u"```") || trimmed.startsWith(u"~~~");
}

// Whether a block goes on with what precedes it: an indented line (a list item's or a quote's
// continuation, or code) or a list item.
bool continuesPrevious(QStringView block)
{
    qsizetype start = 0;
    while (start < block.size() && block.at(start) == QLatin1Char('\n'))
        ++start;
    const QStringView line = block.mid(start);
    if (line.isEmpty())
        return false;
    if (line.front().isSpace())
        return true;
    // A list marker: a bullet, or up to nine digits and "." or ")", then a blank or the line's end.
    qsizetype marker = 0;
    while (marker < line.size() && marker < 9 && line.at(marker).isDigit())
        ++marker;
    if (marker > 0 && marker < line.size() && (line.at(marker) == QLatin1Char('.') || line.at(marker) == QLatin1Char(')')))
        ++marker;
    else if (marker == 0 && QStringView(u"-*+").contains(line.front()))
        marker = 1;
    else
        return false;
    return marker == line.size() || line.at(marker) == QLatin1Char(' ') || line.at(marker) == QLatin1Char('\t')
        || line.at(marker) == QLatin1Char('\n');
}

// A link label as links and definitions match it: case folded, white space runs as one space.
QString labelKey(QStringView label)
{
    return label.toString().simplified().toCaseFolded();
}

// The label of the link reference definition a line holds ("[label]: destination ..."), else empty.
QStringView definitionLabel(QStringView line)
{
    qsizetype at = 0;
    while (at < 3 && at < line.size() && line.at(at) == QLatin1Char(' '))
        ++at;
    if (at >= line.size() || line.at(at) != QLatin1Char('['))
        return {};
    const qsizetype start = ++at;
    // A label is at most 999 characters, without unescaped brackets.
    while (at < line.size() && at - start < 1000 && line.at(at) != QLatin1Char(']')) {
        if (line.at(at) == QLatin1Char('['))
            return {};
        at += line.at(at) == QLatin1Char('\\') ? 2 : 1;
    }
    if (at + 1 >= line.size() || at - start >= 1000 || line.at(at) != QLatin1Char(']') || line.at(at + 1) != QLatin1Char(':'))
        return {};
    const QStringView label = line.mid(start, at - start);
    if (label.trimmed().isEmpty() || line.mid(at + 2).trimmed().isEmpty())
        return {};
    return label;
}

bool isAtxHeading(QStringView line)
{
    const QStringView trimmed = line.trimmed();
    qsizetype level = 0;
    while (level < trimmed.size() && trimmed.at(level) == QLatin1Char('#'))
        ++level;
    return level > 0 && level <= 6 && (level == trimmed.size() || trimmed.at(level) == QLatin1Char(' '));
}

// Adds a later piece of the notes at the cursor, in blocks of its own. A fragment gives its first
// block's format (a heading, a quote, a list item) only at the start of a document, so the piece
// leads with an empty block and its first block follows a block break, which carries the format.
void insertLaterPiece(QTextCursor &cursor, const QString &piece)
{
    NotesDocument part;
    part.setMarkdown(piece, markdownFeatures);
    if (part.isEmpty())
        return;
    QTextCursor start(&part);
    if (!part.begin().text().isEmpty() || part.begin().blockFormat() != QTextBlockFormat()) {
        start.insertBlock(start.blockFormat(), start.blockCharFormat());
        start.movePosition(QTextCursor::Start);
        start.setBlockFormat(QTextBlockFormat());
    }
    cursor.insertFragment(QTextDocumentFragment(&part));
}

bool hasScheme(const QUrl &url, std::initializer_list<QLatin1String> schemes)
{
    for (const QLatin1String &scheme : schemes)
        if (url.scheme().compare(scheme, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
} // namespace

// The notes cut into pieces of at most pieceSize characters, each cut when it is asked for, so
// long notes cost no more at once than their first piece.
class ReleaseNotesDialog::NotesPieces final
{
public:
    explicit NotesPieces(const QString &notes) : text(notes)
    {
        if (text.size() <= wholeNotesSize) {
            ready << text;
            position = text.size() + 1;
        } else {
            findDefinitions();
        }
    }

    bool atEnd() const { return ready.isEmpty() && position > text.size(); }

    // The piece as Markdown of its own: led by the definitions of the references it names, which
    // may sit anywhere in the notes (changelogs put them all at the end).
    QString withDefinitions(const QString &piece) const
    {
        if (definitions.isEmpty())
            return piece;
        QString used;
        QSet<QString> named;
        qsizetype open = -1;
        for (qsizetype at = 0; at < piece.size(); ++at) {
            if (piece.at(at) == QLatin1Char('[')) {
                open = at;
            } else if (piece.at(at) == QLatin1Char(']') && open >= 0) {
                const QString key = labelKey(QStringView(piece).mid(open + 1, at - open - 1));
                open = -1;
                const auto definition = definitions.constFind(key);
                if (definition != definitions.cend() && !named.contains(key)) {
                    named.insert(key);
                    used += *definition;
                    used += QLatin1Char('\n');
                }
            }
        }
        return used.isEmpty() ? piece : used + QLatin1Char('\n') + piece;
    }

    QString takeNext()
    {
        while (ready.isEmpty() && position <= text.size())
            readLine();
        return ready.isEmpty() ? QString() : ready.takeFirst();
    }

private:
    // Every link reference definition of the notes, as reading them at once would find it: one
    // that starts a paragraph, outside code fences; the first of a label counts.
    void findDefinitions()
    {
        bool fenced = false;
        bool startsParagraph = true;
        for (qsizetype at = 0; at <= text.size();) {
            qsizetype end = text.indexOf(QLatin1Char('\n'), at);
            if (end < 0)
                end = text.size();
            const QStringView line = QStringView(text).mid(at, end - at);
            at = end + 1;
            if (isFence(line)) {
                fenced = !fenced;
                startsParagraph = !fenced;
                continue;
            }
            if (fenced)
                continue;
            const QStringView label = startsParagraph ? definitionLabel(line) : QStringView();
            if (!label.isEmpty()) {
                const QString key = labelKey(label);
                if (!definitions.contains(key))
                    definitions.insert(key, line.trimmed().toString());
            }
            startsParagraph = !label.isEmpty() || line.trimmed().isEmpty() || isAtxHeading(line);
        }
    }

    void readLine()
    {
        qsizetype end = text.indexOf(QLatin1Char('\n'), position);
        if (end < 0)
            end = text.size();
        const QStringView line = QStringView(text).mid(position, end - position);
        position = end + 1;
        if (isFence(line))
            inFence = !inFence;
        block += line;
        block += QLatin1Char('\n');
        if (!inFence && line.trimmed().isEmpty())
            flushBlock();
        if (position > text.size()) {
            flushBlock();
            if (!piece.trimmed().isEmpty() || !cutAny)
                ready << piece;
        }
    }

    void flushBlock()
    {
        const qsizetype limit = continuesPrevious(block) ? longestPiece : pieceSize;
        if (!piece.isEmpty() && piece.size() + block.size() > limit)
            cut(piece.size());
        piece += block;
        block.clear();
        while (piece.size() > limit) {
            // An overlong block: cut at its last line end or space before the limit, else anywhere.
            qsizetype at = piece.lastIndexOf(QLatin1Char('\n'), limit - 1);
            if (at <= 0)
                at = piece.lastIndexOf(QLatin1Char(' '), limit - 1);
            if (at <= 0 || piece.at(at - 1).isHighSurrogate())
                at = piece.at(limit - 1).isHighSurrogate() ? limit - 1 : limit;
            cut(at);
        }
    }

    void cut(qsizetype at)
    {
        ready << piece.left(at);
        piece.remove(0, at);
        cutAny = true;
    }

    const QString text;
    QHash<QString, QString> definitions;
    qsizetype position = 0;
    QStringList ready;
    QString piece;
    QString block;
    bool inFence = false;
    bool cutAny = false;
};

ReleaseNotesDialog::ReleaseNotesDialog(const QString &version, const QString &releaseNotesUrl, QWidget *parent,
                                       DownloadLimits limits, std::chrono::milliseconds progressDelay)
    : QDialog(parent),
      networkManager(new QNetworkAccessManager(this)),
      linkOpener([](const QUrl &url) { QDesktopServices::openUrl(url); }),
      progressDelay(progressDelay)
{
    setWindowTitle(tr("Calyra %1 - Release Notes").arg(version));
    setMinimumSize(600, 400);

    textBrowser = new QTextBrowser(this);
    // The notes come from the network: links go through openLink, which lets only web and mail links out,
    // and the browser itself never follows one.
    textBrowser->setOpenExternalLinks(false);
    textBrowser->setOpenLinks(false);
    textBrowser->setHtml(QStringLiteral("<p><i>") + tr("Loading release notes...") + QStringLiteral("</i></p>"));

    routeNote = new QLabel(this);
    routeNote->setWordWrap(true);
    routeNote->hide();

    updateButton = new QPushButton(tr("Update Now"), this);
    updateButton->setDefault(true);
    closeButton = new QPushButton(tr("Close"), this);

    renderProgress = new QProgressBar(this);
    renderProgress->setAccessibleName(tr("Showing release notes"));
    renderProgress->setRange(0, 0);
    renderProgress->hide();

    // A timer, not a posted call: the event loop serves posted events before timers, so a chain
    // of posted slices would keep other timers waiting.
    renderTimer = new QTimer(this);
    renderTimer->setSingleShot(true);
    renderTimer->setInterval(0);
    connect(renderTimer, &QTimer::timeout, this, &ReleaseNotesDialog::renderSomePieces);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(textBrowser);
    layout->addWidget(routeNote);
    auto *buttonLayout = new QHBoxLayout;
    buttonLayout->addWidget(renderProgress);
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

    qCDebug(lcUpdate) << "Downloading release notes from:" << releaseNotesUrl;

    // Only a web address is fetched: the network layer would also read local files and data: URLs.
    const QUrl url(releaseNotesUrl, QUrl::TolerantMode);
    if (!url.isValid() || !hasScheme(url, {QLatin1String("http"), QLatin1String("https")})) {
        // The network layer's own words for a refused scheme, logged in English and shown in Qt's translation.
        //: %1 is the start of a web address that Calyra does not open, such as "ftp" or "file".
        static const char unknownProtocol[] = QT_TRANSLATE_NOOP("QNetworkReply", "Protocol \"%1\" is unknown");
        const QString error = QString::fromLatin1(unknownProtocol).arg(url.scheme());
        const QString shownError = QCoreApplication::translate("QNetworkReply", unknownProtocol).arg(url.scheme());
        // Fail later, as a refused download would, so the placeholder shows first.
        QTimer::singleShot(0, this, [this, error, shownError] { showDownloadError(error, shownError); });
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

void ReleaseNotesDialog::setUpdateRoute(UpdateRoute route)
{
    switch (route) {
    case UpdateRoute::MaintenanceTool:
        routeNote->clear();
        break;
    case UpdateRoute::PackageManager:
        routeNote->setText(tr("This copy of Calyra is updated by your system's package manager."));
        break;
    case UpdateRoute::ByHand:
        routeNote->setText(tr("This copy of Calyra was installed by hand: install the new version the same way."));
        break;
    }
    const bool byTool = route == UpdateRoute::MaintenanceTool;
    routeNote->setVisible(!byTool);
    updateButton->setVisible(byTool);
    // Enter then means what the only button left does.
    updateButton->setDefault(byTool);
    closeButton->setDefault(!byTool);
}

void ReleaseNotesDialog::onReleaseNotesDownloaded()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;

    if (reply->error() != QNetworkReply::NoError) {
        const QString error = DownloadGuard::errorString(reply);
        const QString shownError = DownloadGuard::shownErrorString(reply);
        reply->deleteLater();
        showDownloadError(error, shownError);
        return;
    }

    const QString text = QString::fromUtf8(reply->readAll());
    reply->deleteLater();
    pieces = std::make_unique<NotesPieces>(text);
    renderProgress->setRange(0, int(qMax<qsizetype>(1, text.size())));
    renderProgress->setValue(0);
    // The browser shows the document while the pieces are added, laying out each piece as it
    // comes: a finished document handed over at once is laid out in ever larger steps, the last
    // ones far longer than a slice.
    notes = new NotesDocument(this);
    notes->setDefaultFont(textBrowser->document()->defaultFont());
    textBrowser->setDocument(notes);
    rendering.start();
    renderSomePieces();
}

void ReleaseNotesDialog::renderSomePieces()
{
    QElapsedTimer slice;
    slice.start();
    QTextCursor cursor(notes);
    while (!pieces->atEnd() && slice.elapsed() < sliceMilliseconds) {
        const QString piece = pieces->takeNext();
        const QString markdown = pieces->withDefinitions(piece);
        cursor.movePosition(QTextCursor::End);
        // One change, so the browser lays the piece out once.
        cursor.beginEditBlock();
        if (notes->isEmpty())
            cursor.insertMarkdown(markdown, markdownFeatures);
        else
            insertLaterPiece(cursor, markdown);
        cursor.endEditBlock();
        renderedCharacters += piece.size();
    }
    if (pieces->atEnd()) {
        renderProgress->setValue(renderProgress->maximum());
        renderProgress->hide();
        return;
    }
    renderProgress->setValue(int(qMin<qsizetype>(renderedCharacters, renderProgress->maximum() - 1)));
    if (std::chrono::milliseconds(rendering.elapsed()) >= progressDelay)
        renderProgress->show();
    renderTimer->start();
}

void ReleaseNotesDialog::openLink(const QUrl &url)
{
    if (!hasScheme(url, {QLatin1String("http"), QLatin1String("https"), QLatin1String("mailto")})) {
        qCDebug(lcUpdate) << "Not opening link:" << url.toString();
        return;
    }
    if (linkOpener)
        linkOpener(url);
}

void ReleaseNotesDialog::showDownloadError(const QString &error, const QString &shownError)
{
    qCWarning(lcUpdate) << "Failed to download release notes:" << error;
    // The error text quotes the server; it is shown as text, not markup.
    textBrowser->setHtml(QStringLiteral("<p><b>") + tr("Failed to load release notes.") + QStringLiteral("</b></p><p>")
                         //: %1 says why the release notes could not be downloaded, e.g. "Host example.org not found".
                         + tr("Error: %1").arg(shownError).toHtmlEscaped() + QStringLiteral("</p>"));
}

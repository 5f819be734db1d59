/*
 * Drives ReleaseNotesDialog against a local CannedHttpServer. Each test sets or holds the response
 * on the notes path, builds the dialog with its URL and waits until the browser leaves the
 * placeholder or the progress bar reaches its maximum. Helpers find the browser, buttons and bar
 * by type or text. Others read the same Markdown into a separate QTextDocument in one pass, so the
 * dialog's piece-by-piece reading can be compared with it. LogCapture checks the debug and warning
 * lines, and the temporary directory holds local files that the dialog must never read.
 */
#include "doubles/cannedhttpserver.h"
#include "support/logcapture.h"
#include "update/releasenotesdialog.h"

#include <QFile>
#include <QImage>
#include <QLocale>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextList>

#include <sys/stat.h>

// Lets Response be a QTest data column, which addColumn and QFETCH need.
Q_DECLARE_METATYPE(CannedHttpServer::Response)

namespace {
const QByteArray notesPath = "/notes/1.3.md";
// Tests wait until the browser shows anything else, which marks the end of the download, failed or
// not.
const QString placeholder = QStringLiteral("Loading release notes...");

// findChild returns the first QTextBrowser found, or null when there is none.
QTextBrowser *browser(ReleaseNotesDialog &dialog)
{
    return dialog.findChild<QTextBrowser *>();
}

// Matches the button's visible text exactly; nullptr when none matches. findChildren includes
// hidden buttons, so a hidden "Update Now" is still found.
QPushButton *button(ReleaseNotesDialog &dialog, const QString &text)
{
    for (QPushButton *candidate : dialog.findChildren<QPushButton *>())
        if (candidate->text() == text)
            return candidate;
    return nullptr;
}

// The texts of the blocks whose format makes them headings.
QStringList headings(const QTextDocument *document)
{
    QStringList result;
    // Markdown headings get a heading level above 0 in the block format; every other block has 0.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() > 0)
            result << block.text();
    return result;
}

QString firstHeading(const QTextDocument *document)
{
    // value(0) gives an empty QString when there are no headings, which rows without a heading
    // expect.
    return headings(document).value(0);
}

// The dialog's progress: at its end once the last piece of the notes is shown.
QProgressBar *progress(ReleaseNotesDialog &dialog)
{
    return dialog.findChild<QProgressBar *>();
}

bool notesComplete(ReleaseNotesDialog &dialog)
{
    // A bar with maximum 0 is still in its busy state; without the maximum > 0 check, value 0 ==
    // maximum 0 would count as complete.
    return progress(dialog)->maximum() > 0 && progress(dialog)->value() == progress(dialog)->maximum();
}

// The notes as Markdown read all at once, raw HTML as text.
void readWhole(QTextDocument &document, const QByteArray &body)
{
    // GitHub dialect with MarkdownNoHTML keeps raw HTML as literal text; tests compare the dialog
    // with this one-pass reading.
    document.setMarkdown(QString::fromUtf8(body),
                         QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub
                                                         | QTextDocument::MarkdownNoHTML));
}

QString wholeNotes(const QByteArray &body)
{
    QTextDocument document;
    readWhole(document, body);
    return document.toPlainText();
}

// What reading in pieces could change beyond the text: list numbers and link targets.
QStringList numbersAndLinks(const QTextDocument *document)
{
    QStringList result;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // itemText gives the marker as shown, such as "3." in a numbered list, so numbering that
        // restarts in a later piece would differ.
        if (block.textList())
            result << block.textList()->itemText(block);
        // Collects the target of each link fragment, so a reference resolved differently, or left
        // unresolved, shows up here.
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (fragment.fragment().charFormat().isAnchor())
                result << fragment.fragment().charFormat().anchorHref();
    }
    return result;
}
} // namespace

class TestReleaseNotesDialog final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void placeholderThenNotes();
    void notesAreShownAsMarkdown_data();
    void notesAreShownAsMarkdown();
    void downloadFailures_data();
    void downloadFailures();
    void updateNowBeforeTheDownloadEnds();
    void closeAndEscapeReject();
    void routesWithoutTheTool_data();
    void routesWithoutTheTool();
    void linksLeaveOnlyForWebAndMail_data();
    void linksLeaveOnlyForWebAndMail();
    void hostileNotes_data();
    void hostileNotes();
    void boundedDownload_data();
    void boundedDownload();
    void longNotesShowWhileTheyAreAdded();
    void notesReadLikeOneText_data();
    void notesReadLikeOneText();

private:
    // Created once in initTestCase, which runs before any data function, so the _data functions
    // can set responses on it. Responses are never reset and carry over between tests.
    CannedHttpServer *server = nullptr;
    // Lives for the whole run; data functions write the local files that the tests must never see
    // read.
    QTemporaryDir directory;
};

void TestReleaseNotesDialog::initTestCase()
{
    // A user's locale whatever the machine's: the numbers shown are grouped as in it.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Every later use of directory assumes it was created.
    QVERIFY(directory.isValid());
    server = new CannedHttpServer(this);
}

void TestReleaseNotesDialog::init()
{
    // A test that held requests would otherwise leave the next test's request unanswered.
    server->setHolding(false);
    // Lets each test count only its own requests.
    server->clearRequests();
}

void TestReleaseNotesDialog::placeholderThenNotes()
{
    server->setResponse(notesPath, {200, "# Calyra 1.3\n\nConnects faster.\n", "text/markdown", {}});
    // Holding keeps the request unanswered, so the placeholder can be checked before releaseHeld
    // lets the body through.
    server->setHolding(true);
    LogCapture capture;
    const QString url = server->url(QString::fromLatin1(notesPath));
    ReleaseNotesDialog dialog(QStringLiteral("1.3"), url);

    QCOMPARE(dialog.windowTitle(), QStringLiteral("Calyra 1.3 - Release Notes"));
    QCOMPARE(dialog.minimumSize(), QSize(600, 400));
    QVERIFY(button(dialog, QStringLiteral("Update Now"))->isDefault());
    QVERIFY(button(dialog, QStringLiteral("Close")));
    // Checked before any event loop turn, so the debug line is logged while the dialog is being
    // built.
    QCOMPARE(capture.texts(QtDebugMsg), QStringList{"Downloading release notes from: \"" + url + '"'});

    // One held request proves the download has started before the placeholder is checked.
    QTRY_COMPARE(server->heldCount(), 1);
    QCOMPARE(browser(dialog)->toPlainText(), placeholder);
    // The placeholder's first fragment is italic.
    QVERIFY(browser(dialog)->document()->begin().begin().fragment().charFormat().fontItalic());

    server->releaseHeld();
    // "# Calyra 1.3" becomes a heading block and the paragraph a second block, so the plain text
    // is the two joined by a newline.
    QTRY_COMPARE(browser(dialog)->toPlainText(), QStringLiteral("Calyra 1.3\nConnects faster."));
    QCOMPARE(firstHeading(browser(dialog)->document()), QStringLiteral("Calyra 1.3"));
    // A plain GET: the application's own User-Agent is only for the version check.
    QVERIFY(!server->requests().first().header("User-Agent").startsWith("Calyra/"));
    QVERIFY(capture.texts(QtWarningMsg).isEmpty());
}

void TestReleaseNotesDialog::notesAreShownAsMarkdown_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("plainText");
    QTest::addColumn<QString>("heading");

    QTest::newRow("Markdown") << QByteArray("## What's new\n\n* *Faster* connect\n* Fewer clicks\n")
                              << "What's new\nFaster connect\nFewer clicks" << "What's new";
    // No heading here, so firstHeading yields an empty string.
    QTest::newRow("plain text becomes paragraphs") << QByteArray("First paragraph.\n\nSecond paragraph.\n")
                                                   << "First paragraph.\nSecond paragraph." << QString();
    // Shown as HTML, the "#" line would stay as it is; read as Markdown it is a heading.
    // Read as Markdown, with raw HTML shown as the text it is: markup builds nothing.
    QTest::newRow("HTML still goes to Markdown, as text") << QByteArray("<p>Intro</p>\n\n# Not literal\n")
                                                          << "<p>Intro</p>\nNot literal" << "Not literal";
    // The single bytes 0xE9 and 0xEF are invalid UTF-8 and each becomes U+FFFD, while 0xC3 0xA9 is
    // a valid é.
    QTest::newRow("invalid UTF-8 shows replacement characters")
        << QByteArray("Caf\xe9 and na\xefve, but \xc3\xa9 is fine") << QString::fromUtf8("Caf\uFFFD and na\uFFFDve, but \u00e9 is fine")
        << QString();
}

void TestReleaseNotesDialog::notesAreShownAsMarkdown()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, plainText);
    QFETCH(QString, heading);

    server->setResponse(notesPath, {200, body, "text/markdown", {}});
    ReleaseNotesDialog dialog(QStringLiteral("1.3"), server->url(QString::fromLatin1(notesPath)));
    // Waits only for the placeholder to go, then compares the exact text.
    QTRY_VERIFY(browser(dialog)->toPlainText() != placeholder);
    QCOMPARE(browser(dialog)->toPlainText(), plainText);
    QCOMPARE(firstHeading(browser(dialog)->document()), heading);
}

void TestReleaseNotesDialog::downloadFailures_data()
{
    QTest::addColumn<QString>("url");
    // The whole error text after "Error: ".
    QTest::addColumn<QString>("errorPattern");
    QTest::addColumn<int>("serverRequests");

    server->setResponse("/gone.md", {404, "no such notes", "text/plain", {}});
    // The markup travels in the response's fourth field, with an empty body; the row below expects
    // it in the error line as literal text.
    server->setResponse("/markup.md", {404, "", "text/plain", "<i>Gone</i> & <b>away</b>"});
    const QString localFile = directory.filePath(QStringLiteral("notes.md"));
    QFile file(localFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A local file with a heading: if file URLs were read, its text would appear in place of the
    // error.
    file.write("# Local secret\n");
    file.close();

    // The last column counts the requests that reach the server: 1 for HTTP errors, 0 where the
    // scheme is refused before any request.
    QTest::newRow("404") << server->url(QStringLiteral("/gone.md")) << ".*Not Found.*" << 1;
    QTest::newRow("error text from the server is shown as text")
        << server->url(QStringLiteral("/markup.md")) << ".*<i>Gone</i> & <b>away</b>.*" << 1;
    // escape makes the quotes and text match literally once anchoredPattern wraps the pattern.
    QTest::newRow("empty") << QString() << QRegularExpression::escape(R"(Protocol "" is unknown)") << 0;
    QTest::newRow("garbage") << "not a web address" << QRegularExpression::escape(R"(Protocol "" is unknown)") << 0;
    QTest::newRow("local file") << QUrl::fromLocalFile(localFile).toString()
                                << QRegularExpression::escape(R"(Protocol "file" is unknown)") << 0;
    QTest::newRow("data URL") << "data:text/markdown,%23%20Injected"
                              << QRegularExpression::escape(R"(Protocol "data" is unknown)") << 0;
    QTest::newRow("ftp") << "ftp://127.0.0.1/notes.md" << QRegularExpression::escape(R"(Protocol "ftp" is unknown)")
                         << 0;
}

void TestReleaseNotesDialog::downloadFailures()
{
    QFETCH(QString, url);
    QFETCH(QString, errorPattern);
    QFETCH(int, serverRequests);

    LogCapture capture;
    ReleaseNotesDialog dialog(QStringLiteral("1.3"), url);
    QTRY_VERIFY(browser(dialog)->toPlainText() != placeholder);

    // Exactly two lines: the bold failure line and the error line.
    const QStringList lines = browser(dialog)->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0), QStringLiteral("Failed to load release notes."));
    QVERIFY(browser(dialog)->document()->begin().begin().fragment().charFormat().fontWeight() >= QFont::Bold);
    QVERIFY(lines.at(1).startsWith(QLatin1String("Error: ")));
    // 7 is the length of "Error: ".
    const QString error = lines.at(1).mid(7);
    // anchoredPattern requires the whole error to match, so patterns use ".*" where the error may
    // hold more text.
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(errorPattern)).match(error).hasMatch(),
             qPrintable(error));

    const QStringList warnings = capture.texts(QtWarningMsg);
    // Exactly one warning for the failure, whatever its cause.
    QCOMPARE(warnings.size(), 1);
    QVERIFY(warnings.first().startsWith(QLatin1String("Failed to download release notes: \"")));
    QCOMPARE(server->requests().size(), serverRequests);
    // Buttons stay usable after a failure.
    QVERIFY(button(dialog, QStringLiteral("Update Now"))->isEnabled());
}

void TestReleaseNotesDialog::updateNowBeforeTheDownloadEnds()
{
    // The request stays pending, so "Update Now" is pressed while the placeholder still shows.
    server->setHolding(true);
    ReleaseNotesDialog dialog(QStringLiteral("1.3"), server->url(QString::fromLatin1(notesPath)));
    dialog.open();
    QTRY_COMPARE(server->heldCount(), 1);

    bool openWhenRequested = false;
    // Connected before the spy, so it records whether the dialog was still visible when the signal
    // was emitted, before it closed.
    connect(&dialog, &ReleaseNotesDialog::updateRequested, this, [&] { openWhenRequested = dialog.isVisible(); });
    QSignalSpy requested(&dialog, &ReleaseNotesDialog::updateRequested);
    QCOMPARE(browser(dialog)->toPlainText(), placeholder);

    QTest::mouseClick(button(dialog, QStringLiteral("Update Now")), Qt::LeftButton);
    // The signal is emitted during the click itself, with no event loop turn needed.
    QCOMPARE(requested.size(), 1);
    QVERIFY(openWhenRequested);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    // Enter means "Update Now" as well.
    ReleaseNotesDialog second(QStringLiteral("1.3"), server->url(QString::fromLatin1(notesPath)));
    QSignalSpy secondRequested(&second, &ReleaseNotesDialog::updateRequested);
    second.open();
    QTest::keyClick(&second, Qt::Key_Return);
    QCOMPARE(secondRequested.size(), 1);
    QCOMPARE(second.result(), int(QDialog::Accepted));
}

void TestReleaseNotesDialog::closeAndEscapeReject()
{
    server->setResponse(notesPath, {200, "Notes", "text/markdown", {}});
    // Runs once with the Close button and once with Escape, each on a new dialog.
    for (const bool escape : {false, true}) {
        ReleaseNotesDialog dialog(QStringLiteral("1.3"), server->url(QString::fromLatin1(notesPath)));
        QSignalSpy requested(&dialog, &ReleaseNotesDialog::updateRequested);
        dialog.open();
        if (escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            QTest::mouseClick(button(dialog, QStringLiteral("Close")), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(requested.size(), 0);
    }
}

void TestReleaseNotesDialog::routesWithoutTheTool_data()
{
    QTest::addColumn<UpdateRoute>("route");
    QTest::addColumn<QString>("note");
    QTest::newRow("package manager") << UpdateRoute::PackageManager
                                     << "This copy of Calyra is updated by your system's package manager.";
    QTest::newRow("by hand") << UpdateRoute::ByHand
                             << "This copy of Calyra was installed by hand: install the new version the same way.";
}

// Where no maintenance tool can take over, the notes say how this copy is updated and offer no
// button that could only fail; Enter then closes.
void TestReleaseNotesDialog::routesWithoutTheTool()
{
    QFETCH(UpdateRoute, route);
    QFETCH(QString, note);
    server->setResponse(notesPath, {200, "# Calyra 1.3\n\nConnects faster.\n", "text/markdown", {}});
    ReleaseNotesDialog dialog(QStringLiteral("1.3"), server->url(QString::fromLatin1(notesPath)));
    dialog.setUpdateRoute(route);
    QSignalSpy requested(&dialog, &ReleaseNotesDialog::updateRequested);
    dialog.open();
    QTRY_COMPARE(browser(dialog)->toPlainText(), QStringLiteral("Calyra 1.3\nConnects faster."));

    // Only visible labels count, so the route's note must be the single label shown.
    QStringList shownTexts;
    for (QLabel *label : dialog.findChildren<QLabel *>())
        if (label->isVisible())
            shownTexts << label->text();
    QCOMPARE(shownTexts, QStringList{note});
    QVERIFY(!button(dialog, QStringLiteral("Update Now"))->isVisible());
    QVERIFY(button(dialog, QStringLiteral("Close"))->isDefault());
    // Close is the default here, so Return rejects rather than requests an update.
    QTest::keyClick(&dialog, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(requested.size(), 0);

    // Told the tool is back, the dialog offers it again.
    dialog.setUpdateRoute(UpdateRoute::MaintenanceTool);
    dialog.open();
    QVERIFY(button(dialog, QStringLiteral("Update Now"))->isVisible());
    QVERIFY(button(dialog, QStringLiteral("Update Now"))->isDefault());
    for (QLabel *label : dialog.findChildren<QLabel *>())
        QVERIFY(!label->isVisible());
}

void TestReleaseNotesDialog::linksLeaveOnlyForWebAndMail_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("opened");

    QTest::newRow("https") << "https://example.org/calyra" << true;
    QTest::newRow("http") << "http://example.org/calyra" << true;
    QTest::newRow("mailto") << "mailto:team@example.org" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("ftp") << "ftp://example.org/calyra" << false;
    QTest::newRow("smb") << "smb://server/share" << false;
    QTest::newRow("relative") << "other-notes.md" << false;
}

void TestReleaseNotesDialog::linksLeaveOnlyForWebAndMail()
{
    QFETCH(QString, target);
    QFETCH(bool, opened);

    // The link comes first in the notes, so its text begins at position 0 of the document.
    server->setResponse(notesPath, {200, "[link](" + target.toUtf8() + ") and more text", "text/markdown", {}});
    ReleaseNotesDialog dialog(QStringLiteral("1.3"), server->url(QString::fromLatin1(notesPath)));
    QList<QUrl> openedUrls;
    // The opener is replaced so no real browser starts; it records the URLs the dialog passes on.
    dialog.setLinkOpener([&](const QUrl &url) { openedUrls.append(url); });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTextBrowser *notes = browser(dialog);
    QTRY_COMPARE(notes->toPlainText(), QStringLiteral("link and more text"));

    // Click the middle of the link's first letters, as a user would.
    QTextCursor cursor(notes->document());
    // Position 1 lies inside "link", and the centre of its cursor rectangle is a point on the
    // link.
    cursor.setPosition(1);
    const QPoint point = notes->cursorRect(cursor).center();
    // Confirms the point is on the link before clicking, so a missing open is not just a missed
    // click.
    QCOMPARE(notes->anchorAt(point), target);
    QSignalSpy clicked(notes, &QTextBrowser::anchorClicked);
    QTest::mouseClick(notes->viewport(), Qt::LeftButton, {}, point);
    // anchorClicked fires for every scheme; the choice to open happens after it.
    QCOMPARE(clicked.size(), 1);

    // Only http, https and mailto reach the opener, each as the URL exactly as written.
    QCOMPARE(openedUrls, opened ? QList<QUrl>{QUrl(target)} : QList<QUrl>{});
    // The browser never follows a link itself.
    QCOMPARE(notes->toPlainText(), QStringLiteral("link and more text"));
    // An empty source shows the browser did not navigate to the link.
    QVERIFY(notes->source().isEmpty());
}

void TestReleaseNotesDialog::hostileNotes_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("headings");
    // The rendered document stays below this height: an image the notes name is never loaded.
    QTest::addColumn<int>("maximumHeight");

    // A large local image and a FIFO: reading either would show in the height or hang.
    const QString image = directory.filePath(QStringLiteral("large.png"));
    // At 3000 pixels tall, a loaded image would push the document past the 1000-pixel limit these
    // rows set.
    QImage large(400, 3000, QImage::Format_RGB32);
    large.fill(Qt::red);
    QVERIFY(large.save(image));
    const QString fifo = directory.filePath(QStringLiteral("fifo"));
    // Opening a FIFO for reading blocks until a writer appears, so any read of it would hang the
    // test.
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);

    QTest::newRow("image from a local path") << "# Notes\n\n![x](" + image.toUtf8() + ")\n" << QStringList{"Notes"} << 1000;
    QTest::newRow("image from a file URL") << "![x](" + QUrl::fromLocalFile(image).toEncoded() + ")\n" << QStringList() << 1000;
    QTest::newRow("image from a FIFO") << "![x](" + fifo.toUtf8() + ")\n" << QStringList() << 1000;
    QTest::newRow("image as raw HTML") << "<img src=\"" + image.toUtf8() + "\">\n" << QStringList() << 1000;
    // 5000 table openings and no headings; the 1 << 30 height limit means the check is only that
    // rendering finishes.
    QTest::newRow("5,000 nested tables") << QByteArray("<table><tr><td>").repeated(5000) << QStringList() << (1 << 30);
    // Long notes are read in pieces; headings at the start of a later piece stay headings.
    QByteArray longNotes = "# First\n\n";
    for (int i = 0; i < 40; ++i)
        longNotes += "## Part " + QByteArray::number(i) + "\n\n" + QByteArray("Some words here. ").repeated(20) + "\n\n";
    QStringList parts{"First"};
    for (int i = 0; i < 40; ++i)
        parts << QStringLiteral("Part %1").arg(i);
    QTest::newRow("long notes") << longNotes << parts << (1 << 30);
    // Each part fills a piece, so every later piece starts with its heading.
    QByteArray fullParts;
    QStringList fullPartHeadings;
    for (int i = 0; i < 10; ++i) {
        // Each part is 11 + 980 + 2 = 993 bytes: heading line, 196 five-byte words, blank line.
        fullParts += "## Part " + QByteArray::number(i) + "\n\n" + QByteArray("word ").repeated(196) + "\n\n";
        fullPartHeadings << QStringLiteral("Part %1").arg(i);
    }
    QTest::newRow("a heading at each piece's start") << fullParts << fullPartHeadings << (1 << 30);
}

void TestReleaseNotesDialog::hostileNotes()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, headings);
    QFETCH(int, maximumHeight);

    server->setResponse(notesPath, {200, body, "text/markdown", {}});
    ReleaseNotesDialog dialog(QStringLiteral("1.3"), server->url(QString::fromLatin1(notesPath)));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Waits for the progress bar to reach its maximum, that is, for the last piece to be shown,
    // not just the first.
    QTRY_VERIFY(notesComplete(dialog));
    QCOMPARE(::headings(browser(dialog)->document()), headings);
    // Every row that may load nothing large sets 1000; the others set 1 << 30.
    QVERIFY(browser(dialog)->document()->size().height() < maximumHeight);
}

void TestReleaseNotesDialog::boundedDownload_data()
{
    using Delivery = CannedHttpServer::Response::Delivery;
    QTest::addColumn<CannedHttpServer::Response>("response");
    QTest::addColumn<QString>("error"); // as logged
    QTest::addColumn<QString>("shown"); // in the user's language and digits

    // 64 KiB of body, sent with Delivery::Endless.
    CannedHttpServer::Response endless{200, QByteArray(64 * 1024, 'x'), "text/markdown"};
    endless.delivery = Delivery::Endless;
    CannedHttpServer::Response stalled{200, "# Notes", "text/markdown"};
    stalled.delivery = Delivery::Stalled;
    // Announces 100 bytes but holds a 7-byte body, with Delivery::Stalled, so only the time limit
    // can end the download.
    stalled.contentLength = 100;
    // The log keeps the raw number, 1048576; the dialog groups it as 1,048,576 under the en_US
    // locale set in initTestCase.
    QTest::newRow("endless body") << endless << "Download larger than 1048576 bytes"
                                  << "Download larger than 1,048,576 bytes";
    // 1048577 bytes, one past the 1048576 limit that releaseNotes() keeps.
    QTest::newRow("1 MiB and a byte") << CannedHttpServer::Response{200, QByteArray(1024 * 1024 + 1, 'x'), "text/markdown"}
                                      << "Download larger than 1048576 bytes" << "Download larger than 1,048,576 bytes";
    QTest::newRow("stalled") << stalled << "Download took longer than 1000 ms" << "Download took longer than 1,000 ms";
}

void TestReleaseNotesDialog::boundedDownload()
{
    QFETCH(CannedHttpServer::Response, response);
    QFETCH(QString, error);
    QFETCH(QString, shown);

    server->setResponse(notesPath, response);
    LogCapture capture;
    DownloadLimits limits = DownloadLimits::releaseNotes();
    // Only the timeout is shortened, so the stalled row fails within a second while the size limit
    // stays as releaseNotes() sets it.
    limits.timeout = std::chrono::milliseconds(1000);
    ReleaseNotesDialog dialog(QStringLiteral("1.3"), server->url(QString::fromLatin1(notesPath)), nullptr, limits);
    // Up to 10 s, enough for the endless body to pass the size limit.
    QTRY_VERIFY_WITH_TIMEOUT(browser(dialog)->toPlainText() != placeholder, 10000);
    QCOMPARE(browser(dialog)->toPlainText(), "Failed to load release notes.\nError: " + shown);
    QCOMPARE(capture.texts(QtWarningMsg), QStringList{"Failed to download release notes: \"" + error + '"'});
}

void TestReleaseNotesDialog::longNotesShowWhileTheyAreAdded()
{
    QByteArray body;
    QStringList parts;
    // Large enough to take many slices on any machine, within the download limit.
    for (int i = 0; body.size() < 960 * 1024; ++i) {
        body += "## Part " + QByteArray::number(i) + "\n\nSome *words* and a [link](https://example.org).\n\n- one\n- two\n\n";
        parts << QStringLiteral("Part %1").arg(i);
    }
    server->setResponse(notesPath, {200, body, "text/markdown", {}});
    ReleaseNotesDialog dialog(QStringLiteral("1.3"), server->url(QString::fromLatin1(notesPath)), nullptr,
                              DownloadLimits::releaseNotes(), std::chrono::milliseconds(0));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // The start shows, and the window turns, while the rest is still being added.
    QTRY_VERIFY(browser(dialog)->toPlainText() != placeholder);
    QCOMPARE(firstHeading(browser(dialog)->document()), QStringLiteral("Part 0"));
    QVERIFY(!notesComplete(dialog));
    QVERIFY(progress(dialog)->isVisible());
    QVERIFY(progress(dialog)->value() < progress(dialog)->maximum());

    // Up to a minute for all the pieces on a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(notesComplete(dialog), 60000);
    QVERIFY(!progress(dialog)->isVisible());
    // Nothing lost or changed by reading the notes in pieces.
    QCOMPARE(::headings(browser(dialog)->document()), parts);
    // The headings and plain text must equal a one-pass reading of the whole body.
    QCOMPARE(browser(dialog)->toPlainText(), wholeNotes(body));
}

void TestReleaseNotesDialog::notesReadLikeOneText_data()
{
    QTest::addColumn<QByteArray>("body");

    QByteArray paragraphs;
    for (int i = 0; i < 40; ++i)
        paragraphs += "A paragraph about change " + QByteArray::number(i) + ", long enough to fill a line or two.\n\n";
    QByteArray looseList;
    // The blank line after each of the 60 items makes a loose list, longer than one piece.
    for (int i = 1; i <= 60; ++i)
        looseList += QByteArray::number(i) + ". Item " + QByteArray::number(i) + " of the list, kept apart.\n\n";

    QTest::newRow("numbered list longer than a piece") << "## Changes\n\n" + looseList;
    QTest::newRow("link to a reference defined at the end")
        << "See [the notes][notes].\n\n" + paragraphs + "[notes]: https://example.org/notes\n";
    // Long notes are read in pieces; a list still stays in one.
    QByteArray longNotes;
    // Repeats the 40 paragraphs until at least 40 KiB, so what follows begins in a later piece.
    while (longNotes.size() < 40 * 1024)
        longNotes += paragraphs;
    // A numbered list, then more paragraphs, then a nested bullet list with a continued item at
    // the very end.
    QTest::newRow("numbered list in long notes") << longNotes + looseList + paragraphs + "- a\n  - b\n\n  more\n- c\n";
    // Changelogs define their links at the end; a line that goes on with a paragraph, or sits in a
    // code fence, defines nothing.
    QTest::newRow("links to references defined at the end of long notes")
        << "See [the notes][notes], the [Changes], the [guide][] and [not a link][fake] or [fenced].\n\n" + longNotes
               + "A paragraph that goes on\n[fake]: https://example.org/fake\n\n```\n[fenced]: https://example.org/fenced\n```\n\n"
               + paragraphs + "[notes]: https://example.org/notes\n[changes]: https://example.org/changes \"Changes\"\n"
               + "[Guide]:   <https://example.org/guide>\n[notes]: https://example.org/second\n";
}

void TestReleaseNotesDialog::notesReadLikeOneText()
{
    QFETCH(QByteArray, body);

    server->setResponse(notesPath, {200, body, "text/markdown", {}});
    ReleaseNotesDialog dialog(QStringLiteral("1.3"), server->url(QString::fromLatin1(notesPath)));
    dialog.show();
    // Compared only once the last piece is shown.
    QTRY_VERIFY(notesComplete(dialog));

    QTextDocument whole;
    readWhole(whole, body);
    QCOMPARE(browser(dialog)->toPlainText(), whole.toPlainText());
    // List markers and link targets must match too, since plain text alone does not show them.
    QCOMPARE(numbersAndLinks(browser(dialog)->document()), numbersAndLinks(&whole));
}

QTEST_MAIN(TestReleaseNotesDialog)
#include "tst_releasenotesdialog.moc"

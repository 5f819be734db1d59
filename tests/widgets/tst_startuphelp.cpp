#include "widgets/startuphelp.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

Q_DECLARE_METATYPE(StartupHelp::Steps)

namespace {

QTextEdit *textView(StartupHelp &dialog)
{
    return dialog.findChild<QTextEdit *>();
}

} // namespace

class TestStartupHelp final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dialogShape();
    void pathShownAsItIs_data();
    void pathShownAsItIs();
    void desktopEntryExecLine_data();
    void desktopEntryExecLine();
    void windowsTextWordForWord();
    void dialogShowsTheRunningExecutable();
};

void TestStartupHelp::dialogShape()
{
    StartupHelp dialog(QStringLiteral("/usr/bin/calyra"), StartupHelp::Steps::Linux);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Startup Instructions"));
    QCOMPARE(dialog.minimumSize(), QSize(500, 400));

    auto *layout = qobject_cast<QVBoxLayout *>(dialog.layout());
    QVERIFY(layout);
    QCOMPARE(layout->count(), 2);
    auto *text = qobject_cast<QTextEdit *>(layout->itemAt(0)->widget());
    auto *ok = qobject_cast<QPushButton *>(layout->itemAt(1)->widget());
    QVERIFY(text);
    QVERIFY(ok);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(layout->stretch(i), 0);
        QCOMPARE(layout->itemAt(i)->alignment(), Qt::Alignment());
    }
    QVERIFY(text->isReadOnly());
    QCOMPARE(text->textInteractionFlags(), Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QCOMPARE(ok->text(), QStringLiteral("OK"));

    QSignalSpy accepted(&dialog, &QDialog::accepted);
    ok->click();
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestStartupHelp::pathShownAsItIs_data()
{
    QTest::addColumn<StartupHelp::Steps>("steps");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shown");

    const QString spaced = QStringLiteral("C:/Users/Zo\u00eb \u00c5ngstr\u00f6m/My Apps/Calyra/calyra.exe");
    QTest::newRow("windows, spaces and non-ASCII") << StartupHelp::Steps::Windows << spaced << spaced;
    // A folder name must not turn into markup: tags and entities show as typed.
    const QString markup = QStringLiteral("C:/R&D/<b>tools</b>/&amp;/calyra.exe");
    QTest::newRow("windows, markup characters") << StartupHelp::Steps::Windows << markup << markup;

    const QString plain = QStringLiteral("/home/zo\u00eb/\u00c5ngstr\u00f6m/calyra");
    QTest::newRow("linux, non-ASCII") << StartupHelp::Steps::Linux << plain << QStringLiteral("Exec=") + plain;
    const QString linuxSpaced = QStringLiteral("/home/zo\u00eb/My Apps/\u00c5ngstr\u00f6m/calyra");
    QTest::newRow("linux, spaces and non-ASCII")
        << StartupHelp::Steps::Linux << linuxSpaced << QStringLiteral("Exec=\"") + linuxSpaced + u'"';
    // HTML would fold the run of spaces into one: the copied line would name another folder.
    const QString linuxRun = QStringLiteral("/home/zo\u00eb/My   Apps/calyra");
    QTest::newRow("linux, a run of spaces")
        << StartupHelp::Steps::Linux << linuxRun << QStringLiteral("Exec=\"") + linuxRun + u'"';
    const QString linuxMarkup = QStringLiteral("/opt/R&D/<b>tools</b>/&amp;/calyra");
    QTest::newRow("linux, markup characters")
        << StartupHelp::Steps::Linux << linuxMarkup << QStringLiteral("Exec=\"") + linuxMarkup + u'"';
}

void TestStartupHelp::pathShownAsItIs()
{
    QFETCH(StartupHelp::Steps, steps);
    QFETCH(QString, path);
    QFETCH(QString, shown);

    QTextDocument document;
    document.setHtml(StartupHelp::helpText(path, steps));
    const QStringList lines = document.toPlainText().split(u'\n');
    QVERIFY2(lines.contains(shown), qPrintable(document.toPlainText()));

    // In the code paragraph, and in one piece: nothing in the path was read as markup.
    const QTextCursor found = document.find(shown);
    QVERIFY(!found.isNull());
    QCOMPARE(found.charFormat().fontFamilies().toStringList(), QStringList{QStringLiteral("monospace")});
    QVERIFY(found.charFormat().fontWeight() <= QFont::Normal);
}

void TestStartupHelp::desktopEntryExecLine_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("execLine");

    QTest::newRow("plain") << QStringLiteral("/usr/bin/calyra") << QStringLiteral("Exec=/usr/bin/calyra");
    // Unquoted, the space would split the path into a program and an argument.
    QTest::newRow("space") << QStringLiteral("/home/me/My Apps/calyra")
                           << QStringLiteral("Exec=\"/home/me/My Apps/calyra\"");
    // Inside quotes these four take a backslash, and every backslash is then doubled as in any
    // string value of a desktop entry.
    QTest::newRow("quote, dollar, backtick, backslash")
        << QStringLiteral("/opt/a\"b$c`d\\e/calyra") << QStringLiteral("Exec=\"/opt/a\\\\\"b\\\\$c\\\\`d\\\\\\\\e/calyra\"");
    // A lone percent sign would start a field code.
    QTest::newRow("percent") << QStringLiteral("/opt/100%/calyra") << QStringLiteral("Exec=/opt/100%%/calyra");
}

void TestStartupHelp::desktopEntryExecLine()
{
    QFETCH(QString, path);
    QFETCH(QString, execLine);

    QTextDocument document;
    document.setHtml(StartupHelp::helpText(path, StartupHelp::Steps::Linux));
    const QStringList lines = document.toPlainText().split(u'\n');
    QVERIFY2(lines.contains(execLine), qPrintable(document.toPlainText()));
    QVERIFY(document.toPlainText().contains(QStringLiteral("~/.config/autostart")));

    // The lines as the user copies them make an entry the desktop tools accept.
    const qsizetype first = lines.indexOf(QStringLiteral("[Desktop Entry]"));
    const qsizetype last = lines.indexOf(execLine);
    QVERIFY(first >= 0 && first < last);
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        QSKIP("desktop-file-validate is not installed (Debian package desktop-file-utils)");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile entry(dir.filePath(QStringLiteral("calyra.desktop")));
    QVERIFY(entry.open(QIODevice::WriteOnly));
    entry.write((lines.mid(first, last - first + 1).join(u'\n') + u'\n').toUtf8());
    entry.close();
    QProcess validate;
    validate.start(validator, {entry.fileName()});
    QVERIFY(validate.waitForFinished());
    const QByteArray output = validate.readAllStandardOutput() + validate.readAllStandardError();
    QVERIFY2(validate.exitCode() == 0 && output.isEmpty(), output.constData());
}

void TestStartupHelp::windowsTextWordForWord()
{
    const QString path = QStringLiteral("C:/Program Files/Calyra/calyra.exe");
    const QString expected = QStringLiteral(
        "<p style='font-size:16px; font-weight:bold;'>Follow these steps to add a shortcut to the Startup "
        "folder:</p><p style='font-size:14px;'>1. Press <b>Win + R</b> to open the Run dialog.<br>2. Type "
        "<i>shell:startup</i> and press Enter.<br>3. In the folder that opens, right-click and select <i>New "
        "\u2192 Shortcut</i>.<br>4. In the shortcut wizard, browse to or copy/paste the full path to the "
        "program's main executable:<p><code>C:/Program Files/Calyra/calyra.exe</code></p><p "
        "style='font-size:14px;'>5. Click <i>Next</i>, then give the shortcut a name and click "
        "<i>Finish</i>.<br><br>Your Calyra will now start automatically when you log in.</p>");
    QCOMPARE(StartupHelp::helpText(path, StartupHelp::Steps::Windows), expected);
}

void TestStartupHelp::dialogShowsTheRunningExecutable()
{
    const QString path = QCoreApplication::applicationFilePath();
    StartupHelp dialog(path, StartupHelp::Steps::Linux);
    QVERIFY(!path.contains(u'\\'));
    QTextDocument expected;
    expected.setHtml(StartupHelp::helpText(path, StartupHelp::Steps::Linux));
    QCOMPARE(textView(dialog)->toPlainText(), expected.toPlainText());
    QVERIFY(textView(dialog)->toPlainText().contains(path));
}

QTEST_MAIN(TestStartupHelp)
#include "tst_startuphelp.moc"

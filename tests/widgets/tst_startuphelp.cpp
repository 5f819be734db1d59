/*
 * Tests StartupHelp, the dialog explaining how to start the program at login on Windows or Linux.
 * It covers the dialog's layout, the HTML built by the static helpText, executable paths appearing
 * exactly as given, and the Linux check box. The check-box test passes a DiskLoginStart over a
 * Disk as the third constructor argument. It then reads disk.entry and disk.writes to see what the
 * dialog showed and wrote. textView finds the dialog's text view by type.
 */
#include "widgets/startuphelp.h"
#include "doubles/diskloginstart.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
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
    // Returns the first QTextEdit child, or null if the dialog has none.
    return dialog.findChild<QTextEdit *>();
}

} // namespace

class TestStartupHelp final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dialogShape_data();
    void dialogShape();
    void pathShownAsItIs_data();
    void pathShownAsItIs();
    void windowsTextWordForWord();
    void dialogShowsTheRunningExecutable();
    void boxWritesHoweverToggled_data();
    void boxWritesHoweverToggled();
};

void TestStartupHelp::dialogShape_data()
{
    QTest::addColumn<StartupHelp::Steps>("steps");
    QTest::addColumn<int>("items");
    // items counts layout entries: the text is always first and the OK button always last, and
    // Linux adds a check box and a label between them.
    QTest::newRow("windows: text and button") << StartupHelp::Steps::Windows << 2;
    QTest::newRow("linux: text, check box, problem, button") << StartupHelp::Steps::Linux << 4;
}

void TestStartupHelp::dialogShape()
{
    QFETCH(StartupHelp::Steps, steps);
    QFETCH(int, items);
    // Built without a third argument, so the Linux check box has nothing to read or write.
    StartupHelp dialog(QStringLiteral("/usr/bin/calyra"), steps);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Startup Instructions"));
    QCOMPARE(dialog.minimumSize(), QSize(500, 400));

    auto *layout = qobject_cast<QVBoxLayout *>(dialog.layout());
    QVERIFY(layout);
    QCOMPARE(layout->count(), items);
    auto *text = qobject_cast<QTextEdit *>(layout->itemAt(0)->widget());
    auto *ok = qobject_cast<QPushButton *>(layout->itemAt(items - 1)->widget());
    QVERIFY(text);
    QVERIFY(ok);
    for (int i = 0; i < items; ++i) {
        // Zero stretch and no alignment on every item mean each keeps the layout's default
        // placement.
        QCOMPARE(layout->stretch(i), 0);
        QCOMPARE(layout->itemAt(i)->alignment(), Qt::Alignment());
    }
    QVERIFY(text->isReadOnly());
    // Selectable but read-only, so the shown path can be copied but not edited.
    QCOMPARE(text->textInteractionFlags(), Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    if (steps == StartupHelp::Steps::Linux) {
        auto *box = qobject_cast<QCheckBox *>(layout->itemAt(1)->widget());
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("Start Calyra when I log in"));
        // Nothing behind it to read or set.
        QVERIFY(!box->isEnabled());
        // The text says what the box does, by the box's name; no steps by hand are left.
        QVERIFY(text->toPlainText().contains(box->text()));
        QVERIFY(!text->toPlainText().contains(QStringLiteral("Exec=")));
        // The third item, the label the row name calls the problem, starts hidden.
        QVERIFY(qobject_cast<QLabel *>(layout->itemAt(2)->widget())->isHidden());
    }

    // The spy counts accepted emissions: one click must emit exactly one and leave the result
    // Accepted.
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
    QTest::newRow("linux, non-ASCII") << StartupHelp::Steps::Linux << plain << plain;
    const QString linuxSpaced = QStringLiteral("/home/zo\u00eb/My Apps/\u00c5ngstr\u00f6m/calyra");
    QTest::newRow("linux, spaces and non-ASCII")
        << StartupHelp::Steps::Linux << linuxSpaced << linuxSpaced;
    // HTML would fold the run of spaces into one: the copied line would name another folder.
    const QString linuxRun = QStringLiteral("/home/zo\u00eb/My   Apps/calyra");
    QTest::newRow("linux, a run of spaces")
        << StartupHelp::Steps::Linux << linuxRun << linuxRun;
    const QString linuxMarkup = QStringLiteral("/opt/R&D/<b>tools</b>/&amp;/calyra");
    QTest::newRow("linux, markup characters")
        << StartupHelp::Steps::Linux << linuxMarkup << linuxMarkup;
}

void TestStartupHelp::pathShownAsItIs()
{
    QFETCH(StartupHelp::Steps, steps);
    QFETCH(QString, path);
    QFETCH(QString, shown);

    // Parsing the HTML gives the text as displayed: an unescaped path would lose its <b> tags, and
    // &amp; would read as a lone &.
    QTextDocument document;
    document.setHtml(StartupHelp::helpText(path, steps));
    // The whole path must appear as one line of its own, not split or merged with other text.
    const QStringList lines = document.toPlainText().split(u'\n');
    QVERIFY2(lines.contains(shown), qPrintable(document.toPlainText()));

    // In the code paragraph, and in one piece: nothing in the path was read as markup.
    const QTextCursor found = document.find(shown);
    QVERIFY(!found.isNull());
    // The <code> paragraph gives a monospace family, and a weight no heavier than normal shows the
    // path did not fall inside <b>.
    QCOMPARE(found.charFormat().fontFamilies().toStringList(), QStringList{QStringLiteral("monospace")});
    QVERIFY(found.charFormat().fontWeight() <= QFont::Normal);
}

void TestStartupHelp::windowsTextWordForWord()
{
    const QString path = QStringLiteral("C:/Program Files/Calyra/calyra.exe");
    // Compared in full, so any change to the wording or markup fails this test; this path holds no
    // markup characters, so it appears inside <code> unescaped.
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
    // The test binary's own path stands in for the running executable.
    const QString path = QCoreApplication::applicationFilePath();
    StartupHelp dialog(path, StartupHelp::Steps::Linux);
    // applicationFilePath uses forward slashes, so the path can be compared to the text as given.
    QVERIFY(!path.contains(u'\\'));
    QTextDocument expected;
    expected.setHtml(StartupHelp::helpText(path, StartupHelp::Steps::Linux));
    // The expected text goes through the same HTML parse, so the two plain texts match only if the
    // dialog shows helpText's output.
    QCOMPARE(textView(dialog)->toPlainText(), expected.toPlainText());
    QVERIFY(textView(dialog)->toPlainText().contains(path));
}

void TestStartupHelp::boxWritesHoweverToggled_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("onBefore"); // the entry on disk as the dialog opens
    QTest::newRow("click") << "click" << false;
    QTest::newRow("click, on before") << "click" << true;
    QTest::newRow("space key") << "space" << false;
    // Switch access and voice control: assistive technology's Toggle action.
    QTest::newRow("accessible Toggle") << "toggle action" << false;
    QTest::newRow("accessible Toggle, on before") << "toggle action" << true;
    QTest::newRow("setChecked") << "setChecked" << false;
}

// However the box is toggled, the entry follows it; showing what is on disk never writes.
void TestStartupHelp::boxWritesHoweverToggled()
{
    QFETCH(QString, how);
    QFETCH(bool, onBefore);

    // Disk records the login entry's state and how many times it was written.
    Disk disk;
    disk.entry = onBefore;
    StartupHelp dialog(QStringLiteral("/usr/bin/calyra"), StartupHelp::Steps::Linux,
                       std::make_unique<DiskLoginStart>(disk));
    // Found by object name, so the test needs the box to be named startAtLogin.
    auto *box = dialog.findChild<QCheckBox *>(QStringLiteral("startAtLogin"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Showing the dialog reads the entry into the box.
    QCOMPARE(box->isChecked(), onBefore);
    // Opened again after the desktop's settings changed it: shown, still not written.
    dialog.hide();
    // Each new show reads the entry again, so the box follows a change made while the dialog was
    // hidden.
    disk.entry = !onBefore;
    dialog.show();
    QCOMPARE(box->isChecked(), !onBefore);
    disk.entry = onBefore;
    dialog.hide();
    dialog.show();
    QCOMPARE(box->isChecked(), onBefore);
    // Three shows read the entry and none wrote it.
    QCOMPARE(disk.writes, 0);

    // Two toggles: first away from the starting state and then back; wanted is the state expected
    // after each.
    for (const bool wanted : {!onBefore, onBefore}) {
        if (how == QLatin1String("click")) {
            box->click();
        } else if (how == QLatin1String("space")) {
            box->setFocus();
            // Space on a focused check box toggles it as a click does.
            QTest::keyClick(box, Qt::Key_Space);
        } else if (how == QLatin1String("toggle action")) {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
            QVERIFY(accessible && accessible->actionInterface());
            QVERIFY(accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
            // Toggles through the accessibility action, as switch access or voice control would.
            accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        } else {
            // A call from code must write too, not only a user's action.
            box->setChecked(wanted);
        }
        QCOMPARE(box->isChecked(), wanted);
        // The entry on disk matches the box after each toggle.
        QCOMPARE(disk.entry, wanted);
    }
    // Exactly one write per toggle.
    QCOMPARE(disk.writes, 2);
    // Reopening reads the entry again and writes nothing more.
    dialog.hide();
    dialog.show();
    QCOMPARE(disk.writes, 2);
}

QTEST_MAIN(TestStartupHelp)
#include "tst_startuphelp.moc"

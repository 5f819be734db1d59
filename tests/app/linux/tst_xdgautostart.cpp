// The start at login on a freedesktop.org desktop, through the dialog, over a temporary
// XDG_CONFIG_HOME and XDG_CONFIG_DIRS.
#include "app/desktopintegration.h"
#include "app/identity.h"
#include "app/linux/xdgautostart.h"
#include "widgets/startuphelp.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

const QString entryName = QLatin1String(Identity::applicationId) + QStringLiteral(".desktop");

// An entry as another tool (a settings panel, a package) would write it, starting this test.
QByteArray entry(const QByteArray &extra = {})
{
    return "[Desktop Entry]\nType=Application\nName=Calyra\nExec=" + QFile::encodeName(QCoreApplication::applicationFilePath())
        + "\n" + extra;
}

bool write(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// desktop-file-validate's complaints about a file; empty when it has none.
QString validationProblems(const QString &path)
{
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        return QStringLiteral("desktop-file-validate is not installed (Debian package desktop-file-utils)");
    QProcess validate;
    validate.start(validator, {path});
    if (!validate.waitForFinished())
        return QStringLiteral("desktop-file-validate did not finish");
    const QString output = QString::fromUtf8(validate.readAllStandardOutput() + validate.readAllStandardError());
    return validate.exitCode() == 0 ? output : output + QStringLiteral(" (exit code %1)").arg(validate.exitCode());
}

// A temporary configuration home and system configuration folder, set in the environment
// for the test's life.
struct Folders
{
    Folders()
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("home"))));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(dir.filePath(QStringLiteral("nothing-here")) + u':'
                                                     + dir.filePath(QStringLiteral("etc-xdg"))));
    }
    ~Folders()
    {
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_CONFIG_DIRS");
    }
    QString user() const { return dir.filePath(QStringLiteral("home/autostart/")) + entryName; }
    QString system() const { return dir.filePath(QStringLiteral("etc-xdg/autostart/")) + entryName; }

    QTemporaryDir dir;
};

// The dialog as the window builds it, for this test's executable.
struct Dialog
{
    Dialog()
        : dialog(QCoreApplication::applicationFilePath(), StartupHelp::Steps::Linux,
                 createDefaultDesktopIntegration(QCoreApplication::applicationDirPath())
                     ->loginStart(QCoreApplication::applicationFilePath()))
    {
        box = dialog.findChild<QCheckBox *>(QStringLiteral("startAtLogin"));
        problem = dialog.findChild<QLabel *>(QStringLiteral("startAtLoginProblem"));
    }

    // Opens the dialog afresh, as the menu entry does.
    void open()
    {
        dialog.hide();
        dialog.show();
    }

    StartupHelp dialog;
    QCheckBox *box = nullptr;
    QLabel *problem = nullptr;
};

} // namespace

class TestXdgAutostart final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readAndSwitched_data();
    void readAndSwitched();
    void readAtEveryOpening();
    void failureShownAndBoxShowsTheDisk_data();
    void failureShownAndBoxShowsTheDisk();
    void execLine_data();
    void execLine();
    void linkInPlaceOfTheEntry_data();
    void linkInPlaceOfTheEntry();
    void escapedValuesReadBack_data();
    void escapedValuesReadBack();
};

void TestXdgAutostart::readAndSwitched_data()
{
    QTest::addColumn<QByteArray>("user"); // null: no file
    QTest::addColumn<QByteArray>("system");
    QTest::addColumn<bool>("on");

    QTest::newRow("no file") << QByteArray() << QByteArray() << false;
    QTest::newRow("our file") << entry("X-GNOME-Autostart-enabled=true\n") << QByteArray() << true;
    QTest::newRow("Hidden=true") << entry("Hidden=true\n") << QByteArray() << false;
    QTest::newRow("GNOME's disabled marker") << entry("X-GNOME-Autostart-enabled=false\n") << QByteArray() << false;
    // A desktop does not start a program that is not there.
    QTest::newRow("program gone") << entry("TryExec=/nonexistent/calyra\n") << QByteArray() << false;
    QTest::newRow("system entry") << QByteArray() << entry() << true;
    QTest::newRow("system entry shadowed by a hidden user one") << entry("Hidden=true\n") << entry() << false;
    QTest::newRow("hidden system entry shadowed by a user one") << entry() << entry("Hidden=true\n") << true;
}

// The box shows what the desktop would do at login; a click turns it the other way on disk,
// in the desktop's terms, and the next opening reads it back.
void TestXdgAutostart::readAndSwitched()
{
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, system);
    QFETCH(bool, on);

    Folders folders;
    QVERIFY(folders.dir.isValid());
    if (!user.isNull())
        QVERIFY(write(folders.user(), user));
    if (!system.isNull())
        QVERIFY(write(folders.system(), system));
    const bool systemStarts = !system.isNull() && !system.contains("Hidden=true");

    Dialog d;
    QVERIFY(d.box && d.problem);
    QVERIFY(d.box->isEnabled());
    d.open();
    QCOMPARE(d.box->isChecked(), on);

    d.box->click();
    QCOMPARE(d.box->isChecked(), !on);
    QVERIFY(d.problem->isHidden());
    if (!on) {
        // Calyra's own entry, starting the running executable.
        const QByteArray written = read(folders.user());
        const QByteArray executable = QFile::encodeName(QCoreApplication::applicationFilePath());
        QVERIFY2(written.contains(QByteArray("\nExec=" + executable + '\n')), written.constData());
        QVERIFY(written.contains(QByteArray("\nTryExec=" + executable + '\n')));
        QVERIFY(written.contains("\nType=Application\n"));
        QVERIFY(written.contains("\nX-GNOME-Autostart-enabled=true\n"));
        QVERIFY(!written.contains("Hidden"));
        QCOMPARE(validationProblems(folders.user()), QString());
    } else if (systemStarts) {
        // The system's entry would start it: only a hidden user entry turns it off.
        const QByteArray written = read(folders.user());
        QVERIFY2(written.contains("\nHidden=true\n"), written.constData());
        QCOMPARE(validationProblems(folders.user()), QString());
    } else {
        QVERIFY(!QFileInfo::exists(folders.user()));
    }
    if (!system.isNull())
        QCOMPARE(read(folders.system()), system);

    d.open();
    QCOMPARE(d.box->isChecked(), !on);
    d.box->click();
    QCOMPARE(d.box->isChecked(), on);
    d.open();
    QCOMPARE(d.box->isChecked(), on);
}

// Desktop settings may change the entry while Calyra runs: each opening reads it again.
void TestXdgAutostart::readAtEveryOpening()
{
    Folders folders;
    Dialog d;
    d.open();
    d.box->click();
    QVERIFY(d.box->isChecked());
    d.dialog.hide();

    QVERIFY(write(folders.user(), read(folders.user()).replace("X-GNOME-Autostart-enabled=true",
                                                               "X-GNOME-Autostart-enabled=false")));
    d.open();
    QVERIFY(!d.box->isChecked());
    d.dialog.hide();
    QVERIFY(QFile::remove(folders.user()));
    QVERIFY(write(folders.system(), entry()));
    d.open();
    QVERIFY(d.box->isChecked());
}

void TestXdgAutostart::failureShownAndBoxShowsTheDisk_data()
{
    QTest::addColumn<QString>("blocker"); // what stands in the way, relative to the temporary folder
    QTest::addColumn<QString>("named"); // what the message names
    // Root writes anywhere it may: these fail for root too.
    QTest::newRow("unwritable folder: a file where the configuration folder would be")
        << QStringLiteral("home") << QStringLiteral("home/autostart");
    QTest::newRow("a folder where the entry would be") << QStringLiteral("home/autostart/") + entryName + QStringLiteral("/keep")
                                                        << QStringLiteral("home/autostart/") + entryName;
}

void TestXdgAutostart::failureShownAndBoxShowsTheDisk()
{
    QFETCH(QString, blocker);
    QFETCH(QString, named);

    Folders folders;
    QVERIFY(write(folders.dir.filePath(blocker), "in the way\n"));

    Dialog d;
    d.open();
    QVERIFY(!d.box->isChecked());
    d.box->click();
    QVERIFY(!d.box->isChecked());
    QVERIFY(!d.problem->isHidden());
    QVERIFY2(d.problem->text().contains(folders.dir.filePath(named)), qPrintable(d.problem->text()));

    // The next opening starts clean and reads the disk again.
    d.open();
    QVERIFY(d.problem->isHidden());
    QVERIFY(!d.box->isChecked());
}

void TestXdgAutostart::execLine_data()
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
    QTest::newRow("non-ASCII") << QStringLiteral("/home/zo\u00eb/\u00c5ngstr\u00f6m/calyra")
                               << QStringLiteral("Exec=/home/zo\u00eb/\u00c5ngstr\u00f6m/calyra");
}

// Wherever the executable lies, the entry starts it and the desktop tools accept the entry.
void TestXdgAutostart::execLine()
{
    QFETCH(QString, path);
    QFETCH(QString, execLine);

    Folders folders;
    XdgAutostart autostart(QLatin1String(Identity::applicationId), path);
    QCOMPARE(autostart.setEnabled(true), QString());
    QCOMPARE(autostart.userEntryPath(), folders.user());
    const QStringList lines = QString::fromUtf8(read(folders.user())).split(u'\n');
    QVERIFY2(lines.contains(execLine), qPrintable(lines.join(u'\n')));
    QCOMPARE(validationProblems(folders.user()), QString());
}

void TestXdgAutostart::linkInPlaceOfTheEntry_data()
{
    QTest::addColumn<bool>("dangling");
    QTest::addColumn<bool>("enable");
    QTest::addColumn<bool>("systemEntry");
    QTest::newRow("a link to the user's menu entry, ticked") << false << true << false;
    QTest::newRow("a dangling link, ticked") << true << true << false;
    // Unticked over a system entry: the hidden entry is written, in place of the link.
    QTest::newRow("a link to the user's menu entry, unticked over a system entry") << false << false << true;
    QTest::newRow("a link to the user's menu entry, unticked") << false << false << false;
}

// A link where the entry goes is replaced by an entry of its own; what it points to is never
// written, made or removed.
void TestXdgAutostart::linkInPlaceOfTheEntry()
{
    QFETCH(bool, dangling);
    QFETCH(bool, enable);
    QFETCH(bool, systemEntry);

    Folders folders;
    const QString target = folders.dir.filePath(QStringLiteral("applications/mine.desktop"));
    const QByteArray menuEntry = entry("Name[de]=Meins\nX-Mine=kept\n");
    if (!dangling)
        QVERIFY(write(target, menuEntry));
    QVERIFY(QDir().mkpath(QFileInfo(folders.user()).absolutePath()));
    QVERIFY(QFile::link(target, folders.user()));
    if (systemEntry)
        QVERIFY(write(folders.system(), entry()));

    XdgAutostart autostart(QLatin1String(Identity::applicationId), QCoreApplication::applicationFilePath());
    QCOMPARE(autostart.setEnabled(enable), QString());
    QCOMPARE(autostart.isEnabled(), enable);

    if (dangling)
        QVERIFY(!QFileInfo::exists(target));
    else
        QCOMPARE(read(target), menuEntry);
    struct stat status {};
    if (enable || systemEntry) {
        QCOMPARE(::lstat(QFile::encodeName(folders.user()).constData(), &status), 0);
        QVERIFY(S_ISREG(status.st_mode));
        QVERIFY(read(folders.user()).contains("\nName=Calyra\n"));
    } else {
        QVERIFY(::lstat(QFile::encodeName(folders.user()).constData(), &status) != 0);
    }
}

void TestXdgAutostart::escapedValuesReadBack_data()
{
    QTest::addColumn<QString>("folder"); // where the program lies, in the temporary folder
    QTest::addColumn<QByteArray>("tryExec"); // TryExec as another tool wrote it; null: Calyra writes the entry
    QTest::newRow("a backslash in the path") << QStringLiteral("back\\slash") << QByteArray();
    QTest::newRow("a tab in the path") << QStringLiteral("a\ttab") << QByteArray();
    QTest::newRow("a newline in the path") << QStringLiteral("new\nline") << QByteArray();
    // \s is a space in any string value of a desktop entry.
    QTest::newRow("a space written as \\s by another tool") << QStringLiteral("My Apps") << QByteArray("My\\sApps");
}

// Values are read with their escapes undone: the entry written for a program anywhere reads
// back as on, and so does another tool's.
void TestXdgAutostart::escapedValuesReadBack()
{
    QFETCH(QString, folder);
    QFETCH(QByteArray, tryExec);

    Folders folders;
    const QString program = folders.dir.filePath(folder + QStringLiteral("/calyra"));
    QVERIFY(write(program, "#!/bin/sh\n"));
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    XdgAutostart autostart(QLatin1String(Identity::applicationId), program);
    if (tryExec.isNull()) {
        QCOMPARE(autostart.setEnabled(true), QString());
    } else {
        const QByteArray value = QFile::encodeName(folders.dir.path()) + '/' + tryExec + "/calyra";
        QVERIFY(write(folders.user(), entry("TryExec=" + value + "\n")));
    }
    QVERIFY(autostart.isEnabled());
}

QTEST_MAIN(TestXdgAutostart)
#include "tst_xdgautostart.moc"

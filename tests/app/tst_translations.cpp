// The catalogues and the window in each language: every catalogue current with the sources,
// finished and true to its texts' markers; every text fitting where the fixed-size window shows
// it at the desktops' font sizes, with unique accelerators in each menu; a whole connection in
// German; and English for a language without a catalogue.
#include "devicewindow.h"

#include "app/appversion.h"
#include "app/connectionstatus.h"
#include "app/enginetext.h"
#include "support/logcapture.h"
#include "update/updatenotificationbar.h"
#include "widgets/fittinglabel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <memory>

namespace {

const QString cataloguesDir = QStringLiteral(CALYRA_CATALOGUES_DIR);
// The language the sources are written in: its catalogue translates only the plural forms of counts.
const QString sourceLanguage = QStringLiteral("en_US");

QStringList languages()
{
    return QString::fromLatin1(CALYRA_LANGUAGES).split(QLatin1Char(','));
}

// One row a catalogue, for the tests that take each language alone.
void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : languages())
        QTest::newRow(qPrintable(language)) << language;
}

// The desktops' text sizes: 9 pt (the smallest common), KDE's 10 pt and GNOME's 11 pt.
const QList<int> desktopPointSizes{9, 10, 11};

// One row a catalogue and desktop font size.
void addLanguageAndSizeRows()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("pointSize");
    for (const QString &language : languages()) {
        for (int pointSize : desktopPointSizes)
            QTest::addRow("%s, %d pt", qPrintable(language), pointSize) << language << pointSize;
    }
}

// The desktops' small print (their "small" font, for captions, is 8 pt): a text that must be
// drawn smaller than this to fit wants a shorter translation instead.
constexpr qreal smallestFittedPointSize = 8;

// The desktop's font as its platform theme hands it to applications: the application font,
// in the size the user chose, for the life of this object.
class DesktopFont
{
public:
    explicit DesktopFont(int pointSize) : previous(QApplication::font())
    {
        QFont font = previous;
        font.setPointSize(pointSize);
        QApplication::setFont(font);
    }
    ~DesktopFont() { QApplication::setFont(previous); }
    Q_DISABLE_COPY_MOVE(DesktopFont)

private:
    const QFont previous;
};

QString catalogueName(const QString &language)
{
    return QStringLiteral("Calyra_%1.ts").arg(language);
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// "%1", "%2", ... and "%n" or "%Ln" in a text, sorted, each once.
QStringList markers(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%(?:[1-9][0-9]?|L?n)"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    found.removeDuplicates();
    return found;
}

// Whether a menu text marks an accelerator ('&' before a letter; "&&" is a plain '&').
bool hasAccelerator(const QString &text)
{
    return !QKeySequence::mnemonic(text).isEmpty();
}

// A count ("%n", or "%Ln" in the locale's digits) takes the plural form its number asks for.
bool hasCount(const QString &text)
{
    const QStringList found = markers(text);
    return found.contains(QStringLiteral("%n")) || found.contains(QStringLiteral("%Ln"));
}

// What is wrong with the translated messages of a catalogue, one line each. A text with a count
// must be a plural entry with each of the language's forms (as lupdate lays them out) filled in;
// the source language's catalogue is checked for those alone.
QStringList catalogueFaults(const QByteArray &catalogue, bool pluralsOnly)
{
    QStringList faults;
    QXmlStreamReader xml(catalogue);
    QString context;
    QString source;
    bool plural = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString where = context + QStringLiteral(" \"") + source + QStringLiteral("\": ");
            if (hasCount(source) && !plural)
                faults << where + QStringLiteral("a count without plural forms (tr() without its number)");
            if (pluralsOnly && !plural) {
                xml.skipCurrentElement();
                continue;
            }
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            QStringList forms;
            if (plural) {
                while (xml.readNextStartElement())
                    forms << xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else {
                forms << xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
            if (!type.isEmpty() || forms.isEmpty() || forms.contains(QString())) {
                faults << where + QStringLiteral("not finished (%1)").arg(type.isEmpty() ? QStringLiteral("empty") : type);
                continue;
            }
            for (const QString &translation : std::as_const(forms)) {
                if (markers(translation) != markers(source))
                    faults << where + QStringLiteral("markers %1 became %2 in \"%3\"")
                                          .arg(markers(source).join(u' '), markers(translation).join(u' '), translation);
                else if (hasAccelerator(translation) != hasAccelerator(source))
                    faults << where + QStringLiteral("accelerator gained or lost in \"%1\"").arg(translation);
            }
        }
    }
    if (xml.hasError())
        faults << QStringLiteral("not readable: ") + xml.errorString();
    return faults;
}

// The catalogue for a language and Qt's own, installed for the life of this object.
class Language
{
public:
    explicit Language(const QString &language)
    {
        installed = installTranslator(*QCoreApplication::instance(), translator, qtTranslator,
                                      {QString(language).replace(u'_', u'-')});
    }
    ~Language()
    {
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::removeTranslator(&qtTranslator);
    }
    bool installed = false;
    QTranslator translator;
    QTranslator qtTranslator;
};

QString describe(const QWidget *widget, QSize needed)
{
    const QString text = widget->property("text").toString();
    return QStringLiteral("%1 in %2 \"%3\": needs %4x%5, has %6x%7")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->parentWidget()->objectName(), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(widget->width())
        .arg(widget->height());
}

// A taller menu bar (as a font for Japanese or Chinese makes it) pushes the form down.
bool insideWindow(const QWidget *widget, const QWidget *window)
{
    return window->rect().contains(QRect(widget->mapTo(window, QPoint()), widget->size()));
}

// A label that draws its text smaller where it does not fit: whether the text, in the font it is
// drawn in, lies inside the label and is not shrunk to fine print.
QString fittingFault(const FittingLabel *label)
{
    const QFont fitted = label->fittedFont();
    const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QRect needed = QFontMetrics(fitted).boundingRect(label->contentsRect(), flags, label->text());
    if (label->contentsRect().contains(needed) && fitted.pointSizeF() >= smallestFittedPointSize)
        return {};
    return QStringLiteral("%1 \"%2\": drawn at %3 pt (no less than %4 pt) needs %5x%6, has %7x%8 (%9 pt needs %10x%11)")
        .arg(label->objectName(), label->text())
        .arg(fitted.pointSizeF())
        .arg(smallestFittedPointSize)
        .arg(needed.width())
        .arg(needed.height())
        .arg(label->width())
        .arg(label->height())
        .arg(label->font().pointSizeF())
        .arg(label->sizeHint().width())
        .arg(label->sizeHint().height());
}

// Each visible text of a label or button that does not fit its widget or the window, described.
QStringList clippedTexts(const QWidget *window)
{
    QStringList clipped;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        // The phone's titles are elided on purpose.
        if (!label->isVisible() || label->text().isEmpty() || label->objectName() == QLatin1String("nowPlaying"))
            continue;
        if (const auto *fitting = qobject_cast<const FittingLabel *>(label)) {
            const QString fault = fittingFault(fitting);
            if (!fault.isEmpty() || !insideWindow(label, window))
                clipped << (fault.isEmpty() ? describe(label, label->size()) : fault);
            continue;
        }
        const QSize needed = label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width()))
                                               : label->sizeHint();
        if (needed.width() > label->width() || needed.height() > label->height() || !insideWindow(label, window))
            clipped << describe(label, needed);
    }
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        if (button->sizeHint().width() > button->width() || !insideWindow(button, window))
            clipped << describe(button, button->sizeHint());
    }
    for (const QMenuBar *bar : window->findChildren<QMenuBar *>()) {
        for (QAction *action : bar->actions()) {
            if (!bar->rect().contains(bar->actionGeometry(action)))
                clipped << bar->objectName() + QStringLiteral(": ") + action->text();
        }
    }
    return clipped;
}

// Accelerators used twice in one menu, as "menu: letter".
QStringList repeatedAccelerators(const QWidget *menu)
{
    QStringList repeated;
    QStringList seen;
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QString key = QKeySequence::mnemonic(action->text()).toString().toLower();
        if (key.isEmpty())
            continue;
        if (seen.contains(key))
            repeated << menu->objectName() + QStringLiteral(": ") + key + QStringLiteral(" in ") + action->text();
        seen << key;
    }
    return repeated;
}

// Menus wider than the screen, whose entries the screen cuts, as "menu: width".
QStringList oversizedMenus(const QList<const QWidget *> &menus)
{
    QStringList oversized;
    for (const QWidget *menu : menus) {
        const int room = menu->screen()->availableGeometry().width();
        if (menu->sizeHint().width() > room)
            oversized << menu->objectName() + QStringLiteral(": %1 > %2").arg(menu->sizeHint().width()).arg(room);
    }
    return oversized;
}

QList<const QWidget *> menusOf(const QWidget *top)
{
    QList<const QWidget *> menus{top};
    for (const QAction *action : top->actions()) {
        if (action->menu())
            menus << menusOf(action->menu());
    }
    return menus;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void catalogues_data();
    void catalogues();
    void windowInEachLanguage_data();
    void windowInEachLanguage();
    void pairingDialogInEachLanguage_data();
    void pairingDialogInEachLanguage();
    void versionBoxInEachLanguage_data();
    void versionBoxInEachLanguage();
    void germanConnection();
    void engineTextsInGerman_data();
    void engineTextsInGerman();
    void unknownLanguageFallsBackToEnglish();

private:
    // Copies of the catalogues, brought up to the sources by lupdate as update_translations would.
    QTemporaryDir refreshed;
};

void TestTranslations::initTestCase()
{
    QVERIFY(refreshed.isValid());
    // The project file update_translations hands lupdate, made the same way.
    const QString project = refreshed.filePath(QStringLiteral("project.json"));
    QProcess generate;
    generate.start(QStringLiteral(CALYRA_CMAKE_COMMAND),
                   {QStringLiteral("-DIN_FILE=" CALYRA_LUPDATE_PROJECT), QStringLiteral("-DOUT_FILE=") + project,
                    QStringLiteral("-P"), QStringLiteral(CALYRA_GENERATE_LUPDATE_PROJECT)});
    QVERIFY(generate.waitForFinished(60000));
    QVERIFY2(generate.exitCode() == 0, generate.readAllStandardError().constData());

    QStringList arguments{QStringLiteral("-project"), project, QStringLiteral("-silent")};
    arguments << QString::fromLatin1(CALYRA_LUPDATE_OPTIONS).split(u',', Qt::SkipEmptyParts);
    arguments << QStringLiteral("-ts");
    for (const QString &language : languages()) {
        const QString copy = refreshed.filePath(catalogueName(language));
        QVERIFY(QFile::copy(QDir(cataloguesDir).filePath(catalogueName(language)), copy));
        QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner));
        arguments << copy;
    }
    QProcess lupdate;
    lupdate.start(QStringLiteral(CALYRA_LUPDATE), arguments);
    QVERIFY(lupdate.waitForFinished(120000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());
}

void TestTranslations::catalogues_data()
{
    addLanguageRows();
}

void TestTranslations::catalogues()
{
    QFETCH(QString, language);
    const QByteArray catalogue = readAll(QDir(cataloguesDir).filePath(catalogueName(language)));
    QVERIFY(!catalogue.isEmpty());
    QVERIFY2(readAll(refreshed.filePath(catalogueName(language))) == catalogue,
             qPrintable(catalogueName(language) + QStringLiteral(" is stale: build the update_translations target")));
    const QStringList faults = catalogueFaults(catalogue, language == sourceLanguage);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestTranslations::windowInEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("pointSize"); // the desktop's font
    QTest::addColumn<QString>("version"); // the one the update bar announces
    // The bar's message wraps differently with a short and a long version; either must fit.
    for (const QString &language : languages()) {
        for (int pointSize : desktopPointSizes) {
            for (const char *version : {"1.3", "1.10", "10.10.10"})
                QTest::addRow("%s, %d pt, %s", qPrintable(language), pointSize, version)
                    << language << pointSize << QString::fromLatin1(version);
        }
    }
}

void TestTranslations::windowInEachLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, pointSize);
    QFETCH(QString, version);
    const DesktopFont desktopFont(pointSize);
    Language installed(language);
    QVERIFY(installed.installed);
    QCOMPARE(QFileInfo(installed.translator.filePath()).completeBaseName(), QStringLiteral("Calyra_") + language);
    // Qt's own catalogue comes along (English has only the plural rules of Qt's texts).
    QVERIFY(!installed.qtTranslator.isEmpty() || language == sourceLanguage);

    DeviceWindow w;
    w.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.window));
    w.append(DeviceWindow::phone("Pixel", 1));
    // The update bar with its buttons, at the foot of the window.
    QVERIFY(QMetaObject::invokeMethod(w.window, "onUpdateAvailable", Q_ARG(QString, version),
                                      Q_ARG(QString, QStringLiteral("https://example.invalid/notes.md"))));
    // The tray menu is built a moment after the start.
    QTRY_VERIFY(!w.trayMenu()->actions().isEmpty());
    QCoreApplication::processEvents();

    // Every status the label can show, each in its place.
    auto *status = w.window->findChild<QLabel *>(QStringLiteral("dcLabel"));
    for (ConnectionState state : {ConnectionState::Disconnected, ConnectionState::Connecting,
                                  ConnectionState::SinkEnabled, ConnectionState::Connected,
                                  ConnectionState::Reconnecting, ConnectionState::Error, ConnectionState::Waiting}) {
        status->setText(connectionStateText(state));
        const QStringList clipped = clippedTexts(w.window);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u'\n')));
    }
    // The bar's message for each way a copy is updated.
    auto *bar = w.window->findChild<UpdateNotificationBar *>();
    QVERIFY(bar);
    for (UpdateRoute route : {UpdateRoute::MaintenanceTool, UpdateRoute::PackageManager, UpdateRoute::ByHand}) {
        bar->showUpdate(version, QStringLiteral("https://example.invalid/notes.md"), route);
        QTRY_VERIFY2(clippedTexts(w.window).isEmpty(), qPrintable(clippedTexts(w.window).join(u'\n')));
    }
    // The notice, in the bar's place, for each thing that can stand between the user and a phone.
    const auto noticeShows = [&w](const char *what) {
        const auto notice = [&w] { return w.window->findChild<QWidget *>(QStringLiteral("notice")); };
        QTRY_VERIFY2(notice() && notice()->isVisible(), what);
        QTRY_VERIFY2(clippedTexts(w.window).isEmpty(),
                     qPrintable(QLatin1String(what) + QLatin1Char('\n') + clippedTexts(w.window).join(u'\n')));
    };
    w.discovery->setAdapter(DeviceDiscovery::Adapter::Off);
    noticeShows("Bluetooth off");
    w.discovery->setAdapter(DeviceDiscovery::Adapter::Missing);
    noticeShows("Bluetooth missing");
    w.discovery->setAdapter(DeviceDiscovery::Adapter::On);
    w.discovery->remove(QBluetoothAddress(DeviceWindow::address(1)));
    noticeShows("no paired phone");
    // Translated indeed: the one text every catalogue but the source's changes.
    QCOMPARE(w.button("connect")->text() == QLatin1String("Connect"), language == sourceLanguage);

    const QList<const QWidget *> menus = menusOf(w.window->menuBar()) + menusOf(w.trayMenu());
    QStringList repeated;
    for (const QWidget *menu : menus)
        repeated << repeatedAccelerators(menu);
    QVERIFY2(repeated.isEmpty(), qPrintable(repeated.join(u'\n')));
    const QStringList oversized = oversizedMenus(menus);
    QVERIFY2(oversized.isEmpty(), qPrintable(oversized.join(u'\n')));
}

void TestTranslations::pairingDialogInEachLanguage_data()
{
    addLanguageAndSizeRows();
}

// The dialog is not of fixed size: it must grow to what each state and question says.
void TestTranslations::pairingDialogInEachLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, pointSize);
    const DesktopFont desktopFont(pointSize);
    Language installed(language);
    QVERIFY(installed.installed);
    DeviceWindow w;
    w.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.window));
    w.action("pairPhoneAction")->trigger();
    auto *dialog = w.window->findChild<QDialog *>(QStringLiteral("pairingDialog"));
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));

    // Once the layouts have taken in the change.
    const auto checkFits = [dialog](const char *what) {
        QTRY_VERIFY2(clippedTexts(dialog).isEmpty(),
                     qPrintable(QLatin1String(what) + QLatin1Char('\n') + clippedTexts(dialog).join(u'\n')));
    };
    // As long as the names phones and PCs are given.
    const QString alias = QStringLiteral("Maria's Desktop Computer");
    using State = PhonePairing::State;
    for (State state : {State::Starting, State::Visible, State::Ended, State::AdapterOff, State::NoAdapter,
                        State::NoService}) {
        w.pairing->setState(state, alias);
        checkFits("state");
        if (QTest::currentTestFailed())
            return;
    }
    using Failure = PhonePairing::Failure;
    for (Failure failure : {Failure::NoBus, Failure::Agent, Failure::Adapter}) {
        w.pairing->setState(State::Failed, alias, failure, QStringLiteral("Resource Not Ready"));
        checkFits("failure");
        if (QTest::currentTestFailed())
            return;
    }
    using Kind = PhonePairing::Question::Kind;
    quint64 id = 0;
    for (Kind kind : {Kind::Confirm, Kind::Authorize, Kind::ShowPasskey, Kind::ShowPinCode, Kind::EnterPasskey,
                      Kind::EnterPinCode}) {
        w.pairing->setState(State::Visible, alias);
        PhonePairing::Question question;
        question.id = ++id;
        question.kind = kind;
        question.deviceName = QStringLiteral("Galaxy S23 Ultra de Maria");
        question.passkey = 4821;
        question.pinCode = QStringLiteral("0000");
        w.pairing->raiseQuestion(question);
        checkFits("question");
        if (QTest::currentTestFailed())
            return;
    }
    w.pairing->reportPaired({QStringLiteral("/org/bluez/hci0/dev_00_11_22_33_44_09"),
                             QStringLiteral("Galaxy S23 Ultra de Maria"), QStringLiteral("00:11:22:33:44:09"),
                             0x5a020c});
    checkFits("paired");
}

void TestTranslations::versionBoxInEachLanguage_data()
{
    addLanguageAndSizeRows();
}

// The version box says little under a longer title: the box must leave the window manager
// room for the whole title beside its buttons.
void TestTranslations::versionBoxInEachLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, pointSize);
    const DesktopFont desktopFont(pointSize);
    Language installed(language);
    QVERIFY(installed.installed);
    const QFont font = QApplication::font();

    DeviceWindow w;
    w.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.window));
    const QString title = QCoreApplication::translate("Calyra", "Program Version");
    QCOMPARE(title == QLatin1String("Program Version"), language == sourceLanguage);
    w.action("versionAction")->trigger();
    const QList<MessageBoxCatcher::Box> boxes = w.boxes(title);
    QCOMPARE(boxes.size(), 1);

    // A frame as window managers draw it: the title in a bold font two points larger than the
    // desktop's, beside an icon and three buttons of 24 pixels, with 8 pixels of padding each side.
    QFont titleFont = font;
    titleFont.setBold(true);
    titleFont.setPointSize(pointSize + 2);
    const int frameNeeds = QFontMetrics(titleFont).horizontalAdvance(title) + 4 * 24 + 2 * 8;
    QVERIFY2(boxes.first().size.width() >= frameNeeds,
             qPrintable(QStringLiteral("\"%1\" needs %2, the box is %3 wide")
                            .arg(title)
                            .arg(frameNeeds)
                            .arg(boxes.first().size.width())));
}

void TestTranslations::germanConnection()
{
    Language german(QStringLiteral("de_DE"));
    QVERIFY(german.installed);
    DeviceWindow w;
    w.platform->setStartCompletion(FakeCompletion::later());
    w.platform->setOpenCompletion(FakeCompletion::later());
    w.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.window));
    w.append(DeviceWindow::phone("Pixel", 1));
    w.reportA2DP("dev-1", "Pixel");
    StatusTrail trail(w.window->findChild<QLabel *>(QStringLiteral("dcLabel")));
    QPushButton *connect = w.button("connect");
    QPushButton *disconnect = w.button("disconnect");
    QCOMPARE(connect->text(), QStringLiteral("Verbinden"));
    QCOMPARE(disconnect->text(), QStringLiteral("Trennen"));
    QCOMPARE(w.status(), QStringLiteral("Getrennt!"));

    LogCapture log;
    QTest::mousePress(connect, Qt::LeftButton);
    QTest::mouseRelease(connect, Qt::LeftButton);
    QCOMPARE(w.status(), QStringLiteral("Verbinden …"));
    QCOMPARE(w.trayIcon()->toolTip(), QStringLiteral("Verbinden …"));
    QVERIFY(w.platform->completeStart());
    QTRY_COMPARE(w.status(), QStringLiteral("Empfangsbereit"));
    QTRY_COMPARE(w.platform->connection()->pendingOpens(), 1);
    QVERIFY(w.platform->completeOpen());
    QTRY_COMPARE(w.status(), QStringLiteral("Verbunden"));
    QVERIFY(!connect->isEnabled());
    QVERIFY(disconnect->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(w.trayIcon()->toolTip(), QStringLiteral("Verbunden mit:\nPixel"), 5000);

    QTest::mousePress(disconnect, Qt::LeftButton);
    QTest::mouseRelease(disconnect, Qt::LeftButton);
    QCOMPARE(w.status(), QStringLiteral("Getrennt!"));
    QVERIFY(connect->isEnabled());
    QVERIFY(!disconnect->isEnabled());
    QCOMPARE(w.trayIcon()->toolTip(), QStringLiteral("Getrennt!"));
    QCOMPARE(trail.texts, (QStringList{"Verbinden …|QLabel { color : orange; }",
                                       "Empfangsbereit|QLabel { color : orange; }",
                                       "Verbunden|QLabel { color : green; }", "Getrennt!|QLabel { color : red; }"}));

    // The log keeps its English lines whatever the window's language.
    const QStringList lines = log.texts(QtDebugMsg);
    for (const char *line : {"Attempting to connect to: \"Pixel\"", "A2DP Sink enabled, now open connection",
                             "Audio streaming active!", "Audio streaming stopped"})
        QVERIFY2(lines.contains(QString::fromUtf8(line)), line);
}

void TestTranslations::engineTextsInGerman_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("fixed") << "Request timed out" << "Zeitüberschreitung";
    QTest::newRow("a part translated in turn") << "Failed to open connection: Request timed out"
                                               << "Verbindung fehlgeschlagen: Zeitüberschreitung";
    QTest::newRow("what failed and why; the error name left to the log")
        << "Could not mark the phone as trusted: no answer in time (org.freedesktop.DBus.Error.NoReply)."
        << "Das Telefon konnte nicht als vertrauenswürdig markiert werden: keine Antwort in der vorgesehenen Zeit.";
    QTest::newRow("BlueZ's unknown words kept")
        << "Could not disconnect the phone's audio: br-connection-unknown."
        << "Die Audioverbindung des Telefons konnte nicht getrennt werden: br-connection-unknown.";
    QTest::newRow("the adapter's object path left out") << "Bluetooth adapter /org/bluez/hci0 is powered off"
                                                          << "Bluetooth ist an diesem PC ausgeschaltet.";
    QTest::newRow("an object path in what failed left out")
        << "Could not check Bluetooth adapter /org/bluez/hci0: access denied (org.freedesktop.DBus.Error.AccessDenied)."
        << "Der Bluetooth-Adapter konnte nicht geprüft werden: Zugriff verweigert.";
    QTest::newRow("BlueZ's reason in plain words") << "Could not disconnect the phone's audio: br-connection-busy."
                                                   << "Die Audioverbindung des Telefons konnte nicht getrennt werden: "
                                                      "Bluetooth ist mit diesem Telefon beschäftigt.";
    QTest::newRow("a marker in a part stays as it is")
        << "Failed to open connection: %2" << "Verbindung fehlgeschlagen: %2";
    QTest::newRow("an unknown text's internal names left out")
        << "Something failed on /org/bluez/hci0 (org.bluez.Error.Failed)" << "Something failed on";
    QTest::newRow("unknown") << "Something else went wrong" << "Something else went wrong";
}

void TestTranslations::engineTextsInGerman()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    Language german(QStringLiteral("de_DE"));
    QVERIFY(german.installed);
    QCOMPARE(shownEngineText(text), shown);
}

void TestTranslations::unknownLanguageFallsBackToEnglish()
{
    Language swedish(QStringLiteral("sv_SE"));
    QVERIFY(!swedish.installed);
    DeviceWindow w;
    QCOMPARE(w.button("connect")->text(), QStringLiteral("Connect"));
    QCOMPARE(w.button("disconnect")->text(), QStringLiteral("Disconnect"));
    QCOMPARE(w.status(), QStringLiteral("Disconnected!"));
    QCOMPARE(w.window->menuBar()->actions().constFirst()->text(), QStringLiteral("&Startup"));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"

/*
 * Exercises UpdateNotificationBar only through what a caller can reach: showUpdate, the
 * seeDetailsClicked, updateClicked and closeClicked signals, and the child widgets the bar builds.
 * Two helpers find those children by their visible caption, or as the message label, so the tests
 * never depend on the bar's members. Data-driven slots feed rows through QFETCH to check the
 * literal insertion of the version, the message and Update button chosen by route, and the style
 * sheets for each colour scheme. The rest check the starting visibility, fixed sizes and child
 * order, and the URL each signal carries.
 */
#include "update/updatenotificationbar.h"
#include "widgets/qtcompat.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {
// Matches on the exact caption and returns the first hit or nullptr; findChildren searches
// recursively, so a button nested in an inner widget is found too, and any change of a caption in
// the bar must be repeated here.
QPushButton *button(UpdateNotificationBar &bar, const QString &text)
{
    for (QPushButton *candidate : bar.findChildren<QPushButton *>())
        if (candidate->text() == text)
            return candidate;
    return nullptr;
}

// Also requires non-empty text and returns nullptr when no label qualifies, so each test calls
// showUpdate before looking the message up.
QLabel *messageLabel(UpdateNotificationBar &bar)
{
    // The message is the label without a pixmap.
    for (QLabel *label : bar.findChildren<QLabel *>())
        if (label->pixmap().isNull() && !label->text().isEmpty())
            return label;
    return nullptr;
}
} // namespace

class TestUpdateNotificationBar final : public QObject
{
    Q_OBJECT

private Q_SLOTS:

    void hiddenUntilAnUpdateIsShown();
    void versionIsInsertedLiterally_data();
    void versionIsInsertedLiterally();
    void routes_data();
    void routes();
    void looks_data();
    void looks();
    void sizesAndLayout();
    void signalsCarryTheStoredUrl();
};

void TestUpdateNotificationBar::hiddenUntilAnUpdateIsShown()
{
    // isVisible on a child is true only when every ancestor is visible too, so the parent is shown
    // first and the check then reflects the bar's own hidden state.
    QWidget window;
    auto *bar = new UpdateNotificationBar(&window);
    window.show();
    QVERIFY(!bar->isVisible());

    // The two-argument form uses the default route.
    bar->showUpdate(QStringLiteral("1.3"), QStringLiteral("https://example.org/n.md"));
    QVERIFY(bar->isVisible());
}

// A message built by a further QString::arg call would replace the %-markers in the version, and a
// rich-text label would render the tags, so each expected message holds the version character for
// character.
void TestUpdateNotificationBar::versionIsInsertedLiterally_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("message");

    QTest::newRow("plain") << "1.3" << "A new version (1.3) is available! Start?";
    QTest::newRow("percent markers") << "1.3 %2 %1 %L1" << "A new version (1.3 %2 %1 %L1) is available! Start?";
    QTest::newRow("markup stays text") << "<b>1.3</b>" << "A new version (<b>1.3</b>) is available! Start?";
}

void TestUpdateNotificationBar::versionIsInsertedLiterally()
{
    QFETCH(QString, version);
    QFETCH(QString, message);

    UpdateNotificationBar bar;
    // An empty URL is accepted; the message does not depend on it.
    bar.showUpdate(version, QString());
    QLabel *label = messageLabel(bar);
    QVERIFY(label);
    QCOMPARE(label->text(), message);
    // Plain text makes the label show "<b>" as characters instead of bold.
    QCOMPARE(label->textFormat(), Qt::PlainText);
}

void TestUpdateNotificationBar::routes_data()
{
    // A test column of the enum type needs UpdateRoute to be known to Qt's meta-type system.
    QTest::addColumn<UpdateRoute>("route");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("offersUpdate");

    // Only the maintenance-tool route asks "Start?" and keeps the Update button.
    QTest::newRow("maintenance tool") << UpdateRoute::MaintenanceTool << "A new version (1.3) is available! Start?"
                                      << true;
    QTest::newRow("package manager")
        << UpdateRoute::PackageManager << "A new version (1.3) is available. This copy is updated by your package manager."
        << false;
    QTest::newRow("by hand") << UpdateRoute::ByHand << "A new version (1.3) is available. This copy is updated by hand."
                             << false;
}

// Where nothing can start the update the bar says how it comes instead, and still leads to the
// release notes and closes.
void TestUpdateNotificationBar::routes()
{
    QFETCH(UpdateRoute, route);
    QFETCH(QString, message);
    QFETCH(bool, offersUpdate);

    // As wide as the main window.
    QWidget window;
    auto *bar = new UpdateNotificationBar(&window);
    // The zero-margin layout stretches the bar to the full window width.
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    // The bar must still be exactly 40 pixels high at this width, even with the longest message.
    window.setFixedWidth(444);
    window.show();
    // The spies are attached before any click so that they record every emission.
    QSignalSpy details(bar, &UpdateNotificationBar::seeDetailsClicked);
    QSignalSpy close(bar, &UpdateNotificationBar::closeClicked);
    // Offered by the tool first: a later offer of another route takes its button away, and back.
    bar->showUpdate(QStringLiteral("1.2"), QString());
    bar->showUpdate(QStringLiteral("1.3"), QStringLiteral("https://example.org/1.3.md"), route);

    QCOMPARE(messageLabel(*bar)->text(), message);
    // Compares against offersUpdate, so a hidden Update button must stay in the widget tree;
    // button() returning nullptr would end the test here.
    QCOMPARE(button(*bar, QStringLiteral("Update"))->isVisible(), offersUpdate);
    QVERIFY(button(*bar, QStringLiteral("See Details"))->isVisible());
    QVERIFY(button(*bar, QStringLiteral("✕"))->isVisible());
    QCOMPARE(bar->height(), 40);
    QTest::mouseClick(button(*bar, QStringLiteral("See Details")), Qt::LeftButton);
    QCOMPARE(details.size(), 1);
    // The argument is the URL from the latest showUpdate, not the empty one given before it.
    QCOMPARE(details.first().first().toString(), QStringLiteral("https://example.org/1.3.md"));
    QTest::mouseClick(button(*bar, QStringLiteral("✕")), Qt::LeftButton);
    QCOMPARE(close.size(), 1);

    // The two-argument form goes back to the maintenance-tool route, so the Update button must
    // come back after being hidden.
    bar->showUpdate(QStringLiteral("1.3"), QString());
    QVERIFY(button(*bar, QStringLiteral("Update"))->isVisible());
}

void TestUpdateNotificationBar::looks_data()
{
    QTest::addColumn<QtCompat::ColorScheme>("scheme");
    QTest::addColumn<QString>("barSheet");
    QTest::addColumn<QString>("messageSheet");
    QTest::addColumn<QString>("detailsSheet");

    // Shared by the dark row and the Unknown row.
    const QString darkBar = "UpdateNotificationBar { background-color: #3c3c3c; border-top: 1px solid #5b5b5b; }";
    const QString darkMessage = "QLabel { color: #fff; }";
    const QString darkDetails = "QPushButton { color: #8c8c8c; text-decoration: underline; border: none; }"
                                "QPushButton:hover { color: #393939; }";

    QTest::newRow("light") << QtCompat::ColorScheme::Light
                           << "UpdateNotificationBar { background-color: #e8f4fc; border-top: 1px solid #87ceeb; }"
                           << "QLabel { color: #000; }"
                           << "QPushButton { color: #000; text-decoration: underline; border: none; }"
                              "QPushButton:hover { color: #8c8c8c; }";
    QTest::newRow("dark") << QtCompat::ColorScheme::Dark << darkBar << darkMessage << darkDetails;
    // Any scheme other than Light gets the dark sheets.
    QTest::newRow("neither takes the dark look") << QtCompat::ColorScheme::Unknown << darkBar << darkMessage << darkDetails;
}

void TestUpdateNotificationBar::looks()
{
    QFETCH(QtCompat::ColorScheme, scheme);
    QFETCH(QString, barSheet);
    QFETCH(QString, messageSheet);
    QFETCH(QString, detailsSheet);

    UpdateNotificationBar bar(scheme);
    bar.showUpdate(QStringLiteral("1.3"), QString());

    // These are exact string comparisons, so even a whitespace change in the bar's sheets fails
    // them.
    QCOMPARE(bar.styleSheet(), barSheet);
    QCOMPARE(messageLabel(bar)->styleSheet(), messageSheet);
    QCOMPARE(button(bar, QStringLiteral("See Details"))->styleSheet(), detailsSheet);
    QCOMPARE(button(bar, QStringLiteral("✕"))->styleSheet(),
             QStringLiteral("QPushButton { border: none; color: #666; font-weight: bold; }"
                            "QPushButton:hover { color: #000; }"));
    // The Update button gets no sheet and keeps the style's native look.
    QVERIFY(button(bar, QStringLiteral("Update"))->styleSheet().isEmpty());
    // The style sheet selects the bar by its class name.
    QCOMPARE(bar.metaObject()->className(), "UpdateNotificationBar");
    // A plain QWidget subclass paints a style-sheet background-color only with this attribute set.
    QVERIFY(bar.testAttribute(Qt::WA_StyledBackground));
}

void TestUpdateNotificationBar::sizesAndLayout()
{
    UpdateNotificationBar bar;
    bar.showUpdate(QStringLiteral("1.3"), QString());
    QPushButton *details = button(bar, QStringLiteral("See Details"));
    QPushButton *update = button(bar, QStringLiteral("Update"));
    QPushButton *close = button(bar, QStringLiteral("✕"));
    QVERIFY(details && update && close);

    // Equal minimum and maximum fix the height at 40.
    QCOMPARE(bar.minimumHeight(), 40);
    QCOMPARE(bar.maximumHeight(), 40);
    QCOMPARE(close->minimumSize(), QSize(20, 20));
    QCOMPARE(close->maximumSize(), QSize(20, 20));
    QVERIFY(details->isFlat());
    QVERIFY(close->isFlat());
    QVERIFY(!update->isFlat());
    QCOMPARE(details->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(close->cursor().shape(), Qt::PointingHandCursor);

    // Expected order: icon label, message, See Details, Update, spacer, close button.
    auto *layout = qobject_cast<QHBoxLayout *>(bar.layout());
    QVERIFY(layout);
    QCOMPARE(layout->contentsMargins(), QMargins(10, 5, 10, 5));
    QCOMPARE(layout->count(), 6);
    QVERIFY(qobject_cast<QLabel *>(layout->itemAt(0)->widget()));
    QCOMPARE(layout->itemAt(1)->widget(), messageLabel(bar));
    QCOMPARE(layout->itemAt(2)->widget(), details);
    QCOMPARE(layout->itemAt(3)->widget(), update);
    QVERIFY(layout->itemAt(4)->spacerItem());
    // With a stretch factor of 0, the gap comes from the spacer's size policy.
    QCOMPARE(layout->stretch(4), 0);
    QCOMPARE(layout->itemAt(5)->widget(), close);

    // The close button sits at the right edge, the rest packed to the left.
    bar.resize(900, 40);
    // A resize only posts the layout request, so QTRY processes events until the geometry settles;
    // QRect::right() is left + width − 1, so with the 10-pixel right margin the edge is 900 − 10 −
    // 1 = 889.
    QTRY_COMPARE(close->geometry().right(), 900 - 10 - 1);
    // The Update button keeps its size hint instead of taking the spare width.
    QCOMPARE(update->width(), update->sizeHint().width());
    // More than 100 pixels between Update and close shows that the spacer takes the slack.
    QVERIFY(close->geometry().left() - update->geometry().right() > 100);
}

void TestUpdateNotificationBar::signalsCarryTheStoredUrl()
{
    UpdateNotificationBar bar;
    QSignalSpy details(&bar, &UpdateNotificationBar::seeDetailsClicked);
    QSignalSpy update(&bar, &UpdateNotificationBar::updateClicked);
    QSignalSpy close(&bar, &UpdateNotificationBar::closeClicked);

    bar.showUpdate(QStringLiteral("1.3"), QString());
    QTest::mouseClick(button(bar, QStringLiteral("See Details")), Qt::LeftButton);
    // The new URL replaces the empty one stored by the first call.
    bar.showUpdate(QStringLiteral("1.4"), QStringLiteral("https://example.org/1.4.md"));
    QTest::mouseClick(button(bar, QStringLiteral("See Details")), Qt::LeftButton);
    // A second click re-emits the same stored URL.
    QTest::mouseClick(button(bar, QStringLiteral("See Details")), Qt::LeftButton);
    QCOMPARE(details.size(), 3);
    // With an empty URL stored, the signal still fires and carries an empty string.
    QCOMPARE(details.at(0).at(0).toString(), QString());
    QCOMPARE(details.at(1).at(0).toString(), QStringLiteral("https://example.org/1.4.md"));
    QCOMPARE(details.at(2).at(0).toString(), QStringLiteral("https://example.org/1.4.md"));
    // Clicking See Details never emits updateClicked.
    QCOMPARE(update.size(), 0);

    QTest::mouseClick(button(bar, QStringLiteral("Update")), Qt::LeftButton);
    QCOMPARE(update.size(), 1);
    QCOMPARE(close.size(), 0);

    QTest::mouseClick(button(bar, QStringLiteral("✕")), Qt::LeftButton);
    QCOMPARE(close.size(), 1);
    // Hiding is the window's business, not the bar's.
    QVERIFY(bar.isVisible());
}

// QTEST_MAIN creates the application and runs each private slot; the .moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestUpdateNotificationBar)
#include "tst_updatenotificationbar.moc"

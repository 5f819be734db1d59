// The device list shortens a long name with an ellipsis, keeping the entry's kind suffix whole,
// instead of cutting the text mid-letter at the box's edge.
#include "widgets/devicecombobox.h"
#include "widgets/elidedtext.h"

#include <QFontMetrics>
#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <QtTest>

namespace {

// Records the text the box hands its style to draw as its label.
class LabelRecorder final : public QProxyStyle
{
public:
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (element == CE_ComboBoxLabel)
            drawn = qstyleoption_cast<const QStyleOptionComboBox *>(option)->currentText;
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    mutable QString drawn;
};

const QString ellipsis(QChar(0x2026));

} // namespace

class TestDeviceComboBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void elideKeeping_data();
    void elideKeeping();
    void listShowsTheKindSuffix();
};

void TestDeviceComboBox::elideKeeping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("part");
    QTest::addColumn<int>("widthInX"); // the width, in widths of "x"
    QTest::addColumn<QString>("startsWith");
    QTest::addColumn<QString>("endsWith");

    const QString longName = QStringLiteral("Alexandra's very long phone name");
    QTest::newRow("fits") << "Pixel [Phone Device]" << "Pixel" << 60 << "Pixel [Phone Device]" << "]";
    QTest::newRow("name shortened, suffix kept") << longName + " [Phone Device]" << longName << 30 << "Alexandra"
                                                 << ellipsis + " [Phone Device]";
    QTest::newRow("no suffix") << longName << longName << 15 << "Alexandra" << ellipsis;
    QTest::newRow("part not in the text") << longName << "Pixel" << 15 << "Alexandra" << ellipsis;
    QTest::newRow("no room for any of the name") << longName + " [Phone Device]" << longName << 12 << "Alexandra"
                                                 << ellipsis;
}

void TestDeviceComboBox::elideKeeping()
{
    QFETCH(QString, text);
    QFETCH(QString, part);
    QFETCH(int, widthInX);
    QFETCH(QString, startsWith);
    QFETCH(QString, endsWith);

    const QFontMetrics metrics(QApplication::font());
    const int width = widthInX * metrics.horizontalAdvance(QLatin1Char('x'));
    const QString shown = ::elideKeeping(text, part, metrics, width);
    QVERIFY2(shown.startsWith(startsWith), qPrintable(shown));
    QVERIFY2(shown.endsWith(endsWith), qPrintable(shown));
    QVERIFY(metrics.horizontalAdvance(shown) <= width);
}

void TestDeviceComboBox::listShowsTheKindSuffix()
{
    LabelRecorder style;
    DeviceComboBox box;
    box.setStyle(&style);
    box.resize(201, 24); // the window's list
    const QString name = QStringLiteral("Alexandra's very long phone name, really");
    box.addItem(name + QStringLiteral(" [Phone Device]"));
    box.setItemData(0, name, DeviceComboBox::NamePartRole);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTRY_VERIFY(!style.drawn.isEmpty());
    QVERIFY2(style.drawn.endsWith(ellipsis + QStringLiteral(" [Phone Device]")), qPrintable(style.drawn));
    // What the box says to assistive technology and to code stays whole.
    QCOMPARE(box.currentText(), name + QStringLiteral(" [Phone Device]"));

    // With nothing listed, its placeholder is shortened the same way rather than cut.
    box.clear();
    box.setPlaceholderText(QStringLiteral("Bluetooth is not answering. The list fills in when it does."));
    style.drawn.clear();
    box.update();
    QTRY_VERIFY(!style.drawn.isEmpty());
    QVERIFY2(style.drawn.endsWith(ellipsis), qPrintable(style.drawn));
}

QTEST_MAIN(TestDeviceComboBox)
#include "tst_devicecombobox.moc"

#include "widgets/deferredicon.h"

#include <QPixmap>
#include <QTest>

class TestDeferredIcon final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void offersWhatTheFileHolds()
    {
        const QString path = QStringLiteral(":/icons/icon.ico");
        const QIcon deferred = deferredIcon(path);
        QVERIFY(!deferred.isNull());
        QCOMPARE(deferred.availableSizes(), QIcon(path).availableSizes());
        QCOMPARE(deferred.actualSize(QSize(32, 32)), QSize(32, 32));
        const QImage drawn = deferred.pixmap(48, 48).toImage();
        QCOMPARE(drawn.size(), QSize(48, 48));
        QCOMPARE(drawn, QIcon(path).pixmap(48, 48).toImage());
    }

    void aMissingFileDrawsNothing()
    {
        const QIcon deferred = deferredIcon(QStringLiteral(":/icons/no-such-icon.png"));
        QVERIFY(deferred.pixmap(16, 16).isNull());
        QVERIFY(deferred.availableSizes().isEmpty());
    }
};

QTEST_MAIN(TestDeferredIcon)
#include "tst_deferredicon.moc"

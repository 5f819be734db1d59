/*
 * Checks that deferredIcon(path) returns a QIcon that matches QIcon(path), built from the whole
 * file: the same available sizes, actual sizes, pixmaps and painted output in every mode. A QIcon
 * loaded directly from the same resource is the reference throughout. Pixmap cache keys show which
 * sizes the deferred icon keeps between requests and which it decodes again. A missing file has to
 * yield an icon with no sizes and a null pixmap.
 */
#include "widgets/deferredicon.h"

#include <QPainter>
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
        QCOMPARE(deferred.availableSizes(QIcon::Disabled), QIcon(path).availableSizes(QIcon::Disabled));
        QCOMPARE(deferred.actualSize(QSize(32, 32)), QSize(32, 32));
        const QImage drawn = deferred.pixmap(48, 48).toImage();
        QCOMPARE(drawn.size(), QSize(48, 48));
        // Pixel-for-pixel equality with the directly loaded icon at a size requested by the
        // caller.
        QCOMPARE(drawn, QIcon(path).pixmap(48, 48).toImage());
    }

    // Each image is decoded on its own, yet every size and mode comes out as an icon of all
    // the file's images gives it.
    void drawsAsTheWholeFileWould_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QIcon::Mode>("mode");

        const QString ico = QStringLiteral(":/icons/icon.ico");
        const QString png = QStringLiteral(":/icons/fallback/dialog-information.png");
        // The rows cover a size the file holds, sizes between and beyond those it holds, a
        // non-square box and non-Normal modes, where QIcon has to pick and scale an image.
        QTest::newRow("ico, a size it holds") << ico << QSize(24, 24) << QIcon::Normal;
        QTest::newRow("ico, its largest") << ico << QSize(256, 256) << QIcon::Normal;
        QTest::newRow("ico, between two sizes") << ico << QSize(40, 40) << QIcon::Normal;
        QTest::newRow("ico, below the smallest") << ico << QSize(10, 10) << QIcon::Normal;
        QTest::newRow("ico, above the largest") << ico << QSize(300, 300) << QIcon::Normal;
        QTest::newRow("ico, not square") << ico << QSize(64, 20) << QIcon::Normal;
        QTest::newRow("ico, disabled") << ico << QSize(32, 32) << QIcon::Disabled;
        QTest::newRow("ico, selected, scaled") << ico << QSize(50, 50) << QIcon::Selected;
        QTest::newRow("png, smaller") << png << QSize(16, 16) << QIcon::Normal;
        QTest::newRow("png, disabled") << png << QSize(22, 22) << QIcon::Disabled;
    }

    void drawsAsTheWholeFileWould()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(QIcon::Mode, mode);

        const QIcon whole(path);
        const QIcon deferred = deferredIcon(path);
        QCOMPARE(deferred.actualSize(size, mode), whole.actualSize(size, mode));
        QCOMPARE(deferred.pixmap(size, mode).toImage(), whole.pixmap(size, mode).toImage());

        // A new QImage holds uninitialised data, so the loop fills each target with transparent
        // before painting; assigning painted to expected shares the data only until that fill
        // detaches it.
        QImage painted(size, QImage::Format_ARGB32_Premultiplied);
        QImage expected = painted;
        for (auto [icon, target] : {std::pair{&deferred, &painted}, std::pair{&whole, &expected}}) {
            target->fill(Qt::transparent);
            QPainter painter(target);
            icon->paint(&painter, target->rect(), Qt::AlignCenter, mode);
        }
        QCOMPARE(painted, expected);
    }

    // The sizes a window hands to the window system are decoded for it and let go once the
    // event loop turns; the small ones drawn again and again are kept.
    void keepsOnlyTheSmallSizes()
    {
        const QIcon deferred = deferredIcon(QStringLiteral(":/icons/icon.ico"));
        // Equal cacheKey values mean the same pixmap data was handed back, not just an equal
        // image.
        const qint64 small = deferred.pixmap(32, 32).cacheKey();
        const qint64 large = deferred.pixmap(256, 256).cacheKey();
        QCOMPARE(deferred.pixmap(256, 256).cacheKey(), large);
        // Processes the posted events, standing in for a turn of the event loop: afterwards the
        // 32-pixel pixmap is still the cached one, and the 256-pixel one is decoded anew.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(deferred.pixmap(32, 32).cacheKey(), small);
        QVERIFY(deferred.pixmap(256, 256).cacheKey() != large);
    }

    void aMissingFileDrawsNothing()
    {
        // A resource path that does not exist must give a null pixmap and no sizes.
        const QIcon deferred = deferredIcon(QStringLiteral(":/icons/no-such-icon.png"));
        QVERIFY(deferred.pixmap(16, 16).isNull());
        QVERIFY(deferred.availableSizes().isEmpty());
    }
};

QTEST_MAIN(TestDeferredIcon)
#include "tst_deferredicon.moc"

// The program's SVG icon engine against Qt's own: the same pixels at every size, pixel ratio and mode, so
// sharing one icon changes nothing on screen; and each size is drawn once.
#include "SvgIconEngine.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QtTest>

#include <memory>

class TestSvgIconEngine : public QObject {
    Q_OBJECT

private slots:
    void samePixelsAsQtsEngine_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QIcon::Mode>("mode");
        const QString icon = QStringLiteral(":/quillon/icon.svg");
        const QString pointer = QStringLiteral(":/quillon/linkpointer.svg");
        QTest::newRow("window icon") << icon << QSize(16, 16) << 1.0 << QIcon::Normal;
        QTest::newRow("button icon") << icon << QSize(34, 34) << 1.0 << QIcon::Normal;
        QTest::newRow("button icon at 2x") << icon << QSize(34, 34) << 2.0 << QIcon::Normal;
        QTest::newRow("not square") << icon << QSize(40, 24) << 1.5 << QIcon::Normal;
        QTest::newRow("disabled") << icon << QSize(16, 16) << 1.0 << QIcon::Disabled;
        QTest::newRow("selected at 2x") << icon << QSize(16, 16) << 2.0 << QIcon::Selected;
        QTest::newRow("link pointer") << pointer << QSize(32, 32) << 1.0 << QIcon::Normal;
        QTest::newRow("link pointer at 2x") << pointer << QSize(32, 32) << 2.0 << QIcon::Normal;
    }
    void samePixelsAsQtsEngine() {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QFETCH(qreal, ratio);
        QFETCH(QIcon::Mode, mode);
        const QIcon qts(file);
        const QIcon ours(new SvgIconEngine(file));
        QVERIFY(!ours.isNull());
        const QPixmap expected = qts.pixmap(size, ratio, mode);
        const QPixmap got = ours.pixmap(size, ratio, mode);
        QVERIFY(!expected.isNull());
        QCOMPARE(got.size(), expected.size());
        QCOMPARE(got.devicePixelRatio(), expected.devicePixelRatio());
        QCOMPARE(got.toImage().convertToFormat(QImage::Format_ARGB32),
                 expected.toImage().convertToFormat(QImage::Format_ARGB32));

        // Painted into a box, as the program's icon labels paint it.
        QImage fromQt(size * ratio, QImage::Format_ARGB32_Premultiplied);
        fromQt.setDevicePixelRatio(ratio);
        fromQt.fill(Qt::transparent);
        QImage fromOurs = fromQt;
        {
            QPainter painter(&fromQt);
            qts.paint(&painter, QRect(QPoint(0, 0), size), Qt::AlignCenter, mode);
        }
        {
            QPainter painter(&fromOurs);
            ours.paint(&painter, QRect(QPoint(0, 0), size), Qt::AlignCenter, mode);
        }
        QCOMPARE(fromOurs, fromQt);
    }

    // One icon shared by many windows draws each size once: asked again, also through a copy of the engine
    // (QIcon copies its engine when it detaches), it hands back the same pixmap.
    void eachSizeDrawnOnce() {
        SvgIconEngine engine(QStringLiteral(":/quillon/icon.svg"));
        const std::unique_ptr<QIconEngine> copy(engine.clone());
        const qint64 first = engine.pixmap(QSize(68, 68), QIcon::Normal, QIcon::Off).cacheKey();
        QCOMPARE(engine.pixmap(QSize(68, 68), QIcon::Normal, QIcon::Off).cacheKey(), first);
        QCOMPARE(copy->pixmap(QSize(68, 68), QIcon::Normal, QIcon::Off).cacheKey(), first);
        QVERIFY(engine.pixmap(QSize(16, 16), QIcon::Normal, QIcon::Off).cacheKey() != first);
        QVERIFY(engine.pixmap(QSize(68, 68), QIcon::Disabled, QIcon::Off).cacheKey() != first);
    }

    void missingFileMakesANullIcon() {
        QVERIFY(QIcon(new SvgIconEngine(QStringLiteral(":/no/such.svg"))).isNull());
    }
};

QTEST_MAIN(TestSvgIconEngine)
#include "test_svg_icon_engine.moc"

// The program's SVG icon engine against Qt's own: the same pixels at every size, pixel ratio and mode, so
// sharing one icon changes nothing on screen (the sizes drawn at build time included); each size is drawn once.
#include "shell/chrome/SvgIconEngine.h"
#include "shell/chrome/SvgPicture.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QSvgRenderer>
#include <QTest>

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

    // The sizes drawn at build time are in the program, and are what drawing the SVG now gives: a picture
    // changed without the build drawing it again, or drawn another way, would show here.
    void buildTimeDrawingsMatchTheSvg_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("side");
        const QString icon = QStringLiteral(":/quillon/icon.svg");
        const QString pointer = QStringLiteral(":/quillon/linkpointer.svg");
        for (const int side : {14, 16, 28, 32, 34, 68})
            QTest::addRow("icon %d", side) << icon << side;
        for (const int side : {32, 64})
            QTest::addRow("link pointer %d", side) << pointer << side;
    }
    void buildTimeDrawingsMatchTheSvg() {
        QFETCH(QString, file);
        QFETCH(int, side);
        const QResource drawn(prerenderedPicturesFile(file));
        QVERIFY(drawn.isValid());
        const PrerenderedPictures pictures(drawn.uncompressedData());
        QSvgRenderer renderer(file);
        QCOMPARE(pictures.defaultSize(), renderer.defaultSize());
        const QSize size = renderer.defaultSize().scaled(side, side, Qt::KeepAspectRatio);
        const QImage image = pictures.find(size);
        QVERIFY(!image.isNull());
        QCOMPARE(image, renderSvgPicture(renderer, size));
    }

    // Bytes cut short or not such drawings at all give no image, never one read past their end.
    void damagedDrawingsGiveNoImage_data() {
        QTest::addColumn<int>("keep");
        QTest::newRow("nothing") << 0;
        QTest::newRow("part of the header") << 10;
        QTest::newRow("header and part of the pixels") << 100;
        QTest::newRow("all but the last byte") << -1;
    }
    void damagedDrawingsGiveNoImage() {
        QFETCH(int, keep);
        const QImage red = [] {
            QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::red);
            return image;
        }();
        const QByteArray whole = writePrerenderedPictures(QSize(8, 8), {red});
        QCOMPARE(PrerenderedPictures(whole).find(QSize(8, 8)), red);
        const QByteArray cut = whole.left(keep < 0 ? whole.size() + keep : keep);
        QVERIFY(PrerenderedPictures(cut).find(QSize(8, 8)).isNull());
        QVERIFY(PrerenderedPictures(QByteArray("not drawings at all")).isEmpty());
    }

    void missingFileMakesANullIcon() { QVERIFY(QIcon(new SvgIconEngine(QStringLiteral(":/no/such.svg"))).isNull()); }
};

QTEST_MAIN(TestSvgIconEngine)
#include "test_svg_icon_engine.moc"

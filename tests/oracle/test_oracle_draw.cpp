// The oracle's draws: the symbol number and the picture index from values of the uniform generator.
#include "common/UniformRandom.h"
#include "oracle/OracleDraw.h"

#include <QList>
#include <QSet>
#include <QTest>

#include <cmath>
#include <limits>

namespace {
// A generator that hands out a fixed list of values, to see which draw takes which value.
struct ScriptedValues {
    QList<double> values;
    int taken = 0;
    // The count moves on with each call, so DrawOracleSymbol has to work on this very object, not
    // on a copy. A read past the end of the list trips the range check of at() in debug builds.
    double next() { return values.at(taken++); }
};

double justBelow(double value) {
    // Stepping towards zero gives the next smaller double only for positive values; a negative one
    // would come out larger.
    return std::nextafter(value, 0.0);
}
}  // namespace

class TestOracleDraw : public QObject {
    Q_OBJECT

private slots:
    void edgesOfTheRange_data() {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("symbol");
        QTest::addColumn<int>("picture");
        QTest::newRow("zero") << 0.0 << 1 << 1;
        QTest::newRow("largest value below 1") << justBelow(1.0) << 360 << 8;
        // Numbers count from 1 after scaling: 0.5 * 360 is 180, giving symbol 181, and 0.5 * 8 is
        // 4, giving picture 5. One double lower, the results drop to 180 and 4.
        QTest::newRow("one half") << 0.5 << 181 << 5;
        QTest::newRow("just below one half") << justBelow(0.5) << 180 << 4;
        QTest::newRow("one eighth") << 0.125 << 46 << 2;
        QTest::newRow("just below one eighth") << justBelow(0.125) << 45 << 1;
        QTest::newRow("smallest positive") << std::numeric_limits<double>::denorm_min() << 1 << 1;
        // Values the generator never gives stay inside the ranges.
        QTest::newRow("one") << 1.0 << 360 << 8;
        QTest::newRow("negative") << -0.25 << 1 << 1;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 1 << 1;
    }
    void edgesOfTheRange() {
        QFETCH(double, r);
        QFETCH(int, symbol);
        QFETCH(int, picture);
        QCOMPARE(int(OracleSymbolFrom(r)), symbol);
        QCOMPARE(int(pictureIndexFrom(r)), picture);
    }

    // Values spread evenly over [0, 1) give every symbol and every picture the same number of times.
    void equalChance() {
        // 11520 steps divide evenly by both ranges: 32 values for each symbol and 1440 for each
        // picture.
        constexpr int steps = 360 * 8 * 4;
        // Slot 0 exists only so that numbers can serve as indexes; it must still be zero at the
        // end.
        QList<int> symbols(361, 0);
        QList<int> pictures(9, 0);
        for (int i = 0; i < steps; ++i) {
            // The half step puts each value in the middle of its interval, so rounding cannot push
            // it over a boundary between two symbols or pictures.
            const double r = (i + 0.5) / steps;
            ++symbols[OracleSymbolFrom(r)];
            ++pictures[pictureIndexFrom(r)];
        }
        QCOMPARE(symbols[0], 0);
        QCOMPARE(pictures[0], 0);
        for (int n = 1; n <= 360; ++n)
            QCOMPARE(symbols[n], steps / 360);
        for (int k = 1; k <= 8; ++k)
            QCOMPARE(pictures[k], steps / 8);
    }

    void symbolFirstThenPicture() {
        // The values tell the order apart: 0.5 as symbol gives 181, while taken as picture it
        // would give 5. In the second drawing 0.3 * 8 is 2.4, so picture 3.
        ScriptedValues values{{0.5, justBelow(1.0), 0.0, 0.3}};
        const OracleDrawing first = DrawOracleSymbol(values);
        QCOMPARE(int(first.symbol), 181);
        QCOMPARE(int(first.picture), 8);
        const OracleDrawing second = DrawOracleSymbol(values);
        QCOMPARE(int(second.symbol), 1);
        QCOMPARE(int(second.picture), 3);
        QCOMPARE(values.taken, 4);
    }

    void seededDrawsReachEverySymbolAndPicture_data() {
        QTest::addColumn<quint64>("seed");
        QTest::newRow("seed 1") << quint64(1);
        QTest::newRow("seed 42") << quint64(42);
        QTest::newRow("clock-like seed") << quint64(0x1d2c3b4a59687766ULL);
    }
    void seededDrawsReachEverySymbolAndPicture() {
        QFETCH(quint64, seed);
        UniformRandom random(seed);
        QSet<int> symbols;
        QSet<int> pictures;
        // With 20000 draws each symbol comes up about 55 times on average, so a symbol left out
        // points to the generator or the scaling. The fixed seeds make a failure repeatable.
        for (int i = 0; i < 20000; ++i) {
            const OracleDrawing drawing = DrawOracleSymbol(random);
            QVERIFY2(drawing.symbol >= 1 && drawing.symbol <= 360, qPrintable(QString::number(drawing.symbol)));
            QVERIFY2(drawing.picture >= 1 && drawing.picture <= 8, qPrintable(QString::number(drawing.picture)));
            symbols.insert(drawing.symbol);
            pictures.insert(drawing.picture);
        }
        QCOMPARE(symbols.size(), 360);
        QCOMPARE(pictures.size(), 8);
    }
};

// The draws need no application object, so the test runs without one.
QTEST_APPLESS_MAIN(TestOracleDraw)
#include "test_oracle_draw.moc"

// `sabian astrology --full-chart --houses SYSTEM`: the twelve cusps with their symbols in the JSON, the text and
// the printable reading, Porphyry's with a note beyond the polar circles; and `--output FILE.svg|FILE.png
// [--size N]`, the chart wheel as a picture. The expected cusps come from the rules of the systems worked by
// hand on the reading's own angles, not from the house computations.
#include "tests/cli/SabianRun.h"
#include "tests/printout/PdfText.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// London, 1 June 2000 09:54 British Summer Time, 51°30' N 0°10' W.
QStringList london(const QStringList& extra) {
    return QStringList{"astrology", "--name",    "Test Person", "--date",    "2000-06-01", "--time",    "09:54",
                       "--zone",    "29",        "--dst",       "--lon-deg", "0",          "--lon-min", "10",
                       "--west",    "--lat-deg", "51",          "--lat-min", "30"}
           + extra;
}

// Longyearbyen, 78°13' N 15°38' E, 15 January 2001 12:00 GMT: far beyond the polar circle.
QStringList longyearbyen(const QStringList& extra) {
    return QStringList{"astrology", "--name", "Polar Person", "--date",    "2001-01-15", "--time",
                       "12:00",     "--zone", "29",           "--lon-deg", "15",         "--lon-min",
                       "38",        "--east", "--lat-deg",    "78",        "--lat-min",  "13"}
           + extra;
}

QJsonObject jsonOf(const SabianRun& run) {
    const QJsonDocument document = QJsonDocument::fromJson(run.out);
    if (!document.isObject())
        qWarning("not one JSON object: %s", run.out.left(200).constData());
    return document.object();
}

double angle(const QJsonObject& reading, const QString& name) {
    for (const QJsonValue& value : reading["angles"].toArray())
        if (value.toObject()["angle"].toString() == name)
            return value.toObject()["longitude"].toDouble();
    return std::nan("");
}

// The difference of two longitudes, -180..180.
double apart(double a, double b) {
    return std::remainder(a - b, 360.0);
}

QList<double> cuspsOf(const QJsonObject& houses) {
    QList<double> cusps;
    for (const QJsonValue& value : houses["cusps"].toArray())
        cusps << value.toObject()["longitude"].toDouble();
    return cusps;
}

const QStringList SignGlyphs = {"♈", "♉", "♊", "♋", "♌", "♍", "♎", "♏", "♐", "♑", "♒", "♓"};

}  // namespace

class TestHousesCli : public QObject {
    Q_OBJECT

private slots:
    // Every system: twelve cusps in house order, each with its degree and the three symbols of that degree
    // (Karmic the degree itself, 0 as 360; Focus and Quest the two after); the system used is the one asked.
    void jsonHasTheTwelveCusps_data() {
        QTest::addColumn<QStringList>("houses");
        QTest::addColumn<QString>("system");
        QTest::newRow("placidus by default") << QStringList{} << "placidus";
        for (const char* key : {"placidus", "koch", "regiomontanus", "campanus", "equal", "whole-sign", "porphyry"})
            QTest::newRow(key) << QStringList{"--houses", key} << key;
    }
    void jsonHasTheTwelveCusps() {
        QFETCH(QStringList, houses);
        QFETCH(QString, system);
        const SabianRun run = runSabian(london(QStringList{"--full-chart", "--json"} + houses));
        QCOMPARE(run.status, 0);
        const QJsonObject reading = jsonOf(run);
        const QJsonObject json = reading["houses"].toObject();
        QCOMPARE(json["system"].toString(), system);
        QCOMPARE(json["requested"].toString(), system);
        QVERIFY(!json.contains("note"));
        const QJsonArray cusps = json["cusps"].toArray();
        QCOMPARE(cusps.size(), 12);
        for (int k = 0; k < 12; ++k) {
            const QJsonObject cusp = cusps[k].toObject();
            QCOMPARE(cusp["house"].toInt(), k + 1);
            const double longitude = cusp["longitude"].toDouble();
            QVERIFY(longitude >= 0 && longitude < 360);
            const int degree = cusp["degree"].toInt();
            QCOMPARE(degree, int(std::floor(longitude)));
            const QJsonArray symbols = cusp["symbols"].toArray();
            QCOMPARE(symbols.size(), 3);
            const int karmic = degree == 0 ? 360 : degree;
            QCOMPARE(symbols[0].toObject()["number"].toInt(), karmic);
            QCOMPARE(symbols[1].toObject()["number"].toInt(), karmic % 360 + 1);
            QCOMPARE(symbols[2].toObject()["number"].toInt(), (karmic % 360 + 1) % 360 + 1);
            QCOMPARE(symbols[1].toObject()["panel"].toString(), QStringLiteral("Focus"));
            QVERIFY(!symbols[1].toObject()["text"].toString().isEmpty());
            // Opposite cusps lie a half turn apart in every system.
            if (k < 6)
                QVERIFY(std::fabs(std::fabs(apart(longitude, cusps[k + 6].toObject()["longitude"].toDouble())) - 180)
                        < 1e-6);
        }
    }

    // The rules of the systems by hand, on the reading's own Ascendant and Midheaven.
    void cuspsFollowTheirSystemsRules() {
        const auto cuspsIn = [](const QString& key, double& ascendant, double& midheaven) {
            const SabianRun run = runSabian(london({"--full-chart", "--json", "--houses", key}));
            const QJsonObject reading = jsonOf(run);
            ascendant = angle(reading, "Ascendant");
            midheaven = angle(reading, "Midheaven");
            return cuspsOf(reading["houses"].toObject());
        };
        double asc = 0, mc = 0;
        const QList<double> equal = cuspsIn("equal", asc, mc);
        for (int k = 0; k < 12; ++k)
            QVERIFY2(std::fabs(apart(equal[k], asc + 30 * k)) < 1e-9, qPrintable(QString::number(k + 1)));
        const QList<double> whole = cuspsIn("whole-sign", asc, mc);
        for (int k = 0; k < 12; ++k)
            QVERIFY(std::fabs(apart(whole[k], std::floor(asc / 30) * 30 + 30 * k)) < 1e-9);
        // The quadrant systems start their first and tenth houses at the angles.
        for (const char* key : {"placidus", "koch", "regiomontanus", "campanus", "porphyry"}) {
            const QList<double> cusps = cuspsIn(key, asc, mc);
            QVERIFY2(std::fabs(apart(cusps[0], asc)) < 1e-6, key);
            QVERIFY2(std::fabs(apart(cusps[9], mc)) < 1e-6, key);
        }
        // Porphyry: the quadrant from the Midheaven to the Ascendant in three equal parts.
        const QList<double> porphyry = cuspsIn("porphyry", asc, mc);
        const double third = std::fmod(asc - mc + 360, 360) / 3;
        QVERIFY(std::fabs(apart(porphyry[10], mc + third)) < 1e-6);
        QVERIFY(std::fabs(apart(porphyry[11], mc + 2 * third)) < 1e-6);
    }

    // Beyond the polar circle Placidus and Koch give way to Porphyry, and the JSON says so; the systems defined
    // there keep their own cusps.
    void polarChartFallsBackWithANote_data() {
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QString>("system");
        QTest::newRow("placidus") << "placidus"
                                  << "porphyry";
        QTest::newRow("koch") << "koch"
                              << "porphyry";
        QTest::newRow("regiomontanus kept") << "regiomontanus"
                                            << "regiomontanus";
        QTest::newRow("equal kept") << "equal"
                                    << "equal";
    }
    void polarChartFallsBackWithANote() {
        QFETCH(QString, requested);
        QFETCH(QString, system);
        const SabianRun run = runSabian(longyearbyen({"--full-chart", "--json", "--houses", requested}));
        QCOMPARE(run.status, 0);
        const QJsonObject reading = jsonOf(run);
        const QJsonObject houses = reading["houses"].toObject();
        QCOMPARE(houses["system"].toString(), system);
        QCOMPARE(houses["requested"].toString(), requested);
        const QList<double> cusps = cuspsOf(houses);
        QCOMPARE(cusps.size(), 12);
        for (double cusp : cusps)
            QVERIFY(std::isfinite(cusp));
        if (system == requested) {
            QVERIFY(!houses.contains("note"));
            return;
        }
        const QString note = houses["note"].toString();
        QVERIFY2(note.contains(requested, Qt::CaseInsensitive) && note.contains("Porphyry") && note.contains("78°13′"),
                 qPrintable(note));
        const double asc = angle(reading, "Ascendant"), mc = angle(reading, "Midheaven");
        const double third = std::fmod(asc - mc + 360, 360) / 3;
        QVERIFY(std::fabs(apart(cusps[10], mc + third)) < 1e-6);
        // The text says it too.
        const SabianRun text = runSabian(longyearbyen({"--full-chart", "--houses", requested}));
        QCOMPARE(text.status, 0);
        QVERIFY(text.out.contains("Houses: Porphyry houses"));
        QVERIFY(QString::fromUtf8(text.out).simplified().contains(note));
    }

    // The text lists the twelve cusps after the angles, each with its three panels.
    void textListsTheCusps() {
        const SabianRun run = runSabian(london({"--full-chart", "--houses", "koch"}));
        QCOMPARE(run.status, 0);
        const QString text = QString::fromUtf8(run.out);
        QVERIFY(text.contains("Houses: Koch houses\n"));
        qsizetype at = text.indexOf("Imum Coeli at");
        QVERIFY(at > 0);
        for (int k = 1; k <= 12; ++k) {
            const qsizetype next = text.indexOf(QStringLiteral("Cusp of house %1 at ").arg(k), at);
            QVERIFY2(next > at, qPrintable(QString::number(k)));
            at = next;
        }
        QCOMPARE(text.count("Karmic Condition"), 15 + 12);
    }

    void refusals_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("houses without full chart") << london({"--houses", "koch"}) << "--houses needs --full-chart";
        QTest::newRow("unknown system") << london({"--full-chart", "--houses", "topocentric"}) << "--houses takes";
        QTest::newRow("system in capitals") << london({"--full-chart", "--houses", "Placidus"}) << "--houses takes";
        QTest::newRow("size without a picture")
            << london({"--output", "reading.pdf", "--size", "800"}) << "--size needs --output";
        QTest::newRow("size alone") << london({"--size", "800"}) << "--size needs --output";
        QTest::newRow("size too small") << london({"--output", "wheel.png", "--size", "99"}) << "--size takes";
        QTest::newRow("size too large") << london({"--output", "wheel.svg", "--size", "10001"}) << "--size takes";
        QTest::newRow("size not a number") << london({"--output", "wheel.svg", "--size", "1e3"}) << "--size takes";
        QTest::newRow("json and a picture") << london({"--json", "--output", "wheel.svg"}) << "exclude each other";
        QTest::newRow("other picture type") << london({"--output", "wheel.jpg"}) << "--output takes";
        QTest::newRow("person and a place option")
            << QStringList{"astrology", "--person", "Nobody", "--full-chart", "--houses", "koch", "--zone", "3"}
            << "--person and --zone";
    }
    void refusals() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const SabianRun run = runSabian(arguments, {}, [&](QProcess& p) { p.setWorkingDirectory(dir.path()); });
        QCOMPARE(run.status, 64);
        QVERIFY2(run.err.contains(message.toUtf8()), run.err.constData());
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    // The wheel as a picture: an SVG with every sign and body glyph as text, a PNG of the size asked (1200
    // pixels without --size) that is not blank.
    void wheelPictures_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("size");
        QTest::newRow("svg of a full chart") << QStringList{"--full-chart"} << "wheel.svg" << 1200;
        QTest::newRow("svg of the seven") << QStringList{} << "wheel.SVG" << 1200;
        QTest::newRow("png, default size") << QStringList{"--full-chart"} << "wheel.png" << 1200;
        QTest::newRow("png, size asked") << QStringList{"--full-chart", "--size", "800"} << "wheel.png" << 800;
    }
    void wheelPictures() {
        QFETCH(QStringList, options);
        QFETCH(QString, file);
        QFETCH(int, size);
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        const SabianRun run = runSabian(london(options + QStringList{"--output", path}));
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.isEmpty());
        const bool full = options.contains("--full-chart");
        if (file.endsWith(".png")) {
            const QImage image(path, "png");
            QCOMPARE(image.size(), QSize(size, size));
            int dark = 0;
            for (int y = 0; y < image.height(); y += 4)
                for (int x = 0; x < image.width(); x += 4)
                    dark += qGray(image.pixel(x, y)) < 128;
            QVERIFY2(dark > 500, qPrintable(QString::number(dark)));
            return;
        }
        QFile svg(path);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QString content = QString::fromUtf8(svg.readAll());
        QVERIFY(content.contains("<svg"));
        QStringList glyphs = SignGlyphs + QStringList{"☉", "☽", "☿", "♀", "♂", "♃", "♄"};
        if (full)
            glyphs += QStringList{"♅", "♆", "♇", "☊", "AC", "MC"};
        for (const QString& glyph : glyphs)
            QVERIFY2(content.contains(QStringLiteral(">") + glyph + QStringLiteral("<")), qPrintable(glyph));
        // The seven alone have no angles and no houses.
        QCOMPARE(content.contains(">AC<"), full);
    }

    // The printable reading's first page is the wheel, with the twelve sign glyphs as text; the cusps follow
    // in the table and the symbols.
    void pdfStartsWithTheWheel() {
        if (!havePdfToText())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QTemporaryDir dir;
        const QString path = dir.filePath("reading.pdf");
        const SabianRun run = runSabian(london({"--full-chart", "--houses", "whole-sign", "--output", path}));
        QCOMPARE(run.status, 0);
        QProcess first;
        first.start("pdftotext", {"-enc", "UTF-8", "-f", "1", "-l", "1", path, "-"});
        QVERIFY(first.waitForFinished(30000));
        const QString page = QString::fromUtf8(first.readAllStandardOutput());
        for (const QString& glyph : SignGlyphs)
            QVERIFY2(page.contains(glyph), qPrintable(glyph));
        QVERIFY(page.contains("Whole Sign houses"));
        const QString whole = pdfText(path);
        // In the wheel's centre and among the facts.
        QCOMPARE(whole.count("Whole Sign houses"), 2);
        for (int k = 1; k <= 12; ++k)
            QVERIFY2(whole.contains(QStringLiteral("Sabian Symbols for the cusp of house %1 ").arg(k)),
                     qPrintable(QString::number(k)));
    }
};

QTEST_GUILESS_MAIN(TestHousesCli)
#include "test_houses_cli.moc"

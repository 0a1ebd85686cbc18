// The printable reading: the PDF holds what the reading holds, and the result windows' Copy Reading, Save
// Reading As and Print give one and the same document.
#include "astrology/logic/PlaceZone.h"
#include "astrology/windows/frmSabianSymbolAstrologyDisplay.h"
#include "astrology/windows/frmSabianSymbolAstrologyMain.h"
#include "numerology/NumerologyResult.h"
#include "oracle/OracleResult.h"
#include "printout/ReadingActions.h"
#include "printout/ReadingPages.h"
#include "shell/chrome/MdiWorkspace.h"
#include "tests/doubles/TestServices.h"
#include "tests/printout/PdfText.h"
#include "zonehistory/BuiltInClockHistory.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>

namespace {
QString utf8(const std::string& text) {
    return QString::fromStdString(text).simplified();
}

QByteArray fileContent(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A reading at a known birth: 10 December 1985, 13:00 at 51°31′ N, 0°08′ W, an hour east of Greenwich (12:00
// universal time), made on 17 December 2026.
AstrologyRecord knownBirth() {
    const EnteredValues values{"Ada Quill", "0", "8", "51", "31", 11, 10, 1985};
    const ZoneOffset zone = zoneCorrection(3600);
    const BirthData birth = captureBirthData(values, 13, 0, zone, false, false, false);
    return {birth, "London, England, United Kingdom", "Europe/Paris", zone, assembleReading(birth, zone)};
}
}  // namespace

class TestReadingPrintout : public QObject {
    Q_OBJECT

    std::unique_ptr<TestServices> doubles;
    std::unique_ptr<QMdiArea> area;
    std::unique_ptr<MdiWorkspace> workspace;
    std::unique_ptr<QTemporaryDir> folder;

    static QAction* item(QWidget* window, const char* name) {
        auto* action = window->findChild<QAction*>(QString::fromLatin1(name));
        if (!action)
            qFatal("no menu item %s", name);
        return action;
    }

    // The result window of a reading made as the user makes it.
    QWidget* resultOf(const QString& kind) {
        if (kind == QLatin1String("oracle"))
            return ShowSymbolReading(*workspace, OracleResult(), 117, 4);
        if (kind == QLatin1String("numerology"))
            return ShowSymbolReading(*workspace, NumerologyResult(), 223, 6, QStringLiteral("ADA QUILL"));
        auto* main = new frmSabianSymbolAstrologyMain(*workspace);
        main->showWindow();
        main->findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral("ADA QUILL"));
        main->findChild<QLineEdit*>(QStringLiteral("txtLatD"))->setText(QStringLiteral("51"));
        main->findChild<QLineEdit*>(QStringLiteral("txtLonD"))->setText(QStringLiteral("0"));
        main->findChild<QLineEdit*>(QStringLiteral("txtLonM"))->setText(QStringLiteral("8"));
        main->findChild<QLineEdit*>(QStringLiteral("txtLatM"))->setText(QStringLiteral("31"));
        main->findChild<QComboBox*>(QStringLiteral("cboYear"))->setCurrentIndex(85);
        main->Reading_Assembly();
        return workspace->loaded(ReadingSlot::AstrologyDisplay);
    }

private slots:
    void init() {
        doubles = std::make_unique<TestServices>();
        area = std::make_unique<QMdiArea>();
        area->resize(1600, 900);
        workspace = std::make_unique<MdiWorkspace>(*area, doubles->services, nullptr, nullptr);
        folder = std::make_unique<QTemporaryDir>();
    }

    void cleanup() {
        workspace->unloadReadingWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        workspace.reset();
        area.reset();
        doubles.reset();
    }

    // What a reader of the PDF finds: the birth data, the table and every symbol's text and interpretation.
    void pdfHoldsTheBirthDataAndEverySymbol() {
        if (!havePdfToText())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const AstrologyRecord record = knownBirth();
        const ReadingDocument document = astrologyReadingDocument(record, {2026, 12, 17});
        const QString path = folder->filePath(QStringLiteral("reading.pdf"));
        QCOMPARE(saveReadingPdf(document, path, QPageSize::A4), QString());
        const QString text = pdfText(path);

        for (const char* expected :
             {"Ada Quill", "10 December 1985, 13:00 local time", "London, England, United Kingdom, 51°31′ N, 0°08′ W",
              "Europe/Paris (UTC+1:00)", "10 December 1985, 12:00", "mean orbits", "Reading of 17 December 2026",
              "Page 1 of"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        QCOMPARE(document.Positions.size(), record.Reading.Bodies.size());
        for (const PositionRow& row : document.Positions)
            QVERIFY2(text.contains(utf8(row.Body + " " + row.Position)), row.Body.c_str());
        for (const BodyReading& body : record.Reading.Bodies)
            for (const SymbolNumber n : {body.Symbols.Karmic, body.Symbols.Focus, body.Symbols.Quest}) {
                const SabianEntry& entry = CatalogueEntry(n);
                QVERIFY2(text.contains(utf8(std::string(entry.SymbolText))), entry.SymbolText.data());
                QVERIFY2(text.contains(utf8(std::string(entry.Interpretation))), entry.Interpretation.data());
            }
    }

    // A full chart prints every point it holds, after the seven, each with its three symbols; the node says
    // which node it is and the positions say which engine placed what.
    void fullChartPrintsEveryPoint_data() {
        QTest::addColumn<int>("engine");
        QTest::addColumn<int>("node");
        QTest::addColumn<QString>("nodeName");
        QTest::addColumn<QString>("positions");
        QTest::newRow("mean orbits, mean node")
            << int(PositionEngine::MeanOrbit) << int(NodeKind::Mean) << "North Node (mean)"
            << "mean orbits for the Sun to Saturn; precise (apparent places of the true equinox of date) for the rest";
        QTest::newRow("precise, true node")
            << int(PositionEngine::Precise) << int(NodeKind::True) << "North Node (true)"
            << "precise (apparent places of the true equinox of date)";
    }
    void fullChartPrintsEveryPoint() {
        QFETCH(int, engine);
        QFETCH(int, node);
        QFETCH(QString, nodeName);
        QFETCH(QString, positions);
        AstrologyRecord record = knownBirth();
        ChartRequest chart;
        chart.FullChart = true;
        chart.Node = NodeKind(node);
        record.Reading = assembleReading(record.Birth, record.Zone, PositionEngine(engine), chart);
        QVERIFY(record.Reading.Chart);
        const ReadingDocument document = astrologyReadingDocument(record, {2026, 12, 17});

        const QStringList expected = {"Sun",     "Moon",      "Mercury",   "Venus",      "Mars",
                                      "Jupiter", "Saturn",    "Uranus",    "Neptune",    "Pluto",
                                      nodeName,  "Ascendant", "Midheaven", "Descendant", "Imum Coeli"};
        // Then the twelve house cusps (tests/cli/test_houses_cli checks their places).
        QStringList cusps;
        for (int k = 1; k <= 12; ++k)
            cusps << QStringLiteral("Cusp of house %1").arg(k);
        QStringList bodies;
        for (const PositionRow& row : document.Positions)
            bodies << QString::fromStdString(row.Body);
        QCOMPARE(bodies, expected + cusps);
        QCOMPARE(document.Sections.size(), document.Positions.size());
        const BodyReading& ascendant = record.Reading.Chart->Angles[0];
        QCOMPARE(document.Positions[11].Position, signPosition(ascendant.Longitude));
        QCOMPARE(document.Positions[11].Focus, ascendant.Symbols.Focus);
        QCOMPARE(document.Sections[11].Symbols.size(), std::size_t(3));
        const QString plain = QString::fromStdString(readingPlainText(document));
        QVERIFY2(plain.contains("Positions:      " + positions), qPrintable(plain.left(600)));
        QVERIFY2(plain.contains("Sabian Symbols for Imum Coeli"), qPrintable(plain.right(600)));
    }

    // Each body's heading is in the PDF once, on its own page: no page holds a clipped copy of the next page's
    // first heading at its foot, which search, copying and screen readers would meet twice.
    void everyHeadingIsInThePdfOnce_data() {
        QTest::addColumn<bool>("fullChart");
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<int>("headings");
        QTest::newRow("seven bodies, A4") << false << int(QPageSize::A4) << 7;
        // A full chart: the seven, eight more points and the twelve house cusps.
        QTest::newRow("full chart, A4") << true << int(QPageSize::A4) << 27;
        QTest::newRow("full chart, Letter") << true << int(QPageSize::Letter) << 27;
    }
    void everyHeadingIsInThePdfOnce() {
        QFETCH(bool, fullChart);
        QFETCH(int, pageSize);
        QFETCH(int, headings);
        if (!havePdfToText())
            QSKIP("pdftotext (poppler-utils) is not installed");
        AstrologyRecord record = knownBirth();
        ChartRequest chart;
        chart.FullChart = fullChart;
        record.Reading = assembleReading(record.Birth, record.Zone, PositionEngine::MeanOrbit, chart);
        const ReadingDocument document = astrologyReadingDocument(record, {2026, 12, 17});
        const QString path = folder->filePath(QStringLiteral("reading.pdf"));
        QCOMPARE(saveReadingPdf(document, path, QPageSize::PageSizeId(pageSize)), QString());
        const QString text = pdfText(path);
        QCOMPARE(int(text.count(QStringLiteral("Sabian Symbols for "))), headings);
        for (const DocumentSection& section : document.Sections)
            QCOMPARE(int(text.count(utf8(section.Heading))), 1);
    }

    // A full chart's spans go into the copy, the text file and the PDF, each under its body's heading, as the
    // tooltips say them: a birth at New York at 01:10 on 28 October 1990 (EDT, the first showing of the hour
    // the clocks repeated), whose Moon's span runs past 06:00 UT, when the clocks went back to EST.
    void spansArePrinted() {
        const BuiltInClockHistory history;
        const EnteredValues values{"Ada Quill", "74", "0", "40", "43", 9, 28, 1990};
        const ZoneOffset zone = zoneCorrection(-4 * 3600);
        const BirthData birth = captureBirthData(values, 1, 10, zone, false, false, false);
        ChartRequest chart;
        chart.FullChart = true;
        chart.Clock = BirthClock(history, "America/New_York", -74.006, -4 * 3600);
        const AstrologyRecord record{birth, "New York, New York, United States", "America/New_York", zone,
                                     assembleReading(birth, zone, PositionEngine::Precise, chart)};
        const ReadingDocument document = astrologyReadingDocument(record, {2026, 12, 17});
        const QString plain = QString::fromStdString(readingPlainText(document));
        QCOMPARE(plain.count(QStringLiteral("This symbol holds for births from ")), 15);
        // The points' sections come first, the house cusps' after them.
        const std::vector<const BodyReading*> points = everyPoint(record.Reading);
        QCOMPARE(points.size() + std::size_t(HouseCount), document.Sections.size());
        for (std::size_t p = 0; p < points.size(); ++p) {
            std::string note = spanText(*points[p]->Span);
            note[0] = 'T';
            QCOMPARE(document.Sections[p].Note, note);
            QVERIFY(plain.contains(QString::fromStdString(document.Sections[p].Heading + "\n\n" + note + ".\n")));
        }
        const std::string moon = document.Sections[std::size_t(ReadingBody::Moon)].Note;
        qInfo("%s", moon.c_str());
        QVERIFY2(QString::fromStdString(moon).contains(QStringLiteral(" EST")), moon.c_str());

        if (!havePdfToText())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QString path = folder->filePath(QStringLiteral("spans.pdf"));
        QCOMPARE(saveReadingPdf(document, path, QPageSize::A4), QString());
        const QString text = pdfText(path);
        for (const DocumentSection& section : document.Sections)
            QVERIFY2(text.contains(utf8(section.Note + ".")), section.Note.c_str());
    }

    // Copy Reading and Save Reading As (plain text) give the same text, which holds the reading.
    void copiedTextIsTheSavedText_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        QTest::newRow("astrology") << "astrology"
                                   << "Name: ADA QUILL";
        QTest::newRow("oracle") << "oracle" << utf8(std::string(CatalogueEntry(117).SymbolText));
        QTest::newRow("numerology") << "numerology"
                                    << "Problem or name: ADA QUILL";
    }
    void copiedTextIsTheSavedText() {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        QWidget* window = resultOf(kind);
        QVERIFY(window);
        QCOMPARE(item(window, "mnuCopyReading")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
        QCOMPARE(item(window, "mnuSaveReading")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(item(window, "mnuPrint")->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));

        item(window, "mnuCopyReading")->trigger();
        const QString copied = doubles->clipboard.text;
        QVERIFY2(copied.simplified().contains(expected), qPrintable(copied));

        // The file type chosen decides, and gives the file its suffix.
        doubles->files.answers = {folder->filePath(QStringLiteral("reading"))};
        doubles->files.nextFilter = TextFilter;
        item(window, "mnuSaveReading")->trigger();
        QCOMPARE(QString::fromUtf8(fileContent(folder->filePath(QStringLiteral("reading.txt")))), copied);

        doubles->files.answers = {folder->filePath(QStringLiteral("reading"))};
        doubles->files.nextFilter = PdfFilter;
        item(window, "mnuSaveReading")->trigger();
        QVERIFY(fileContent(folder->filePath(QStringLiteral("reading.pdf"))).startsWith("%PDF-"));
        QVERIFY(doubles->messages.shown.isEmpty());
        // The dialog is given its default suffix, so that it adds ".pdf" itself and asks before replacing an
        // existing file of that name (a suffix added after it closed would replace the file unasked).
        QCOMPARE(doubles->files.asked.last().defaultSuffix, QStringLiteral("pdf"));
        // A name with a suffix of its own is written as chosen, never under a name nobody was asked about.
        doubles->files.answers = {folder->filePath(QStringLiteral("reading.v2"))};
        doubles->files.nextFilter = TextFilter;
        item(window, "mnuSaveReading")->trigger();
        QCOMPARE(QString::fromUtf8(fileContent(folder->filePath(QStringLiteral("reading.v2")))), copied);
        QVERIFY(!QFile::exists(folder->filePath(QStringLiteral("reading.v2.txt"))));

        // Print and its preview paint the same pages.
        item(window, "mnuPrint")->trigger();
        QCOMPARE(doubles->printing.printed.size(), 1);
        QVERIFY(doubles->printing.lastPages.startsWith("%PDF-"));
    }

    // A file that cannot be written is said so, and nothing is left behind.
    void unwritablePathIsReported() {
        QWidget* window = resultOf(QStringLiteral("oracle"));
        const QString path = folder->filePath(QStringLiteral("no such folder/reading.txt"));
        doubles->files.answers = {path};
        item(window, "mnuSaveReading")->trigger();
        QCOMPARE(doubles->messages.shown.size(), 1);
        QVERIFY2(doubles->messages.shown.first().text.startsWith(QStringLiteral("The reading could not be saved as ")),
                 qPrintable(doubles->messages.shown.first().text));
        QVERIFY(!QFile::exists(path));
    }

    // A FIFO chosen in the dialog is no file to replace: the message says why, and the FIFO stays.
    void specialFileIsRefusedWithItsReason() {
        QWidget* window = resultOf(QStringLiteral("oracle"));
        const QString path = folder->filePath(QStringLiteral("pipe.txt"));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        doubles->files.answers = {path};
        item(window, "mnuSaveReading")->trigger();
        QCOMPARE(doubles->messages.shown.size(), 1);
        QCOMPARE(doubles->messages.shown.first().icon, MessageIcon::Critical);
        QVERIFY2(doubles->messages.lastText().contains(QStringLiteral("a FIFO (named pipe), not a regular file")),
                 qPrintable(doubles->messages.lastText()));
        struct stat status {};
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));
    }
};

QTEST_MAIN(TestReadingPrintout)
#include "test_reading_printout.moc"

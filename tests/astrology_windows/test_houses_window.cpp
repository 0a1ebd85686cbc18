// The houses and the wheel in the windows: File > Houses in the birth-data window (seven systems, one ticked,
// kept in the settings, waiting for Full Chart), the result window's Houses tab for a known chart, and the
// chart wheel's window (opened from the result window's File menu, resizable, with a point to point keyboard
// and a click that brings the point's tab forward).
#include "astrology/windows/frmChartWheel.h"
#include "printout/ReadingDocument.h"
#include "shell/chrome/MdiWorkspace.h"
#include "shell/chrome/ProgramLook.h"
#include "tests/astrology_windows/AstrologyWindowsTest.h"
#include "tests/doubles/TestServices.h"
#include "tests/doubles/WorkspaceFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace {

const QStringList HouseItems = {"mnuHousePlacidus", "mnuHouseKoch",      "mnuHouseRegiomontanus", "mnuHouseCampanus",
                                "mnuHouseEqual",    "mnuHouseWholeSign", "mnuHousePorphyry"};
const QStringList HouseKeys = {"placidus", "koch", "regiomontanus", "campanus", "equal", "whole-sign", "porphyry"};

QString utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace

class TestHousesWindow : public QObject {
    Q_OBJECT

    WorkspaceFixture fixture;
    TestServices* doubles = nullptr;
    MdiWorkspace* workspace = nullptr;

    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // London, 1 June 2000 09:54 British Summer Time, 0°10' W, at the latitude given.
    static void enterBirth(QWidget* main, const QString& latDeg = QStringLiteral("51"),
                           const QString& latMin = QStringLiteral("30")) {
        child<QLineEdit>(main, "txtName")->setText(QStringLiteral("SMITH"));
        child<QLineEdit>(main, "txtLonD")->setText(QStringLiteral("0"));
        child<QLineEdit>(main, "txtLonM")->setText(QStringLiteral("10"));
        child<QRadioButton>(main, "optLong1")->setChecked(true);
        child<QLineEdit>(main, "txtLatD")->setText(latDeg);
        child<QLineEdit>(main, "txtLatM")->setText(latMin);
        child<QRadioButton>(main, "optLat0")->setChecked(true);
        child<QComboBox>(main, "cboMonth")->setCurrentIndex(5);
        child<QComboBox>(main, "cboDate")->setCurrentIndex(0);
        child<QComboBox>(main, "cboYear")->setCurrentIndex(2000 - 1900);
        child<QComboBox>(main, "cboHH")->setCurrentIndex(9);
        child<QComboBox>(main, "cboMM")->setCurrentIndex(54);
        child<QComboBox>(main, "cmbTimeZone")->setCurrentIndex(DefaultZoneRow);
        child<QCheckBox>(main, "chkDST")->setChecked(true);
    }

    frmSabianSymbolAstrologyDisplay* reading(bool fullChart, const QString& houseItem = QString(),
                                             const QString& latDeg = QStringLiteral("51")) {
        frmSabianSymbolAstrologyMain* main = openAstrologyMain(*workspace);
        enterBirth(main, latDeg);
        child<QAction>(main, "mnuFullChart")->setChecked(fullChart);
        if (!houseItem.isEmpty())
            child<QAction>(main, houseItem)->trigger();
        child<QPushButton>(main, "cmdRashi")->click();
        frmSabianSymbolAstrologyDisplay* display = loadedAstrologyDisplay(*workspace);
        if (!display)
            qFatal("no result window: %s", qPrintable(doubles->messages.lastText()));
        return display;
    }

private slots:
    void initTestCase() { applyProgramLook(); }

    void init() {
        QVERIFY(fixture.start());
        doubles = &fixture.doubles();
        workspace = &fixture.workspace();
    }

    void cleanup() { fixture.stop(); }

    // The submenu stands with the full chart's choices, its seven systems one choice; Placidus without a
    // setting, and only with Full Chart.
    void houseMenuOffersTheSevenSystems() {
        frmSabianSymbolAstrologyMain* main = openAstrologyMain(*workspace);
        QMenu* houses = child<QMenu>(main, "mnuHouses");
        QCOMPARE(houses->title(), QStringLiteral("&Houses"));
        const QList<QAction*> file = child<QMenu>(main, "mnuFile")->actions();
        QCOMPARE(file.indexOf(houses->menuAction()), file.indexOf(child<QAction>(main, "mnuMeanNode")) + 1);
        QCOMPARE(houses->actions().size(), 7);
        for (int s = 0; s < 7; ++s) {
            QAction* item = houses->actions()[s];
            QCOMPARE(item->objectName(), HouseItems[s]);
            QVERIFY(item->isCheckable());
            QCOMPARE(item->isChecked(), s == 0);
            QVERIFY(!item->toolTip().isEmpty());
        }
        QVERIFY(!houses->isEnabled());
        child<QAction>(main, "mnuFullChart")->trigger();
        QVERIFY(houses->isEnabled());
        child<QAction>(main, "mnuHouseCampanus")->trigger();
        QVERIFY(!child<QAction>(main, "mnuHousePlacidus")->isChecked());
        QCOMPARE(main->chartRequest().Houses, HouseSystem::Campanus);
    }

    // The system picked is kept under Settings/HouseSystem by its key and read back by the next window; a
    // setting the program does not know gives Placidus.
    void houseSystemPersists_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("ticked");
        QTest::addColumn<int>("picked");
        QTest::newRow("nothing stored, pick Koch") << QString() << 0 << 1;
        QTest::newRow("whole sign kept, pick Porphyry") << QStringLiteral("whole-sign") << 5 << 6;
        QTest::newRow("equal kept, pick Placidus") << QStringLiteral("equal") << 4 << 0;
        QTest::newRow("unknown text, pick Regiomontanus") << QStringLiteral("topocentric") << 0 << 2;
    }
    void houseSystemPersists() {
        QFETCH(QString, stored);
        QFETCH(int, ticked);
        QFETCH(int, picked);
        const QString key = QStringLiteral("Settings/HouseSystem");
        if (!stored.isNull())
            doubles->settings.values.insert(key, stored);
        doubles->settings.values.insert(QStringLiteral("Settings/FullChart"), QStringLiteral("1"));
        frmSabianSymbolAstrologyMain* main = openAstrologyMain(*workspace);
        QVERIFY(child<QAction>(main, HouseItems[ticked])->isChecked());
        QCOMPARE(main->houseSystem(), HouseSystem(ticked));
        child<QAction>(main, HouseItems[picked])->trigger();
        QCOMPARE(doubles->settings.values.value(key), HouseKeys[picked]);
        workspace->unloadReadingWindows();
        flushDeletes();
        frmSabianSymbolAstrologyMain* again = openAstrologyMain(*workspace);
        QVERIFY(child<QAction>(again, HouseItems[picked])->isChecked());
        QCOMPARE(again->chartRequest().Houses, HouseSystem(picked));
    }

    // Equal houses of a known chart: the table lists cusp k at the Ascendant + 30 (k - 1) degrees (the rule by
    // hand) with the Focus symbol of that degree, and the text beside it gives the chosen cusp's three symbols.
    void housesTabListsTheCusps() {
        frmSabianSymbolAstrologyDisplay* display = reading(true, QStringLiteral("mnuHouseEqual"));
        auto* tabs = child<QTabBar>(display, "TabScripts");
        QCOMPARE(tabs->count(), 16);
        QCOMPARE(tabs->tabText(15), QStringLiteral("Houses"));
        tabs->setCurrentIndex(15);
        QCOMPARE(display->frontBody(), 15);
        QVERIFY(child<QGroupBox>(display, "fraHouses")->isVisible());
        QVERIFY(child<QLabel>(display, "lblHouseSystem")->text().startsWith("Equal houses"));

        const double ascendant = display->readingDocument().Wheel->Ascendant->Longitude;
        QTableWidget* table = display->houseTable();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 12);
        for (int k = 0; k < 12; ++k) {
            const double cusp = std::fmod(ascendant + 30 * k, 360.0);
            const int focus = int(std::floor(cusp)) % 360 + 1;
            QCOMPARE(table->item(k, 0)->text(), QString::number(k + 1));
            QCOMPARE(table->item(k, 1)->text(), utf8(signPosition(cusp)));
            QCOMPARE(table->item(k, 2)->text(), QString::number(focus));
            table->setCurrentCell(k, 0);
            const QString symbols = display->houseSymbols()->toPlainText();
            QVERIFY2(symbols.startsWith(QStringLiteral("Cusp of house %1 at ").arg(k + 1)), qPrintable(symbols));
            const int karmic = focus == 1 ? 360 : focus - 1;
            for (int number : {karmic, focus, focus % 360 + 1})
                QVERIFY2(symbols.contains(QStringLiteral(", number %1\n").arg(number)), qPrintable(symbols));
            QVERIFY(symbols.contains(utf8(std::string(CatalogueEntry(SymbolNumber(focus)).SymbolText))));
        }
    }

    // Beyond the polar circle the tab says that the Placidus cusps asked for are Porphyry's.
    void polarHousesSaySo() {
        frmSabianSymbolAstrologyDisplay* display = reading(true, QString(), QStringLiteral("78"));
        display->showTab(frmSabianSymbolAstrologyDisplay::HousesTab);
        const QString note = child<QLabel>(display, "lblHouseSystem")->text();
        QVERIFY2(note.startsWith("Porphyry houses (Placidus asked for).") && note.contains("polar circle"),
                 qPrintable(note));
        QVERIFY(child<QLabel>(display, "lblHouseSystem")->isVisible());
    }

    // File > Chart Wheel opens the wheel in a resizable window of the workspace; its description names the points
    // in order; the arrow keys move between them and Enter, like a click, brings the point's tab forward.
    void wheelWindowMovesBetweenPoints() {
        frmSabianSymbolAstrologyDisplay* display = reading(true);
        child<QAction>(display, "mnuChartWheel")->trigger();
        frmChartWheel* wheel = display->chartWheel();
        QVERIFY(wheel);
        auto* sub = qobject_cast<QMdiSubWindow*>(wheel->parentWidget());
        QVERIFY(sub);
        QCOMPARE(sub->mdiArea(), &fixture.area());
        QVERIFY(sub->isVisible());
        QVERIFY(sub->minimumSize() != sub->maximumSize());
        QVERIFY(wheel->width() >= frmChartWheel::MinimumSide && wheel->height() >= frmChartWheel::MinimumSide);
        sub->resize(sub->width() + 200, sub->height() + 100);
        QVERIFY(wheel->width() >= frmChartWheel::MinimumSide + 150);

        // The thirteen points in the tabs' order.
        QCOMPARE(wheel->pointCount(), 13);
        const QString description = wheel->accessibleDescription();
        qsizetype at = -1;
        for (int t = 0; t < 13; ++t) {
            const std::string_view name = ReadingPointNames[std::size_t(t)];
            const qsizetype next = description.indexOf(utf8(std::string(name)) + QStringLiteral(" at "), at + 1);
            QVERIFY2(next > at, name.data());
            at = next;
        }

        wheel->setFocus();
        QCOMPARE(wheel->currentPoint(), 0);
        QVERIFY(wheel->accessibleName().contains("Sun at"));
        QTest::keyClick(wheel, Qt::Key_Right);
        QTest::keyClick(wheel, Qt::Key_Right);
        QCOMPARE(wheel->currentPoint(), 2);
        QVERIFY(wheel->accessibleName().contains("Mercury at"));
        QTest::keyClick(wheel, Qt::Key_Left);
        QTest::keyClick(wheel, Qt::Key_Left);
        QTest::keyClick(wheel, Qt::Key_Left);
        QCOMPARE(wheel->currentPoint(), 12);  // round to the Midheaven
        QTest::keyClick(wheel, Qt::Key_Return);
        QCOMPARE(display->frontBody(), 12);
        QCOMPARE(child<QTabBar>(display, "TabScripts")->currentIndex(), 12);

        // A click on Mars' glyph brings the Mars tab forward.
        const QPointF mars = wheel->pointCentre(int(ReadingBody::Mars));
        QCOMPARE(wheel->pointAt(mars), int(ReadingBody::Mars));
        QTest::mouseClick(wheel, Qt::LeftButton, Qt::NoModifier, mars.toPoint());
        QCOMPARE(display->frontBody(), int(ReadingBody::Mars));
        QCOMPARE(wheel->currentPoint(), int(ReadingBody::Mars));
        // A click beside every glyph, at the centre, does nothing.
        QCOMPARE(wheel->pointAt(QPointF(wheel->width() / 2.0, wheel->height() / 2.0)), -1);

        // Asked again, the same window comes forward.
        child<QAction>(display, "mnuChartWheel")->trigger();
        QCOMPARE(display->chartWheel(), wheel);
        const QList<QMdiSubWindow*> subs = fixture.area().subWindowList();
        QCOMPARE(std::count_if(subs.begin(), subs.end(),
                               [](const QMdiSubWindow* w) { return qobject_cast<frmChartWheel*>(w->widget()); }),
                 1);

        // The wheel goes with its reading.
        const QPointer<frmChartWheel> wheelLeft(wheel);
        display->unload();
        flushDeletes();
        flushDeletes();
        QVERIFY(wheelLeft.isNull());
        for (const QMdiSubWindow* left : fixture.area().subWindowList())
            QVERIFY(!qobject_cast<frmChartWheel*>(left->widget()));
    }

    // Without Full Chart the wheel has the seven bodies alone.
    void wheelOfTheSeven() {
        frmSabianSymbolAstrologyDisplay* display = reading(false);
        frmChartWheel* wheel = display->showChartWheel();
        QVERIFY(wheel);
        QCOMPARE(wheel->pointCount(), 7);
        QVERIFY(!wheel->accessibleDescription().contains("Ascendant"));
        QTest::keyClick(wheel, Qt::Key_End);
        QTest::keyClick(wheel, Qt::Key_Enter);
        QCOMPARE(display->frontBody(), int(ReadingBody::Saturn));
    }
};

QTEST_MAIN(TestHousesWindow)
#include "test_houses_window.moc"

// The full chart in the windows: the File menu's choices (kept in the settings store, explained in the menu, read
// by screen readers with their checked state), the six tabs they add to the result window and drop again, the
// spans in the panels' tooltips and descriptions, and readings at the equator and near the poles.
#include "shell/chrome/MdiWorkspace.h"
#include "shell/chrome/ProgramLook.h"
#include "tests/astrology_windows/AstrologyWindowsTest.h"
#include "tests/doubles/TestServices.h"
#include "tests/doubles/WorkspaceFixture.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>

namespace {

QString utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

const char* const PanelFrames[] = {"Frame3", "Frame1", "Frame4"};

}  // namespace

class TestFullChartWindow : public QObject {
    Q_OBJECT

    WorkspaceFixture fixture;
    TestServices* doubles = nullptr;
    MdiWorkspace* workspace = nullptr;

    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A birth in London on a summer morning (British Summer Time), at the given latitude.
    static void enterBirth(QWidget* main, const QString& latDeg = QStringLiteral("51"),
                           const QString& latMin = QStringLiteral("30"), bool south = false) {
        child<QLineEdit>(main, "txtName")->setText(QStringLiteral("SMITH"));
        child<QLineEdit>(main, "txtLonD")->setText(QStringLiteral("0"));
        child<QLineEdit>(main, "txtLonM")->setText(QStringLiteral("10"));
        child<QRadioButton>(main, "optLong1")->setChecked(true);
        child<QLineEdit>(main, "txtLatD")->setText(latDeg);
        child<QLineEdit>(main, "txtLatM")->setText(latMin);
        child<QRadioButton>(main, south ? "optLat1" : "optLat0")->setChecked(true);
        child<QComboBox>(main, "cboMonth")->setCurrentIndex(5);
        child<QComboBox>(main, "cboDate")->setCurrentIndex(0);
        child<QComboBox>(main, "cboYear")->setCurrentIndex(2000 - 1900);
        child<QComboBox>(main, "cboHH")->setCurrentIndex(9);
        child<QComboBox>(main, "cboMM")->setCurrentIndex(54);
        child<QComboBox>(main, "cmbTimeZone")->setCurrentIndex(DefaultZoneRow);
        child<QCheckBox>(main, "chkDST")->setChecked(true);
    }

    frmSabianSymbolAstrologyDisplay* find(frmSabianSymbolAstrologyMain* main) {
        child<QPushButton>(main, "cmdRashi")->click();
        frmSabianSymbolAstrologyDisplay* display = loadedAstrologyDisplay(*workspace);
        if (!display)
            qFatal("no result window: %s", qPrintable(doubles->messages.lastText()));
        return display;
    }

    static QGroupBox* panelOf(QWidget* display, int tab, int kind) {
        child<QTabBar>(display, "TabScripts")->setCurrentIndex(tab);
        return child<QGroupBox>(display, QString::fromLatin1(PanelFrames[kind]) + QString::number(tab));
    }

private slots:
    void initTestCase() { applyProgramLook(); }

    void init() {
        QVERIFY(fixture.start());
        doubles = &fixture.doubles();
        workspace = &fixture.workspace();
    }

    void cleanup() { fixture.stop(); }

    // The three choices stand together in the File menu, off by default, each explained in plain words in a
    // tooltip the menu shows and in its status tip; a screen reader hears each as checkable and "not checked".
    void menuChoicesExplainThemselves() {
        frmSabianSymbolAstrologyMain* main = openAstrologyMain(*workspace);
        QMenu* file = child<QMenu>(main, "mnuFile");
        QVERIFY(file->toolTipsVisible());
        const QList<QAction*> items = file->actions();
        // Together after a separator, then the Houses submenu, a separator and Exit.
        const qsizetype first = items.indexOf(child<QAction>(main, "mnuPrecise"));
        QVERIFY(first > 0 && first + 5 < items.size());
        QVERIFY(items[first - 1]->isSeparator() && items[first + 4]->isSeparator());
        QCOMPARE(items[first + 3], child<QMenu>(main, "mnuHouses")->menuAction());
        const struct {
            const char* name;
            const char* caption;
            const char* tip;
        } choices[] = {
            {"mnuPrecise", "&Precise Planet Positions",
             "Positions as the real sky has them, to a fraction of an arc minute; the default follows mean orbits and "
             "may show a neighbouring degree for Jupiter and Saturn"},
            {"mnuFullChart", "&Full Chart",
             "Adds Uranus, Neptune, Pluto, the North Node, the Ascendant and the Midheaven. The Ascendant needs the "
             "exact birth time and place"},
            {"mnuMeanNode", "&Mean North Node", nullptr},
        };
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(file);
        QVERIFY(menu);
        for (int c = 0; c < 3; ++c) {
            QAction* item = items[first + c];
            QCOMPARE(item->objectName(), QString::fromLatin1(choices[c].name));
            QCOMPARE(item->text(), QString::fromLatin1(choices[c].caption));
            QVERIFY(item->isCheckable());
            QVERIFY(!item->isChecked());
            if (choices[c].tip)
                QCOMPARE(item->toolTip(), QString::fromLatin1(choices[c].tip));
            QVERIFY(item->toolTip().size() > 60);
            QCOMPARE(item->statusTip(), item->toolTip());
            QAccessibleInterface* spoken = menu->child(int(first + c));
            QVERIFY(spoken);
            QCOMPARE(spoken->text(QAccessible::Name), QString::fromLatin1(choices[c].caption).remove('&'));
            QVERIFY(spoken->state().checkable);
            QVERIFY2(!spoken->state().checked, choices[c].name);
        }
        // The node matters only to a full chart: its item waits for Full Chart.
        QAction* fullChart = child<QAction>(main, "mnuFullChart");
        QAction* meanNode = child<QAction>(main, "mnuMeanNode");
        QVERIFY(!meanNode->isEnabled());
        fullChart->trigger();
        QVERIFY(meanNode->isEnabled());
        QVERIFY(menu->child(int(first + 1))->state().checked);
        QCOMPARE(main->chartRequest().FullChart, true);
        QCOMPARE(main->chartRequest().Node, NodeKind::True);
        meanNode->trigger();
        QCOMPARE(main->chartRequest().Node, NodeKind::Mean);
    }

    // Each tick is kept under its own key and read back by the next window.
    void choicesPersist_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("ticked");
        for (const auto& [item, key] :
             {std::pair{"mnuFullChart", "Settings/FullChart"}, std::pair{"mnuMeanNode", "Settings/MeanNorthNode"}}) {
            QTest::addRow("%s, nothing stored", item) << item << key << QString() << false;
            QTest::addRow("%s, ticked before", item) << item << key << QStringLiteral("1") << true;
            QTest::addRow("%s, unticked before", item) << item << key << QStringLiteral("0") << false;
        }
    }
    void choicesPersist() {
        QFETCH(QString, item);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(bool, ticked);
        // The node's item with Full Chart ticked, so that it can be used.
        if (item == QStringLiteral("mnuMeanNode"))
            doubles->settings.values.insert(QStringLiteral("Settings/FullChart"), QStringLiteral("1"));
        if (!stored.isNull())
            doubles->settings.values.insert(key, stored);
        frmSabianSymbolAstrologyMain* main = openAstrologyMain(*workspace);
        QAction* action = child<QAction>(main, item);
        QCOMPARE(action->isChecked(), ticked);
        auto before = doubles->settings.values;
        action->trigger();
        QCOMPARE(doubles->settings.values.value(key), ticked ? QStringLiteral("0") : QStringLiteral("1"));
        // No other choice's key is touched.
        before.insert(key, doubles->settings.values.value(key));
        QCOMPARE(doubles->settings.values, before);
        workspace->unloadReadingWindows();
        flushDeletes();
        QCOMPARE(child<QAction>(openAstrologyMain(*workspace), item)->isChecked(), !ticked);
    }

    // Full Chart adds eight tabs after Saturn (the four angles among them) with their three panels, whose symbols are
    // the reading's; each panel's tooltip and description say the exact place and the span. Unticked, the next reading
    // has the seven tabs again and the tooltips as without the option.
    void fullChartAddsAndDropsTabs() {
        frmSabianSymbolAstrologyMain* main = openAstrologyMain(*workspace);
        enterBirth(main);
        child<QAction>(main, "mnuFullChart")->setChecked(true);
        frmSabianSymbolAstrologyDisplay* display = find(main);
        auto* tabs = child<QTabBar>(display, "TabScripts");
        QCOMPARE(tabs->count(), 16);  // and the Houses tab (test_houses_window)
        // Each tab named by its body alone, whole within the strip; the frames keep their captions.
        for (int t = 0; t < 15; ++t) {
            const QString name = utf8(ReadingPointNames[std::size_t(t)]);
            QCOMPARE(tabs->tabText(t), name);
            QVERIFY2(tabs->tabRect(t).width() > tabs->fontMetrics().horizontalAdvance(name.split(' ').last()),
                     qPrintable(name));
            QVERIFY(tabs->tabRect(t).right() <= tabs->width());
            QVERIFY(tabs->tabRect(t).bottom() <= tabs->height());
            tabs->setCurrentIndex(t);
            QCOMPARE(child<QGroupBox>(display, QStringLiteral("fraSabian%1").arg(t))->title(),
                     QStringLiteral("Sabian Symbol For ") + name);
        }

        const AstrologyReading reading = assembleReading(main->birthData(), ZoneOffset{}, PositionEngine::MeanOrbit,
                                                         main->chartRequest());
        QVERIFY(reading.Chart);
        const std::vector<const BodyReading*> points = everyPoint(reading);
        QCOMPARE(points.size(), std::size_t(15));
        for (int t = 0; t < 15; ++t) {
            const SymbolTriple& s = points[t]->Symbols;
            const SymbolNumber numbers[3] = {s.Karmic, s.Focus, s.Quest};
            const QString note = QString::fromStdString(chartNoteText(*points[t], reading.Engine, NodeKind::True));
            QVERIFY2(note.contains(QStringLiteral("; this symbol holds for births from ")), qPrintable(note));
            for (int k = 0; k < 3; ++k) {
                QGroupBox* panel = panelOf(display, t, k);
                QVERIFY(panel->isVisible());
                QCOMPARE(panel
                             ->findChild<QLabel*>(QStringLiteral("lbl%1SabianNumber%2")
                                                      .arg(QString::fromLatin1(k == 0   ? "Karmic"
                                                                               : k == 1 ? "Focus"
                                                                                        : "Quest"))
                                                      .arg(t))
                             ->text(),
                         QString::number(numbers[k]));
                QCOMPARE(panel->toolTip(), note);
                QVERIFY2(panel->accessibleDescription().endsWith(note + '.'),
                         qPrintable(panel->accessibleDescription()));
                QVERIFY(panel->accessibleName().startsWith(utf8(ReadingPointNames[std::size_t(t)]) + ", "));
            }
        }
        qInfo("%s", qPrintable(panelOf(display, 11, 0)->toolTip()));
        qInfo("%s", qPrintable(panelOf(display, 1, 0)->toolTip()));
        QVERIFY(panelOf(display, 11, 0)->toolTip().startsWith(QStringLiteral("Ascendant at ")));
        QVERIFY(panelOf(display, 13, 0)->toolTip().startsWith(QStringLiteral("Descendant at ")));
        QVERIFY(panelOf(display, 14, 0)->toolTip().startsWith(QStringLiteral("Imum Coeli at ")));

        child<QPushButton>(display, "cmdOK")->click();
        flushDeletes();
        child<QAction>(main, "mnuFullChart")->setChecked(false);
        display = find(main);
        QCOMPARE(child<QTabBar>(display, "TabScripts")->count(), 7);
        const AstrologyReading seven = assembleReading(main->birthData(), ZoneOffset{}, PositionEngine::MeanOrbit);
        QVERIFY(!seven.Chart);
        for (int t = 0; t < 7; ++t)
            QCOMPARE(panelOf(display, t, 1)->toolTip(),
                     QString::fromStdString(positionTextOf(seven.Bodies[std::size_t(t)], PositionEngine::MeanOrbit)));
    }

    // At the equator and on the last minute of latitude the window accepts, north and south, every panel of
    // the fifteen tabs shows a real symbol and a tooltip without "nan".
    void equatorAndPolesShowRealSymbols_data() {
        QTest::addColumn<QString>("latDeg");
        QTest::addColumn<QString>("latMin");
        QTest::addColumn<bool>("south");
        QTest::newRow("equator") << "0"
                                 << "0" << false;
        QTest::newRow("89 59 N") << "89"
                                 << "59" << false;
        QTest::newRow("89 59 S") << "89"
                                 << "59" << true;
    }
    void equatorAndPolesShowRealSymbols() {
        QFETCH(QString, latDeg);
        QFETCH(QString, latMin);
        QFETCH(bool, south);
        frmSabianSymbolAstrologyMain* main = openAstrologyMain(*workspace);
        enterBirth(main, latDeg, latMin, south);
        child<QAction>(main, "mnuFullChart")->setChecked(true);
        child<QAction>(main, "mnuPrecise")->setChecked(true);
        frmSabianSymbolAstrologyDisplay* display = find(main);
        QCOMPARE(child<QTabBar>(display, "TabScripts")->count(), 16);
        for (int t = 0; t < 15; ++t)
            for (int k = 0; k < 3; ++k) {
                QGroupBox* panel = panelOf(display, t, k);
                const QString tip = panel->toolTip();
                QVERIFY2(
                    !tip.contains(QStringLiteral("nan"), Qt::CaseInsensitive) && !tip.contains(QStringLiteral("inf")),
                    qPrintable(tip));
                const auto labels = panel->findChildren<QLabel*>(QRegularExpression(QStringLiteral("Number\\d+$")));
                QCOMPARE(labels.size(), 1);
                const int number = labels.first()->text().toInt();
                QVERIFY2(number >= 1 && number <= 360, qPrintable(tip));
            }
        qInfo("%s", qPrintable(panelOf(display, 11, 0)->toolTip()));
    }
};

QTEST_MAIN(TestFullChartWindow)
#include "test_full_chart_window.moc"

// The birth-data window finding the birthplace in the built-in atlas, with the built-in clock history: one
// match fills the window, several open the chooser (by keyboard), none offers the web search; zone row and
// summer-time tick follow the date and time until the user sets them; true offsets and skipped or repeated
// local times reach the reading with their information message, at every reading; Back keeps the picked place;
// an edit of the place's names or a search that picks nothing ends the link to it.
#include "astrology/windows/BirthPlace.h"
#include "astrology/windows/frmPlaceChooser.h"
#include "astrology/windows/frmSabianSymbolAstrologyDisplay.h"
#include "astrology/windows/frmSabianSymbolAstrologyMain.h"
#include "atlas/PlaceAtlas.h"
#include "shell/chrome/MdiWorkspace.h"
#include "shell/chrome/ProgramLook.h"
#include "tests/astrology_windows/AstrologyWindowsTest.h"
#include "tests/doubles/TestServices.h"
#include "tests/doubles/WorkspaceFixture.h"
#include "zonehistory/BuiltInClockHistory.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace {
QString utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
}  // namespace

class TestBirthPlace : public QObject {
    Q_OBJECT

    // The reading windows here use the built-in clock history, the other services are doubles.
    BuiltInClockHistory history;
    WorkspaceFixture fixture;
    TestServices* doubles = nullptr;
    MdiWorkspace* workspace = nullptr;

    frmSabianSymbolAstrologyMain* openMain() { return openAstrologyMain(*workspace); }

    frmSabianSymbolAstrologyDisplay* loadedDisplay() const { return loadedAstrologyDisplay(*workspace); }

    static void setPlace(QWidget* main, const QString& city, const QString& state, const QString& country) {
        child<QLineEdit>(main, "txtMCity")->setText(city);
        child<QLineEdit>(main, "txtMState")->setText(state);
        child<QLineEdit>(main, "txtMCountry")->setText(country);
    }

    static void setMoment(QWidget* main, int year, int month, int day, int hour, int minute) {
        child<QComboBox>(main, "cboYear")->setCurrentIndex(year - 1900);
        child<QComboBox>(main, "cboMonth")->setCurrentIndex(month - 1);
        child<QComboBox>(main, "cboDate")->setCurrentIndex(day - 1);
        child<QComboBox>(main, "cboHH")->setCurrentIndex(hour);
        child<QComboBox>(main, "cboMM")->setCurrentIndex(minute);
    }

    static QString zoneText(QWidget* main) { return child<QComboBox>(main, "cmbTimeZone")->currentText(); }
    static bool ticked(QWidget* main) { return child<QCheckBox>(main, "chkDST")->isChecked(); }

    static QStringList coordinates(QWidget* main) {
        QStringList values;
        for (const char* box : {"txtLonD", "txtLonM", "txtLatD", "txtLatM"})
            values << child<QLineEdit>(main, box)->text();
        values << (child<QRadioButton>(main, "optLong1")->isChecked() ? "W" : "E")
               << (child<QRadioButton>(main, "optLat1")->isChecked() ? "S" : "N");
        return values;
    }

    // Runs `act` on the chooser once it is shown (modal); a chooser `act` leaves open is cancelled, so a failing
    // check cannot hang the test. Keys go to the chooser's focus widget (the offscreen platform does not
    // activate the dialog).
    void whenChooserOpens(const std::function<void(frmPlaceChooser*)>& act) {
        QTimer::singleShot(0, this, [act] {
            auto* chooser = qobject_cast<frmPlaceChooser*>(QApplication::activeModalWidget());
            if (!chooser)
                qFatal("no chooser opened");
            act(chooser);
            if (chooser->isVisible())
                chooser->reject();
        });
    }

    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private slots:
    void initTestCase() { applyProgramLook(); }

    void init() {
        QVERIFY(fixture.start([this](TestServices& d) { return d.withClockHistory(history); }));
        doubles = &fixture.doubles();
        workspace = &fixture.workspace();
    }

    void cleanup() { fixture.stop(); }

    // One match fills the place, the coordinates, the zone row and the tick, and gives the reading of those
    // values.
    void madridFillsTheWindowAndGivesItsReading() {
        frmSabianSymbolAstrologyMain* main = openMain();
        child<QLineEdit>(main, "txtName")->setText("SMITH");
        setMoment(main, 1985, 7, 20, 14, 0);
        setPlace(main, "Madrid", "Madrid", "Spain");
        QTest::mouseClick(child<QPushButton>(main, "cmdBrowser"), Qt::LeftButton);
        QVERIFY2(doubles->messages.shown.isEmpty(), qPrintable(doubles->messages.lastText()));
        QVERIFY(doubles->placeSearch.searches.isEmpty());
        QCOMPARE(child<QLineEdit>(main, "txtMCity")->text(), "Madrid");
        QCOMPARE(child<QLineEdit>(main, "txtMCountry")->text(), "Spain");
        QCOMPARE(coordinates(main), (QStringList{"3", "42", "40", "25", "W", "N"}));
        QCOMPARE(zoneText(main), "Central European Time,CET,+1.0");
        QVERIFY(ticked(main));
        // Zone and tick say where they come from.
        QCOMPARE(child<QComboBox>(main, "cmbTimeZone")->toolTip(),
                 "Set from Madrid's clock on the birth date; change it to override.");
        QCOMPARE(child<QCheckBox>(main, "chkDST")->toolTip(), child<QComboBox>(main, "cmbTimeZone")->toolTip());
        QCOMPARE(child<QComboBox>(main, "cmbTimeZone")->accessibleDescription(),
                 child<QComboBox>(main, "cmbTimeZone")->toolTip());

        child<QPushButton>(main, "cmdRashi")->click();
        QVERIFY(loadedDisplay());
        QVERIFY(doubles->messages.shown.isEmpty());
        const BirthData& birth = main->birthData();
        QCOMPARE(int(birth.ZoneHours), 1);
        QCOMPARE(int(birth.ZoneMinutes), 0);
        QVERIFY(birth.IsDST);
        QCOMPARE(int(birth.LonDeg), 3);
        QVERIFY(!birth.IsEast);
    }

    void severalMatchesOpenTheChooser_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("picked");
        QTest::newRow("arrow down, Enter picks the second") << QList<int>{Qt::Key_Down, Qt::Key_Return} << true;
        QTest::newRow("Esc cancels") << QList<int>{Qt::Key_Down, Qt::Key_Escape} << false;
        QTest::newRow("Tab to the button, Enter") << QList<int>{Qt::Key_Down, Qt::Key_Tab, Qt::Key_Return} << true;
    }
    void severalMatchesOpenTheChooser() {
        QFETCH(QList<int>, keys);
        QFETCH(bool, picked);
        frmSabianSymbolAstrologyMain* main = openMain();
        setPlace(main, "Springfield", " ", "United States");
        const QStringList before = coordinates(main);
        QString secondRegion, caption;
        QStringList spoken;
        int rows = 0;
        bool listHadFocus = false;
        whenChooserOpens([&](frmPlaceChooser* chooser) {
            auto* list = child<QTreeWidget>(chooser, "lstPlaces");
            rows = list->topLevelItemCount();
            caption = child<QLabel>(chooser, "lblChoose")->text();
            if (rows > 1) {
                secondRegion = list->topLevelItem(1)->text(1);
                for (int column = 0; column < list->columnCount(); ++column)
                    spoken << list->topLevelItem(1)->data(column, Qt::AccessibleTextRole).toString();
            }
            listHadFocus = chooser->focusWidget() == list;
            for (const int key : keys)
                QTest::keyClick(chooser->focusWidget(), Qt::Key(key));
            if (picked)
                QVERIFY(!chooser->isVisible());
        });
        QTest::mouseClick(child<QPushButton>(main, "cmdBrowser"), Qt::LeftButton);
        QVERIFY2(rows > 1, "Springfield in the United States is more than one place");
        QVERIFY(listHadFocus);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(caption, QString("%1 places match 'Springfield'. Choose the place of birth:").arg(rows));
        // Each cell is spoken as its own text (the screen reader names the column): place, region, country,
        // population, coordinates, and the zone as the zone list names it with the clock's offset on the date
        // entered (1 January 1900 here).
        QCOMPARE(spoken.size(), 7);
        QCOMPARE(spoken.mid(0, 3), (QStringList{"Springfield", secondRegion, "United States"}));
        QVERIFY2(spoken[3].contains(QRegularExpression("^population [0-9][0-9,.\u00a0\u202f']*$")),
                 qPrintable(spoken[3]));
        QVERIFY2(spoken[4].contains(QRegularExpression("^\\d+° \\d\\d′ N$")), qPrintable(spoken[4]));
        QVERIFY2(spoken[5].contains(QRegularExpression("^\\d+° \\d\\d′ W$")), qPrintable(spoken[5]));
        QVERIFY2(spoken[6].contains(QRegularExpression("^[A-Za-z ]+ Time,[A-Z]+,-\\d+\\.\\d \\(UTC-\\d:\\d\\d\\)$")),
                 qPrintable(spoken[6]));
        if (picked) {
            QCOMPARE(child<QLineEdit>(main, "txtMState")->text(), secondRegion);
            QCOMPARE(coordinates(main)[4], "W");
            QVERIFY(main->birthPlace().isFollowing());
        } else {
            QCOMPARE(child<QLineEdit>(main, "txtMState")->text(), " ");
            QCOMPARE(coordinates(main), before);
            QVERIFY(!main->birthPlace().place());
        }
        QVERIFY(doubles->messages.shown.isEmpty());
    }

    // A click on a column's header sorts the rows by it (numbers as numbers); the row picked afterwards is still
    // the place it shows. At first the rows stand in the order `sabian places` lists the same places (the atlas
    // searched with one query, as the command line does), so that --place-index N is the chooser's row N; no
    // column is marked as sorted then.
    void chooserSortsByTheClickedColumn() {
        frmPlaceChooser* seen = nullptr;
        QList<qlonglong> populations, afterClick;
        QStringList regions, firstRows;
        int indicator = 0;
        QString pickedRegion;
        frmSabianSymbolAstrologyMain* main = openMain();
        setPlace(main, "Springfield", " ", "United States");
        whenChooserOpens([&](frmPlaceChooser* chooser) {
            seen = chooser;
            auto* list = child<QTreeWidget>(chooser, "lstPlaces");
            auto numbers = [list] {
                QList<qlonglong> values;
                for (int row = 0; row < list->topLevelItemCount(); ++row)
                    values << QLocale().toLongLong(list->topLevelItem(row)->text(frmPlaceChooser::PopulationColumn));
                return values;
            };
            populations = numbers();
            for (int row = 0; row < list->topLevelItemCount(); ++row)
                firstRows << list->topLevelItem(row)->text(frmPlaceChooser::PlaceColumn) + " / "
                                 + list->topLevelItem(row)->text(frmPlaceChooser::RegionColumn);
            QHeaderView* header = list->header();
            indicator = header->sortIndicatorSection();
            auto clickHeader = [header](int column) {
                QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                                  QPoint(header->sectionViewportPosition(column) + 4, header->height() / 2));
            };
            clickHeader(frmPlaceChooser::PopulationColumn);
            afterClick = numbers();
            clickHeader(frmPlaceChooser::RegionColumn);
            for (int row = 0; row < list->topLevelItemCount(); ++row)
                regions << list->topLevelItem(row)->text(frmPlaceChooser::RegionColumn);
            list->setFocus();
            list->setCurrentItem(list->topLevelItem(list->topLevelItemCount() - 1));
            pickedRegion = list->currentItem()->text(frmPlaceChooser::RegionColumn);
            QTest::keyClick(list, Qt::Key_Return);
        });
        child<QPushButton>(main, "cmdBrowser")->click();
        QVERIFY(seen);
        QStringList listed;
        for (const AtlasPlace& place : builtInAtlas().search("Springfield, United States").Places) {
            const QString name = place.MatchedName.empty()
                                     ? utf8(place.Name)
                                     : QString("%1 (also called %2)").arg(utf8(place.Name), utf8(place.MatchedName));
            listed << name + " / " + utf8(place.Region);
        }
        QVERIFY(populations.size() > 2);
        QCOMPARE(firstRows, listed);
        QVERIFY(indicator < 0 || indicator >= frmPlaceChooser::ColumnCount);
        QVERIFY(std::is_sorted(afterClick.begin(), afterClick.end()));
        QVERIFY(afterClick != populations);
        QStringList sortedRegions = regions;
        std::sort(sortedRegions.begin(), sortedRegions.end(),
                  [](const QString& a, const QString& b) { return QString::localeAwareCompare(a, b) < 0; });
        QCOMPARE(regions, sortedRegions);
        QCOMPARE(child<QLineEdit>(main, "txtMState")->text(), pickedRegion);
        QVERIFY(main->birthPlace().isFollowing());
    }

    // None: the window says so, naming a state or country text the atlas does not know, and offers the web
    // search; only Yes opens it.
    void noMatchOffersTheWebSearch_data() {
        QTest::addColumn<QStringList>("place");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("why");
        const QString noPlace = "The program's atlas has no place matching the city, state and country entered.";
        const auto unknown = [](const QString& text) {
            return "The program's atlas knows no state, region or country called '" + text + "'.";
        };
        QTest::newRow("declined") << QStringList{"Qwxzvy", "Illinois", "USA"} << false << noPlace;
        QTest::newRow("accepted") << QStringList{"Qwxzvy", "Illinois", "USA"} << true << noPlace;
        QTest::newRow("an unknown state") << QStringList{"Portland", "Oregn", "USA"} << false << unknown("Oregn");
        QTest::newRow("an unknown country, trimmed")
            << QStringList{"Portland", "Oregon", "  Untied States "} << true << unknown("Untied States");
        QTest::newRow("markup in the state, shown as typed")
            << QStringList{"Paris", "<b>Île</b>", "France"} << false << unknown("<b>Île</b>");
        QTest::newRow("a city of spaces") << QStringList{"   ", "X", "Y"} << true << unknown("Y");
        QTest::newRow("a million characters")
            << QStringList{QString(1000000, u'\u00e9'), "Texas", "USA"} << true << noPlace;
        QTest::newRow("control characters and a lone surrogate")
            << QStringList{QString("Ma\tdr\nid") + QChar(0xD800), QString(QChar(0)), QString(500, ',')} << false
            << noPlace;
    }
    void noMatchOffersTheWebSearch() {
        QFETCH(QStringList, place);
        QFETCH(bool, yes);
        QFETCH(QString, why);
        frmSabianSymbolAstrologyMain* main = openMain();
        setPlace(main, place[0], place[1], place[2]);
        doubles->messages.setNextAnswer(yes ? MessageAnswer::Yes : MessageAnswer::No);
        child<QPushButton>(main, "cmdBrowser")->click();
        QCOMPARE(doubles->messages.shown.size(), 1);
        QCOMPARE(doubles->messages.shown[0].buttons, MessageButtons::YesNo);
        QCOMPARE(doubles->messages.shown[0].icon, MessageIcon::Information);
        QCOMPARE(doubles->messages.lastText(), why + " Search the web for its latitude and longitude?");
        QCOMPARE(doubles->placeSearch.searches.size(), yes ? 1 : 0);
        if (yes)
            QCOMPARE(doubles->placeSearch.searches[0].first, child<QLineEdit>(main, "txtMCity")->text() + ' ' + place[1]
                                                                 + ' ' + place[2] + " Latitude Longitude");
        QVERIFY(!main->birthPlace().place());
        QCOMPARE(zoneText(main), "Greenwich Mean Time,GMT,0.0");
    }

    // Zone and tick follow the date and time until the user sets the list or the tick.
    void zoneFollowsTheDateUntilTheUserSetsIt_data() {
        QTest::addColumn<QString>("override");
        QTest::newRow("the tick, by mouse") << "tick";
        QTest::newRow("the list, by keyboard") << "list";
    }
    void zoneFollowsTheDateUntilTheUserSetsIt() {
        QFETCH(QString, override);
        frmSabianSymbolAstrologyMain* main = openMain();
        setMoment(main, 1985, 7, 20, 14, 0);
        setPlace(main, "London", "England", "United Kingdom");
        // London, and the City of London by its other name: Enter takes the first, the most populous.
        whenChooserOpens([](frmPlaceChooser* chooser) { QTest::keyClick(chooser->focusWidget(), Qt::Key_Return); });
        child<QPushButton>(main, "cmdBrowser")->click();
        QCOMPARE(child<QLineEdit>(main, "txtMCity")->text(), "London");
        QCOMPARE(zoneText(main), "Greenwich Mean Time,GMT,0.0");
        QVERIFY(ticked(main));
        child<QComboBox>(main, "cboMonth")->setCurrentIndex(0);  // January: winter
        QVERIFY(!ticked(main));
        child<QComboBox>(main, "cboYear")->setCurrentIndex(1970 - 1900);  // British Standard Time
        QCOMPARE(zoneText(main), "British Summer Time,BST,+1.0");
        QVERIFY(!ticked(main));
        child<QComboBox>(main, "cboYear")->setCurrentIndex(1985 - 1900);
        QCOMPARE(zoneText(main), "Greenwich Mean Time,GMT,0.0");

        if (override == "tick") {
            QTest::mouseClick(child<QCheckBox>(main, "chkDST"), Qt::LeftButton);
            QVERIFY(ticked(main));
        } else {
            QComboBox* zones = child<QComboBox>(main, "cmbTimeZone");
            zones->setFocus();
            QTest::keyClick(zones, Qt::Key_Down);
            QCOMPARE(zoneText(main), "Guam Standard Time,GST,+10.0");
        }
        QVERIFY(!main->birthPlace().isFollowing());
        QVERIFY(child<QComboBox>(main, "cmbTimeZone")->toolTip().isEmpty());
        const QString zone = zoneText(main);
        const bool tick = ticked(main);
        child<QComboBox>(main, "cboMonth")->setCurrentIndex(6);
        child<QComboBox>(main, "cboYear")->setCurrentIndex(1944 - 1900);
        QCOMPARE(zoneText(main), zone);
        QCOMPARE(ticked(main), tick);
        // The reading takes the user's choice, with no message about the place's own clock.
        child<QLineEdit>(main, "txtName")->setText("SMITH");
        child<QPushButton>(main, "cmdRashi")->click();
        QVERIFY(loadedDisplay());
        QVERIFY(doubles->messages.shown.isEmpty());
        QCOMPARE(main->birthData().IsDST, tick);
        // A new pick follows again.
        child<QPushButton>(loadedDisplay(), "cmdOK")->click();
        whenChooserOpens([](frmPlaceChooser* chooser) { QTest::keyClick(chooser->focusWidget(), Qt::Key_Return); });
        child<QPushButton>(main, "cmdBrowser")->click();
        QVERIFY(main->birthPlace().isFollowing());
        QCOMPARE(zoneText(main), "Greenwich Mean Time,GMT,0.0");
        QVERIFY(ticked(main));  // double summer time, shown as summer time on Greenwich
    }

    // A clock no row and tick can give: the list shows the nearest row, the reading uses the true offset to the
    // second. The pick says so at once, and so does each reading, one asked again after Back included.
    void trueOffsetIsSaidAtThePickAndAtEachReading() {
        frmSabianSymbolAstrologyMain* main = openMain();
        child<QLineEdit>(main, "txtName")->setText("SMITH");
        setMoment(main, 1935, 6, 1, 12, 0);
        setPlace(main, "Amsterdam", " ", "Netherlands");
        child<QPushButton>(main, "cmdBrowser")->click();
        QCOMPARE(zoneText(main), "Greenwich Mean Time,GMT,0.0");
        QVERIFY(ticked(main));
        QCOMPARE(doubles->messages.shown.size(), 1);
        QCOMPARE(doubles->messages.shown[0].icon, MessageIcon::Information);
        const QString said = doubles->messages.lastText();
        QVERIFY2(said.contains("UTC+1:19:32") && said.contains("the reading uses it to the second")
                     && said.contains("Amsterdam"),
                 qPrintable(said));
        const QString tip = child<QComboBox>(main, "cmbTimeZone")->toolTip();
        QVERIFY2(tip.startsWith("Set from Amsterdam's clock on the birth date; change it to override.")
                     && tip.contains("UTC+1:19:32"),
                 qPrintable(tip));

        child<QPushButton>(main, "cmdRashi")->click();
        QCOMPARE(doubles->messages.shown.size(), 2);
        QCOMPARE(doubles->messages.lastText(), said);
        // +1:19:32 east: 1 hour 19 minutes 32 seconds to subtract, and no daylight hour on top.
        QCOMPARE(int(main->birthData().ZoneHours), 1);
        QCOMPARE(int(main->birthData().ZoneMinutes), 19);
        QCOMPARE(int(main->birthData().ZoneSeconds), 32);
        QVERIFY(!main->birthData().IsDST);

        QStringList values;
        for (auto* box : main->findChildren<QLineEdit*>())
            values << box->text();
        child<QPushButton>(loadedDisplay(), "cmdOK")->click();
        QVERIFY(main->isShownWindow());
        QStringList after;
        for (auto* box : main->findChildren<QLineEdit*>())
            after << box->text();
        QCOMPARE(after, values);
        QVERIFY(main->birthPlace().isFollowing());
        QCOMPARE(utf8(main->birthPlace().place()->Zone), "Europe/Amsterdam");
        child<QPushButton>(main, "cmdRashi")->click();
        QCOMPARE(doubles->messages.shown.size(), 3);
        QCOMPARE(doubles->messages.lastText(), said);
        QVERIFY(loadedDisplay());
        QCOMPARE(int(main->birthData().ZoneSeconds), 32);
    }

    // A picked place stops setting the clock once the names in the boxes may no longer be its own: an edit of
    // city, state or country, a search that finds nothing (whatever the answer to the web search), or a
    // chooser closed with Esc. Zone, tick and offset then come from the window's controls alone.
    void linkToThePlaceEndsWithoutAPick_data() {
        QTest::addColumn<QString>("act");
        QTest::newRow("City edited") << "txtMCity";
        QTest::newRow("State edited") << "txtMState";
        QTest::newRow("Country edited") << "txtMCountry";
        QTest::newRow("no match, No to the web search") << "no match, No";
        QTest::newRow("no match, Yes to the web search") << "no match, Yes";
        QTest::newRow("Esc in the chooser") << "Esc";
    }
    void linkToThePlaceEndsWithoutAPick() {
        QFETCH(QString, act);
        frmSabianSymbolAstrologyMain* main = openMain();
        child<QLineEdit>(main, "txtName")->setText("SMITH");
        setMoment(main, 1935, 6, 1, 12, 0);
        setPlace(main, "Amsterdam", "North Holland", "Netherlands");
        child<QPushButton>(main, "cmdBrowser")->click();
        QVERIFY(main->birthPlace().isFollowing());
        doubles->messages.shown.clear();

        if (act.startsWith("txt")) {
            auto* box = child<QLineEdit>(main, act);
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, "Utrecht");
        } else if (act.startsWith("no match")) {
            setPlace(main, "Hamlet Nowhere", "Hainaut", "Belgium");
            doubles->messages.setNextAnswer(act.endsWith("Yes") ? MessageAnswer::Yes : MessageAnswer::No);
            child<QPushButton>(main, "cmdBrowser")->click();
            QCOMPARE(doubles->messages.shown.size(), 1);
            doubles->messages.shown.clear();
        } else {
            setPlace(main, "Springfield", " ", "United States");
            whenChooserOpens([](frmPlaceChooser* chooser) { QTest::keyClick(chooser->focusWidget(), Qt::Key_Escape); });
            child<QPushButton>(main, "cmdBrowser")->click();
        }
        QVERIFY(!main->birthPlace().isFollowing());
        QVERIFY(!main->birthPlace().place());
        QVERIFY(child<QComboBox>(main, "cmbTimeZone")->toolTip().isEmpty());

        // The window's own setting: the row Amsterdam left (Greenwich, ticked), not Amsterdam's +1:19:32.
        child<QLineEdit>(main, "txtLonD")->setText("4");
        child<QLineEdit>(main, "txtLonM")->setText("0");
        child<QLineEdit>(main, "txtLatD")->setText("50");
        child<QLineEdit>(main, "txtLatM")->setText("30");
        const bool tick = ticked(main);
        child<QPushButton>(main, "cmdRashi")->click();
        QVERIFY(loadedDisplay());
        QVERIFY2(doubles->messages.shown.isEmpty(), qPrintable(doubles->messages.lastText()));
        QCOMPARE(int(main->birthData().ZoneHours), 0);
        QCOMPARE(int(main->birthData().ZoneMinutes), 0);
        QCOMPARE(int(main->birthData().ZoneSeconds), 0);
        QCOMPARE(main->birthData().IsDST, tick);
    }

    // Yes to the web search on a machine where no browser opens: the user is told, not left waiting.
    void webSearchWithoutABrowserSaysSo() {
        frmSabianSymbolAstrologyMain* main = openMain();
        setPlace(main, "Qwxzvy", "Sunken", "Ocean");
        doubles->placeSearch.succeeds = false;
        doubles->messages.setNextAnswer(MessageAnswer::Yes);
        child<QPushButton>(main, "cmdBrowser")->click();
        QCOMPARE(doubles->placeSearch.searches.size(), 1);
        QCOMPARE(doubles->messages.shown.size(), 2);
        QCOMPARE(doubles->messages.lastText(), frmSabianSymbolAstrologyMain::NoBrowserMessage);
        QVERIFY(doubles->messages.lastText().contains("No web browser could be opened"));
        QCOMPARE(doubles->messages.shown[1].icon, MessageIcon::Information);
    }

    // Where the clock history lacks the zone (a zone name it does not know), the place and its coordinates
    // are filled, and the user is asked to set zone and tick.
    void unknownClockLeavesZoneToTheUser() {
        // The doubles' own bundle: its scripted clock history knows no zone.
        QMdiArea otherArea;
        MdiWorkspace otherWorkspace(otherArea, doubles->services, nullptr, nullptr);
        auto* main = new frmSabianSymbolAstrologyMain(otherWorkspace);
        setMoment(main, 1985, 7, 20, 14, 0);
        setPlace(main, "Madrid", "Madrid", "Spain");
        child<QPushButton>(main, "cmdBrowser")->click();
        QCOMPARE(coordinates(main), (QStringList{"3", "42", "40", "25", "W", "N"}));
        QCOMPARE(zoneText(main), "Greenwich Mean Time,GMT,0.0");
        QVERIFY(!ticked(main));
        QVERIFY(!main->birthPlace().isFollowing());
        QCOMPARE(doubles->messages.shown.size(), 1);
        QVERIFY2(doubles->messages.lastText().contains("Europe/Madrid"), qPrintable(doubles->messages.lastText()));
        QCOMPARE(main->focusWidget(), child<QWidget>(main, "cmbTimeZone"));
        otherWorkspace.unloadReadingWindows();
        flushDeletes();
    }

    // A time skipped by a clock no row gives (Monrovia left -0:44:30 for Greenwich time at midnight): one
    // message for the reading (after the one at the pick), and the reading uses the offset it names, to the
    // second.
    void oddSkippedTimeGivesOneMessage() {
        frmSabianSymbolAstrologyMain* main = openMain();
        child<QLineEdit>(main, "txtName")->setText("SMITH");
        setMoment(main, 1972, 1, 7, 0, 30);
        setPlace(main, "Monrovia", " ", "Liberia");
        child<QPushButton>(main, "cmdBrowser")->click();
        QCOMPARE(doubles->messages.shown.size(), 1);
        child<QPushButton>(main, "cmdRashi")->click();
        QCOMPARE(doubles->messages.shown.size(), 2);
        const QString text = doubles->messages.lastText();
        QVERIFY2(text.contains("UTC-0:44:30") && text.contains("01:14:30 universal time") && !text.contains("0:45"),
                 qPrintable(text));
        QVERIFY2(text.endsWith("Choose the zone yourself to override."), qPrintable(text));
        QCOMPARE(int(main->birthData().ZoneHours), 0);
        QCOMPARE(int(main->birthData().ZoneMinutes), 44);
        QCOMPARE(int(main->birthData().ZoneSeconds), 30);
        QVERIFY(!main->birthData().IsDST);
        QVERIFY(loadedDisplay());
    }

    void skippedAndRepeatedTimesAreExplained_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("words");
        QTest::addColumn<bool>("tick");
        QTest::newRow("skipped") << 3 << 31 << "was never shown there" << false;
        QTest::newRow("repeated") << 9 << 29 << "was shown twice there" << true;
    }
    void skippedAndRepeatedTimesAreExplained() {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QString, words);
        QFETCH(bool, tick);
        frmSabianSymbolAstrologyMain* main = openMain();
        child<QLineEdit>(main, "txtName")->setText("SMITH");
        setMoment(main, 1985, month, day, 2, 30);
        setPlace(main, "Madrid", "Madrid", "Spain");
        child<QPushButton>(main, "cmdBrowser")->click();
        QCOMPARE(ticked(main), tick);
        child<QPushButton>(main, "cmdRashi")->click();
        QCOMPARE(doubles->messages.shown.size(), 1);
        QVERIFY2(doubles->messages.lastText().contains(words), qPrintable(doubles->messages.lastText()));
        QCOMPARE(main->birthData().IsDST, tick);
        QVERIFY(loadedDisplay());
    }

    // A full chart's spans are shown on the picked place's clock. Madrid, 29 September 1985, 02:30: the EU rule
    // of 1981-1995 ended summer time on the last Sunday of September at 01:00 UT, the clocks going from 03:00
    // CEST back to 02:00 CET, so 02:30 was shown twice and is read as CEST, 00:30 UT. The Sun keeps its degree
    // for about a day, so its span runs from the evening before (CEST) to past the change (CET): both edges
    // name their clock. Back at a date far from any change, the span says "local time".
    void fullChartSpansFollowThePlaceClock() {
        frmSabianSymbolAstrologyMain* main = openMain();
        child<QLineEdit>(main, "txtName")->setText("SMITH");
        child<QAction>(main, "mnuFullChart")->setChecked(true);
        setMoment(main, 1985, 9, 29, 2, 30);
        setPlace(main, "Madrid", "Madrid", "Spain");
        child<QPushButton>(main, "cmdBrowser")->click();
        child<QPushButton>(main, "cmdRashi")->click();
        frmSabianSymbolAstrologyDisplay* display = loadedDisplay();
        QVERIFY(display);
        const QString sun = display->panel(ReadingBody::Sun, PanelKind::Karmic)->toolTip();
        qInfo("%s", qPrintable(sun));
        QVERIFY2(sun.contains(QStringLiteral(" CEST to ")) && sun.endsWith(QStringLiteral(" CET")), qPrintable(sun));

        child<QPushButton>(display, "cmdOK")->click();
        flushDeletes();
        setMoment(main, 1985, 7, 20, 14, 0);
        child<QPushButton>(main, "cmdRashi")->click();
        const QString july = loadedDisplay()->panel(ReadingBody::Sun, PanelKind::Karmic)->toolTip();
        QVERIFY2(july.endsWith(QStringLiteral(" local time")), qPrintable(july));
    }
    // The atlas finds a place from City and Country alone: State is asked for only where the atlas finds nothing
    // (the web search needs it). City and Country are always needed.
    void stateIsAskedForOnlyForTheWebSearch_data() {
        QTest::addColumn<QStringList>("place");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("latitude");
        QTest::newRow("Pokhara, Nepal, a country without states") << QStringList{"Pokhara", "", "Nepal"} << ""
                                                                  << ""
                                                                  << "28";
        QTest::newRow("Madrid, Spain") << QStringList{"Madrid", "", "Spain"} << ""
                                       << ""
                                       << "40";
        QTest::newRow("no match: State for the web search")
            << QStringList{"Qwxzvy", "", "Nepal"} << "Please Enter State"
            << "txtMState"
            << "";
        QTest::newRow("no City") << QStringList{"", "", "Nepal"} << "Please Enter City"
                                 << "txtMCity"
                                 << "";
        QTest::newRow("no Country") << QStringList{"Pokhara", "", ""} << "Please Enter Country"
                                    << "txtMCountry"
                                    << "";
    }
    void stateIsAskedForOnlyForTheWebSearch() {
        QFETCH(QStringList, place);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QFETCH(QString, latitude);
        frmSabianSymbolAstrologyMain* main = openMain();
        setMoment(main, 1990, 1, 15, 12, 0);
        setPlace(main, place[0], place[1], place[2]);
        child<QPushButton>(main, "cmdBrowser")->click();
        QVERIFY(doubles->placeSearch.searches.isEmpty());
        if (message.isEmpty()) {
            QVERIFY(main->birthPlace().isFollowing());
            QCOMPARE(child<QLineEdit>(main, "txtLatD")->text(), latitude);
            for (const ScriptedMessageBoxes::Shown& shown : doubles->messages.shown)
                QVERIFY2(!shown.text.startsWith("Please Enter"), qPrintable(shown.text));
        } else {
            QCOMPARE(doubles->messages.shown.size(), 1);
            QCOMPARE(doubles->messages.lastText(), message);
            QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(main, focus));
        }
    }

    // Coordinates a pick filled in stay in the boxes when the link to the place ends; a reading asked for under
    // another place's names then asks whether to keep them (Yes: the reading goes on with them) or to search
    // again (No: the search runs for the names shown, and no reading is made). Coordinates the user typed, or
    // the names typed back as picked, ask nothing. The tick says the place no longer sets it.
    void readingUnderAnotherPlaceAsksAboutTheCoordinates_data() {
        QTest::addColumn<QString>("act");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("keep");
        QTest::newRow("chooser cancelled, kept") << "Esc" << true << true;
        QTest::newRow("chooser cancelled, search again") << "Esc" << true << false;
        QTest::newRow("no match, No to the web search, kept") << "no match" << true << true;
        QTest::newRow("City edited by keyboard, search again") << "typed city" << true << false;
        QTest::newRow("new coordinates typed") << "coordinates" << false << true;
        QTest::newRow("names typed back as picked") << "typed back" << false << true;
    }
    void readingUnderAnotherPlaceAsksAboutTheCoordinates() {
        QFETCH(QString, act);
        QFETCH(bool, asked);
        QFETCH(bool, keep);
        frmSabianSymbolAstrologyMain* main = openMain();
        child<QLineEdit>(main, "txtName")->setText("SMITH");
        setMoment(main, 1990, 1, 15, 12, 0);
        setPlace(main, "Pokhara", " ", "Nepal");
        child<QPushButton>(main, "cmdBrowser")->click();
        QVERIFY(main->birthPlace().isFollowing());  // (with the message about Nepal's UTC+5:45)
        QCOMPARE(coordinates(main), (QStringList{"83", "58", "28", "16", "E", "N"}));  // GeoNames: 28.267 N, 83.969 E
        const QString pokharaRegion = child<QLineEdit>(main, "txtMState")->text();

        auto* city = child<QLineEdit>(main, "txtMCity");
        if (act == "Esc") {
            setPlace(main, "Springfield", " ", "USA");
            whenChooserOpens([](frmPlaceChooser* chooser) { QTest::keyClick(chooser->focusWidget(), Qt::Key_Escape); });
            child<QPushButton>(main, "cmdBrowser")->click();
        } else if (act == "no match") {
            setPlace(main, "Qwxzvy", " ", "USA");
            doubles->messages.setNextAnswer(MessageAnswer::No);
            child<QPushButton>(main, "cmdBrowser")->click();
        } else {
            city->setFocus();
            city->selectAll();
            QTest::keyClicks(city, act == "typed back" ? "Pokhara" : "Springfield");
            if (act == "typed city") {
                child<QLineEdit>(main, "txtMState")->setText(" ");
                child<QLineEdit>(main, "txtMCountry")->setText("USA");
            }
            if (act == "coordinates") {
                child<QLineEdit>(main, "txtLonD")->setText("89");
                child<QLineEdit>(main, "txtLatD")->setText("39");
                child<QRadioButton>(main, "optLong1")->setChecked(true);
            }
        }
        QVERIFY(!main->birthPlace().place());
        // The link has ended: the zone list says nothing more, the tick says the place no longer sets it.
        QVERIFY(child<QComboBox>(main, "cmbTimeZone")->toolTip().isEmpty());
        const QString tickNote =
            "No longer set by Pokhara's clock: tick it yourself if summer time was kept at the "
            "birth.";
        QCOMPARE(child<QCheckBox>(main, "chkDST")->toolTip(), tickNote);
        QCOMPARE(child<QCheckBox>(main, "chkDST")->accessibleDescription(), tickNote);
        doubles->messages.shown.clear();

        QStringList shownNames;
        for (const char* box : {"txtMCity", "txtMState", "txtMCountry"})
            if (const QString name = child<QLineEdit>(main, box)->text().trimmed(); !name.isEmpty())
                shownNames << name;
        const QString names = shownNames.join(", ");
        doubles->messages.setNextAnswer(keep ? MessageAnswer::Yes : MessageAnswer::No);
        bool searchedAgain = false;
        if (asked && !keep)
            whenChooserOpens([&](frmPlaceChooser* chooser) {
                searchedAgain = true;
                QTest::keyClick(chooser->focusWidget(), Qt::Key_Return);
            });
        child<QPushButton>(main, "cmdRashi")->click();
        if (!asked) {
            QVERIFY2(doubles->messages.shown.isEmpty(), qPrintable(doubles->messages.lastText()));
            QVERIFY(loadedDisplay());
            return;
        }
        QVERIFY(!doubles->messages.shown.isEmpty());
        QCOMPARE(doubles->messages.shown[0].buttons, MessageButtons::YesNo);
        QCOMPARE(doubles->messages.shown[0].text,
                 QString("The latitude and longitude shown are those of Pokhara, %1, Nepal, filled in by an earlier "
                         "search, but the place now reads %2. Keep these coordinates for this reading? Choose No to "
                         "search for %2 again.")
                     .arg(pokharaRegion, names));
        if (keep) {
            QVERIFY(loadedDisplay());
            QCOMPARE(int(main->birthData().LonDeg), 83);
            QVERIFY(main->birthData().IsEast);
            // Asked once: Back and Find again go straight to the reading.
            child<QPushButton>(loadedDisplay(), "cmdOK")->click();
            flushDeletes();
            doubles->messages.shown.clear();
            child<QPushButton>(main, "cmdRashi")->click();
            QVERIFY(doubles->messages.shown.isEmpty());
            QVERIFY(loadedDisplay());
        } else {
            QVERIFY(!loadedDisplay());
            QVERIFY(searchedAgain);
            QCOMPARE(coordinates(main)[4], "W");
            QVERIFY(main->birthPlace().isFollowing());
        }
    }
};

QTEST_MAIN(TestBirthPlace)
#include "test_birth_place.moc"

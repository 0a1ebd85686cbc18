// The birth-data window's saved births: Save validates as Find does and asks before a name is saved twice;
// Open fills every box as saved, a picked place included, and gives the same reading; the Open dialog's filter,
// keyboard and Delete; Import and Export through the file dialogs; a store that fails is told and loses
// nothing saved before.
#include "astrology/windows/BirthPlace.h"
#include "astrology/windows/frmOpenBirthData.h"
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
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <functional>
#include <memory>

namespace {
QString describe(const BirthData& b) {
    return QStringLiteral("%1 %2-%3-%4 %5:%6 zone %7:%8 dst %9 lon %10 %11 %12 lat %13 %14 %15")
        .arg(QString::fromStdString(b.Name))
        .arg(b.Year)
        .arg(b.Month)
        .arg(b.Day)
        .arg(b.Hour)
        .arg(b.Minute)
        .arg(b.ZoneHours)
        .arg(b.ZoneMinutes)
        .arg(b.IsDST)
        .arg(b.LonDeg)
        .arg(b.LonMin)
        .arg(b.IsEast)
        .arg(b.LatDeg)
        .arg(b.LatMin)
        .arg(b.IsSouth);
}

// Every control of the window that holds a value, as text.
QStringList boxes(QWidget* main) {
    QStringList values;
    for (auto* box : main->findChildren<QLineEdit*>())
        values << box->objectName() + "=" + box->text();
    for (auto* list : main->findChildren<QComboBox*>())
        values << list->objectName() + "=" + list->currentText();
    for (auto* option : main->findChildren<QRadioButton*>())
        values << option->objectName() + "=" + (option->isChecked() ? "on" : "off");
    values << QStringLiteral("chkDST=%1").arg(child<QCheckBox>(main, "chkDST")->isChecked());
    return values;
}

void trigger(QWidget* main, const char* item) {
    child<QAction>(main, item)->trigger();
}
}  // namespace

class TestBirthDataFiles : public QObject {
    Q_OBJECT

    // The reading windows here use the built-in clock history, the other services are doubles.
    BuiltInClockHistory history;
    WorkspaceFixture fixture;
    TestServices* doubles = nullptr;
    MdiWorkspace* workspace = nullptr;

    frmSabianSymbolAstrologyMain* openMain() { return openAstrologyMain(*workspace); }

    // The texts of the messages a click on Find shows.
    QStringList messagesOfFind(QWidget* main) {
        const qsizetype before = doubles->messages.shown.size();
        child<QPushButton>(main, "cmdRashi")->click();
        QStringList texts;
        for (qsizetype i = before; i < doubles->messages.shown.size(); ++i)
            texts.append(doubles->messages.shown[i].text);
        return texts;
    }

    void reopenMain() {
        workspace->unloadReadingWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void setMoment(QWidget* main, int year, int month, int day, int hour, int minute) {
        child<QComboBox>(main, "cboYear")->setCurrentIndex(year - 1900);
        child<QComboBox>(main, "cboMonth")->setCurrentIndex(month - 1);
        child<QComboBox>(main, "cboDate")->setCurrentIndex(day - 1);
        child<QComboBox>(main, "cboHH")->setCurrentIndex(hour);
        child<QComboBox>(main, "cboMM")->setCurrentIndex(minute);
    }

    static void setCoordinates(QWidget* main, const QStringList& values, bool west, bool south) {
        const char* names[] = {"txtLonD", "txtLonM", "txtLatD", "txtLatM"};
        for (int i = 0; i < 4; ++i)
            child<QLineEdit>(main, names[i])->setText(values[i]);
        child<QRadioButton>(main, west ? "optLong1" : "optLong0")->setChecked(true);
        child<QRadioButton>(main, south ? "optLat1" : "optLat0")->setChecked(true);
    }

    // Runs `act` on the Open Birth Data dialog once it is shown (modal); a dialog `act` leaves open is closed,
    // so a failing check cannot hang the test.
    void whenOpenDialogShows(const std::function<void(frmOpenBirthData*)>& act) {
        QTimer::singleShot(0, this, [act] {
            auto* dialog = qobject_cast<frmOpenBirthData*>(QApplication::activeModalWidget());
            if (!dialog)
                qFatal("no Open Birth Data dialog");
            act(dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
    }

    void save(const std::string& name, int year, const std::string& city) {
        SavedBirth birth;
        birth.Name = name;
        birth.Year = year;
        birth.City = city;
        QVERIFY(doubles->births.save(birth, std::nullopt).Ok);
    }

    void saveOn(const std::string& name, int year, int month, int day, const std::string& city) {
        SavedBirth birth;
        birth.Name = name;
        birth.Year = year;
        birth.Month = month;
        birth.Day = day;
        birth.City = city;
        QVERIFY(doubles->births.save(birth, std::nullopt).Ok);
    }

private slots:
    void initTestCase() { applyProgramLook(); }

    void init() {
        QVERIFY(fixture.start([this](TestServices& d) { return d.withClockHistory(history); }));
        doubles = &fixture.doubles();
        workspace = &fixture.workspace();
    }

    void cleanup() { fixture.stop(); }

    void savedAndOpenedGivesEveryBoxAndTheSameReading_data() {
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("country");
        QTest::addColumn<bool>("pick");
        QTest::addColumn<QStringList>("moment");  // year, month, day, hour, minute
        QTest::newRow("atlas place") << "Málaga"
                                     << "Andalusia"
                                     << "Spain" << true << QStringList{"1984", "11", "30", "23", "59"};
        QTest::newRow("local-mean-time place") << "Amsterdam"
                                               << " "
                                               << "Netherlands" << true << QStringList{"1935", "6", "1", "12", "0"};
        QTest::newRow("southern and western, typed") << "São Paulo"
                                                     << "SP"
                                                     << "Brazil" << false << QStringList{"2050", "12", "31", "0", "1"};
    }
    void savedAndOpenedGivesEveryBoxAndTheSameReading() {
        QFETCH(QString, city);
        QFETCH(QString, state);
        QFETCH(QString, country);
        QFETCH(bool, pick);
        QFETCH(QStringList, moment);
        frmSabianSymbolAstrologyMain* main = openMain();
        child<QLineEdit>(main, "txtName")->setText("ANA PAULA ");
        setMoment(main, moment[0].toInt(), moment[1].toInt(), moment[2].toInt(), moment[3].toInt(), moment[4].toInt());
        child<QComboBox>(main, "cboSS")->setCurrentIndex(42);
        child<QLineEdit>(main, "txtMCity")->setText(city);
        child<QLineEdit>(main, "txtMState")->setText(state);
        child<QLineEdit>(main, "txtMCountry")->setText(country);
        if (pick) {
            child<QPushButton>(main, "cmdBrowser")->click();
            QVERIFY(main->birthPlace().isFollowing());
        } else {
            setCoordinates(main, {"46", "38", "23", "32"}, true, true);
            child<QComboBox>(main, "cmbTimeZone")->setCurrentIndex(14);
            child<QCheckBox>(main, "chkDST")->setChecked(true);
        }
        const QStringList entered = boxes(main);
        trigger(main, "mnuSave");
        QCOMPARE(doubles->births.births.size(), std::size_t(1));
        const QStringList findMessages = messagesOfFind(main);
        const QString reading = describe(main->birthData());

        reopenMain();
        main = openMain();
        // Enter in the filter box opens the first (the only) birth. Keys go to the dialog's focus widget (the
        // offscreen platform does not activate the dialog).
        whenOpenDialogShows([](frmOpenBirthData* dialog) { QTest::keyClick(dialog->focusWidget(), Qt::Key_Return); });
        trigger(main, "mnuOpen");
        QCOMPARE(boxes(main), entered);
        QCOMPARE(main->birthPlace().isFollowing(), pick);
        // A true offset is told again when the opened birth is read, as for a fresh pick.
        QCOMPARE(messagesOfFind(main), findMessages);
        QCOMPARE(describe(main->birthData()), reading);
    }

    void saveRefusesWhatFindRefuses() {
        frmSabianSymbolAstrologyMain* main = openMain();
        child<QLineEdit>(main, "txtName")->setText("SMITH");
        setCoordinates(main, {"180", "0", "10", "0"}, false, false);
        trigger(main, "mnuSave");
        QCOMPARE(doubles->messages.lastText(), "Please Enter Value Between 0 And 179 in the Degree of Longitude");
        QVERIFY(doubles->births.births.empty());
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(main, "txtLonD"));
    }

    void aSavedNameAsksToReplaceOrKeepBoth_data() {
        QTest::addColumn<QString>("savedName");  // then " SMITH" is entered and saved
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<QList<int>>("yearsSaved");  // most recent first
        QTest::newRow("replace") << "SMITH" << MessageAnswer::Replace << QList<int>{2000};
        QTest::newRow("keep both") << "SMITH" << MessageAnswer::KeepBoth << QList<int>{2000, 1950};
        QTest::newRow("cancel") << "SMITH" << MessageAnswer::Cancel << QList<int>{1950};
        // A name imported as written elsewhere is the same person's as the capitals the Name box types.
        QTest::newRow("other letter case") << "Smith" << MessageAnswer::Replace << QList<int>{2000};
    }
    void aSavedNameAsksToReplaceOrKeepBoth() {
        QFETCH(QString, savedName);
        QFETCH(MessageAnswer, answer);
        QFETCH(QList<int>, yearsSaved);
        frmSabianSymbolAstrologyMain* main = openMain();
        child<QLineEdit>(main, "txtName")->setText(savedName);
        setCoordinates(main, {"1", "2", "3", "4"}, false, false);
        setMoment(main, 1950, 1, 1, 0, 0);
        trigger(main, "mnuSave");
        QVERIFY(doubles->messages.shown.isEmpty());
        setMoment(main, 2000, 1, 1, 0, 0);
        child<QLineEdit>(main, "txtName")->setText(" SMITH");
        doubles->messages.setNextAnswer(answer);
        trigger(main, "mnuSave");
        QCOMPARE(doubles->messages.shown.size(), 1);
        QCOMPARE(doubles->messages.shown[0].buttons, MessageButtons::ReplaceKeepBoth);
        QVERIFY(doubles->messages.lastText().contains(savedName));
        std::vector<SavedBirth> births;
        QVERIFY(doubles->births.list(births).Ok);
        QList<int> years;
        for (const SavedBirth& b : births)
            years << b.Year;
        QCOMPARE(years, yearsSaved);
    }

    void aFailingStoreIsToldAndKeepsWhatWasSaved() {
        save("EARLIER", 1970, "Kandel");
        frmSabianSymbolAstrologyMain* main = openMain();
        child<QLineEdit>(main, "txtName")->setText("SMITH");
        setCoordinates(main, {"1", "2", "3", "4"}, false, false);
        doubles->births.failNext =
            "The births database /home/x/births.sqlite could not be written: database or disk is full";
        trigger(main, "mnuSave");
        QCOMPARE(doubles->messages.lastText(),
                 QString::fromStdString("The births database /home/x/births.sqlite could not be written: "
                                        "database or disk is full"));
        QCOMPARE(doubles->messages.shown.last().icon, MessageIcon::Critical);
        QCOMPARE(doubles->births.births.size(), std::size_t(1));
        QCOMPARE(doubles->births.births.front().Name, std::string("EARLIER"));
    }

    void theFilterNarrowsAndDeleteAsksFirst() {
        save("ANNA", 1950, "Zürich");
        save("BERT", 1960, "Bern");
        save("CARLA", 1970, "Zurich");
        save("DORA", 1980, "Basel");
        frmSabianSymbolAstrologyMain* main = openMain();
        QStringList shown, afterDelete;
        std::vector<std::string> names;
        whenOpenDialogShows([&](frmOpenBirthData* dialog) {
            for (const SavedBirth& b : dialog->shownBirths())
                names.push_back(b.Name);
            QWidget* filter = child<QLineEdit>(dialog, "txtFilter");
            QCOMPARE(dialog->focusWidget(), filter);
            QTest::keyClicks(filter, "zUR");  // case and accents aside, Zürich and Zurich
            for (const SavedBirth& b : dialog->shownBirths())
                shown << QString::fromStdString(b.Name);
            // Down from the filter box moves in the list; Delete there asks, and No keeps the birth.
            QTest::keyClick(filter, Qt::Key_Down);
            auto* list = child<QTreeView>(dialog, "lstPeople");
            QCOMPARE(list->currentIndex().row(), 1);
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Delete);
            QCOMPARE(doubles->messages.lastText(), "Delete the birth data of ANNA?");
            QCOMPARE(dialog->shownBirths().size(), std::size_t(2));
            doubles->messages.setNextAnswer(MessageAnswer::Yes);
            QTest::keyClick(list, Qt::Key_Delete);
            for (const SavedBirth& b : dialog->shownBirths())
                afterDelete << QString::fromStdString(b.Name);
            QTest::keyClick(list, Qt::Key_Escape);
            QVERIFY(!dialog->isVisible());
        });
        trigger(main, "mnuOpen");
        // The most recently saved first.
        QCOMPARE(names, (std::vector<std::string>{"DORA", "CARLA", "BERT", "ANNA"}));
        QCOMPARE(shown, (QStringList{"CARLA", "ANNA"}));
        QCOMPARE(afterDelete, QStringList{"CARLA"});
        QCOMPARE(doubles->births.births.size(), std::size_t(3));
        // Esc opened nothing.
        QCOMPARE(child<QLineEdit>(main, "txtName")->text(), QString());
    }

    // The saved births' items explain themselves in a tooltip shown in the menu (the window has no status bar
    // for a status tip), as the engine items do: not just the caption again.
    void birthItemsHaveTooltipsInTheMenu_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("says");
        QTest::newRow("Save") << "mnuSave"
                              << "Keeps the name, date, time and place";
        QTest::newRow("Open") << "mnuOpen"
                              << "Lists the births saved";
        QTest::newRow("Import") << "mnuImport"
                                << "AAF file";
        QTest::newRow("Export") << "mnuExport"
                                << "AAF file";
    }
    void birthItemsHaveTooltipsInTheMenu() {
        QFETCH(QString, item);
        QFETCH(QString, says);
        frmSabianSymbolAstrologyMain* main = openMain();
        QAction* action = child<QAction>(main, item);
        QVERIFY2(action->toolTip().contains(says), qPrintable(action->toolTip()));
        QVERIFY(action->toolTip() != QString(action->text()).remove('&'));
        QCOMPARE(action->statusTip(), action->toolTip());
        auto* menu = child<QMenu>(main, "mnuFile");
        QVERIFY(menu->actions().contains(action));
        QVERIFY(menu->toolTipsVisible());
    }

    // Save says, in the window's status line (no click), that the birth was saved and how many are kept; a
    // cancelled save says nothing.
    void saveSaysItSavedAndHowManyAreKept_data() {
        QTest::addColumn<int>("keptBefore");
        QTest::addColumn<bool>("twice");
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<QString>("status");
        QTest::newRow("the first") << 0 << false << MessageAnswer::Ok
                                   << "Saved the birth data of ANN LEE. 1 birth is kept.";
        QTest::newRow("with two kept before")
            << 2 << false << MessageAnswer::Ok << "Saved the birth data of ANN LEE. 3 births are kept.";
        QTest::newRow("replaced") << 0 << true << MessageAnswer::Replace
                                  << "Saved the birth data of ANN LEE. 1 birth is kept.";
        QTest::newRow("kept both") << 0 << true << MessageAnswer::KeepBoth
                                   << "Saved the birth data of ANN LEE. 2 births are kept.";
        QTest::newRow("cancelled") << 0 << true << MessageAnswer::Cancel << "";
    }
    void saveSaysItSavedAndHowManyAreKept() {
        QFETCH(int, keptBefore);
        QFETCH(bool, twice);
        QFETCH(MessageAnswer, answer);
        QFETCH(QString, status);
        for (int i = 0; i < keptBefore; ++i)
            save("OTHER " + std::to_string(i), 1950 + i, "Bern");
        frmSabianSymbolAstrologyMain* main = openMain();
        auto* line = child<QLabel>(main, "lblStatus");
        QCOMPARE(line->text(), QString());
        child<QLineEdit>(main, "txtName")->setText("ANN LEE");
        setCoordinates(main, {"1", "2", "3", "4"}, false, false);
        if (twice) {
            trigger(main, "mnuSave");
            main->showStatus(QString());
            doubles->messages.setNextAnswer(answer);
        }
        trigger(main, "mnuSave");
        QCOMPARE(doubles->messages.shown.size(), twice ? 1 : 0);
        QCOMPARE(line->text(), status);
        QCOMPARE(main->statusText(), status);
        QVERIFY(line->isVisible() || status.isEmpty());
    }

    // Import says in the status line how many births came in and which records were skipped, and how many are
    // kept; the reasons of the skipped are also given in a message, an import without a fault needs no click.
    void importSaysHowManyCameInAndWhichWereSkipped_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("messages");
        const QByteArray good = "#A93:Doe,Jane,f,27.9.1970,11:04,Kandel,D\n#B93:2440856.919444,49n05,8e11,1he00,0\n";
        const QByteArray other = "#A93:Doe,John,m,27.9.1970,11:04,Kandel,D\n#B93:2440856.919444,49n05,8e11,1he00,0\n";
        QTest::newRow("all imported") << good + other << "2 births imported. 3 births are kept." << 0;
        QTest::newRow("one skipped")
            << good + "#A93:Roe,Ann,f,1.1.1950,25:00,X,Y\n" + other
            << "2 births imported, 1 skipped: Ann Roe (the time \"25:00\" is not a time h:mm or h:mm:ss). 3 births "
               "are kept."
            << 1;
        QTest::newRow("nothing readable")
            << QByteArray("#A93:Roe,Ann,f,1.1.1950,25:00,X,Y\n")
            << "0 births imported, 1 skipped: Ann Roe (the time \"25:00\" is not a time h:mm or h:mm:ss). 1 birth "
               "is kept."
            << 1;
    }
    void importSaysHowManyCameInAndWhichWereSkipped() {
        QFETCH(QByteArray, file);
        QFETCH(QString, status);
        QFETCH(int, messages);
        save("EARLIER", 1970, "Kandel");
        QTemporaryDir folder;
        const QString path = folder.filePath("births.aaf");
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
        out.close();
        frmSabianSymbolAstrologyMain* main = openMain();
        doubles->files.answers = {path};
        trigger(main, "mnuImport");
        QCOMPARE(main->statusText(), status);
        QCOMPARE(int(doubles->messages.shown.size()), messages);
        // The line shows it whole, or ends in an ellipsis with the whole line in its tooltip.
        auto* line = child<QLabel>(main, "lblStatus");
        QVERIFY(line->text() == status || (line->text().endsWith(QChar(0x2026)) && line->toolTip() == status));
    }

    // Open Birth Data: the filter finds a year or a date as well as names and places; a filter that hides every
    // birth says so.
    void theFilterFindsYearsAndDates_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("a year") << "1960" << QStringList{"BERT"};
        QTest::newRow("a date as the list shows it") << "20 July 1960" << QStringList{"BERT"};
        QTest::newRow("a month") << "jul" << QStringList{"CARLA", "BERT"};
        QTest::newRow("a date in numbers") << "1960-07-20" << QStringList{"BERT"};
        QTest::newRow("a date with points") << "2.7.1970" << QStringList{"CARLA"};
        QTest::newRow("a name and a year") << "anna 1950" << QStringList{"ANNA"};
        QTest::newRow("nothing") << "xyz" << QStringList{};
    }
    void theFilterFindsYearsAndDates() {
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        saveOn("ANNA", 1950, 3, 14, "Zürich");
        saveOn("BERT", 1960, 7, 20, "Bern");
        saveOn("CARLA", 1970, 7, 2, "Zurich");
        frmSabianSymbolAstrologyMain* main = openMain();
        QStringList found;
        QString note;
        bool noteShown = false;
        whenOpenDialogShows([&](frmOpenBirthData* dialog) {
            QTest::keyClicks(child<QLineEdit>(dialog, "txtFilter"), typed);
            for (const SavedBirth& b : dialog->shownBirths())
                found << QString::fromStdString(b.Name);
            auto* label = child<QLabel>(dialog, "lblNoMatch");
            note = label->text();
            noteShown = label->isVisible();
        });
        trigger(main, "mnuOpen");
        QCOMPARE(found, shown);
        QCOMPARE(noteShown, shown.isEmpty());
        QCOMPARE(note, shown.isEmpty() ? "No saved birth matches '" + typed + "'." : QString());
    }

    // A click on a column's header sorts the list by it (the born column by date and time, not as text), a
    // second click the other way round; at first the most recently saved come first.
    void aHeaderClickSorts_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("as saved") << 0 << 0 << QStringList{"DORA", "BERT", "ANNA", "CARLA"};
        QTest::newRow("Name") << 0 << 1 << QStringList{"ANNA", "BERT", "CARLA", "DORA"};
        QTest::newRow("Name, twice") << 0 << 2 << QStringList{"DORA", "CARLA", "BERT", "ANNA"};
        // 9 May 1975 sorts before 10 February 1980 by date, after it as text.
        QTest::newRow("Born") << 1 << 1 << QStringList{"CARLA", "DORA", "BERT", "ANNA"};
        QTest::newRow("Place") << 2 << 1 << QStringList{"BERT", "DORA", "ANNA", "CARLA"};
    }
    void aHeaderClickSorts() {
        QFETCH(int, column);
        QFETCH(int, clicks);
        QFETCH(QStringList, order);
        saveOn("CARLA", 1975, 5, 9, "Zürich");
        saveOn("ANNA", 1990, 1, 1, "Oslo");
        saveOn("BERT", 1980, 2, 10, "Aarau");
        saveOn("DORA", 1980, 2, 10, "Bern");
        frmSabianSymbolAstrologyMain* main = openMain();
        QStringList found;
        whenOpenDialogShows([&](frmOpenBirthData* dialog) {
            auto* list = child<QTreeView>(dialog, "lstPeople");
            QHeaderView* header = list->header();
            for (int i = 0; i < clicks; ++i)
                QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                                  QPoint(header->sectionViewportPosition(column) + 4, header->height() / 2));
            // The order holds through filtering.
            QTest::keyClicks(child<QLineEdit>(dialog, "txtFilter"), "a");
            for (const SavedBirth& b : dialog->shownBirths())
                found << QString::fromStdString(b.Name);
        });
        trigger(main, "mnuOpen");
        QCOMPARE(found, order);
    }

    void exportedFileImportsTheSameBirths() {
        QTemporaryDir folder;
        const QString file = folder.filePath("births.aaf");
        frmSabianSymbolAstrologyMain* main = openMain();
        child<QLineEdit>(main, "txtName")->setText("JANE DOE");
        setMoment(main, 1970, 9, 27, 11, 4);
        setCoordinates(main, {"8", "11", "49", "5"}, false, false);
        child<QComboBox>(main, "cmbTimeZone")->setCurrentIndex(20);
        trigger(main, "mnuSave");
        doubles->files.answers = {file};
        trigger(main, "mnuExport");
        QVERIFY2(doubles->messages.lastText().contains("1 person was exported"),
                 qPrintable(doubles->messages.lastText()));
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().contains("#A93:DOE,JANE,*,27.9.1970,11:04"));
        // Imported into the saved births as they were, it is already there; imported after it was removed, it
        // comes back as it was saved.
        doubles->files.answers = {file};
        trigger(main, "mnuImport");
        QCOMPARE(doubles->messages.lastText(),
                 "0 births were imported from " + file + "; 1 was saved already (the same name, moment and place).");
        QCOMPARE(doubles->births.births.size(), std::size_t(1));
        const SavedBirth saved = doubles->births.births.front();
        doubles->births.births.clear();
        doubles->files.answers = {file};
        doubles->messages.shown.clear();
        trigger(main, "mnuImport");
        QVERIFY(doubles->messages.shown.isEmpty());
        QCOMPARE(main->statusText(), "1 birth imported. 1 birth is kept.");
        QCOMPARE(doubles->births.births.size(), std::size_t(1));
        SavedBirth imported = doubles->births.births.back();
        imported.Id = saved.Id;
        imported.SavedAtMs = saved.SavedAtMs;
        // What the file said beyond the boxes is kept beside them (the name fields as split, the clock as written).
        QCOMPARE(imported.FileLastName + "," + imported.FileFirstName, std::string("DOE,JANE"));
        for (std::string* kept : {&imported.FileLastName, &imported.FileFirstName, &imported.FileZone,
                                  &imported.FileSummerTime, &imported.FileZoneName})
            kept->clear();
        QVERIFY(imported == saved);
    }
};

QTEST_MAIN(TestBirthDataFiles)
#include "test_birth_data_files.moc"

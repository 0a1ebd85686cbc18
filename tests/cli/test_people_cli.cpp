// sabian over the program's births database: import a file, list the people, read a saved birth exactly as the
// same values typed on the command line read, export what was saved.
#include "tests/cli/SabianRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Runs the sabian program as a child process on throwaway data folders, then compares its exit
// status, standard output, standard error and the files it leaves. The helper sabian() points a
// run at a births database, by default the one under the shared folder home. Qt Test calls the
// slots in the order they are declared, and state carries over in home: the first slot expects
// exactly one saved birth there, and later slots add more. A new slot that imports into home
// therefore belongs after it. Slots that need a known database pass a folder of their own.
class TestPeopleCli : public QObject {
    Q_OBJECT
    QTemporaryDir home;

    // Hands runSabian a callback that sets the environment on the QProcess, which takes effect
    // only if it is done before the process starts. The environment is a copy of the system's with
    // one variable replaced, so the child still finds its libraries and locale while its database
    // lies below the chosen folder and not in the developer's own.
    SabianRun sabian(const QStringList& arguments, const QString& dataHome = {}) {
        return runSabian(arguments, {}, [this, dataHome](QProcess& process) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // An empty dataHome selects the shared home/data; a slot that must not see births
            // saved by other slots passes a path of its own.
            environment.insert("XDG_DATA_HOME", dataHome.isEmpty() ? home.filePath("data") : dataHome);
            process.setProcessEnvironment(environment);
        });
    }

private slots:
    // One import feeds all the steps that follow, so their order matters: the list, the readings
    // and the export look at the birth saved at the start. Nothing else may have been imported
    // into home before, or the count of one person below fails.
    void importListReadExport() {
        const QString file = home.filePath("in.aaf");
        {
            // The block ends the life of the QFile, which flushes and closes it; without that,
            // sabian could start while the text is still in this process's buffer.
            QFile aaf(file);
            QVERIFY(aaf.open(QIODevice::WriteOnly));
            aaf.write(
                "#A93:Doe,Jane,f,27.9.1970,11:04,Kandel,D\n#B93:2440856.919444,49n05,8e11,1he00,0\n#ZNAM:CET\n"
                "#A93:Broken,Line,m\n");
        }
        const SabianRun imported = sabian({"import", file});
        QCOMPARE(imported.status, 0);
        // The whole text is compared. The skipped record is named by its line, counted from 1, and
        // by its name with the given name first: "Broken,Line" becomes "Line Broken". A skipped
        // record does not make the import fail, hence status 0 above.
        QCOMPARE(QString::fromUtf8(imported.out),
                 "1 birth was imported from " + file + ".\n\n1 record was skipped:\nline 4 (Line Broken): the #A93 chunk "
                 "has 3 fields instead of 7\n");
        // The file is the user's alone, in the program's data folder.
        const QString database = home.filePath("data/QuillonFreeSabianSymbols/births.sqlite");
        // QFile::permissions also reports what the current user may do (ReadUser, WriteUser),
        // which repeats the owner's rights here. Those two flags are masked out, so that what
        // remains must be exactly read and write for the owner, and a group or other bit fails the
        // test.
        QCOMPARE(QFile::permissions(database) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);

        const SabianRun people = sabian({"people", "--json"});
        QCOMPARE(people.status, 0);
        // Output that is not JSON gives an empty array here and not a crash, so it shows up as a
        // wrong size on the next line. That size check must also stay ahead of list[0], which
        // needs an element to exist.
        const QJsonArray list = QJsonDocument::fromJson(people.out).object().value("people").toArray();
        QCOMPARE(list.size(), 1);
        QCOMPARE(list[0].toObject().value("name").toString(), "Jane Doe");
        // The same row number is given to --zone in the typed commands below. A missing "row"
        // would read as 0 and fail.
        QCOMPARE(list[0].toObject().value("zone").toObject().value("row").toInt(), 20);

        // The name is asked for in capitals although it was saved as "Jane Doe". The output must
        // still equal that of the birth typed with the saved spelling, so the lookup ignores case.
        const SabianRun person = sabian({"astrology", "--person", "JANE DOE"});
        // These are the imported values in the form the options take: 27.9.1970 is 1970-09-27,
        // 8e11 is longitude 8 degrees 11 minutes, and 49n05 is latitude 49 degrees 5 minutes.
        const SabianRun typed = sabian({"astrology", "--name", "Jane Doe", "--date", "1970-09-27", "--time", "11:04",
                                        "--zone", "20", "--lon-deg", "8", "--lon-min", "11", "--lat-deg", "49",
                                        "--lat-min", "5"});
        // Both statuses come before the comparison of the outputs, because two runs that failed
        // alike would also print the same.
        QCOMPARE(person.status, 0);
        QCOMPARE(typed.status, 0);
        QCOMPARE(person.out, typed.out);
        // The whole chart of a saved birth: the same bodies, angles and spans as typed.
        const QStringList fullChart = {"--full-chart", "--node", "mean", "--precise"};
        const SabianRun personChart = sabian(QStringList{"astrology", "--person", "Jane Doe"} + fullChart);
        const SabianRun typedChart = sabian(QStringList{"astrology", "--name", "Jane Doe", "--date", "1970-09-27",
                                                        "--time", "11:04", "--zone", "20", "--lon-deg", "8",
                                                        "--lon-min", "11", "--lat-deg", "49", "--lat-min", "5"}
                                            + fullChart);
        QCOMPARE(personChart.status, 0);
        QCOMPARE(personChart.out, typedChart.out);
        // Equal outputs alone would also pass if both charts lacked the angles or the node, so the
        // text is searched for one of each.
        QVERIFY2(personChart.out.contains("Ascendant") && personChart.out.contains("mean node"),
                 personChart.out.constData());
        const SabianRun personJson = sabian({"astrology", "--person", "Jane Doe", "--full-chart", "--json"});
        QCOMPARE(personJson.status, 0);
        const QJsonObject reading = QJsonDocument::fromJson(personJson.out).object();
        QCOMPARE(reading.value("person").toObject().value("name").toString(), "Jane Doe");
        QVERIFY2(reading.contains("angles"), personJson.out.constData());

        // Status 2 means that the command line was well formed but the birth could not be read,
        // here because no such name is saved. Status 64, further down, stands for options that do
        // not go together.
        const SabianRun nobody = sabian({"astrology", "--person", "Nobody"});
        QCOMPARE(nobody.status, 2);
        // Written to a file as the same values typed write it: the reading, its place and its clock.
        const QString personFile = home.filePath("person.txt");
        const QString typedFile = home.filePath("typed.txt");
        QCOMPARE(sabian(QStringList{"astrology", "--person", "Jane Doe", "--output", personFile} + fullChart).status,
                 0);
        QCOMPARE(sabian(QStringList{"astrology", "--name", "Jane Doe", "--date", "1970-09-27", "--time", "11:04",
                                    "--zone", "20", "--lon-deg", "8", "--lon-min", "11", "--lat-deg", "49", "--lat-min",
                                    "5", "--output", typedFile}
                        + fullChart)
                     .status,
                 0);
        QFile personText(personFile);
        QFile typedText(typedFile);
        QVERIFY(personText.open(QIODevice::ReadOnly) && typedText.open(QIODevice::ReadOnly));
        // Kept in a variable because readAll leaves the file at its end and the text is needed
        // twice: for its contents, and for the comparison that first cuts the "Place:" line out of
        // both texts.
        const QByteArray written = personText.readAll();
        QVERIFY2(written.contains("Kandel") && written.contains("Ascendant"), written.constData());
        // The saved birth names its place (Kandel, from the file); the typed one has none.
        QCOMPARE(QString::fromUtf8(written).remove(QRegularExpression("\\nPlace: [^\\n]*")),
                 QString::fromUtf8(typedText.readAll()).remove(QRegularExpression("\\nPlace: [^\\n]*")));

        // Each set conflicts with --person as given here and must end as a usage error. Two of
        // them depend on their company: --node mean was accepted above together with --full-chart,
        // and --json was accepted without --output.
        for (const QStringList& excluded :
             {QStringList{"--dst"}, QStringList{"--node", "mean"}, QStringList{"--place", "Kandel"},
              QStringList{"--json", "--output", personFile}})
            QCOMPARE(sabian(QStringList{"astrology", "--person", "Jane Doe"} + excluded).status, 64);

        // With no file name the export goes to standard output. The #A93 and #B93 lines must come
        // back exactly as they were imported, so a birth survives the way through the database
        // unchanged.
        const SabianRun exported = sabian({"export"});
        QCOMPARE(exported.status, 0);
        QVERIFY2(
            exported.out.contains("#A93:Doe,Jane,f,27.9.1970,11:04,Kandel,D\n#B93:2440856.919444,49n05,8e11,1he00,0\n"),
            exported.out.constData());
        // An exported file is personal data as the database is: the user's alone (0600), also where it replaces
        // a file others could read.
        const QString exportFile = home.filePath("out.aaf");
        {
            QFile old(exportFile);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old\n");
        }
        // The mode is set outright, so the starting point is a file that group and others can read
        // whatever the umask of the test run is. The export must narrow these rights and not just
        // keep them.
        QVERIFY(QFile::setPermissions(exportFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                      | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        QCOMPARE(sabian({"export", exportFile}).status, 0);
        QCOMPARE(QFile::permissions(exportFile) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // With the old file gone, the second export has to create it. This covers the other path:
        // a new file must get the same owner-only rights, not those the umask would leave.
        QFile::remove(exportFile);
        QCOMPARE(sabian({"export", exportFile}).status, 0);
        QCOMPARE(QFile::permissions(exportFile) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // A birth whose file gave no time ("*") is saved so, and --person refuses to read it at a made-up hour.
    void aBirthOfUnknownTimeIsNotRead() {
        const QString file = home.filePath("unknown.aaf");
        {
            QFile aaf(file);
            QVERIFY(aaf.open(QIODevice::WriteOnly));
            // The "*" stands in the fifth field, where the other records have the clock time.
            aaf.write("#A93:Roe,Rita,f,27.9.1970,*,Kandel,D\n#B93:2440856.958333,49n05,8e11,1he00,0\n#ZNAM:CET\n");
        }
        // A missing time is no reason to skip the record: the import succeeds, and it is the
        // reading that refuses.
        QCOMPARE(sabian({"import", file}).status, 0);
        const SabianRun person = sabian({"astrology", "--person", "Rita Roe"});
        QCOMPARE(person.status, 2);
        // The refusal goes to standard error alone, so a script that takes standard output as a
        // reading gets nothing.
        QCOMPARE(person.out, QByteArray());
        QVERIFY2(person.err.startsWith("The birth time of Rita Roe is not known"), person.err.constData());
        const SabianRun exported = sabian({"export"});
        // The "*" must come back in the export, not an hour put in its place. The text is searched
        // and not compared whole, because the shared database also holds the birth imported by the
        // first slot.
        QVERIFY2(exported.out.contains("#A93:Roe,Rita,f,27.9.1970,*,Kandel,D\n"), exported.out.constData());
    }

    // A saved birth at a local time the clocks skipped is read as --place reads it, and explained.
    void aSkippedTimeIsExplained() {
        const QString file = home.filePath("skip.aaf");
        {
            QFile aaf(file);
            QVERIFY(aaf.open(QIODevice::WriteOnly));
            // There is no #B93 or #ZNAM line here, so nothing in the record but the place, Madrid
            // in ES, can tell which clock applied. Clocks in Spain went from 2:00 straight to 3:00
            // that night, which leaves 2:30 out.
            aaf.write("#A93:Skip,Sam,m,31.3.1985,2:30,Madrid,ES\n");
        }
        const SabianRun imported = sabian({"import", file});
        QCOMPARE(imported.status, 0);
        // The import already tells the user about the skipped time, although it succeeds and saves
        // the birth.
        QVERIFY2(imported.out.contains("was never shown there"), imported.out.constData());
        const SabianRun person = sabian({"astrology", "--person", "Sam Skip"});
        const SabianRun place = sabian(
            {"astrology", "--name", "Sam Skip", "--date", "1985-03-31", "--time", "02:30", "--place", "Madrid, Spain"});
        QCOMPARE(person.status, 0);
        // simplified() turns each run of blanks and line breaks into one space, so the sentences
        // looked for below match wherever the output was wrapped.
        const QString told = QString::fromUtf8(person.out).simplified();  // as wrapped to the terminal
        QVERIFY2(told.contains("02:30 was never shown there"), person.out.constData());
        QVERIFY2(told.contains("The reading uses the clock before the change"), person.out.constData());
        // The same reading as at the place.
        const QByteArray positions = "Universal time of birth";
        // The comparison starts at the line with the universal time, because the text before it
        // may differ between a saved birth and a typed place. From there on the bytes must agree:
        // 02:30 on the clock before the change, one hour ahead of universal time, is 01:30 for
        // both.
        QCOMPARE(person.out.mid(person.out.indexOf(positions)), place.out.mid(place.out.indexOf(positions)));
    }

    // A folder is no file: nothing is imported, and sabian says so and fails.
    void aFolderIsRefused() {
        // This database folder is apart from home, which serves here as the folder that is wrongly
        // given as the file to import.
        QTemporaryDir data;
        const SabianRun imported = runSabian({"import", home.path()}, {}, [&](QProcess& process) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("XDG_DATA_HOME", data.path());
            process.setProcessEnvironment(environment);
        });
        QCOMPARE(imported.status, 1);
        QVERIFY2(imported.out.isEmpty(), imported.out.constData());
        QVERIFY2(imported.err.contains("is a folder"), imported.err.constData());
    }

    // people --json holds every saved field (as the manual page says): the seconds, and the picked place's
    // country code and coordinates among them. Berlin lies at 52°31′ N, 13°24′ E.
    void peopleJsonHoldsEverySavedField() {
        // A fresh folder makes the imported birth the sole entry, so at(0) below is surely this
        // one.
        QTemporaryDir folder;
        const QString data = folder.filePath("data");
        const QString file = folder.filePath("berlin.aaf");
        {
            QFile aaf(file);
            QVERIFY(aaf.open(QIODevice::WriteOnly));
            // The time carries seconds and the country is the code DE; the checks below find them
            // again as "second" 30 and "country_code" "DE".
            aaf.write("#A93:Doe,Jane,f,27.9.1970,11:04:30,Berlin,DE\n");
        }
        QCOMPARE(sabian({"import", file}, data).status, 0);
        const SabianRun people = sabian({"people", "--json"}, data);
        QCOMPARE(people.status, 0);
        // On unreadable output or an empty list, each step of this chain yields an empty value, so
        // the failure appears as a wrong number of keys and not as a crash.
        const QJsonObject person =
            QJsonDocument::fromJson(people.out).object().value("people").toArray().at(0).toObject();
        const QStringList keys = {"id",       "name",      "date", "time",  "second",  "zone",  "dst",
                                  "latitude", "longitude", "city", "state", "country", "place", "saved_at"};
        // Equal size together with the presence of each listed key means that the object has
        // exactly these 14 keys. A field added to the output has to be added to this list too.
        QCOMPARE(QStringList(person.keys()).size(), keys.size());
        for (const QString& key : keys)
            QVERIFY2(person.contains(key), qPrintable(key));
        QCOMPARE(person.value("second").toInt(), 30);
        const QJsonObject place = person.value("place").toObject();
        // Here only presence is checked, so "place" may hold further keys.
        for (const char* key :
             {"name", "region", "country", "country_code", "latitude", "longitude", "zone", "zone_follows_place"})
            QVERIFY2(place.contains(key), key);
        QCOMPARE(place.value("country_code").toString(), "DE");
        // Dividing by 60.0 keeps the fraction, since 31 / 60 in integers would be 0. The expected
        // latitude is about 52.517, and the tolerance of 0.02 degrees, a little over one minute of
        // arc, leaves room for another choice of the city's centre.
        QVERIFY(qAbs(place.value("latitude").toDouble() - (52 + 31 / 60.0)) < 0.02);
        QVERIFY(qAbs(place.value("longitude").toDouble() - (13 + 24 / 60.0)) < 0.02);
    }

    // `export FILE` writes only a regular file: a FIFO is refused (exit 1, one line) and stays a FIFO; a link to a
    // regular file writes that file and stays a link.
    void exportWritesOnlyARegularFile() {
        QTemporaryDir folder;
        const QString fifo = folder.filePath("pipe.aaf");
        // Nobody reads from this FIFO, so a program that simply opened it for writing would block.
        // The refusal therefore has to come before such an open.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
        const SabianRun refused = sabian({"export", fifo});
        QCOMPARE(refused.status, 1);
        QVERIFY2(refused.err.startsWith("sabian: ") && refused.err.count('\n') == 1, refused.err.constData());
        QVERIFY2(refused.err.contains("a FIFO (named pipe), not a regular file"), refused.err.constData());
        // lstat looks at the path itself and does not follow links, so it shows that the FIFO is
        // still there and was not replaced by a file or a link.
        struct stat status {};
        QCOMPARE(::lstat(QFile::encodeName(fifo).constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));

        const QString target = folder.filePath("backup.aaf");
        const QString link = folder.filePath("latest.aaf");
        {
            QFile old(target);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("an older backup\n");
        }
        // The first argument is the existing file and the second the name of the new link.
        QVERIFY(QFile::link(target, link));
        QCOMPARE(sabian({"export", link}).status, 0);
        // An export that wrote a new file and renamed it over the given path would have turned the
        // link into a regular file. The check of the target below shows that the text went through
        // the link.
        QVERIFY(QFileInfo(link).isSymLink());
        QFile written(target);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(!written.readAll().contains("an older backup"));
    }

    // A command that finds the database damaged (and sets it aside) does nothing else: export leaves the backup
    // as it was, and each says where the damaged file was kept, with exit 1.
    void damagedDatabaseStopsTheCommand_data() {
        // The .aaf names are bare here because the temporary folder does not exist yet when the
        // rows are made; the test function adds its path.
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("export FILE") << QStringList{"export", "backup.aaf"};
        QTest::newRow("export") << QStringList{"export"};
        QTest::newRow("people") << QStringList{"people"};
        QTest::newRow("people --json") << QStringList{"people", "--json"};
        QTest::newRow("import") << QStringList{"import", "in.aaf"};
        QTest::newRow("astrology --person") << QStringList{"astrology", "--person", "Jane Doe"};
    }
    // Each row gets a new folder holding a backup, an import file and a damaged database, since
    // the first command moves the damaged file away and the next would no longer meet it.
    void damagedDatabaseStopsTheCommand() {
        QFETCH(QStringList, arguments);
        QTemporaryDir folder;
        const QString data = folder.filePath("data");
        // This is a complete birth, so an import that went on after finding the damage would have
        // something to save, and the last check would notice it.
        const QByteArray backup = "#A93:Doe,Jane,f,27.9.1970,11:04,Kandel,D\n#B93:2440856.919444,49n05,8e11,1he00,0\n";
        for (const QString& name : {QStringLiteral("backup.aaf"), QStringLiteral("in.aaf")}) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(backup);
        }
        const QString database = data + "/QuillonFreeSabianSymbols/births.sqlite";
        // No sabian run has created the data folder yet, so the test must make it before it can
        // put the damaged file there.
        QVERIFY(QDir().mkpath(data + "/QuillonFreeSabianSymbols"));
        {
            QFile damaged(database);
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            damaged.write(QByteArray("not a database, but someone's notes\n").repeated(100));
        }
        // The loop changes the local copy that QFETCH made, not the table: "backup.aaf" becomes
        // that name inside this row's folder, while words such as "export" stay as they are.
        for (QString& argument : arguments)
            if (argument.endsWith(".aaf"))
                argument = folder.filePath(argument);

        const SabianRun run = sabian(arguments, data);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.out, QByteArray());
        // The pattern leaves the end of the name open, as the program chooses it. Exactly one
        // match is required, and the message must contain that very name so that the user can find
        // the file.
        const QStringList kept = QDir(data + "/QuillonFreeSabianSymbols").entryList({"births.sqlite.damaged-*"});
        QCOMPARE(kept.size(), 1);
        QVERIFY2(run.err.contains(QFile::encodeName(kept.first())), run.err.constData());
        // Checked for each row, although the export to this name is the command that could
        // overwrite it.
        QFile file(folder.filePath("backup.aaf"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), backup);
        // Nothing went into the fresh database either.
        const SabianRun people = sabian({"people"}, data);
        // The second run succeeds because the damaged file is out of the way, and an empty
        // database prints nothing at all, not even for the import row.
        QCOMPARE(people.status, 0);
        QCOMPARE(people.out, QByteArray());
    }
};

// Supplies a main() with a QCoreApplication, so the tests run without a display. The moc file is
// included below because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestPeopleCli)
#include "test_people_cli.moc"

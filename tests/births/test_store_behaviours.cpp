// One table of births-store behaviours, run against the real SQLite store and against the memory double the
// window tests use, so that what the windows are tested against is what they meet: ids and every field back
// as saved, the most recently saved first, replace, remove, import, finding a name, and failures that change
// nothing.
#include "births/BirthSearch.h"
#include "births/SqlBirthStore.h"
#include "tests/doubles/MemoryBirthStore.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

namespace {

// A store under test, and the means to make its changes fail (as a full disk would) and work again.
class Subject {
public:
    virtual ~Subject() = default;
    virtual BirthStore& store() = 0;
    // Lets the clock move on between two saves, as between two saves by a person.
    virtual void tick() {}
    virtual void failChanges() = 0;
    virtual void workAgain() = 0;
};

class MemorySubject final : public Subject {
public:
    BirthStore& store() override { return m_store; }
    void failChanges() override {
        m_store.failNext = "The births database " + m_store.location() + " could not be written: disk is full";
    }
    void workAgain() override { m_store.failNext.clear(); }

private:
    MemoryBirthStore m_store;
};

// The real store in a file of its own; its changes are made to fail by triggers added from outside.
class SqlSubject final : public Subject {
public:
    SqlSubject() : m_store(m_folder.filePath(QStringLiteral("births.sqlite"))) {}
    BirthStore& store() override { return m_store; }
    void tick() override { QThread::msleep(2); }
    void failChanges() override {
        run({"CREATE TRIGGER fail_insert BEFORE INSERT ON people BEGIN SELECT RAISE(ABORT, 'disk is full'); END",
             "CREATE TRIGGER fail_update BEFORE UPDATE ON people BEGIN SELECT RAISE(ABORT, 'disk is full'); END",
             "CREATE TRIGGER fail_delete BEFORE DELETE ON people BEGIN SELECT RAISE(ABORT, 'disk is full'); END"});
    }
    void workAgain() override {
        run({"DROP TRIGGER fail_insert", "DROP TRIGGER fail_update", "DROP TRIGGER fail_delete"});
    }

private:
    void run(const QStringList& statements) {
        std::vector<SavedBirth> opened;  // the store makes its file and schema first
        QVERIFY(m_store.list(opened).Ok);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("outside"));
            db.setDatabaseName(m_folder.filePath(QStringLiteral("births.sqlite")));
            QVERIFY(db.open());
            for (const QString& statement : statements)
                QVERIFY2(QSqlQuery(db).exec(statement), qPrintable(statement));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("outside"));
    }
    QTemporaryDir m_folder;
    SqlBirthStore m_store;
};

SavedBirth birthOf(const std::string& name, int year) {
    SavedBirth b;
    b.Name = name;
    b.Year = year;
    return b;
}

std::vector<std::string> namesListed(BirthStore& store) {
    std::vector<SavedBirth> births;
    if (!store.list(births).Ok)
        return {"(list failed)"};
    std::vector<std::string> names;
    for (const SavedBirth& b : births)
        names.push_back(b.Name);
    return names;
}

using Names = std::vector<std::string>;

}  // namespace

Q_DECLARE_METATYPE(std::shared_ptr<Subject>)

class TestStoreBehaviours : public QObject {
    Q_OBJECT

    // Every behaviour runs once per store.
    static void stores() {
        QTest::addColumn<std::shared_ptr<Subject>>("subject");
        QTest::newRow("SQLite store") << std::shared_ptr<Subject>(std::make_shared<SqlSubject>());
        QTest::newRow("memory double") << std::shared_ptr<Subject>(std::make_shared<MemorySubject>());
    }

private slots:
    void everyFieldComesBackWithItsOwnId_data() { stores(); }
    void everyFieldComesBackWithItsOwnId() {
        QFETCH(std::shared_ptr<Subject>, subject);
        BirthStore& store = subject->store();
        SavedBirth first = birthOf(" María José ", 1984);  // spaces at either end kept as typed
        first.Month = 11;
        first.Day = 30;
        first.Hour = 23;
        first.Minute = 59;
        first.Second = 41;
        first.ZoneRow = 20;
        first.IsDST = true;
        first.LonDeg = 4;
        first.LonMin = 25;
        first.IsEast = false;
        first.LatDeg = 36;
        first.LatMin = 43;
        first.City = "Málaga";
        first.State = "Andalusia";
        first.Country = "Spain";
        first.Place = SavedPlace{"Málaga", "Andalusia", "Spain", "ES", 36.72016, -4.42034, "Europe/Madrid"};
        first.ZoneFollowsPlace = true;
        SavedBirth second = birthOf("B", 1990);
        QVERIFY(store.save(first).Ok);
        subject->tick();
        QVERIFY(store.save(second).Ok);
        QVERIFY(first.Id > 0);
        QVERIFY(second.Id > first.Id);
        QVERIFY(first.SavedAtMs > 0);
        QVERIFY(second.SavedAtMs >= first.SavedAtMs);
        std::vector<SavedBirth> births;
        QVERIFY(store.list(births).Ok);
        QCOMPARE(births.size(), std::size_t(2));
        QVERIFY(births[1] == first);
        QVERIFY(births[0] == second);
    }

    // The most recently saved first; a replaced entry keeps its id and moves to the front; one to replace that
    // was removed meanwhile is saved as a new entry.
    void listOrderReplaceAndRemove_data() { stores(); }
    void listOrderReplaceAndRemove() {
        QFETCH(std::shared_ptr<Subject>, subject);
        BirthStore& store = subject->store();
        SavedBirth a = birthOf("A", 1950), b = birthOf("B", 1960), c = birthOf("C", 1970);
        for (SavedBirth* birth : {&a, &b, &c}) {
            QVERIFY(store.save(*birth).Ok);
            subject->tick();
        }
        QCOMPARE(namesListed(store), (Names{"C", "B", "A"}));

        SavedBirth changed = birthOf("A2", 1951);
        QVERIFY(store.save(changed, a.Id).Ok);
        QCOMPARE(changed.Id, a.Id);
        subject->tick();
        QCOMPARE(namesListed(store), (Names{"A2", "C", "B"}));

        QVERIFY(store.remove({b.Id, 999999}).Ok);  // an id no entry has is passed over
        QCOMPARE(namesListed(store), (Names{"A2", "C"}));

        SavedBirth again = birthOf("B again", 1961);
        QVERIFY(store.save(again, b.Id).Ok);
        QVERIFY(again.Id != b.Id && again.Id != a.Id && again.Id != c.Id);
        QCOMPARE(namesListed(store), (Names{"B again", "A2", "C"}));
    }

    // An import saves every birth handed out, in one go: all listed before earlier saves, the last one first.
    void importSavesEveryBirthLaterFirst_data() { stores(); }
    void importSavesEveryBirthLaterFirst() {
        QFETCH(std::shared_ptr<Subject>, subject);
        BirthStore& store = subject->store();
        SavedBirth earlier = birthOf("EARLIER", 1940);
        QVERIFY(store.save(earlier).Ok);
        subject->tick();
        const Names file = {"X1", "X2", "X3"};
        std::size_t next = 0, saved = 0;
        QVERIFY(store
                    .saveAll(
                        [&]() -> std::optional<SavedBirth> {
                            if (next == file.size())
                                return std::nullopt;
                            return birthOf(file[next++], 1980);
                        },
                        saved)
                    .Ok);
        QCOMPARE(saved, std::size_t(3));
        QCOMPARE(namesListed(store), (Names{"X3", "X2", "X1", "EARLIER"}));
    }

    // A name names the most recently saved birth of that name (letter case and outer spaces aside), as the
    // window's check before saving and `sabian astrology --person` find it in the list.
    void findingANameGivesTheMostRecentlySaved_data() { stores(); }
    void findingANameGivesTheMostRecentlySaved() {
        QFETCH(std::shared_ptr<Subject>, subject);
        BirthStore& store = subject->store();
        for (const SavedBirth& birth :
             {birthOf("Ann Lee", 1950), birthOf("Anne Lee", 1955), birthOf(" ANN LEE", 1960), birthOf("Bob", 1970)}) {
            SavedBirth saving = birth;
            QVERIFY(store.save(saving).Ok);
            subject->tick();
        }
        std::vector<SavedBirth> births;
        QVERIFY(store.list(births).Ok);
        const auto found = std::find_if(births.begin(), births.end(),
                                        [](const SavedBirth& b) { return isSameBirthName(b.Name, "ann lee "); });
        QVERIFY(found != births.end());
        QCOMPARE(found->Year, 1960);
        QCOMPARE(found->Name, std::string(" ANN LEE"));
    }

    // A change that fails says so, naming the database file, and changes nothing; the store then works again.
    void failedChangesChangeNothing_data() { stores(); }
    void failedChangesChangeNothing() {
        QFETCH(std::shared_ptr<Subject>, subject);
        BirthStore& store = subject->store();
        SavedBirth kept = birthOf("KEPT", 1950);
        QVERIFY(store.save(kept).Ok);
        const std::vector<std::function<StoreOutcome()>> changes = {
            [&] {
                SavedBirth birth = birthOf("NEW", 1990);
                return store.save(birth);
            },
            [&] {
                SavedBirth birth = birthOf("REPLACED", 1990);
                return store.save(birth, kept.Id);
            },
            [&] { return store.remove({kept.Id}); },
            [&] {
                std::size_t saved = 99;
                bool handed = false;
                const StoreOutcome outcome = store.saveAll(
                    [&]() -> std::optional<SavedBirth> {
                        if (handed)
                            return std::nullopt;
                        handed = true;
                        return birthOf("IMPORTED", 1990);
                    },
                    saved);
                if (saved != 0)
                    return StoreOutcome{true, "saveAll counted births although it failed"};
                return outcome;
            },
        };
        for (const auto& change : changes) {
            subject->failChanges();
            const StoreOutcome outcome = change();
            QVERIFY(!outcome.Ok);
            QVERIFY2(outcome.Message.find(store.location()) != std::string::npos, outcome.Message.c_str());
            subject->workAgain();
            std::vector<SavedBirth> births;
            QVERIFY(store.list(births).Ok);
            QCOMPARE(births.size(), std::size_t(1));
            QVERIFY(births.front() == kept);
        }
        SavedBirth after = birthOf("AFTER", 1991);
        QVERIFY(store.save(after).Ok);
        QCOMPARE(namesListed(store).size(), std::size_t(2));
    }
};

QTEST_GUILESS_MAIN(TestStoreBehaviours)
#include "test_store_behaviours.moc"

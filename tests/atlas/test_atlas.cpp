// The offline atlas: how names fold, how a search narrows and ranks (on a small table that shows each rule),
// and the built-in table answering the searches people make.
#include "atlas/PlaceAtlas.h"
#include "atlas/PlaceNameFold.h"

#include <QSet>
#include <QTest>

namespace {

// Georgia is both a US state and a country; the Springfields are listed least populous first, so that the
// ranking cannot come from the table's order.
const char* const SmallTable =
    "# a comment\n"
    "C\tUS\tUSA\tUnited States\tAmerica,United States of America\n"
    "C\tGE\tGEO\tGeorgia\t\n"
    "C\tES\tESP\tSpain\tKingdom of Spain\n"
    "R\tUS\tGA\tGeorgia\tGA\n"
    "R\tUS\tIL\tIllinois\tIL\n"
    "R\tUS\tMA\tMassachusetts\tMA\n"
    "R\tGE\t11\tTbilisi\tTB\n"
    "R\tES\t29\tMadrid\tMD,Comunidad de Madrid\n"
    "R\tES\t51\tAndalusia\tAN,Andalucía\n"
    "R\tES\t00\t\t\n"
    "Z\tAmerica/New_York\n"
    "Z\tAmerica/Chicago\n"
    "Z\tAsia/Tbilisi\n"
    "Z\tEurope/Madrid\n"
    "\n"
    "P\tSpringfield\tSpringfild\t1\t39.8017\t-89.6437\t1\t116565\n"
    "P\tSpringfield\t\t2\t42.1015\t-72.5898\t0\t154341\n"
    "P\tAtlanta\t\t0\t33.7490\t-84.3880\t0\t498715\n"
    "P\tTbilisi\tTiflis,Tbilissi\t3\t41.6941\t44.8337\t2\t1049498\n"
    "P\tMálaga\tMalaga\t5\t36.7202\t-4.4203\t3\t568305\n"
    "P\tMadrid\t\t4\t40.4165\t-3.7026\t3\t3255944\n"
    "P\tVillanueva de la Sierra\t\t6\t40.2000\t-6.4000\t3\t500\n";

QStringList describe(const std::vector<AtlasPlace>& places) {
    QStringList out;
    for (const auto& p : places)
        out << QString::fromStdString(p.Name + "/" + p.Region + "/" + p.CountryCode);
    return out;
}

}  // namespace

class TestAtlas : public QObject {
    Q_OBJECT

private slots:
    void foldsCaseAccentsAndPunctuation_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("key");
        QTest::newRow("accent") << QByteArray("Zürich") << QByteArray("zurich");
        QTest::newRow("capitals") << QByteArray("ZURICH") << QByteArray("zurich");
        QTest::newRow("decomposed accent") << QByteArray("Zu\xCC\x88rich") << QByteArray("zurich");
        QTest::newRow("tilde and space") << QByteArray("São Paulo") << QByteArray("sao paulo");
        QTest::newRow("letters without decomposition") << QByteArray("Łódź Straße Ærø") << QByteArray("lodz strasse aero");
        QTest::newRow("Vietnamese stacked marks") << QByteArray("Đà Nẵng") << QByteArray("da nang");
        QTest::newRow("full stops vanish") << QByteArray("St. Louis, U.S.A.") << QByteArray("st louis usa");
        QTest::newRow("hyphens and apostrophes") << QByteArray("Saint-Étienne l’Île") << QByteArray("saint etienne l ile");
        QTest::newRow("white space runs and ends") << QByteArray("  New \t  York  ") << QByteArray("new york");
        QTest::newRow("other scripts kept") << QByteArray("Москва") << QByteArray("Москва");
        QTest::newRow("broken UTF-8 dropped") << QByteArray("\xFF\xFEZu\xC3rich\xE2\x82") << QByteArray("zurich");
        QTest::newRow("overlong and surrogate forms dropped") << QByteArray("a\xC0\xAF" "b\xED\xA0\x80" "c") << QByteArray("abc");
        QTest::newRow("control characters part words") << QByteArray("Ma\x01" "drid\x7F") << QByteArray("ma drid");
        QTest::newRow("only punctuation") << QByteArray(" ,.-' ") << QByteArray("");
    }
    void foldsCaseAccentsAndPunctuation() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, key);
        QCOMPARE(QByteArray::fromStdString(FoldPlaceName(text.toStdString())), key);
    }

    void narrowsByRegionAndCountry_data() {
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QStringList>("found");
        const QStringList both{"Springfield/Massachusetts/US", "Springfield/Illinois/US"};
        QTest::newRow("no narrowing: most populous first") << "springfield" << "" << "" << both;
        QTest::newRow("alternate name") << "SPRINGFILD" << "" << "" << QStringList{"Springfield/Illinois/US"};
        QTest::newRow("region by name") << "Springfield" << "illinois" << "" << QStringList{"Springfield/Illinois/US"};
        QTest::newRow("region by code") << "Springfield" << "MA" << "" << QStringList{"Springfield/Massachusetts/US"};
        QTest::newRow("region and country") << "Springfield" << "Illinois" << "USA" << QStringList{"Springfield/Illinois/US"};
        QTest::newRow("blank region, country in full") << "Springfield" << " " << "United States" << both;
        QTest::newRow("country by alias") << "Springfield" << "" << "america" << both;
        QTest::newRow("region naming nothing narrows nothing") << "Springfield" << "Atlantis" << "" << both;
        QTest::newRow("country naming nothing narrows nothing") << "Springfield" << "" << "Utopia" << both;
        QTest::newRow("region elsewhere excludes") << "Springfield" << "Andalusia" << "" << QStringList{};
        QTest::newRow("country elsewhere excludes") << "Springfield" << "" << "Spain" << QStringList{};
        QTest::newRow("region outside the country excludes") << "Springfield" << "Illinois" << "Spain" << QStringList{};
        QTest::newRow("accents ignored both ways") << "MALAGA" << "Andalucia" << "Espana" << QStringList{"Málaga/Andalusia/ES"};
        QTest::newRow("accented query") << "Málaga" << "" << "" << QStringList{"Málaga/Andalusia/ES"};
        QTest::newRow("region alias of several words") << "Madrid" << "comunidad de madrid" << "spain" << QStringList{"Madrid/Madrid/ES"};
        QTest::newRow("place without a region") << "villanueva de la sierra" << "" << "ES" << QStringList{"Villanueva de la Sierra//ES"};
        QTest::newRow("unknown city") << "Gotham" << "" << "" << QStringList{};
        QTest::newRow("blank city") << "  " << "Illinois" << "" << QStringList{};
        QTest::newRow("part of a name is no match") << "Spring" << "" << "" << QStringList{};
    }
    void narrowsByRegionAndCountry() {
        QFETCH(QString, city);
        QFETCH(QString, region);
        QFETCH(QString, country);
        QFETCH(QStringList, found);
        const auto atlas = PlaceAtlas::FromText(SmallTable);
        QCOMPARE(describe(atlas.Find(city.toStdString(), region.toStdString(), country.toStdString())), found);
    }

    void readsOneQueryLine_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("city alone") << "Tiflis" << QStringList{"Tbilisi/Tbilisi/GE"};
        QTest::newRow("second part a state that is also a country") << "Atlanta, Georgia" << QStringList{"Atlanta/Georgia/US"};
        QTest::newRow("second part the country") << "Tbilisi, Georgia" << QStringList{"Tbilisi/Tbilisi/GE"};
        QTest::newRow("second part a country code") << "Springfield, USA"
                                                     << QStringList{"Springfield/Massachusetts/US", "Springfield/Illinois/US"};
        QTest::newRow("second part a region code") << "Springfield,IL" << QStringList{"Springfield/Illinois/US"};
        QTest::newRow("three parts") << " Springfield , Illinois , United States " << QStringList{"Springfield/Illinois/US"};
        QTest::newRow("four parts: last two are region and country") << "Springfield, Sangamon, IL, USA"
                                                                      << QStringList{"Springfield/Illinois/US"};
        QTest::newRow("empty parts skipped") << ",,Madrid,,Spain," << QStringList{"Madrid/Madrid/ES"};
        QTest::newRow("only commas") << ",,," << QStringList{};
        QTest::newRow("empty") << "" << QStringList{};
    }
    void readsOneQueryLine() {
        QFETCH(QString, query);
        QFETCH(QStringList, found);
        const auto atlas = PlaceAtlas::FromText(SmallTable);
        QCOMPARE(describe(atlas.Find(query.toStdString())), found);
    }

    void givesEveryField() {
        const auto atlas = PlaceAtlas::FromText(SmallTable);
        const auto found = atlas.Find("Málaga", "", "");
        QCOMPARE(found.size(), std::size_t(1));
        const AtlasPlace& p = found.front();
        QCOMPARE(p.Name, std::string("Málaga"));
        QCOMPARE(p.Region, std::string("Andalusia"));
        QCOMPARE(p.Country, std::string("Spain"));
        QCOMPARE(p.CountryCode, std::string("ES"));
        QCOMPARE(p.Latitude, 36.7202);
        QCOMPARE(p.Longitude, -4.4203);
        QCOMPARE(p.Zone, std::string("Europe/Madrid"));
        QCOMPARE(p.Population, std::int64_t(568305));
    }

    void keepsTheLimit() {
        const auto atlas = PlaceAtlas::FromText(SmallTable);
        QCOMPARE(describe(atlas.Find("Springfield", "", "", 1)), QStringList{"Springfield/Massachusetts/US"});
        QVERIFY(atlas.Find("Springfield", "", "", 0).empty());
    }

    void skipsAndReportsLinesOutOfFormat() {
        const std::string table = std::string(SmallTable)
                                  + "P\tNowhere\t\t99\t1.0\t1.0\t0\t10\n"       // no region 99
                                  + "P\tPolaris\t\t0\t91.0\t1.0\t0\t10\n"       // latitude past the pole
                                  + "P\tShort\t\t0\t1.0\t1.0\t0\n"              // a field missing
                                  + "P\tNumbers\t\t0\t1.0\t1.0\t0\tmany\n"      // population not a number
                                  + "R\tXX\t01\tNo country\t\n"                 // country not listed
                                  + "Q\tstray line\n"
                                  + "P\tFine\t\t0\t1.23456\t1.0\t0\t10\n"      // finer than the table's 1/10,000
                                  + "P\tPoint\t\t0\t1.\t1.0\t0\t10\n"          // no decimals after the point
                                  + "P\tEquator\t\t0\t-0.5\t7\t0\t10\n";       // fewer decimals: read
        std::vector<std::size_t> unread;
        const PlaceAtlas atlas({table}, &unread);
        QCOMPARE(unread, (std::vector<std::size_t>{24, 25, 26, 27, 28, 29, 30, 31}));
        QCOMPARE(atlas.PlaceCount(), std::size_t(8));
        const auto equator = atlas.Find("Equator", "", "");
        QCOMPARE(equator.size(), std::size_t(1));
        QCOMPARE(equator.front().Latitude, -0.5);
        QCOMPARE(equator.front().Longitude, 7.0);
        QVERIFY(atlas.Find("Polaris", "", "").empty());
        QVERIFY(atlas.Find("Nowhere", "", "").empty());
    }

    void readsATableGivenInParts() {
        // The built-in table comes in parts cut after whole lines: a part boundary is a line boundary.
        const std::string_view table(SmallTable);
        const auto cut = table.find("P\tTbilisi");
        const PlaceAtlas atlas({table.substr(0, cut), table.substr(cut)});
        QCOMPARE(atlas.PlaceCount(), std::size_t(7));
        QCOMPARE(describe(atlas.Find("Tbilissi", "", "")), QStringList{"Tbilisi/Tbilisi/GE"});
    }

    // The built-in table, through the searches the birth-data window and the command line make.
    void builtInAtlasFindsKnownPlaces_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("countryCode");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::newRow("city, region, country") << "Madrid, Madrid, Spain" << "Madrid" << "Madrid" << "ES"
                                               << "Europe/Madrid" << 40.42 << -3.70;
        QTest::newRow("accented name") << "Zürich" << "Zürich" << "Zurich" << "CH" << "Europe/Zurich" << 47.37 << 8.55;
        QTest::newRow("plain lower case") << "zurich" << "Zürich" << "Zurich" << "CH" << "Europe/Zurich" << 47.37 << 8.55;
        QTest::newRow("without the tilde") << "Sao Paulo" << "São Paulo" << "São Paulo" << "BR"
                                           << "America/Sao_Paulo" << -23.55 << -46.64;
        QTest::newRow("state code, country code") << "New York, NY, USA" << "New York City" << "New York" << "US"
                                                  << "America/New_York" << 40.71 << -74.01;
        QTest::newRow("UK") << "London, UK" << "London" << "England" << "GB" << "Europe/London" << 51.51 << -0.13;
        QTest::newRow("the other London") << "London, Ontario" << "London" << "Ontario" << "CA"
                                          << "America/Toronto" << 42.98 << -81.23;
        QTest::newRow("quarter-hour zone") << "Kathmandu" << "Kathmandu" << "Bagmati Province" << "NP"
                                           << "Asia/Kathmandu" << 27.70 << 85.32;
        QTest::newRow("local name of an English entry") << "München" << "Munich" << "Bavaria" << "DE" << "Europe/Berlin"
                                                        << 48.14 << 11.58;
        QTest::newRow("local names of city and region") << "Milano, Lombardia" << "Milan" << "Lombardy" << "IT"
                                                        << "Europe/Rome" << 45.46 << 9.19;
        QTest::newRow("state that is also a country") << "Atlanta, Georgia" << "Atlanta" << "Georgia" << "US"
                                                      << "America/New_York" << 33.75 << -84.39;
    }
    void builtInAtlasFindsKnownPlaces() {
        QFETCH(QString, query);
        QFETCH(QString, name);
        QFETCH(QString, region);
        QFETCH(QString, countryCode);
        QFETCH(QString, zone);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        const auto found = BuiltInAtlas().Find(query.toStdString());
        QVERIFY(!found.empty());
        const AtlasPlace& first = found.front();
        QCOMPARE(QString::fromStdString(first.Name), name);
        QCOMPARE(QString::fromStdString(first.Region), region);
        QCOMPARE(QString::fromStdString(first.CountryCode), countryCode);
        QCOMPARE(QString::fromStdString(first.Zone), zone);
        QVERIFY2(std::abs(first.Latitude - latitude) < 0.02, qPrintable(QString::number(first.Latitude)));
        QVERIFY2(std::abs(first.Longitude - longitude) < 0.02, qPrintable(QString::number(first.Longitude)));
    }

    void builtInAtlasHasSpringfieldsInManyStates() {
        const auto found = BuiltInAtlas().Find("Springfield", " ", "United States");
        QSet<QString> states;
        for (const auto& p : found) {
            QCOMPARE(p.CountryCode, std::string("US"));
            states << QString::fromStdString(p.Region);
        }
        QVERIFY2(states.size() >= 5, qPrintable(QStringList(states.values()).join(", ")));
        for (std::size_t i = 1; i < found.size(); ++i)
            QVERIFY(found[i - 1].Population >= found[i].Population);
    }

    void builtInAtlasCoversTheWorld() {
        const PlaceAtlas& atlas = BuiltInAtlas();
        QVERIFY(&atlas == &BuiltInAtlas());  // loaded once
        QVERIFY2(atlas.PlaceCount() >= 20000, qPrintable(QString::number(atlas.PlaceCount())));
    }

    void builtInAtlasFindsNothingForOddTexts_data() {
        QTest::addColumn<QByteArray>("query");
        QTest::newRow("made-up name") << QByteArray("Xyzzyville");
        QTest::newRow("a million letters") << QByteArray(1000000, 'a');
        QTest::newRow("a million commas") << QByteArray("Xyzzyville") + QByteArray(1000000, ',') + "Spain";
        QTest::newRow("broken UTF-8") << QByteArray("\xFF\xFE\xC3");
        QTest::newRow("control characters") << QByteArray("\x01\x02\x1B[31m");
        QTest::newRow("emoji") << QByteArray("\xF0\x9F\x8C\x8D, \xF0\x9F\x8C\x8E");
        QTest::newRow("a place name with a nul inside") << QByteArray("Mad\0rid, Spain", 14);
    }
    void builtInAtlasFindsNothingForOddTexts() {
        QFETCH(QByteArray, query);
        const std::string text(query.constData(), std::size_t(query.size()));
        QVERIFY(BuiltInAtlas().Find(text).empty());
        QVERIFY(BuiltInAtlas().Find(text, text, text).empty());
    }
};

QTEST_GUILESS_MAIN(TestAtlas)
#include "test_atlas.moc"

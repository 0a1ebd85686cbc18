// The offline atlas: how names fold, how a search narrows, refuses and ranks (on a small table that shows each
// rule), and the built-in table answering the searches people make, including those it once answered wrongly.
#include "atlas/AtlasBuilder.h"
#include "atlas/PlaceAtlas.h"
#include "atlas/PlaceNameFold.h"

#include <QSet>
#include <QTest>

namespace {

// Georgia is both a US state and a country; the Springfields are listed least populous first, so that the
// ranking cannot come from the table's order. Big Harbour, far larger, carries "Springfield" and "Tbilisi"
// among its alternate names.
const char* const SmallTable =
    "# a comment\n"
    "C\tUS\tUSA\tUnited States\tAmerica|United States of America\n"
    "C\tGE\tGEO\tGeorgia\t\n"
    "C\tES\tESP\tSpain\tKingdom of Spain|España\n"
    "R\tUS\tGA\tGeorgia\tGA\n"
    "R\tUS\tIL\tIllinois\tIL\n"
    "R\tUS\tMA\tMassachusetts\tMA\n"
    "R\tGE\t11\tTbilisi\tTB\n"
    "R\tES\t29\tMadrid\tMD|Comunidad de Madrid\n"
    "R\tES\t51\tAndalusia\tAN|Andalucía\n"
    "R\tES\t00\t\t\n"
    "Z\tAmerica/New_York\n"
    "Z\tAmerica/Chicago\n"
    "Z\tAsia/Tbilisi\n"
    "Z\tEurope/Madrid\n"
    "\n"
    "P\tSpringfield\tSpringfild\t1\t39.8017\t-89.6437\t1\t116565\n"
    "P\tSpringfield\t\t2\t42.1015\t-72.5898\t0\t154341\n"
    "P\tAtlanta\t\t0\t33.7490\t-84.3880\t0\t498715\n"
    "P\tTbilisi\tTiflis|Tbilissi\t3\t41.6941\t44.8337\t2\t1049498\n"
    "P\tMálaga\tMalaga\t5\t36.7202\t-4.4203\t3\t568305\n"
    "P\tMadrid\t\t4\t40.4165\t-3.7026\t3\t3255944\n"
    "P\tBig Harbour\tSpringfield|Tbilisi|Tiflis\t0\t32.0800\t-81.0900\t0\t9000000\n"
    "P\tVillanueva de la Sierra\t\t6\t40.2000\t-6.4000\t3\t500\n";

// Joins name, region and country code into one text for each place, so a single comparison covers
// the number of results and their order as well. A place without a region leaves the middle empty,
// as in "Villanueva de la Sierra//ES".
QStringList describe(const std::vector<AtlasPlace>& places) {
    QStringList out;
    for (const auto& p : places)
        out << QString::fromStdString(p.Name + "/" + p.Region + "/" + p.CountryCode);
    return out;
}

// The table is parsed on the first call and the same constant atlas serves the later ones, so no
// test can change what another one sees.
const PlaceAtlas& smallAtlas() {
    static const PlaceAtlas atlas = placeAtlasFromText(SmallTable);
    return atlas;
}

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

// The tests work on two atlases: the small table, where each expected result can be worked out by
// hand from its lines, and the built-in one, which is checked for known places and for properties
// that hold over the whole table. A function ending in _data supplies the rows for the test of the
// same name, which Qt Test runs once per row.
class TestAtlas : public QObject {
    Q_OBJECT

private slots:
    void foldsCaseAccentsAndPunctuation_data() {
        // The columns are byte arrays because some rows hold invalid UTF-8. A QString would
        // replace those bytes before the fold ever saw them.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("key");
        QTest::newRow("accent") << QByteArray("Zürich") << QByteArray("zurich");
        QTest::newRow("capitals") << QByteArray("ZURICH") << QByteArray("zurich");
        // Here the u is followed by the separate combining diaeresis U+0308. It has to give the
        // same key as the single character ü in the first row, since both spellings look alike to
        // the person typing.
        QTest::newRow("decomposed accent") << QByteArray("Zu\xCC\x88rich") << QByteArray("zurich");
        QTest::newRow("tilde and space") << QByteArray("São Paulo") << QByteArray("sao paulo");
        // Ł, ß, æ and ø have no decomposition into a base letter and a mark, so stripping marks
        // does not reach them. They need replacements of their own, and ß and æ each become two
        // letters.
        QTest::newRow("letters without decomposition")
            << QByteArray("Łódź Straße Ærø") << QByteArray("lodz strasse aero");
        // The ẵ carries a breve and a tilde, so the fold must remove more than one mark from a
        // letter; Đ is again a letter without decomposition.
        QTest::newRow("Vietnamese stacked marks") << QByteArray("Đà Nẵng") << QByteArray("da nang");
        // A full stop is removed without leaving a space, which makes "U.S.A." the same key as
        // "USA". The comma does part words, and together with the space after it leaves a single
        // space.
        QTest::newRow("full stops vanish") << QByteArray("St. Louis, U.S.A.") << QByteArray("st louis usa");
        // Unlike full stops, hyphens and apostrophes become spaces, the curly apostrophe included,
        // so "Saint-Étienne" and "Saint Étienne" share a key.
        QTest::newRow("hyphens and apostrophes")
            << QByteArray("Saint-Étienne l’Île") << QByteArray("saint etienne l ile");
        QTest::newRow("white space runs and ends") << QByteArray("  New \t  York  ") << QByteArray("new york");
        // Cyrillic comes through byte for byte, its capital letter included: the lower-casing seen
        // in the Latin rows is not expected here.
        QTest::newRow("other scripts kept") << QByteArray("Москва") << QByteArray("Москва");
        // FF and FE never occur in UTF-8, C3 lacks the continuation byte it announces, and E2 82
        // is cut off by the end of the text. The r after C3 must survive, so the reader may drop
        // the broken byte but not the one that follows it.
        QTest::newRow("broken UTF-8 dropped") << QByteArray("\xFF\xFEZu\xC3rich\xE2\x82") << QByteArray("zurich");
        // C0 AF is an overlong form of the slash and ED A0 80 encodes a surrogate; both are
        // invalid and vanish without parting the letters. The literal is split because b and c are
        // hexadecimal digits and would otherwise be read as part of the escape before them.
        QTest::newRow("overlong and surrogate forms dropped") << QByteArray(
            "a\xC0\xAF"
            "b\xED\xA0\x80"
            "c") << QByteArray("abc");
        // A control character counts as a separator, so "Ma" and "drid" stay apart and the query
        // does not turn into Madrid. The one at the end leaves no trailing space.
        QTest::newRow("control characters part words") << QByteArray(
            "Ma\x01"
            "drid\x7F") << QByteArray("ma drid");
        // A zero-width space is invisible and often arrives with pasted text, so it is dropped and
        // the word closes up, in contrast to the control characters above.
        QTest::newRow("zero-width space ignored") << QByteArray("Z\xE2\x80\x8Burich") << QByteArray("zurich");
        // In order: byte order mark, zero-width joiner, soft hyphen, right-to-left mark and word
        // joiner. The literal breaks before "ch" because c would extend the hexadecimal escape.
        QTest::newRow("joiners, marks, soft hyphen, BOM") << QByteArray(
            "\xEF\xBB\xBFZ\xE2\x80\x8Dur\xC2\xADi\xE2\x80\x8F"
            "ch\xE2\x81\xA0") << QByteArray("zurich");
        // One of these takes three bytes and the other four, so dropping format characters has to
        // work over the whole Unicode range and not just for a short list of common ones.
        QTest::newRow("format characters beyond the common ones (U+0890, U+1D173)")
            << QByteArray("\xE0\xA2\x90Zu\xF0\x9D\x85\xB3rich") << QByteArray("zurich");
        // An empty key is a valid result. The rows with a blank city and with a blank region below
        // show how the search treats texts that hold nothing but space.
        QTest::newRow("only punctuation") << QByteArray(" ,.-' ") << QByteArray("");
    }
    void foldsCaseAccentsAndPunctuation() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, key);
        QCOMPARE(QByteArray::fromStdString(foldPlaceName(text.toStdString())), key);
    }

    void narrowsByRegionAndCountry_data() {
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QStringList>("found");
        // Massachusetts, with 154,341 people, precedes Illinois, with 116,565, though the table
        // lists them the other way round. Big Harbour has 9,000,000 but carries the name only as
        // an alternate one, so it comes last.
        const QStringList both{"Springfield/Massachusetts/US", "Springfield/Illinois/US"};
        const QStringList all = both + QStringList{"Big Harbour/Georgia/US"};
        QTest::newRow("own names first, most populous first; then alternate names") << "springfield"
                                                                                    << ""
                                                                                    << "" << all;
        // The alternate name belongs to the Illinois line alone, so the Massachusetts city of the
        // same own name must stay out. The capitals show that alternate names are folded too.
        QTest::newRow("alternate name") << "SPRINGFILD"
                                        << ""
                                        << "" << QStringList{"Springfield/Illinois/US"};
        QTest::newRow("region by name") << "Springfield"
                                        << "illinois"
                                        << "" << QStringList{"Springfield/Illinois/US"};
        QTest::newRow("region by code") << "Springfield"
                                        << "MA"
                                        << "" << QStringList{"Springfield/Massachusetts/US"};
        QTest::newRow("region and country") << "Springfield"
                                            << "Illinois"
                                            << "USA" << QStringList{"Springfield/Illinois/US"};
        // A region holding only a space narrows nothing, just like an empty one, and must not be
        // reported as an unknown region.
        QTest::newRow("blank region, country in full") << "Springfield"
                                                       << " "
                                                       << "United States" << all;
        QTest::newRow("country by alias") << "Springfield"
                                          << ""
                                          << "america" << all;
        // The region field also accepts a country. Spain is no region of the table, so it is taken
        // as the country and the search goes on as if it stood in the other field.
        QTest::newRow("country in the region field") << "Madrid"
                                                     << "Spain"
                                                     << "" << QStringList{"Madrid/Madrid/ES"};
        // Andalusia is a known region that has no Springfield. The result is empty, but nothing is
        // reported as unknown; the same goes for the two rows that follow.
        QTest::newRow("region elsewhere excludes") << "Springfield"
                                                   << "Andalusia"
                                                   << "" << QStringList{};
        QTest::newRow("country elsewhere excludes") << "Springfield"
                                                    << ""
                                                    << "Spain" << QStringList{};
        // Both names are known, but Illinois does not lie in Spain. Region and country have to
        // hold together, so neither may be ignored to rescue a result.
        QTest::newRow("region outside the country excludes") << "Springfield"
                                                             << "Illinois"
                                                             << "Spain" << QStringList{};
        // The query has no accents while the table writes Málaga, Andalucía and España. Region and
        // country aliases therefore have to be folded in the same way as place names.
        QTest::newRow("accents ignored both ways") << "MALAGA"
                                                   << "Andalucia"
                                                   << "Espana" << QStringList{"Málaga/Andalusia/ES"};
        QTest::newRow("accented query") << "Málaga"
                                        << ""
                                        << "" << QStringList{"Málaga/Andalusia/ES"};
        QTest::newRow("region alias of several words") << "Madrid"
                                                       << "comunidad de madrid"
                                                       << "spain" << QStringList{"Madrid/Madrid/ES"};
        // The place belongs to the region line whose name is empty. It is still found by its
        // country, and its region comes back as an empty text.
        QTest::newRow("place without a region") << "villanueva de la sierra"
                                                << ""
                                                << "ES" << QStringList{"Villanueva de la Sierra//ES"};
        QTest::newRow("unknown city") << "Gotham"
                                      << ""
                                      << "" << QStringList{};
        // A known region alone does not list its places: without a city there is nothing to find.
        QTest::newRow("blank city") << "  "
                                    << "Illinois"
                                    << "" << QStringList{};
        // Names match as whole keys, not by their beginnings, so "Spring" does not reach
        // Springfield.
        QTest::newRow("part of a name is no match") << "Spring"
                                                    << ""
                                                    << "" << QStringList{};
    }
    void narrowsByRegionAndCountry() {
        QFETCH(QString, city);
        QFETCH(QString, region);
        QFETCH(QString, country);
        QFETCH(QStringList, found);
        const AtlasSearch search = smallAtlas().search(city.toStdString(), region.toStdString(), country.toStdString());
        QCOMPARE(describe(search.Places), found);
        // Checked for the empty results too. This is what tells a place that is not there from a
        // region or country the atlas does not know.
        QCOMPARE(search.UnknownQualifier, std::string());
    }

    void readsOneQueryLine_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("found");
        // Tiflis is an alternate name of both places and the own name of neither, so population
        // decides: 9,000,000 goes before 1,049,498.
        QTest::newRow("city alone, own name before a bigger place's alternate name")
            << "Tiflis" << QStringList{"Big Harbour/Georgia/US", "Tbilisi/Tbilisi/GE"};
        // The same two places in reverse order: Tbilisi is the own name of the city with 1,049,498
        // people, and that outranks an alternate name at 9,000,000.
        QTest::newRow("own name first, whatever the population")
            << "Tbilisi" << QStringList{"Tbilisi/Tbilisi/GE", "Big Harbour/Georgia/US"};
        // Georgia can be read as the state or as the country. The table has an Atlanta only in the
        // state, so the country reading must not shut it out.
        QTest::newRow("second part a state that is also a country")
            << "Atlanta, Georgia" << QStringList{"Atlanta/Georgia/US"};
        // Big Harbour would fit as well, since it lies in the US state of Georgia and has Tbilisi
        // among its alternate names. Only the city in the country of Georgia may come back.
        QTest::newRow("an alternate name stays in the country named")
            << "Tbilisi, Georgia" << QStringList{"Tbilisi/Tbilisi/GE"};
        QTest::newRow("second part a country code")
            << "Springfield, USA"
            << QStringList{"Springfield/Massachusetts/US", "Springfield/Illinois/US", "Big Harbour/Georgia/US"};
        QTest::newRow("second part a region code") << "Springfield,IL" << QStringList{"Springfield/Illinois/US"};
        // Spaces around each part are ignored. Of three parts the first is the city, the second
        // the region and the last the country.
        QTest::newRow("three parts") << " Springfield , Illinois , United States "
                                     << QStringList{"Springfield/Illinois/US"};
        QTest::newRow("country in its own language") << "Madrid, España" << QStringList{"Madrid/Madrid/ES"};
        // Empty parts do not hold a position: Madrid counts as the first part and Spain as the
        // second, despite the commas before and between them.
        QTest::newRow("empty parts skipped") << ",,Madrid,,Spain," << QStringList{"Madrid/Madrid/ES"};
        // The invisible characters stand inside the city and both inside and after the country, so
        // they have to be ignored in the qualifier as well as in the name.
        QTest::newRow("zero-width characters ignored")
            << QString::fromUtf8("Ma\u200Bdrid, Sp\u200Dain\uFEFF") << QStringList{"Madrid/Madrid/ES"};
        // Without any part there is no city, which gives an empty result and not a refusal.
        QTest::newRow("only commas") << ",,," << QStringList{};
        QTest::newRow("empty") << "" << QStringList{};
    }
    void readsOneQueryLine() {
        QFETCH(QString, query);
        QFETCH(QStringList, found);
        const AtlasSearch search = smallAtlas().search(query.toStdString());
        QCOMPARE(describe(search.Places), found);
        QCOMPARE(search.UnknownQualifier, std::string());
    }

    void saysHowARowMatched() {
        const AtlasSearch search = smallAtlas().search("tiflis");
        // QCOMPARE leaves the function when it fails, so the two indexed reads below never reach
        // past the end of a shorter result.
        QCOMPARE(search.Places.size(), std::size_t(2));
        // MatchedName has the table's spelling, "Tiflis", not the "tiflis" that was typed. It
        // stays empty when the place's own name matched.
        QCOMPARE(search.Places[0].MatchedName, std::string("Tiflis"));  // Big Harbour, by an alternate name
        QCOMPARE(search.Places[1].MatchedName, std::string("Tiflis"));  // Tbilisi, by one too
        QCOMPARE(smallAtlas().search("Tbilisi").Places[0].MatchedName, std::string());  // its own name
    }

    // A text after the city that names no region or country finds nothing, and is named.
    void refusesUnknownQualifiers_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("unknown");
        QTest::newRow("misspelt state") << "Springfield, Ilinois"
                                        << "Ilinois";
        // Illinois is known, but one unknown part is enough to refuse the query. Dropping it would
        // answer a question the user did not ask.
        QTest::newRow("misspelt country, three parts") << "Springfield, Illinois, Untied States"
                                                       << "Untied States";
        // The last of three parts has to be a country. Illinois is accepted in second position and
        // refused in third, though the text is the same.
        QTest::newRow("a region where the country goes") << "Springfield, Illinois, Illinois"
                                                         << "Illinois";
        // City, region code and country code would be enough for a match, yet the extra part
        // between them is not passed over.
        QTest::newRow("an unknown part between") << "Springfield, Sangamon, IL, USA"
                                                 << "Sangamon";
        // Neither part is known, and the one nearest the city is reported. It comes back without
        // the spaces around it.
        QTest::newRow("the first unknown part is named") << " Springfield ,  Atlantis , Utopia "
                                                         << "Atlantis";
    }
    void refusesUnknownQualifiers() {
        QFETCH(QString, query);
        QFETCH(QString, unknown);
        const AtlasSearch search = smallAtlas().search(query.toStdString());
        QVERIFY(search.Places.empty());
        QCOMPARE(text(search.UnknownQualifier), unknown);
        // The message quotes the part as typed, capitals included, and not its folded key, so that
        // users recognise their own text.
        QCOMPARE(text(search.refusal()), "No region or country called '" + unknown + "'");
    }

    void refusesUnknownRegionOrCountryFields() {
        // The search with separate fields refuses in the same way as the one with a single line:
        // no places, and the text that was not recognised.
        const AtlasSearch region = smallAtlas().search("Springfield", "Atlantis", "");
        QVERIFY(region.Places.empty());
        QCOMPARE(region.UnknownQualifier, std::string("Atlantis"));
        // The spaces around the name are trimmed before it is reported.
        const AtlasSearch country = smallAtlas().search("Springfield", "", " Utopia ");
        QVERIFY(country.Places.empty());
        QCOMPARE(country.UnknownQualifier, std::string("Utopia"));
        // The country field takes countries only.
        QCOMPARE(smallAtlas().search("Springfield", "", "Illinois").UnknownQualifier, std::string("Illinois"));
    }

    void givesEveryField() {
        // The Málaga line refers to region 5 and zone 3. Counted from 0 over the region and zone
        // lines, these are Andalusia and Europe/Madrid; the country code ES comes with the region
        // line and leads to Spain.
        const auto found = smallAtlas().search("Málaga", "", "").Places;
        QCOMPARE(found.size(), std::size_t(1));
        const AtlasPlace& p = found.front();
        QCOMPARE(p.Name, std::string("Málaga"));
        QCOMPARE(p.Region, std::string("Andalusia"));
        QCOMPARE(p.Country, std::string("Spain"));
        QCOMPARE(p.CountryCode, std::string("ES"));
        // QCOMPARE allows doubles only a tiny relative difference, so the four decimals of the
        // table must survive storage; a value that had passed through a float would fail.
        QCOMPARE(p.Latitude, 36.7202);
        QCOMPARE(p.Longitude, -4.4203);
        QCOMPARE(p.Zone, std::string("Europe/Madrid"));
        QCOMPARE(p.Population, std::int64_t(568305));
        QCOMPARE(p.MatchedName, std::string());
    }

    void keepsTheLimit() {
        // The limit applies after ranking. The first Springfield in the table is the one in
        // Illinois, so stopping at the first line that matches would give the wrong place.
        QCOMPARE(describe(smallAtlas().search("Springfield", "", "", 1).Places),
                 QStringList{"Springfield/Massachusetts/US"});
        // A limit of zero means no results, not an unlimited number.
        QVERIFY(smallAtlas().search("Springfield", "", "", 0).Places.empty());
    }

    void skipsAndReportsLinesOutOfFormat() {
        // Declared as an array so that sizeof covers the bytes after the inner nul. A string built
        // from a plain pointer would end at "Nul", and the line would then fail for having too few
        // fields.
        static const char NulLine[] = "P\tNul\0inside\t\t0\t1.0\t1.0\t0\t10\n";  // a nul inside a name
        const std::string table = std::string(SmallTable) + "P\tNowhere\t\t99\t1.0\t1.0\t0\t10\n"  // no region 99
                                  + "P\tPolaris\t\t0\t91.0\t1.0\t0\t10\n"   // latitude past the pole
                                  + "P\tShort\t\t0\t1.0\t1.0\t0\n"          // a field missing
                                  + "P\tNumbers\t\t0\t1.0\t1.0\t0\tmany\n"  // population not a number
                                  + "R\tXX\t01\tNo country\t\n"             // country not listed
                                  + "Q\tstray line\n"
                                  + "P\tFine\t\t0\t1.23456\t1.0\t0\t10\n"  // finer than the table's 1/10,000
                                  + "P\tPoint\t\t0\t1.\t1.0\t0\t10\n"      // no decimals after the point
                                  + std::string(NulLine, sizeof NulLine - 1)
                                  + "P\tEquator\t\t0\t-0.5\t7\t0\t10\n";  // fewer decimals: read
        std::vector<std::size_t> unread;
        const PlaceAtlas atlas = placeAtlasFromText(table, &unread);
        QCOMPARE(unread, (std::vector<std::size_t>{25, 26, 27, 28, 29, 30, 31, 32, 33}));
        // Eight places from the small table and the Equator. A bad line costs only itself; reading
        // goes on with the next one.
        QCOMPARE(atlas.placeCount(), std::size_t(9));
        const auto equator = atlas.search("Equator", "", "").Places;
        QCOMPARE(equator.size(), std::size_t(1));
        // The sign has to be kept although the whole part is zero: parsing "-0" and the decimals
        // separately could easily turn this into +0.5.
        QCOMPARE(equator.front().Latitude, -0.5);
        QCOMPARE(equator.front().Longitude, 7.0);
        // A reported line must leave nothing behind, not even a place with a corrected latitude or
        // without a region.
        QVERIFY(atlas.search("Polaris", "", "").Places.empty());
        QVERIFY(atlas.search("Nowhere", "", "").Places.empty());
    }

    // A table larger than one piece of the compiled block: texts and numbers across piece boundaries.
    void searchesATableOfManyPieces() {
        std::string table = "C\tES\tESP\tSpain\t\nR\tES\t29\tMadrid\t\nZ\tEurope/Madrid\n";
        const int count = 6000;
        // Every place gets its own names and population, so a text or number read from the wrong
        // position shows up. Place 0 has 6,000 people and place 5,999 has 1. The latitudes run
        // from 40.1000 to 40.6999, which keeps them at four decimals.
        for (int i = 0; i < count; ++i)
            table += "P\tPlace " + std::to_string(i) + "\tOther name " + std::to_string(i) + "|Third name "
                     + std::to_string(i) + "\t0\t40." + std::to_string(1000 + i % 9000) + "\t-3.5\t0\t"
                     + std::to_string(count - i) + "\n";
        std::vector<std::size_t> unread;
        const PlaceAtlas atlas = placeAtlasFromText(table, &unread);
        QVERIFY(unread.empty());
        QCOMPARE(atlas.placeCount(), std::size_t(count));
        // The first and last places, and neighbours on both sides of 2,048 and 4,096, where an
        // error at a boundary would show.
        for (const int i : {0, 1, 2047, 2048, 4095, 4096, count - 1}) {
            // The third name is the last text of its line, so finding it depends on the texts
            // before it being measured correctly. One result for "Third name 1" also shows that
            // "Third name 10" does not match.
            const auto found = atlas.search("Third name " + std::to_string(i) + ", Spain").Places;
            QCOMPARE(found.size(), std::size_t(1));
            QCOMPARE(found[0].Name, "Place " + std::to_string(i));
            QCOMPARE(found[0].Population, std::int64_t(count - i));
            QCOMPARE(found[0].MatchedName, "Third name " + std::to_string(i));
        }
    }

    // The built-in table, through searches that once gave the wrong place or nothing.
    void builtInAtlasFindsKnownPlaces_data() {
        // Each row gives a query and the place expected first in its result. Later results are not
        // looked at, so a row tests the ranking as much as the presence of the place.
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("countryCode");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::newRow("city, region, country") << "Madrid, Madrid, Spain"
                                               << "Madrid"
                                               << "Madrid"
                                               << "ES"
                                               << "Europe/Madrid" << 40.42 << -3.70;
        QTest::newRow("accented name") << "Zürich"
                                       << "Zürich"
                                       << "Zurich"
                                       << "CH"
                                       << "Europe/Zurich" << 47.37 << 8.55;
        // The answer is the table's own spelling, Zürich, whatever was typed; the region is
        // written without the accent there.
        QTest::newRow("plain lower case") << "zurich"
                                          << "Zürich"
                                          << "Zurich"
                                          << "CH"
                                          << "Europe/Zurich" << 47.37 << 8.55;
        QTest::newRow("a zero-width space inside") << QString::fromUtf8("Z\u200Burich") << "Zürich"
                                                   << "Zurich"
                                                   << "CH"
                                                   << "Europe/Zurich" << 47.37 << 8.55;
        QTest::newRow("without the tilde") << "Sao Paulo"
                                           << "São Paulo"
                                           << "São Paulo"
                                           << "BR"
                                           << "America/Sao_Paulo" << -23.55 << -46.64;
        // The entry's own name is New York City, so "New York" has to reach it by an alternate
        // name, while NY and USA are matched by their codes.
        QTest::newRow("state code, country code") << "New York, NY, USA"
                                                  << "New York City"
                                                  << "New York"
                                                  << "US"
                                                  << "America/New_York" << 40.71 << -74.01;
        // The country's two-letter code is GB, so UK must be known as another name for it; the
        // place still reports GB.
        QTest::newRow("UK") << "London, UK"
                            << "London"
                            << "England"
                            << "GB"
                            << "Europe/London" << 51.51 << -0.13;
        // Without the qualifier the much larger city in England would come first. The region
        // decides before population does.
        QTest::newRow("the other London") << "London, Ontario"
                                          << "London"
                                          << "Ontario"
                                          << "CA"
                                          << "America/Toronto" << 42.98 << -81.23;
        QTest::newRow("quarter-hour zone") << "Kathmandu"
                                           << "Kathmandu"
                                           << "Bagmati Province"
                                           << "NP"
                                           << "Asia/Kathmandu" << 27.70 << 85.32;
        QTest::newRow("local name of an English entry") << "München"
                                                        << "Munich"
                                                        << "Bavaria"
                                                        << "DE"
                                                        << "Europe/Berlin" << 48.14 << 11.58;
        QTest::newRow("local names of city and region") << "Milano, Lombardia"
                                                        << "Milan"
                                                        << "Lombardy"
                                                        << "IT"
                                                        << "Europe/Rome" << 45.46 << 9.19;
        QTest::newRow("state that is also a country") << "Atlanta, Georgia"
                                                      << "Atlanta"
                                                      << "Georgia"
                                                      << "US"
                                                      << "America/New_York" << 33.75 << -84.39;
        // Once a bigger place carrying the name among its alternate names came first.
        QTest::newRow("Islamabad, not Chattogram") << "Islamabad"
                                                   << "Islamabad"
                                                   << "Islamabad"
                                                   << "PK"
                                                   << "Asia/Karachi" << 33.72 << 73.04;
        QTest::newRow("Zaragoza, not Tijuana") << "Zaragoza"
                                               << "Zaragoza"
                                               << "Aragon"
                                               << "ES"
                                               << "Europe/Madrid" << 41.66 << -0.88;
        QTest::newRow("Venice, not Dayton") << "Venice"
                                            << "Venice"
                                            << "Veneto"
                                            << "IT"
                                            << "Europe/Rome" << 45.44 << 12.33;
        QTest::newRow("Montgomery, not Sahiwal") << "Montgomery"
                                                 << "Montgomery"
                                                 << "Alabama"
                                                 << "US"
                                                 << "America/Chicago" << 32.37 << -86.30;
        // Several cities have this own name, and the most populous of them leads. The one in
        // Oregon needs its state, as the test of unknown qualifiers below shows.
        QTest::newRow("Salem, not Jerusalem") << "Salem"
                                              << "Salem"
                                              << "Tamil Nadu"
                                              << "IN"
                                              << "Asia/Kolkata" << 11.65 << 78.16;
        // Niš folds to "nis", so the query counts as the place's own name. That puts it ahead of
        // larger places that have Nis only as an alternate name.
        QTest::newRow("Nis, not Nice") << "Nis"
                                       << "Niš"
                                       << "Central Serbia"
                                       << "RS"
                                       << "Europe/Belgrade" << 43.32 << 21.90;
        // Indiana is divided between several time zones, so the zone has to belong to the place
        // and cannot be derived from its state.
        QTest::newRow("Greenfield, not Greenwood") << "Greenfield, Indiana"
                                                   << "Greenfield"
                                                   << "Indiana"
                                                   << "US"
                                                   << "America/Indiana/Indianapolis" << 39.79 << -85.77;
        // Once the country was unknown and dropped.
        QTest::newRow("Venice, Italia") << "Venice, Italia"
                                        << "Venice"
                                        << "Veneto"
                                        << "IT"
                                        << "Europe/Rome" << 45.44 << 12.33;
        QTest::newRow("Sevilla, España") << "Sevilla, España"
                                         << "Sevilla"
                                         << "Andalusia"
                                         << "ES"
                                         << "Europe/Madrid" << 37.38 << -5.97;
        // The own name here is Köln. The English city name and the German country name must both
        // be found among the alternates, in the same query.
        QTest::newRow("Cologne, Deutschland") << "Cologne, Deutschland"
                                              << "Köln"
                                              << "North Rhine-Westphalia"
                                              << "DE"
                                              << "Europe/Berlin" << 50.93 << 6.95;
        QTest::newRow("Utrecht, Nederland") << "Utrecht, Nederland"
                                            << "Utrecht"
                                            << "Utrecht"
                                            << "NL"
                                            << "Europe/Amsterdam" << 52.09 << 5.12;
        // Once missing, or in a scrambled region.
        QTest::newRow("Pristina, Kosovo") << "Pristina, Kosovo"
                                          << "Pristina"
                                          << "Pristina"
                                          << "XK"
                                          << "Europe/Belgrade" << 42.67 << 21.17;
        // A population that is not known must not keep a place out of the table. The long vowels
        // of Kāshān fold to a plain a.
        QTest::newRow("a seat of unknown population") << "Kashan"
                                                      << "Kāshān"
                                                      << "Isfahan"
                                                      << "IR"
                                                      << "Asia/Tehran" << 34.00 << 51.44;
        QTest::newRow("another one") << "Ogbomoso"
                                     << "Ogbomoso"
                                     << "Oyo State"
                                     << "NG"
                                     << "Africa/Lagos" << 8.13 << 4.24;
        // The time zone database puts northern Vietnam under Asia/Bangkok, so this zone is right
        // for Hanoi although it names a city in another country.
        QTest::newRow("Hanoi in Hanoi") << "Hanoi"
                                        << "Hanoi"
                                        << "Hanoi"
                                        << "VN"
                                        << "Asia/Bangkok" << 21.02 << 105.84;
        QTest::newRow("Bergen with its county") << "Bergen, Norway"
                                                << "Bergen"
                                                << "Vestland"
                                                << "NO"
                                                << "Europe/Oslo" << 60.39 << 5.32;
        QTest::newRow("a village") << "Grindelwald"
                                   << "Grindelwald"
                                   << "Bern"
                                   << "CH"
                                   << "Europe/Zurich" << 46.62 << 8.04;
        // Some lists write this country with a comma in its name, which a query line would split
        // into two parts. The place has no region, so the country follows the city directly.
        QTest::newRow("a comma-named country") << "Road Town, British Virgin Islands"
                                               << "Road Town"
                                               << ""
                                               << "VG"
                                               << "America/Tortola" << 18.43 << -64.62;
    }
    void builtInAtlasFindsKnownPlaces() {
        QFETCH(QString, query);
        QFETCH(QString, name);
        QFETCH(QString, region);
        QFETCH(QString, countryCode);
        QFETCH(QString, zone);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        const auto found = builtInAtlas().search(query.toStdString()).Places;
        // Has to come before front(), which must not be called on an empty vector.
        QVERIFY(!found.empty());
        const AtlasPlace& first = found.front();
        QCOMPARE(text(first.Name), name);
        QCOMPARE(text(first.Region), region);
        QCOMPARE(text(first.CountryCode), countryCode);
        QCOMPARE(text(first.Zone), zone);
        // The expected values have two decimals, so rounding alone accounts for up to 0.005. The
        // rest of the 0.02 degrees, about 2 km in latitude, leaves room for a slightly different
        // town centre.
        QVERIFY2(std::abs(first.Latitude - latitude) < 0.02, qPrintable(QString::number(first.Latitude)));
        QVERIFY2(std::abs(first.Longitude - longitude) < 0.02, qPrintable(QString::number(first.Longitude)));
    }

    void builtInAtlasRefusesUnknownQualifiers() {
        // If the misspelt state were simply dropped, this would answer with the Salem in Tamil
        // Nadu, a plausible but wrong place.
        const AtlasSearch search = builtInAtlas().search("Salem, Oregn");
        QVERIFY(search.Places.empty());
        QCOMPARE(search.refusal(), std::string("No region or country called 'Oregn'"));
        QCOMPARE(builtInAtlas().search("Salem, Oregon").Places.front().Region, std::string("Oregon"));
    }

    void builtInAtlasHasSpringfieldsInManyStates() {
        const auto found = builtInAtlas().search("Springfield", " ", "United States").Places;
        QSet<QString> states;
        // Becomes true at the first place matched by an alternate name and stays so. A later place
        // matched by its own name then breaks the ranking.
        bool alternates = false;
        for (std::size_t i = 0; i < found.size(); ++i) {
            const AtlasPlace& p = found[i];
            QCOMPARE(p.CountryCode, std::string("US"));
            if (p.MatchedName.empty()) {
                QVERIFY2(!alternates, "a place of that very name after one matched by an alternate name");
                QCOMPARE(p.Name, std::string("Springfield"));
                states << text(p.Region);
            }
            alternates = alternates || !p.MatchedName.empty();
            // Populations are compared only between neighbours of the same group. Where own names
            // give way to alternate ones, the population may rise again, as it does with Big
            // Harbour in the small table.
            if (i > 0 && found[i - 1].MatchedName.empty() == p.MatchedName.empty())
                QVERIFY(found[i - 1].Population >= p.Population);
        }
        // The set counts a state once, however many Springfields it has. Reaching 20 also requires
        // that the default limit of the search lets at least 20 places through.
        QVERIFY2(states.size() >= 20, qPrintable(QStringList(states.values()).join(", ")));
    }

    void builtInAtlasCoversTheWorld() {
        const PlaceAtlas& atlas = builtInAtlas();
        // Comparing addresses shows that both calls return the same atlas, so the large table is
        // not built again for each search.
        QVERIFY(&atlas == &builtInAtlas());
        QVERIFY2(atlas.placeCount() >= 120000, qPrintable(QString::number(atlas.placeCount())));
        QSet<QString> zones;
        QSet<QString> countries;
        int norwegianWithoutRegion = 0;
        int norwegian = 0;
        for (std::size_t i = 0; i < atlas.placeCount(); ++i) {
            const AtlasPlace p = atlas.place(i);
            zones << text(p.Zone);
            countries << text(p.CountryCode);
            // What the program prints for a place can be typed back: no commas in its names.
            QVERIFY2(p.Name.find(',') == std::string::npos && p.Region.find(',') == std::string::npos
                         && p.Country.find(',') == std::string::npos,
                     p.Name.c_str());
            // Norway is counted in full and by empty regions. Adding the bool adds 1 for a place
            // without a region and 0 otherwise.
            if (p.CountryCode == "NO") {
                ++norwegian;
                norwegianWithoutRegion += p.Region.empty();
            }
        }
        QCOMPARE(std::size_t(zones.size()), atlas.zoneCount());  // every zone has a place
        // Zones with few people or unusual offsets, such as the 45 minutes of Kathmandu and
        // Chatham, which a table of larger cities alone might lack. The zone's own name serves as
        // the failure message.
        for (const char* zone : {"Pacific/Kiritimati", "America/Adak", "Antarctica/Troll", "Australia/Lord_Howe",
                                 "America/Noronha", "Asia/Kathmandu", "Pacific/Chatham"})
            QVERIFY2(zones.contains(zone), zone);
        QVERIFY(countries.contains("XK"));
        // Guards the next check, which would also pass if there were no Norwegian places at all.
        QVERIFY(norwegian > 300);
        QCOMPARE(norwegianWithoutRegion, 0);
    }

    // Every place of the table, looked up as "Name, Region, Country" (the way the program prints it), is found,
    // and is the first match unless places of the same name (as the search folds it) in that region come first.
    void builtInAtlasFindsEveryPlaceByItsPrintedName() {
        const PlaceAtlas& atlas = builtInAtlas();
        std::size_t found = 0, first = 0, behindNamesakes = 0;
        QStringList missed;
        for (std::size_t i = 0; i < atlas.placeCount(); ++i) {
            const AtlasPlace p = atlas.place(i);
            // An empty region is left out together with its comma, giving "Road Town, British
            // Virgin Islands".
            const std::string query = p.Name + (p.Region.empty() ? "" : ", " + p.Region) + ", " + p.Country;
            // The limit is set high so that a place with many namesakes in its region is not cut
            // from the result and counted as not found.
            const auto places = atlas.search(query, 1000).Places;
            // A search returns places without their index, so the same place is recognised by its
            // names, country code and position. Exact comparison of the coordinates works because
            // both sides come from the same stored numbers.
            const auto same = std::find_if(places.begin(), places.end(), [&](const AtlasPlace& q) {
                return q.Name == p.Name && q.Region == p.Region && q.CountryCode == p.CountryCode
                       && q.Latitude == p.Latitude && q.Longitude == p.Longitude;
            });
            // At most ten queries are kept for the message. That is enough to fail the test, since
            // a single one makes the list non-empty.
            if (same == places.end()) {
                if (missed.size() < 10)
                    missed << text(query);
                continue;
            }
            ++found;
            if (same == places.begin())
                ++first;
            else if (std::all_of(places.begin(), same, [&](const AtlasPlace& q) {
                         // Everything ahead of the place must have matched by its own name and
                         // fold to the same key, as Sao Paulo and São Paulo would. Anything else
                         // ahead of it, such as an alternate-name match, is a ranking error and
                         // goes into the list.
                         return q.MatchedName.empty() && foldPlaceName(q.Name) == foldPlaceName(p.Name);
                     }))
                ++behindNamesakes;
            else if (missed.size() < 10)
                missed << text(query) + " after " + text(places.front().Name + "/" + places.front().MatchedName);
        }
        // Printed before the checks, so the totals are there even when one of them fails.
        qInfo("%zu places: %zu found (%zu first, %zu behind namesakes in the same region)", atlas.placeCount(), found,
              first, behindNamesakes);
        // The list is checked before the sum because its message names the queries that went
        // wrong, while the sum below gives only numbers.
        QVERIFY2(missed.isEmpty(), qPrintable(missed.join("; ")));
        QCOMPARE(first + behindNamesakes, found);
    }

    void builtInAtlasFindsNothingForOddTexts_data() {
        QTest::addColumn<QByteArray>("query");
        QTest::newRow("made-up name") << QByteArray("Xyzzyville");
        QTest::newRow("a million letters") << QByteArray(1000000, 'a');
        // The empty parts are skipped, which leaves an unknown city and a known country. A long
        // run of commas must neither exhaust the search nor change that reading.
        QTest::newRow("a million commas") << QByteArray("Xyzzyville") + QByteArray(1000000, ',') + "Spain";
        // No valid character remains: the first two bytes are never valid, and the last begins a
        // sequence that does not continue.
        QTest::newRow("broken UTF-8") << QByteArray("\xFF\xFE\xC3");
        QTest::newRow("control characters") << QByteArray("\x01\x02\x1B[31m");
        QTest::newRow("emoji") << QByteArray("\xF0\x9F\x8C\x8D, \xF0\x9F\x8C\x8E");
        // The length is given because the literal would otherwise end at the nul: 7 bytes up to
        // the comma, 2 for the comma and space, 5 for Spain. If the nul were dropped instead of
        // parting the word, the query would find Madrid.
        QTest::newRow("a place name with a nul inside") << QByteArray("Mad\0rid, Spain", 14);
    }
    void builtInAtlasFindsNothingForOddTexts() {
        QFETCH(QByteArray, query);
        // Built from pointer and size to carry the nul along. The local name hides the helper
        // function text() within this test.
        const std::string text(query.constData(), std::size_t(query.size()));
        QVERIFY(builtInAtlas().search(text).Places.empty());
        // The same text in all three fields takes it through the reading of regions and countries
        // as well as that of cities.
        QVERIFY(builtInAtlas().search(text, text, text).Places.empty());
    }
};

// The atlas needs no windows, so the test runs with a core application and works without a
// display.
QTEST_GUILESS_MAIN(TestAtlas)
#include "test_atlas.moc"

// The one rule by which a name names a saved birth (the window's check before saving, sabian's --person):
// letter case and white space at either end aside, every other difference counts. The pairs are Unicode's own
// upper and lower cases.
#include "births/BirthSearch.h"

#include <QTest>

class BirthNamesTest : public QObject {
    Q_OBJECT
private slots:
    void namesMatchAsOnePersonsName_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("same");
        QTest::newRow("ASCII letter case") << "Ann Lee"
                                           << "ANN LEE" << true;
        QTest::newRow("white space at either end") << "\t ANN LEE  "
                                                   << "ann lee" << true;
        QTest::newRow("a no-break space at the end") << "ANN LEE\u00A0"
                                                     << "Ann Lee" << true;
        QTest::newRow("spaces inside count") << "ANN  LEE"
                                             << "ANN LEE" << false;
        QTest::newRow("accented capitals") << "Émile Zoë"
                                           << "ÉMILE ZOË" << true;
        QTest::newRow("accents count") << "Zoe"
                                       << "Zoë" << false;
        QTest::newRow("Greek, final sigma") << "ΟΔΥΣΣΕΥΣ"
                                            << "Οδυσσευς" << true;
        QTest::newRow("Cyrillic") << "ЖАННА"
                                  << "жанна" << true;
        QTest::newRow("capital sharp s") << "STRAẞE"
                                         << "straße" << true;
        QTest::newRow("other letters") << "ANNA"
                                       << "ANNE" << false;
    }
    void namesMatchAsOnePersonsName() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, same);
        QCOMPARE(isSameBirthName(first.toStdString(), second.toStdString()), same);
        QCOMPARE(isSameBirthName(second.toStdString(), first.toStdString()), same);
    }
};

QTEST_GUILESS_MAIN(BirthNamesTest)
#include "test_birth_names.moc"

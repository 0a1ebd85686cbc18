// What a user reads about sabian keeps up with what it accepts: every option a command's --help names is
// described in the manual page and offered by the bash completion, and the completion offers nothing the
// command would refuse.
#include "tests/cli/SabianRun.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

const QStringList Commands = {"astrology", "numerology", "oracle", "symbol", "zones",
                              "places",    "people",     "import", "export"};

// The long options named in a text ("--full-chart", "--node"), each once.
QSet<QString> optionsIn(const QString& text) {
    QSet<QString> options;
    static const QRegularExpression option(QStringLiteral("(?<![\\w-])--[a-z][a-z-]*[a-z]"));
    for (auto match = option.globalMatch(text); match.hasNext();)
        options.insert(match.next().captured());
    return options;
}

QString sorted(const QSet<QString>& set) {
    QStringList list(set.begin(), set.end());
    list.sort();
    return list.join(QLatin1Char(' '));
}

// What the completion offers after `sabian COMMAND --`, with no other option typed yet.
QSet<QString> completionOffers(const QString& command) {
    QProcess bash;
    bash.start(QStringLiteral("bash"),
               {QStringLiteral("-c"),
                QStringLiteral("source \"$0\" && COMP_WORDS=(sabian \"$1\" --) && COMP_CWORD=2 && _sabian && "
                               "printf '%s\\n' \"${COMPREPLY[@]}\""),
                QStringLiteral(COMPLETION_PATH), command});
    if (!bash.waitForFinished(10000) || bash.exitCode() != 0)
        qFatal("the completion did not run: %s", bash.readAllStandardError().constData());
    return optionsIn(QString::fromUtf8(bash.readAllStandardOutput()));
}

// The manual page's text with roff's escaped hyphens made plain ("\-\-full\-chart" -> "--full-chart").
QString manualPage() {
    QFile page(QStringLiteral(MANUAL_PAGE_PATH));
    if (!page.open(QIODevice::ReadOnly))
        qFatal("no manual page at %s", MANUAL_PAGE_PATH);
    return QString::fromUtf8(page.readAll()).replace(QStringLiteral("\\-"), QStringLiteral("-"));
}

}  // namespace

class TestCliDocumentation : public QObject {
    Q_OBJECT

private slots:
    void everyOptionIsDocumentedAndCompleted_data() {
        QTest::addColumn<QString>("command");
        for (const QString& command : Commands)
            QTest::newRow(qPrintable(command)) << command;
    }
    void everyOptionIsDocumentedAndCompleted() {
        QFETCH(QString, command);
        const SabianRun help = runSabian({command, QStringLiteral("--help")});
        QCOMPARE(help.status, 0);
        // The usage line, the help's first, gives the command's whole grammar; the text below it may name
        // other commands' options.
        const QSet<QString> accepted = optionsIn(QString::fromUtf8(help.out.left(help.out.indexOf('\n'))));

        const QSet<QString> page = optionsIn(manualPage());
        const QSet<QString> undocumented = accepted - page;
        QVERIFY2(undocumented.isEmpty(), qPrintable("not in the manual page: " + sorted(undocumented)));

        const QSet<QString> offered = completionOffers(command);
        const QSet<QString> notOffered = accepted - offered;
        QVERIFY2(notOffered.isEmpty(), qPrintable("not offered by the completion: " + sorted(notOffered)));
        const QSet<QString> unknown = offered - accepted - QSet<QString>{QStringLiteral("--help")};
        QVERIFY2(unknown.isEmpty(), qPrintable("offered but refused by sabian " + command + ": " + sorted(unknown)));
    }
};

QTEST_GUILESS_MAIN(TestCliDocumentation)
#include "test_cli_documentation.moc"

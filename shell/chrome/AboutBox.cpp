#include "shell/chrome/AboutBox.h"

#include "shell/chrome/Controls.h"
#include "shell/chrome/LinkLabel.h"
#include "shell/chrome/ProgramLook.h"
#include "shell/chrome/Twips.h"
#include "shell/chrome/Workspace.h"
#include "zonehistory/BuiltInClockHistory.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace {
// Line1: a light grey rule, 2 wide, across the box.
class Rule final : public QWidget {
public:
    explicit Rule(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), colours::LightGrey);
    }
};
}  // namespace

frmAbout::frmAbout(Workspace& workspace, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Quillon Sabian Symbols v1.25"));
    setWindowIcon(programIcon());
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setModal(true);
    // A line taller than the first box for the credits of the data the program carries.
    setFixedSize(twipsSize(6810, 4200));
    setColours(this, colours::White, colours::Black);

    makeIconLabel(this, 120, 120, 480, 480, QStringLiteral("Program icon"))->setObjectName(QStringLiteral("Picture1"));

    makeLabel(this, QStringLiteral("Quillon Sabian Symbols v1.25"), 840, 240, 0, 0, colours::White, verdana(9.75, true))
        ->setObjectName(QStringLiteral("Label2"));
    makeLabel(this,
              QStringLiteral("Sabian Symbols are 360 symbolic images and messages corresponding to the 360 degrees of "
                             "the zodiac. Quillon Sabian Symbols offers an easy to use interface, which allows the "
                             "user to get answers to his personal queries with the help of an oracle and with the "
                             "relation of sabian symbols with astrology and numerology. "),
              240, 840, 6465, 975, colours::White, verdana(8.25))
        ->setObjectName(QStringLiteral("Label1"));

    LinkLabel* home = makeLinkLabel(this, QStringLiteral("Visit our web site"), 2640, 1920, 0, 0, colours::Cyan,
                                    verdana(8.25, false, true));
    home->setObjectName(QStringLiteral("lblHomePage"));
    home->setAccessibleDescription(webPageDescription(WebLink::HomePage));
    connect(home, &LinkLabel::clicked, this, [&workspace] { workspace.openWebPage(WebLink::HomePage); });

    makeLabel(this,
              QStringLiteral("Home Business Opportunity. Start your own Internet business and make money online. Get "
                             "this software fully branded for your website. "),
              240, 2280, 6105, 675, colours::White, verdana(8.25, true))
        ->setObjectName(QStringLiteral("Label3"));

    LinkLabel* coBrand = makeLinkLabel(this, QStringLiteral("Click here for more details."), 4320, 2880, 0, 0,
                                       colours::Cyan, verdana(8.25, false, true));
    coBrand->setObjectName(QStringLiteral("lblCoBrand"));
    coBrand->setAccessibleDescription(webPageDescription(WebLink::FullBrandPage));
    connect(coBrand, &LinkLabel::clicked, this, [&workspace] { workspace.openWebPage(WebLink::FullBrandPage); });

    auto* rule = new Rule(this);
    rule->setObjectName(QStringLiteral("Line1"));
    rule->setGeometry(0, twips(3240), twips(6900), 2);

    // Whose published data the precise planet positions are computed from, the birthplace atlas, which is
    // GeoNames' data, whose licence asks for this credit where the data is used, and the release of the
    // time-zone database whose history the birthplaces' clocks come from.
    QLabel* credits = makeLabel(this,
                                QStringLiteral("Precise positions: VSOP87 (Bretagnon and Francou) and ELP/MPP02 "
                                               "(Chapront and Francou), as the astronomia package ships them (MIT).\n"
                                               "Place atlas: GeoNames (geonames.org), licence CC BY 4.0.\n"
                                               "Clock history of birthplaces: the IANA time-zone database %1 "
                                               "(public domain).")
                                    .arg(QLatin1String(ZoneHistoryVersion().data(), qsizetype(ZoneHistoryVersion().size()))),
                                240, 3285, 5040, 870, colours::LightGrey, verdana(6.75));
    credits->setObjectName(QStringLiteral("lblDataCredits"));
    credits->setWordWrap(true);

    QPushButton* ok = makeButton(this, QStringLiteral("&OK"), 5400, 3360, 1260, 345);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // The box opens with the focus on OK, so Enter closes it; Tab reaches the two links before it.
    ok->setFocus();
}

void frmAbout::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A dialog opens over its parent window; this box belongs in the middle of the screen, frame included.
    const QWidget* owner = parentWidget() ? parentWidget()->window() : this;
    if (const QScreen* screen = owner->screen()) {
        const QRect area = screen->geometry();
        const QSize outer = frameGeometry().size();
        move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
    }
}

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
// The height in twips of the band added above the rule for the licence, the data credits and the bug link.
constexpr int LegalBand = 1560;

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
    setFixedSize(twipsSize(6810, 3870 + LegalBand));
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

    // Below the maker's texts, a band the box was made taller for: the licence and the absence of warranty,
    // whose published data the precise planet positions and the birthplace atlas are made from (GeoNames'
    // licence asks for this credit, and for saying that the data was changed), and where to report a bug.
    QLabel* licence = makeLabel(this,
                                QStringLiteral("Free software under the GNU General Public License, version 3 or "
                                               "later. It comes with ABSOLUTELY NO WARRANTY."),
                                240, 3180, 6330, 330, colours::LightGrey, verdana(6.75));
    licence->setObjectName(QStringLiteral("lblLicence"));
    licence->setWordWrap(true);
    QLabel* credits = makeLabel(
        this,
        QStringLiteral("Planet positions: VSOP87 planetary and ELP/MPP02 lunar series "
                       "(Bretagnon, Chapront, Francou), as the astronomia package ships them "
                       "(MIT licence). Places: GeoNames place names and coordinates "
                       "(geonames.org), licence CC BY 4.0, "
                       "abridged: smaller places and most alternate names left out, "
                       "coordinates rounded. Clock history of birthplaces: the IANA "
                       "time-zone database %1 (public domain).")
            .arg(QLatin1String(ZoneHistoryVersion().data(), qsizetype(ZoneHistoryVersion().size()))),
        240, 3540, 6330, 900, colours::LightGrey, verdana(6.75));
    credits->setObjectName(QStringLiteral("lblDataCredits"));
    credits->setWordWrap(true);

    LinkLabel* bugs = makeLinkLabel(this, QStringLiteral("Report a bug"), 240, 4500, 0, 0, colours::Cyan,
                                    verdana(6.75, false, true));
    bugs->setObjectName(QStringLiteral("lblBugTracker"));
    bugs->setAccessibleDescription(webPageDescription(WebLink::BugTrackerPage));
    connect(bugs, &LinkLabel::clicked, this, [&workspace] { workspace.openWebPage(WebLink::BugTrackerPage); });

    // The rule and OK keep their places under the band.
    auto* rule = new Rule(this);
    rule->setObjectName(QStringLiteral("Line1"));
    rule->setGeometry(0, twips(3240 + LegalBand), twips(6900), 2);

    QPushButton* ok = makeButton(this, QStringLiteral("&OK"), 5400, 3360 + LegalBand, 1260, 345);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // The box opens with the focus on OK, so Enter closes it; Tab reaches the three links before it.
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

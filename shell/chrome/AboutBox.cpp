#include "AboutBox.h"

#include "Controls.h"
#include "LinkLabel.h"
#include "ProgramLook.h"
#include "Twips.h"
#include "Workspace.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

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
    setFixedSize(twipsSize(6810, 3870));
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

    // The birthplace atlas is GeoNames' data, whose licence asks for this credit where the data is used.
    makeLabel(this, QStringLiteral("Place atlas: GeoNames (geonames.org), licence CC BY 4.0"), 240, 3420, 0, 0,
              colours::White, verdana(6.75))
        ->setObjectName(QStringLiteral("lblAtlasCredit"));

    QPushButton* ok = makeButton(this, QStringLiteral("&OK"), 5400, 3360, 1260, 345);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // The box opens with the focus on OK, so Enter closes it; Tab reaches the two links before it.
    ok->setFocus();
}

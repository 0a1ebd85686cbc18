#include "oracle/frmSabianOracleMain.h"

#include "common/UniformRandom.h"
#include "oracle/OracleDraw.h"
#include "oracle/OracleResult.h"
#include "platform/Services.h"
#include "shell/chrome/Controls.h"
#include "shell/chrome/PleaseWaitPanel.h"
#include "shell/chrome/ProgramLook.h"
#include "shell/chrome/Twips.h"
#include "shell/symbolresult/PictureBox.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>

namespace {
// The line under the picture has room for one line only. Where the substitute for Verdana runs wider than
// its box, the label grows to its text around the same centre instead of wrapping out of sight.
void keepOnOneLine(QLabel* label) {
    label->setWordWrap(false);
    const int needed = label->sizeHint().width();
    if (needed <= label->width())
        return;
    QRect box = label->geometry();
    const int centre = box.center().x();
    box.setWidth(needed);
    box.moveLeft(centre - needed / 2);
    label->setGeometry(box);
}
}  // namespace

frmSabianOracleMain::frmSabianOracleMain(Workspace& workspace)
    : ReadingWindow(workspace, ReadingSlot::OracleMain, QStringLiteral("Quillon Sabian Symbols Oracle"), 6570, 4635) {
    setObjectName(QStringLiteral("frmSabianOracleMain"));

    QWidget* frame2 = makePanel(this, 20, 0, 6540, 615, colours::Black);
    frame2->setObjectName(QStringLiteral("Frame2"));
    addBanner(frame2, 0, 120, 6600, 465);

    QWidget* frame1 = makePanel(this, 20, 600, 6540, 3255, colours::Black);
    frame1->setObjectName(QStringLiteral("Frame1"));
    makeLabel(frame1, QStringLiteral("Welcome to the Quillon Sabian Symbols Oracle !"), 1320, 240, 0, 0,
              colours::LightCyan, verdana(8.25, true))
        ->setObjectName(QStringLiteral("Label5"));
    makeLabel(frame1,
              QStringLiteral("Sabian Symbols are 360 symbolic images and messages corresponding to the 360 degrees of "
                             "the zodiac. Get your Sabian symbol Reading now!"),
              120, 480, 6255, 495, colours::LightYellow, verdana(8.25))
        ->setObjectName(QStringLiteral("Label1"));

    m_findPicture = new PictureBox(frame1);
    m_findPicture->setObjectName(QStringLiteral("picFindSabianSymbol"));
    m_findPicture->setSource(QStringLiteral(":/quillon/findsymbol.svg"));
    m_findPicture->setGeometry(twipsRect(2400, 1080, 1920, 1665));
    m_findPicture->setCursor(linkPointer());
    m_findPicture->setClickable(true);
    m_findPicture->setAccessibleName(QStringLiteral("Find my Sabian symbol"));
    m_findPicture->setAccessibleDescription(
        QStringLiteral("Think of your problem, then click this picture or press Enter or Space on it to draw "
                       "your Sabian symbol"));
    // The reading runs from the event loop rather than inside the picture's mouse handler: the window, and
    // the picture with it, may be unloaded while the reading waits.
    connect(m_findPicture, &PictureBox::clicked, this, [this] {
        QMetaObject::invokeMethod(
            qApp,
            [window = QPointer<frmSabianOracleMain>(this)] {
                if (window && !window->isUnloaded())
                    window->findSymbol();
            },
            Qt::QueuedConnection);
    });

    m_message = makePleaseWaitPanel(frame1, 1778, 1800);

    QLabel* clickMessage = makeLabel(frame1, QStringLiteral("Think Of Your Problem And Click On The Above Image"), 480,
                                     2820, 5415, 315, colours::Red, verdana(9, true), Qt::AlignHCenter | Qt::AlignTop);
    clickMessage->setObjectName(QStringLiteral("lblClickMessage"));
    keepOnOneLine(clickMessage);

    QWidget* frame5 = makePanel(this, 20, 3840, 6540, 780, colours::Black);
    frame5->setObjectName(QStringLiteral("Frame5"));
    addBrandingLinks(frame5, 120, 120, 6225, 615);

    QMenu* file = addMenu(QStringLiteral("&File"), QStringLiteral("mnuFile"));
    connect(addMenuItem(file, QStringLiteral("E&xit"), QStringLiteral("mnuExit")), &QAction::triggered, this,
            [this] { unload(); });
    addHelpMenu();

    // The window opens with the focus on the picture, so Enter or Space asks the oracle at once.
    setFirstBox(m_findPicture);
    m_findPicture->setFocus();
}

void frmSabianOracleMain::resetForNewQuestion() {
    m_findPicture->show();
    m_message->hide();
    m_findPicture->setFocus();
}

void frmSabianOracleMain::findSymbol() {
    if (m_waiting)
        return;
    m_waiting = true;
    parkFocus();
    m_findPicture->hide();
    m_message->show();

    // While the wait runs the event loop, this window may be unloaded (and even destroyed): everything
    // needed afterwards is held outside it.
    Workspace& workspace = this->workspace();
    Services& services = workspace.services();
    if (!waitForReading(this))
        return;
    m_waiting = false;

    const OracleDrawing drawing = DrawOracleSymbol(services.random);
    SymbolResultWindow* result = ShowSymbolReading(workspace, OracleResult(), drawing.symbol, drawing.picture);
    hideWindow();
    if (result)
        result->showWindow();
    workspace.setWelcomePanelVisible(false);
}

/*
 * Builds the numerology question window and carries one reading from typed text to result window.
 * The button and the menu item both lead to findReading, which works out the symbol number, swaps
 * the button for the "Please Wait" panel and lets the event loop run until the wait ends. It then
 * draws a picture, fills the result window and hides this one. m_waiting stops a second reading
 * from starting inside the first, and resetForNewQuestion undoes the swap for the next question.
 */
#include "numerology/frmSabianNumerologyMain.h"

#include "numerology/NumerologyResult.h"
#include "numerology/NumerologySum.h"
#include "platform/MessageBoxes.h"
#include "platform/Services.h"
#include "shell/chrome/Controls.h"
#include "shell/chrome/LinkLabel.h"
#include "shell/chrome/PleaseWaitPanel.h"
#include "shell/chrome/ProgramLook.h"
#include "shell/chrome/Twips.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace {
const QString WindowTitle = QStringLiteral("Quillon Sabian Symbols Numerology");
const QString EmptyTextMessage = QStringLiteral("Please Enter Your Problem or Name !");
// Shared by the button and the menu item, so both read the same; the ampersand makes S the
// keyboard mnemonic.
const QString FindCaption = QStringLiteral("Find My &Sabian Symbol Numerology Reading");
}  // namespace

frmSabianNumerologyMain::frmSabianNumerologyMain(Workspace& workspace)
    : ReadingWindow(workspace, ReadingSlot::NumerologyMain, WindowTitle, 6570, 4635) {
    setObjectName(QStringLiteral("frmSabianNumerologyMain"));

    QWidget* frame2 = makePanel(this, 20, 0, 6540, 615, colours::Black);
    frame2->setObjectName(QStringLiteral("Frame2"));
    addBanner(frame2, 0, 120, 6600, 465);

    QWidget* frame1 = makePanel(this, 20, 600, 6540, 3255, colours::Black);
    frame1->setObjectName(QStringLiteral("Frame1"));

    makeLabel(frame1, QStringLiteral("Welcome to the Quillon Sabian Symbols Numerology !"), 878, 240, 0, 0,
              colours::LightCyan, verdana(8.25, true))
        ->setObjectName(QStringLiteral("Label5"));

    LinkLabel* label2 = makeLinkLabel(
        frame1,
        QStringLiteral("Sabian Symbols are 360 symbolic images and messages corresponding to the 360 degrees of the "
                       "zodiac. Get your Sabian Symbols Numerology Reading now!"),
        120, 480, 6375, 615, colours::LightYellow, verdana(8.25, true), Qt::AlignHCenter | Qt::AlignTop);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setAccessibleDescription(webPageDescription(WebLink::FullBrandPage));
    // Inside the lambda a plain workspace would name the constructor's parameter, which is not
    // captured, so the method is reached through this.
    connect(label2, &LinkLabel::clicked, this, [this] { this->workspace().openWebPage(WebLink::FullBrandPage); });

    QLabel* caption = makeLabel(frame1, QStringLiteral("Enter Your Problem Or Name Here"), 1815, 1200, 0, 0,
                                colours::White, verdana(8.25, true, true));
    caption->setObjectName(QStringLiteral("Label1"));

    txtName = new QPlainTextEdit(frame1);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setAccessibleName(QStringLiteral("Your problem or name"));
    caption->setBuddy(txtName);
    // A twip is 1/1440 inch, so 5625 by 585 is 375 by 39 pixels at 96 pixels per inch.
    txtName->setGeometry(twipsRect(473, 1440, 5625, 585));
    txtName->setFont(verdana(8.25));
    txtName->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtName->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtName->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab leaves the box instead of entering a tab character, so the button can be reached from
    // the keyboard.
    txtName->setTabChangesFocus(true);
    setColours(txtName, colours::Black, colours::LightGrey);
    // The filter sees each key press before the box does, which lets eventFilter replace it.
    txtName->installEventFilter(this);

    picMessage = makePleaseWaitPanel(frame1, 1800, 2040);

    cmdNext = makeButton(frame1, FindCaption, 525, 2640, 5625, 495);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    connect(cmdNext, &QPushButton::clicked, this, &frmSabianNumerologyMain::findReading);

    QWidget* frame5 = makePanel(this, 20, 3840, 6540, 780, colours::Black);
    frame5->setObjectName(QStringLiteral("Frame5"));
    addBrandingLinks(frame5, 173, 120, 6225, 615);

    QMenu* file = addMenu(QStringLiteral("&File"), QStringLiteral("mnuFile"));
    connect(addMenuItem(file, FindCaption, QStringLiteral("mnuNext")), &QAction::triggered, this,
            &frmSabianNumerologyMain::findReading);
    connect(addMenuItem(file, QStringLiteral("E&xit"), QStringLiteral("mnuExit")), &QAction::triggered, this,
            &ReadingWindow::unload);
    addHelpMenu();

    setFirstBox(txtName);
    txtName->setFocus();
}

// m_waiting needs no reset here: findReading clears it before it opens the result window.
void frmSabianNumerologyMain::resetForNewQuestion() {
    cmdNext->show();
    picMessage->hide();
    txtName->setFocus();
}

bool frmSabianNumerologyMain::eventFilter(QObject* watched, QEvent* event) {
    // Typed small letters a to z enter the box as capitals; every other key passes unchanged (Enter starts
    // a new line, as in any multi-line box).
    if (watched == txtName && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Keys without text, such as Shift alone, fail the size test, and accented letters fall
        // outside a to z.
        if (text.size() == 1 && text.at(0) >= QLatin1Char('a') && text.at(0) <= QLatin1Char('z')) {
            // The copy differs only in its text: a typed "a" keeps its key code, modifiers and
            // repeat state but carries "A".
            QKeyEvent capital(QEvent::KeyPress, key->key(), key->modifiers(), text.toUpper(), key->isAutoRepeat(),
                              ushort(key->count()));
            // The copy passes through this filter again, but its capital fails the a to z test, so
            // it goes on to the box and does not loop. sendEvent returns after delivery, so the
            // event may live on the stack.
            QCoreApplication::sendEvent(txtName, &capital);
            return true;
        }
    }
    return ReadingWindow::eventFilter(watched, event);
}

void frmSabianNumerologyMain::findReading() {
    // A request while "Please Wait" is shown (the menu item stays usable) is ignored.
    if (m_waiting)
        return;

    Workspace& host = workspace();
    // Copied before the wait, so typing meanwhile cannot change the reading. The string is UTF-8,
    // and no byte of a non-ASCII character falls within A to Z or a to z.
    const std::string text = txtName->toPlainText().toStdString();
    if (!HasCountedLetter(text)) {
        // An empty box, and a text of nothing but spaces, digits or punctuation, has no symbol.
        host.services().messages.show(this, EmptyTextMessage, MessageIcon::Information);
        txtName->setFocus();
        return;
    }
    // The check above ensures a number from 1 to 360; "CAB" gives 3 + 1 + 2 = 6.
    const SymbolNumber n = NumerologySymbol(text);

    // Comes before the button is hidden, because Qt passes the focus on when the widget holding it
    // is hidden.
    parkFocus();
    cmdNext->hide();
    picMessage->show();
    // Set before the event loop runs, since the menu item could call this method again from inside
    // the wait.
    m_waiting = true;

    // The wait hands control to the event loop: the user may unload this window (navigation, File > Exit,
    // the close box) meanwhile. Then the reading is abandoned.
    if (!waitForReading(this))
        return;
    m_waiting = false;

    // Only the picture is left to chance: the same text gives the same symbol, but its picture may
    // differ.
    const PictureIndex k = DrawPictureIndex(host.services().random);
    SymbolResultWindow* result = ShowSymbolReading(host, NumerologyResult(), n, k, QString::fromStdString(text));
    hideWindow();
    result->showWindow();
    host.setWelcomePanelVisible(false);
}

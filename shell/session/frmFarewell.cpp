/*
 * Builds and runs the closing window: a randomly drawn message, a forum button, a panel about
 * other programs and a referral form. The constructor lays everything out and connects the
 * buttons, and showFarewell then centres and shows the window. While the user types, eventFilter
 * swaps placeholders in and out and keeps spaces out of the address boxes. submit trims and checks
 * the texts, then hands them to the browser as a web address. The Exit button and closeEvent both
 * lead to m_end, the callback given at construction.
 */
#include "shell/session/frmFarewell.h"

#include "common/UniformRandom.h"
#include "platform/Browser.h"
#include "platform/Clock.h"
#include "platform/MessageBoxes.h"
#include "platform/Services.h"
#include "shell/chrome/Controls.h"
#include "shell/chrome/LinkLabel.h"
#include "shell/chrome/ProgramLook.h"
#include "shell/chrome/Twips.h"
#include "shell/chrome/WebLinks.h"
#include "shell/session/Referral.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <utility>

namespace {
namespace ph = referral_placeholders;

const QColor Navy{0x00, 0x00, 0x80};
const QColor Maroon{0x80, 0x00, 0x00};
const QColor LinkBlue{0x00, 0x00, 0xFF};
const QColor PanelColour{0xF0, 0xF0, 0xFF};

// Serves as both the window title and the large heading inside the window.
const QString ProductTitle = QStringLiteral("Quillon Sabian Symbols v1.25");

// The placeholder is put in as real text, not as QLineEdit's own placeholder, so text() returns
// it. That is why eventFilter has to clear it and the check in submit has to recognise it. Two
// boxes fill a row of the frame: 120 + 3420 + 120 = 3660 is the left edge of the second, which
// ends at 7080, 120 short of the frame's 7200.
QLineEdit* makeBox(QWidget* parent, const QString& name, const QString& placeholder, int left, int top) {
    auto* box = new QLineEdit(placeholder, parent);
    box->setObjectName(name);
    box->setGeometry(twipsRect(left, top, 3420, 345));
    box->setFont(verdana(8.25));
    // Black on white, whatever colour the frame's caption has.
    setColours(box, colours::Black, colours::White);
    return box;
}
}  // namespace

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// The constructor's draw uses the number 4 and the limit 3, which have to change together with the
// size of this array.
const std::array<QString, 4>& frmFarewell::messages() {
    static const std::array<QString, 4> texts{
        QStringLiteral("Thank you for spending time with the Sabian symbols. Programs like this one stay free "
                       "because people meet in our forum: please call in regularly, share what the symbols "
                       "showed you and join the conversation."),
        QStringLiteral("Enjoyed your reading? The best way to keep programs like this one going is to be part of "
                       "our forum. Visit it often, ask your questions and answer those of others: every post "
                       "helps."),
        QStringLiteral("Our forum is where this program grows. Make a habit of dropping by, tell us about your "
                       "readings and lend a hand to newcomers. Your regular visits are what support free "
                       "programs like this one."),
        QStringLiteral("Before you go: we would love to see you in our forum, and not only once. Come back "
                       "often and take part in the discussions there; it is the simplest way to support "
                       "programs like this one."),
    };
    return texts;
}

// The services are held by reference and must outlive the window. endApplication may be empty, and
// is tested before each call.
frmFarewell::frmFarewell(Services& services, std::function<void()> endApplication, QWidget* parent)
    : QWidget(parent, Qt::Window), m_services(services), m_end(std::move(endApplication)) {
    setObjectName(QStringLiteral("frmFarewell"));
    setWindowTitle(ProductTitle);
    setWindowIcon(programIcon());
    // Fixed single border with a close box only, above all other windows.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Qt deletes the window once a close is accepted, so it has to be created with new, and a
    // plain pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    // The layout is in twips with margins of 120: the left column ends at 120 + 7200 = 7320, the
    // panel runs from 7440 to 10995, and both the frame and the Exit button end at 4605 of 4725.
    setFixedSize(twipsSize(11115, 4725));
    setColours(this, colours::Black, colours::White);

    makeIconLabel(this, 120, 120, 600, 600, QStringLiteral("Program icon"))->setObjectName(QStringLiteral("picIcon"));

    makeLabel(this, ProductTitle, 840, 180, 0, 0, Navy, verdana(15.75, true))
        ->setObjectName(QStringLiteral("lblTitle"));

    // A fresh seed, then one of the four messages.
    m_services.random.seed(m_services.clock.seed());
    // A draw of 0.6 gives 2.4, cut to message 2. The clamp keeps the index inside the array even
    // if the draw were exactly 1, which would give 4.
    m_messageIndex = std::clamp(static_cast<int>(m_services.random.next() * 4), 0, 3);
    m_message = makeLabel(this, messages()[static_cast<std::size_t>(m_messageIndex)], 120, 840, 7200, 1110, Maroon,
                          verdana(9.75, true));
    m_message->setObjectName(QStringLiteral("lblMessage"));

    // A check box drawn as a toggle button: a click that ticks it opens the forum and unticks it again.
    m_visit = makeButton(this, QStringLiteral("Click Here To Visit Our Forum Now"), 120, 2040, 7200, 405);
    m_visit->setObjectName(QStringLiteral("chkVisit"));
    m_visit->setAccessibleDescription(webPageDescription(WebLink::HomePage));
    m_visit->setCheckable(true);
    connect(m_visit, &QPushButton::clicked, this, [this](bool ticked) {
        if (!ticked)
            return;
        // Unticking comes first, so the button is ready for the next click. setChecked does not
        // emit clicked, so this handler is not entered again.
        m_visit->setChecked(false);
        m_services.browser.open(webAddress(WebLink::HomePage));
    });

    buildReferFriend();
    buildSidePanel();

    QPushButton* close = makeButton(this, QStringLiteral("E&xit"), 9660, 4170, 1335, 435);
    close->setObjectName(QStringLiteral("cmdClose"));
    // This button calls m_end directly and does not close the window itself; the close box gets
    // there through closeEvent.
    connect(close, &QPushButton::clicked, this, [this] {
        if (m_end)
            m_end();
    });
}

// Positions here are relative to the panel, not the window: a width of 3315 with 120 on either
// side fills the panel's 3555.
void frmFarewell::buildSidePanel() {
    QWidget* panel = makePanel(this, 7440, 120, 3555, 3885, PanelColour);
    panel->setObjectName(QStringLiteral("picOtherPrograms"));
    makeLabel(panel, QStringLiteral("More From Our Workshop"), 120, 120, 3315, 300, Navy, verdana(9.75, true),
              Qt::AlignHCenter | Qt::AlignTop)
        ->setObjectName(QStringLiteral("lblOtherProgramsTitle"));
    makeLabel(panel,
              QStringLiteral("Sabian symbols are only one of our interests. We also write small, friendly programs "
                             "for astrology charts, tarot, numerology, dream journals and everyday planning. "
                             "Each one is easy to learn and most of them cost nothing to try. New titles appear "
                             "several times a year, many of them shaped by ideas from our forum members."),
              120, 540, 3315, 2400, colours::Black, verdana(8.25))
        ->setObjectName(QStringLiteral("lblOtherPrograms"));
    LinkLabel* more = makeLinkLabel(panel, QStringLiteral("See all our programs"), 120, 2880, 3315, 300, LinkBlue,
                                    verdana(8.25, true, true), Qt::AlignHCenter | Qt::AlignTop);
    more->setObjectName(QStringLiteral("lblMorePrograms"));
    more->setAccessibleDescription(webPageDescription(WebLink::MoreProgramsPage));
    connect(more, &LinkLabel::clicked, this,
            [this] { m_services.browser.open(webAddress(WebLink::MoreProgramsPage)); });
}

// Creates the five boxes before the event filter is installed, because eventFilter tells them
// apart by comparing with the member pointers. The frame owns them and the submit button.
void frmFarewell::buildReferFriend() {
    QGroupBox* frame = makeFrame(this, QStringLiteral("Refer A Friend"), 120, 2565, 7200, 2040, colours::White, Navy,
                                 verdana(8.25, true));
    frame->setObjectName(QStringLiteral("fraReferFriend"));

    m_name = makeBox(frame, QStringLiteral("txtName"), ph::Name, 120, 360);
    m_email = makeBox(frame, QStringLiteral("txtEmail"), ph::Email, 3660, 360);
    m_friendName = makeBox(frame, QStringLiteral("txtFriendName"), ph::FriendName, 120, 840);
    m_friendEmail = makeBox(frame, QStringLiteral("txtFriendEmail"), ph::FriendEmail, 3660, 840);

    // The message box lies below the visible part of the frame: its text goes with every referral, but it
    // is not offered for typing, so it stays out of the focus chain (a box nobody can see should not take
    // keystrokes).
    m_text = new QPlainTextEdit(ph::Message + QLatin1Char('\n'), frame);
    // The line break added after the placeholder matters. TrimSpaces leaves line breaks alone, so
    // this text differs from the bare placeholder, which the check would refuse as an unfilled
    // message.
    m_text->setObjectName(QStringLiteral("txtMessage"));
    // The top edge at 2160 is past the frame's height of 2040, and Qt clips a child to its parent.
    m_text->setGeometry(twipsRect(120, 2160, 6960, 600));
    m_text->setFont(verdana(8.25));
    setColours(m_text, colours::Black, colours::White);
    m_text->setFocusPolicy(Qt::NoFocus);

    // Names for screen readers: the texts in the boxes are placeholders that give way to what the user types.
    const std::pair<QWidget*, const char*> spokenNames[] = {{m_name, "Your name"},
                                                            {m_email, "Your email address"},
                                                            {m_friendName, "Friend's name"},
                                                            {m_friendEmail, "Friend's email address"},
                                                            {m_text, "Your message"}};
    for (const auto& [box, name] : spokenNames)
        box->setAccessibleName(QString::fromLatin1(name));

    // A filter sees each event before the box does, so it can change the text ahead of the box's
    // own focus handling and withhold a key press.
    for (QWidget* box :
         {static_cast<QWidget*>(m_name), static_cast<QWidget*>(m_email), static_cast<QWidget*>(m_friendName),
          static_cast<QWidget*>(m_friendEmail), static_cast<QWidget*>(m_text)})
        box->installEventFilter(this);

    QPushButton* submit = makeButton(frame, QStringLiteral("Refer A Friend &Now"), 2340, 1380, 2520, 420);
    submit->setObjectName(QStringLiteral("cmdSubmit"));
    connect(submit, &QPushButton::clicked, this, &frmFarewell::submit);
}

// Lets the filter treat both kinds of box alike. Only the five form boxes may be passed: whatever
// is not m_text is cast to QLineEdit without a check.
QString frmFarewell::textOf(QWidget* box) const {
    if (box == m_text)
        return m_text->toPlainText();
    return static_cast<QLineEdit*>(box)->text();
}

// Takes the same five boxes as textOf, under the same unchecked cast. It replaces the whole
// content.
void frmFarewell::setTextOf(QWidget* box, const QString& text) {
    if (box == m_text)
        m_text->setPlainText(text);
    else
        static_cast<QLineEdit*>(box)->setText(text);
}

// The message box has no test of its own: it is the case left at the end, so a new box needs its
// own line above that return.
QString frmFarewell::placeholderOf(QWidget* box) const {
    if (box == m_name)
        return ph::Name;
    if (box == m_email)
        return ph::Email;
    if (box == m_friendName)
        return ph::FriendName;
    if (box == m_friendEmail)
        return ph::FriendEmail;
    return ph::Message;
}

// Returning true swallows the event; every other path passes it on to QWidget, so the boxes keep
// their normal behaviour.
bool frmFarewell::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QWidget*>(watched);
    const bool isBox =
        box && (box == m_name || box == m_email || box == m_friendName || box == m_friendEmail || box == m_text);
    if (!isBox)
        return QWidget::eventFilter(watched, event);

    switch (event->type()) {
    // Clears the box only while it holds nothing but the placeholder, with or without spaces
    // around it. Text typed by the user is kept when the focus returns.
    case QEvent::FocusIn:
        if (TrimSpaces(textOf(box)) == placeholderOf(box))
            setTextOf(box, QString());
        break;
    // A box left empty or with only spaces gets its placeholder back, which submit then reports as
    // not filled in.
    case QEvent::FocusOut:
        if (TrimSpaces(textOf(box)).isEmpty())
            setTextOf(box, placeholderOf(box));
        break;
    // Only the two address boxes refuse a space. Returning true after the message keeps the
    // character from reaching the box, and the focus is put back there so that typing can go on.
    case QEvent::KeyPress:
        if ((box == m_email || box == m_friendEmail)
            && static_cast<QKeyEvent*>(event)->text().contains(QLatin1Char(' '))) {
            m_services.messages.show(this, QStringLiteral("Email Address Cannot Contain Space"), MessageIcon::Error);
            box->setFocus(Qt::OtherFocusReason);
            return true;
        }
        break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

// The initialiser follows the order of the fields in Referral, with the message third, not the
// order of the boxes on the screen. Trimming works on a copy, so the boxes keep what was typed.
void frmFarewell::submit() {
    const Referral form = TrimmedReferral(
        {m_name->text(), m_email->text(), m_text->toPlainText(), m_friendName->text(), m_friendEmail->text()});
    if (const auto problem = CheckReferral(form)) {
        m_services.messages.show(this, problem->message, MessageIcon::Error);
        // Each value of ReferralBox has a case that sets this pointer. A new value needs one too,
        // since the pointer is used right after the switch without a test for null.
        QWidget* box = nullptr;
        switch (problem->box) {
        case ReferralBox::Name: box = m_name; break;
        case ReferralBox::Email: box = m_email; break;
        case ReferralBox::Message: box = m_text; break;
        case ReferralBox::FriendName: box = m_friendName; break;
        case ReferralBox::FriendEmail: box = m_friendEmail; break;
        }
        // setFocus works whatever the focus policy is, so without this test a problem with the
        // message would send the keystrokes to the hidden box.
        if (box->focusPolicy() != Qt::NoFocus)
            box->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Sending means opening the finished address in the browser. The window stays open and the
    // form keeps its texts.
    m_services.browser.open(ReferralAddress(webAddress(WebLink::ReferFriendPage), form, programPageAddress()));
}

// Centres on the full screen area, counted from the screen's own origin: a window 800 wide on a
// 1920 screen that starts at x = 1920 goes to 1920 + 560 = 2480. With no screen the position is
// left as it is.
void frmFarewell::showFarewell() {
    auto centre = [this] {
        if (const QScreen* screen = this->screen()) {
            const QRect area = screen->geometry();
            const QSize outer = frameGeometry().size();
            move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
        }
    };
    // Placing the window before it is shown keeps the later correction down to the size of the
    // frame.
    centre();
    show();
    // The frame's size is known once the window is shown; centre the whole window, frame included.
    centre();
}

// The close is accepted before m_end runs, so the callback cannot be used to keep the window open.
void frmFarewell::closeEvent(QCloseEvent* event) {
    event->accept();
    if (m_end)
        m_end();
}

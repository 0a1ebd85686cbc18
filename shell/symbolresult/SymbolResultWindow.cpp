/*
 * Builds the result window once per style and refills it for each reading. ShowSymbolReading
 * checks the symbol number, then reuses the window in the style's slot or creates one, and
 * showSymbol fills it. showSymbol also stores the symbol, picture, question and date, and
 * readingDocument builds the document from these stored values, not from the labels. Exit unloads
 * the window, while Back also returns to the question window.
 */
#include "shell/symbolresult/SymbolResultWindow.h"

#include "common/UniformRandom.h"
#include "platform/Clock.h"
#include "platform/Services.h"
#include "printout/ReadingActions.h"
#include "shell/chrome/Controls.h"
#include "shell/chrome/LinkLabel.h"
#include "shell/chrome/ProgramLook.h"
#include "shell/chrome/Twips.h"
#include "shell/symbolresult/InterpretationBox.h"
#include "shell/symbolresult/PictureBox.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

namespace {
// The eight pictures are drawn for this size (128 x 160 pixels at 15 twips a pixel).
constexpr int PictureWidth = 1920;
// Only the picture's corner comes from the style; its size is the same for both. At another size
// PictureBox would find that its ready-made drawing does not match and would draw the vectors
// instead.
constexpr int PictureHeight = 2400;

QGroupBox* frameAt(QWidget* parent, const QString& name, const QString& caption, const QRect& r,
                   const QColor& background, const QFont& captionFont) {
    QGroupBox* frame = makeFrame(parent, caption, r.x(), r.y(), r.width(), r.height(), background, colours::White,
                                 captionFont);
    frame->setObjectName(name);
    return frame;
}

// Runs one step of an action whose failures are to be ignored: the next step runs regardless.
template <typename Step>
void ignoringFailure(Step&& step) {
    // Catches everything, including exceptions not derived from std::exception, and tells the
    // caller nothing, so use it only for steps whose outcome is checked separately or does not
    // matter.
    try {
        step();
    } catch (...) {
    }
}
}  // namespace

SymbolResultWindow::SymbolResultWindow(Workspace& workspace, const SymbolResultStyle& style)
    : ReadingWindow(workspace, style.Slot, style.Title, 10200, 6615), m_style(style) {
    const SymbolResultStyle& layout = m_style;
    setObjectName(style.ObjectName);

    QWidget* frame2 = makePanel(this, 0, 0, 10215, 615, colours::Black);
    frame2->setObjectName(QStringLiteral("Frame2"));
    addBanner(frame2, 120, 120, 9960, 585);

    // The frame runs from 600 to 600 + 5055 = 5655. It overlaps the top panel, which ends at 615,
    // and the bottom band, which starts at 5640, by 15 twips each, so no gap shows between them.
    QGroupBox* frame1 = frameAt(this, QStringLiteral("Frame1"), layout.Frame1Caption, {0, 600, 10215, 5055},
                                colours::Black, verdana(9.75, true));

    // The symbol: its degree label and its text.
    QGroupBox* frame3 = frameAt(frame1, QStringLiteral("Frame3"), layout.Frame3Caption, layout.Frame3, colours::Black,
                                verdana(8.25, true));
    m_symbolFrame = frame3;
    frame3->setAccessibleName(QStringLiteral("Sabian symbol"));
    // Created with zero width and height; showSymbol sizes it to its text.
    m_name = makeLabel(frame3, QString(), 3120, 360, 0, 0, colours::Grey, verdana(9.75, true));
    m_name->setObjectName(QStringLiteral("lblName"));
    m_meaning = makeLabel(frame3, QString(), 120, 720, 6855, 675, colours::Grey, verdana(8.25, true),
                          Qt::AlignHCenter | Qt::AlignTop);
    m_meaning->setObjectName(QStringLiteral("lblSabianSymbolMeaning"));

    // The number and the interpretation.
    QGroupBox* frame4 = frameAt(frame1, QStringLiteral("Frame4"), QString(), layout.Frame4, colours::Black,
                                verdana(8.25, true));
    QLabel* numberHeading = makeLabel(frame4, QStringLiteral("Number"), 3135, 240, 0, 0, colours::White,
                                      verdana(8.25, true, layout.UnderlinedHeadings));
    // showSymbol finds this heading by its object name to centre the number under it. If the two
    // names differ, the number is silently left uncentred.
    numberHeading->setObjectName(QStringLiteral("Label12"));
    m_number = makeLabel(frame4, QString(), 3015, 600, 0, 0, colours::Grey, verdana(8.25, true),
                         Qt::AlignHCenter | Qt::AlignTop);
    m_number->setObjectName(QStringLiteral("lblNumber"));
    if (!layout.InterpretationLink) {
        QLabel* heading = makeLabel(frame4, QStringLiteral("Interpretation"), 2760, 960, 0, 0, colours::White,
                                    verdana(8.25, true, true));
        heading->setObjectName(QStringLiteral("Label7"));
    } else {
        LinkLabel* heading = makeLinkLabel(frame4, QStringLiteral("Interpretation"), 2760, 960, 0, 0, colours::White,
                                           verdana(8.25, true));
        heading->setObjectName(QStringLiteral("Label1"));
        heading->setAccessibleDescription(webPageDescription(WebLink::FullBrandPage));
        // The constructor's parameter hides the workspace() method, so the lambda needs this-> to
        // reach it.
        connect(heading, &LinkLabel::clicked, this, [this] { this->workspace().openWebPage(WebLink::FullBrandPage); });
    }
    m_description = new InterpretationBox(workspace.services().clipboard, frame4);
    m_description->setObjectName(QStringLiteral("txtDesc"));
    m_description->setAccessibleName(QStringLiteral("Interpretation"));
    m_description->setGeometry(twipsRect(layout.Description.x(), layout.Description.y(), layout.Description.width(),
                                         layout.Description.height()));
    m_description->setFont(verdana(8.25));
    if (!layout.SystemColouredInterpretation) {
        setColours(m_description, colours::White, colours::Black);
    } else {
        // Text and Base are the palette roles Qt uses for text entry widgets. They are read once,
        // while the window is being built.
        const QPalette system = QApplication::palette();
        setColours(m_description, system.color(QPalette::Text), system.color(QPalette::Base));
    }

    // The picture.
    QGroupBox* frame6 = frameAt(frame1, QStringLiteral("Frame6"), QString(), layout.Frame6, colours::Black,
                                verdana(8.25, true));
    m_pictureBox = new PictureBox(frame6);
    m_pictureBox->setObjectName(QStringLiteral("picSabian"));
    m_pictureBox->setAccessibleName(QStringLiteral("Picture for the symbol"));
    m_pictureBox->setGeometry(twipsRect(layout.Picture.x(), layout.Picture.y(), PictureWidth, PictureHeight));

    // The bottom band: the two branding links and the buttons.
    QWidget* frame5 = makePanel(this, 0, 5640, 10215, 975, colours::Black);
    frame5->setObjectName(QStringLiteral("Frame5"));
    addBrandingLinks(frame5, 120, 240, 6585, 615);
    QPushButton* back = makeButton(frame5, QStringLiteral("&Back"), 7440, 280, 1260, 465);
    back->setObjectName(QStringLiteral("cmdOK"));
    connect(back, &QPushButton::clicked, this, &SymbolResultWindow::back);
    QPushButton* exit = makeButton(frame5, QStringLiteral("&Exit"), 8760, 280, 1260, 465);
    exit->setObjectName(QStringLiteral("cmdExit"));
    // An exception must not leave a slot and pass through Qt's event loop, so a failing unload is
    // swallowed here.
    connect(exit, &QPushButton::clicked, this, [this] { ignoringFailure([this] { unload(); }); });
    // A focused link or button takes Enter for itself, so Enter on Back goes back instead of
    // exiting.
    setDefaultAndCancelButton(exit);

    QMenu* file = addMenu(QStringLiteral("&File"), QStringLiteral("mnuFile"));
    connect(addMenuItem(file, QStringLiteral("&Back"), QStringLiteral("mnuFileBack")), &QAction::triggered, this,
            &SymbolResultWindow::back);
    // The document is handed over as a function because nothing has been filled in yet and the
    // window may be refilled later. Each call builds it from the values stored at that moment.
    addReadingActions(
        file, this, workspace.services(), [this] { return readingDocument(); },
        style.ReadingKind == SymbolReadingKind::Oracle ? QStringLiteral("Oracle Reading")
                                                       : QStringLiteral("Numerology Reading"));
    file->addSeparator();
    connect(addMenuItem(file, QStringLiteral("E&xit"), QStringLiteral("mnuExit")), &QAction::triggered, this,
            [this] { ignoringFailure([this] { unload(); }); });
    addHelpMenu(QStringLiteral("&Check for Software Update"));

    // The window opens with the focus on the interpretation (Enter and Esc still press Exit).
    m_description->setFocus();
}

// Expects n to be within the catalogue's range; ShowSymbolReading checks this before calling. It
// can be called repeatedly on the same window, as each call overwrites the labels, picture and
// stored values of the previous reading.
void SymbolResultWindow::showSymbol(SymbolNumber n, PictureIndex k, const QString& question) {
    const SabianEntry& entry = CatalogueEntry(n);
    m_symbol = n;
    m_question = question;
    const QDate today = workspace().services().clock.today();
    // The date is fixed when the symbol is shown, so a document made after midnight still carries
    // the day of the reading.
    m_date = {today.year(), today.month(), today.day()};
    m_name->setText(QString::fromStdString(DegreeLabel(n)));
    m_name->adjustSize();
    // The length is passed explicitly, so the catalogue text need not end in a zero byte.
    m_meaning->setText(QString::fromUtf8(entry.SymbolText.data(), qsizetype(entry.SymbolText.size())));
    // Changing this text fires textChanged, which makes the box clear the clipboard if it holds
    // this program's own content.
    m_description->setPlainText(QString::fromUtf8(entry.Interpretation.data(), qsizetype(entry.Interpretation.size())));
    m_number->setText(QString::number(n));
    // Must come before the centring, which uses the new width. With a heading at x 209 and 50
    // wide, a number 20 wide moves to 209 + (50 - 20) / 2 = 224.
    m_number->adjustSize();
    // Centred under its heading, whatever the number of digits.
    if (const auto* heading = m_number->parentWidget()->findChild<QLabel*>(QStringLiteral("Label12"),
                                                                           Qt::FindDirectChildrenOnly))
        m_number->move(heading->x() + (heading->width() - m_number->width()) / 2, m_number->y());
    const QString picture = SabianPicturePath(k);
    // Derived from the path so that the stored index agrees with what is drawn: for k = 9 the path
    // is empty, the box shows nothing and 0 is stored.
    m_picture = picture.isEmpty() ? PictureIndex(0) : k;
    m_pictureBox->setSource(picture);

    // Screen readers name the symbol: "Sabian symbol: 10º Aries, number 10", with its text as description.
    const QString symbol = m_name->text() + QStringLiteral(", number ") + m_number->text();
    // These names are put together from the label texts, so this must stay after the labels are
    // filled; otherwise a refilled window would announce the previous symbol.
    m_symbolFrame->setAccessibleName(QStringLiteral("Sabian symbol: ") + symbol);
    m_symbolFrame->setAccessibleDescription(m_meaning->text());
    m_description->setAccessibleName(QStringLiteral("Interpretation of ") + symbol);
}

ReadingDocument SymbolResultWindow::readingDocument() const {
    // Until showSymbol has run, the symbol and picture are both 0. toStdString encodes the
    // question as UTF-8.
    return symbolReadingDocument(m_style.ReadingKind, m_symbol, m_picture, m_question.toStdString(), m_date);
}

void SymbolResultWindow::back() {
    Workspace& workspace = this->workspace();
    // A QPointer turns null when its window is destroyed, so the test after the unload also covers
    // a question window that went away during the earlier steps.
    const QPointer<ReadingWindow> question = workspace.loaded(m_style.QuestionSlot);
    ignoringFailure([&] {
        if (question)
            question->resetForNewQuestion();
    });
    // The steps after this one use only the local workspace and question, not this window's
    // members.
    ignoringFailure([this] { unload(); });
    // With no question window to return to, the welcome panel that the unload brought back stays, rather
    // than leaving an empty workspace.
    if (!question || question->isUnloaded())
        return;
    ignoringFailure([&] { question->showWindow(); });
    // Has to follow the unload, which brings the welcome panel back.
    ignoringFailure([&] { workspace.setWelcomePanelVisible(false); });
}

QString SabianPicturePath(PictureIndex k) {
    if (k < FirstPicture || k > PictureCount)
        return {};
    // The leading colon points into Qt's resource system, not the disk; k = 3 gives picture3.svg.
    return QStringLiteral(":/quillon/picture%1.svg").arg(k);
}

PictureIndex DrawPictureIndex(UniformRandom& random) {
    return pictureIndexFrom(random.next());
}

SymbolResultWindow* ShowSymbolReading(Workspace& workspace, const SymbolResultStyle& style, SymbolNumber n,
                                      PictureIndex k, const QString& question) {
    // Tested before the workspace is touched, so a refused number such as 0 or 361 leaves an open
    // result as it was. Callers must check for nullptr.
    if (n < FirstSymbol || n > LastSymbol)
        return nullptr;
    // The cast gives null for an empty slot and for a window of another class; both lead to a new
    // window. A reused window keeps the style it was built with, so the style's other fields
    // matter only on creation.
    auto* window = qobject_cast<SymbolResultWindow*>(workspace.loaded(style.Slot));
    if (!window || window->isUnloaded())
        window = new SymbolResultWindow(workspace, style);
    window->showSymbol(n, k, question);
    return window;
}

/*
 * Builds one captioned frame from a table of twip positions chosen by panel kind, and refills the
 * same controls for each symbol number. The constructor leaves the symbol's labels empty;
 * Fill_Panel looks the number up in the catalogue and writes the texts. Fill_Panel and
 * setPositionNote may be called in either order, because each rebuilds the accessible description
 * from the meaning label and the stored note. Colours and the heading's link behaviour are set
 * apart from the texts, so they survive a refill.
 */
#include "astrology/windows/SymbolPanel.h"

#include "astrology/logic/AstrologyReading.h"

#include "astrology/windows/SystemPalette.h"
#include "shell/chrome/Controls.h"
#include "shell/chrome/Keyboard.h"
#include "shell/chrome/LinkLabel.h"
#include "shell/chrome/ProgramLook.h"
#include "shell/chrome/Twips.h"

#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>

namespace {
// Places in twips of one kind of panel. The Karmic Condition and Focus panels are wide and low; the Quest
// panel is narrow and tall, with the same contents stacked further down.
struct PanelLayout {
    const char* caption;
    const char* controlWord;  // Karmic, Focus, Quest in the control names
    const char* frameName;
    const char* numberHeadingName;
    QRect frame;
    // Only a top is kept here and for numberTop: centreOnPanel works out the left edge from the
    // text's width.
    int nameTop;
    QRect meaning;
    QPoint numberHeading;
    int numberTop;
    QPoint interpretationHeading;
    QRect interpretation;
};

// The tables are built on first use and last as long as the program, so callers may hold the
// returned reference.
const PanelLayout& layoutOf(PanelKind kind) {
    static const PanelLayout karmic{
        "Karmic Condition",         "Karmic",           "Frame3", "Label12",          QRect(120, 240, 6255, 2655), 120,
        QRect(240, 360, 5775, 675), QPoint(2745, 1080), 1320,     QPoint(2430, 1560), QRect(120, 1800, 6015, 735)};
    // Inside the frame this matches the Karmic panel; only the frame lies 2640 twips lower. The
    // Karmic frame ends at 240 + 2655 = 2895, so the two overlap by 15 twips.
    static const PanelLayout focus{"Focus",
                                   "Focus",
                                   "Frame1",
                                   "Label7",
                                   QRect(120, 2880, 6255, 2655),
                                   120,
                                   QRect(240, 360, 5775, 675),
                                   QPoint(2745, 1080),
                                   1320,
                                   QPoint(2430, 1560),
                                   QRect(120, 1800, 6015, 735)};
    // The bottom edge lines up with the Focus panel beside it: 240 + 5295 and 2880 + 2655 both
    // give 5535.
    static const PanelLayout quest{"Quest",
                                   "Quest",
                                   "Frame4",
                                   "Label17",
                                   QRect(6480, 240, 3975, 5295),
                                   240,
                                   QRect(120, 600, 3735, 915),
                                   QPoint(1605, 2040),
                                   2400,
                                   QPoint(1290, 3120),
                                   QRect(120, 3360, 3735, 1815)};
    switch (kind) {
    case PanelKind::Karmic: return karmic;
    case PanelKind::Focus: return focus;
    // Quest leaves through the return below the switch, so a value outside the enum also gets a
    // layout and each path returns one.
    case PanelKind::Quest: break;
    }
    return quest;
}

// The length is passed along because a string_view need not end in a zero byte.
QString utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The symbol text, then the body's position as a sentence of its own where there is one.
QString describedWithPosition(const QString& symbolText, const QString& positionNote) {
    // An empty note adds nothing, not even a full stop.
    if (positionNote.isEmpty())
        return symbolText;
    if (symbolText.isEmpty())
        return positionNote + QLatin1Char('.');
    // Avoids a doubled full stop: "A tree" and "A tree." with the note "Sun at 10°" both give "A
    // tree. Sun at 10°."
    const bool ended = symbolText.endsWith(QLatin1Char('.'));
    return symbolText + (ended ? QStringLiteral(" ") : QStringLiteral(". ")) + positionNote + QLatin1Char('.');
}

// Works on a copy of the label's palette and changes one role, so its other colours stay as they
// were.
void setTextColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}
}  // namespace

SymbolPanel::SymbolPanel(QWidget* frame, PanelKind kind, int body)
    : QGroupBox(QString::fromLatin1(layoutOf(kind).caption), frame), m_kind(kind) {
    const PanelLayout& layout = layoutOf(kind);
    const QString index = QString::number(body);
    const QString word = QString::fromLatin1(layout.controlWord);
    setObjectName(QString::fromLatin1(layout.frameName) + index);
    setGeometry(twipsRect(layout.frame.x(), layout.frame.y(), layout.frame.width(), layout.frame.height()));
    setFont(verdana(8.25, true));
    setColours(this, colours::White, colours::Black);

    const QFont plainBold = verdana(8.25, true);
    const QFont heading = verdana(8.25, true, true);
    // Left, width and height are 0 because the text is still empty; centreOnPanel sizes and places
    // the label whenever Fill_Panel changes it.
    m_name = makeLabel(this, QString(), 0, layout.nameTop, 0, 0, colours::Grey, verdana(9.75, true, true),
                       Qt::AlignHCenter | Qt::AlignTop);
    m_name->setObjectName(QStringLiteral("lbl%1SabianName%2").arg(word, index));

    // This label has a fixed box from the table, so Fill_Panel sets its text without centring it
    // again.
    m_meaning = makeLabel(this, QString(), layout.meaning.x(), layout.meaning.y(), layout.meaning.width(),
                          layout.meaning.height(), colours::Grey, plainBold, Qt::AlignHCenter | Qt::AlignTop);
    m_meaning->setObjectName(QStringLiteral("lbl%1SabianMeaning%2").arg(word, index));

    QLabel* numberHeading = makeLabel(this, QStringLiteral("Number"), layout.numberHeading.x(),
                                      layout.numberHeading.y(), 0, 0, colours::White, heading);
    numberHeading->setObjectName(QString::fromLatin1(layout.numberHeadingName) + index);

    m_number = makeLabel(this, QString(), 0, layout.numberTop, 0, 0, colours::Grey, plainBold,
                         Qt::AlignHCenter | Qt::AlignTop);
    m_number->setObjectName(QStringLiteral("lbl%1SabianNumber%2").arg(word, index));

    // Made as a link label even where it is plain text, so that makeInterpretationHeadingLink can
    // switch it on later without replacing the widget.
    m_interpretationHeading = makeLinkLabel(this, QStringLiteral("Interpretation"), layout.interpretationHeading.x(),
                                            layout.interpretationHeading.y(), 0, 0, colours::White, heading);
    m_interpretationHeading->setObjectName(QStringLiteral("lbl%1Interpretation%2").arg(word, index));
    // Only two headings of the window are links; the others keep the ordinary pointer and take no focus.
    m_interpretationHeading->setActsAsLink(false);

    m_interpretation = new QPlainTextEdit(this);
    m_interpretation->setObjectName(QStringLiteral("txt%1SabianDesc%2").arg(word, index));
    m_interpretation->setGeometry(twipsRect(layout.interpretation.x(), layout.interpretation.y(),
                                            layout.interpretation.width(), layout.interpretation.height()));
    m_interpretation->setReadOnly(true);
    m_interpretation->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // With the bar always present, the wrapping width is the same for short and long
    // interpretations.
    m_interpretation->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_interpretation->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_interpretation->setFont(verdana(8.25));
    // The system's text-box colours, not the black and white of the window around it.
    m_interpretation->setPalette(systemPalette(m_interpretation));
    addFocusMark(m_interpretation);

    // The remainder keeps the index inside the array whatever number is passed as body.
    const std::string_view bodyName = ReadingPointNames[std::size_t(body) % ReadingPointNames.size()];
    m_spokenName = QString::fromLatin1(bodyName.data(), qsizetype(bodyName.size())) + QStringLiteral(", ")
                   + QString::fromLatin1(layout.caption);
    setAccessibleName(m_spokenName);
    m_interpretation->setAccessibleName(QStringLiteral("Interpretation, ") + m_spokenName);
}

void SymbolPanel::centreOnPanel(QLabel* label) {
    // The size has to be settled first, since the move uses the label's new width: 97 pixels in a
    // panel of 417 gives x = (417 - 97) / 2 = 160. The row is kept.
    label->adjustSize();
    label->move((width() - label->width()) / 2, label->y());
}

void SymbolPanel::Fill_Panel(SymbolNumber n) {
    const SabianEntry& entry = CatalogueEntry(n);
    m_name->setText(QString::fromStdString(DegreeLabel(n)));
    centreOnPanel(m_name);
    m_meaning->setText(utf8(entry.SymbolText));
    m_number->setText(QString::number(n));
    centreOnPanel(m_number);
    m_interpretation->setPlainText(utf8(entry.Interpretation));

    // Screen readers name the panel by body, panel and symbol: "Sun, Karmic Condition: 10º Capricorn,
    // number 280", with the symbol's text as its description.
    const QString spoken = m_spokenName + QStringLiteral(": ") + m_name->text() + QStringLiteral(", number ")
                           + m_number->text();
    setAccessibleName(spoken);
    // The symbol text has just changed, so the description is put together again with the note
    // kept from setPositionNote.
    setAccessibleDescription(describedWithPosition(m_meaning->text(), m_positionNote));
    m_interpretation->setAccessibleName(QStringLiteral("Interpretation, ") + spoken);
}

// An empty note removes the tooltip and leaves the symbol text alone as the description.
void SymbolPanel::setPositionNote(const QString& note) {
    m_positionNote = note;
    setToolTip(note);
    setAccessibleDescription(describedWithPosition(m_meaning->text(), note));
}

void SymbolPanel::setSymbolColours(const QColor& degreeLabel, const QColor& textAndNumber) {
    setTextColour(m_name, degreeLabel);
    setTextColour(m_meaning, textAndNumber);
    setTextColour(m_number, textAndNumber);
}

// The new object name replaces the one given in the constructor, so a search by the old name no
// longer finds the heading. The label remains a child of the panel.
LinkLabel* SymbolPanel::makeInterpretationHeadingLink(const QString& objectName) {
    m_interpretationHeading->setObjectName(objectName);
    m_interpretationHeading->setActsAsLink(true);
    return m_interpretationHeading;
}

// The heading is listed even when it is not a link.
QList<QWidget*> SymbolPanel::tabStops() const {
    return {m_interpretationHeading, m_interpretation};
}

// Draws the whole frame itself without calling the base class. The order matters: border, then a
// filled gap over it, then the caption in the gap.
void SymbolPanel::paintEvent(QPaintEvent*) {
    // A classic frame: the border runs through the middle of the caption, so the degree label placed just
    // under the caption stays clear of it.
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const QString caption = title();
    painter.setPen(QColor(0x80, 0x80, 0x80));
    // The top line drops by half the text height, to y = 7 for a height of 14. The right and
    // bottom edges come in by one pixel because drawRect's outline would otherwise fall just
    // outside the widget.
    painter.drawRect(rect().adjusted(0, metrics.height() / 2, -1, -1));
    // The gap starts one average character from the left and is 6 pixels wider than the caption,
    // which leaves 3 on each side of the centred text.
    const QRect captionArea(metrics.averageCharWidth(), 0, metrics.horizontalAdvance(caption) + 6, metrics.height());
    painter.fillRect(captionArea, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(captionArea, Qt::AlignCenter, caption);
}

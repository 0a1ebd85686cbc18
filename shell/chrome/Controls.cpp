/*
 * Builds the panels, frames, labels and buttons that windows are laid out with, from positions and
 * sizes in twips relative to the parent. Each make function creates the widget as a child of the
 * given parent, which then owns and deletes it, applies geometry, font and colours, and returns it
 * for the caller to name and connect. Labels share placeLabel and buttons share placeButton, so
 * each family is set up in one place.
 */
#include "shell/chrome/Controls.h"

#include "shell/chrome/CommandButton.h"
#include "shell/chrome/LinkLabel.h"
#include "shell/chrome/ProgramLook.h"
#include "shell/chrome/Twips.h"
#include "shell/chrome/WrappingButton.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

// Starts from the widget's current palette, so roles not listed here keep their colours. Child
// widgets inherit the roles set here unless they set their own.
void setColours(QWidget* widget, const QColor& text, const QColor& background) {
    QPalette palette = widget->palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, background);
    widget->setPalette(palette);
    // A plain child widget doesn't paint its Window colour by itself; without this the parent
    // would show through.
    widget->setAutoFillBackground(true);
}

QWidget* makePanel(QWidget* parent, int left, int top, int width, int height, const QColor& background) {
    auto* panel = new QWidget(parent);
    panel->setGeometry(twipsRect(left, top, width, height));
    setColours(panel, colours::White, background);
    return panel;
}

QGroupBox* makeFrame(QWidget* parent, const QString& caption, int left, int top, int width, int height,
                     const QColor& background, const QColor& captionColour, const QFont& captionFont) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setGeometry(twipsRect(left, top, width, height));
    // Widgets put inside the frame inherit this font and the caption colour, unless they set their
    // own as the labels and buttons made here do.
    frame->setFont(captionFont);
    setColours(frame, captionColour, background);
    return frame;
}

namespace {
// For QLabel and LinkLabel alike.
template <typename Label>
void placeLabel(Label* label, int left, int top, int width, int height, const QColor& colour, const QFont& font,
                Qt::Alignment alignment) {
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setAlignment(alignment);
    // A positive width gives a fixed box with wrapped text. Width 0 means the label takes the size
    // of its text and height is ignored: the About box's title passes 840, 240, 0, 0 and gives
    // only its top left corner.
    if (width > 0) {
        label->setWordWrap(true);
        label->setGeometry(twipsRect(left, top, width, height));
    } else {
        label->move(twipsPoint(left, top));
        // Measured with the current font, so the font has to be set before this.
        label->adjustSize();
    }
}
}  // namespace

QLabel* makeLabel(QWidget* parent, const QString& text, int left, int top, int width, int height, const QColor& colour,
                  const QFont& font, Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    placeLabel(label, left, top, width, height, colour, font, alignment);
    return label;
}

LinkLabel* makeLinkLabel(QWidget* parent, const QString& text, int left, int top, int width, int height,
                         const QColor& colour, const QFont& font, Qt::Alignment alignment) {
    auto* label = new LinkLabel(text, parent);
    placeLabel(label, left, top, width, height, colour, font, alignment);
    return label;
}

namespace {
// The label keeps a pixmap of the icon (screen readers then see a picture), but paints the icon itself, at
// the pixel ratio of the device it paints on.
class IconLabel final : public QLabel {
public:
    explicit IconLabel(QWidget* parent) : QLabel(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Drawn afresh at each paint rather than scaled from the stored pixmap, so it stays sharp
        // when the window moves to a screen with another pixel ratio.
        programIcon().paint(&painter, contentsRect());
    }
};
}  // namespace

QLabel* makeIconLabel(QWidget* parent, int left, int top, int width, int height, const QString& name) {
    auto* icon = new IconLabel(parent);
    icon->setGeometry(twipsRect(left, top, width, height));
    // The pixmap takes its size from the label, so the geometry must be set first.
    icon->setPixmap(programIcon().pixmap(icon->size(), icon->devicePixelRatioF()));
    icon->setAccessibleName(name);
    return icon;
}

namespace {
// Returns the button it was given, so that the callers can create, place and return it in one
// expression.
QPushButton* placeButton(QPushButton* button, int left, int top, int width, int height) {
    button->setGeometry(twipsRect(left, top, width, height));
    button->setFont(verdana(8.25, true));
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, colours::Grey);
    palette.setColor(QPalette::ButtonText, colours::Black);
    button->setPalette(palette);
    return button;
}
}  // namespace

QPushButton* makeButton(QWidget* parent, const QString& caption, int left, int top, int width, int height) {
    return placeButton(new CommandButton(caption, parent), left, top, width, height);
}

QPushButton* makeWrappingButton(QWidget* parent, const QString& caption, int left, int top, int width, int height) {
    return placeButton(new WrappingButton(caption, parent), left, top, width, height);
}

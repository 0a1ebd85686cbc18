#pragma once
// Builders for the controls of the twips layouts, so every window gets the same look from one place.
// Places and sizes are in twips; a size of zero width means "sized to the text".
#include <QColor>
#include <QFont>
#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;
class LinkLabel;

// A plain panel with a solid background (bands and frames without a caption).
QWidget* makePanel(QWidget* parent, int left, int top, int width, int height, const QColor& background);

// A frame with a caption; the caption's colour and font are given, the background fills the frame.
QGroupBox* makeFrame(QWidget* parent, const QString& caption, int left, int top, int width, int height,
                     const QColor& background, const QColor& captionColour, const QFont& captionFont);

// A transparent label. With width 0 it is sized to its text (one line); otherwise it word-wraps in the box.
QLabel* makeLabel(QWidget* parent, const QString& text, int left, int top, int width, int height, const QColor& colour,
                  const QFont& font, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

// A transparent link label (link pointer, clicked()).
LinkLabel* makeLinkLabel(QWidget* parent, const QString& text, int left, int top, int width, int height,
                         const QColor& colour, const QFont& font,
                         Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

// The program's icon in a box: drawn from its vector source at the pixel ratio of the screen it is painted
// on, so it stays sharp at any scale. Screen readers see a picture named `name`.
QLabel* makeIconLabel(QWidget* parent, int left, int top, int width, int height, const QString& name);

// The grey command button of every window: #C0C0C0, Verdana 8.25 bold. Enter presses it while it has the
// focus (a CommandButton).
QPushButton* makeButton(QWidget* parent, const QString& caption, int left, int top, int width, int height);

// The same button with a caption that wraps onto more lines when one line is too wide for the button.
QPushButton* makeWrappingButton(QWidget* parent, const QString& caption, int left, int top, int width, int height);

// Gives a widget a text and background colour through its palette.
void setColours(QWidget* widget, const QColor& text, const QColor& background);

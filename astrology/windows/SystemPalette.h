#pragma once
#include <QApplication>
#include <QPalette>

// The system's own colours for a kind of control (text boxes, tab strips), marked as set on every role so
// that a control inside the black, white-text windows keeps them instead of inheriting the window's.
inline QPalette systemPalette(const QWidget* control) {
    QPalette palette = QApplication::palette(control);
    palette.setResolveMask(~QPalette::ResolveMask(0));
    return palette;
}

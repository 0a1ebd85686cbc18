#pragma once
// Fonts, colours and the link pointer shared by every window.
#include <QColor>
#include <QCursor>
#include <QFont>
#include <QIcon>

// Verdana at the given point size; where Verdana is missing the substitute installed by applyProgramLook()
// (DejaVu Sans, of the same wide design) takes its place.
QFont verdana(double pointSize, bool bold = false, bool underline = false);

// Program-wide look: the program's style (Fusion, so the given colours show the same on every desktop; see
// ProgramStyle) and the Verdana substitute. Called once by the program and by every GUI test before windows are built.
void applyProgramLook();

// The program's icon, from its vector source.
QIcon programIcon();

// The one custom pointer of every clickable label and strip, drawn from a vector source at the screen's
// pixel ratio.
QCursor linkPointer();

namespace colours {
inline const QColor Black{0, 0, 0};
inline const QColor White{255, 255, 255};
inline const QColor Grey{0xC0, 0xC0, 0xC0};
inline const QColor LightGrey{0xE0, 0xE0, 0xE0};
inline const QColor LightBlue{0xC0, 0xC0, 0xFF};
inline const QColor Cyan{0x00, 0xFF, 0xFF};
inline const QColor LightCyan{0x80, 0xFF, 0xFF};
inline const QColor Red{0xFF, 0x00, 0x00};
inline const QColor Green{0x00, 0xFF, 0x00};
inline const QColor LightGreen{0x80, 0xFF, 0x80};
inline const QColor Yellow{0xFF, 0xFF, 0x00};
inline const QColor LightYellow{0xFF, 0xFF, 0x80};
inline const QColor Magenta{0xFF, 0x00, 0xFF};
}  // namespace colours

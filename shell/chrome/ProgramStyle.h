#pragma once
#include <QProxyStyle>

// The program's style: Fusion (so the given colours show the same on every desktop), with drop-down lists
// that open as a list below the box, as on Windows, rather than as a menu over it. Such a list keeps the
// box's colours and shows the box's number of visible rows with a scroll bar for the rest; the menu form
// takes the menu's colours and grows with the items up to the screen's height.
class ProgramStyle final : public QProxyStyle {
    Q_OBJECT
public:
    ProgramStyle();
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

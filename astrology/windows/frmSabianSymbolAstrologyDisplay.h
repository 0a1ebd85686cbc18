#pragma once
// The astrology result window: a tab for each of the seven bodies, and on each tab the body's three symbol
// panels. The birth-data window fills the panels and shows it; Back returns to the birth data.
#include "AstrologyReading.h"
#include "ReadingWindow.h"
#include "SymbolPanel.h"

#include <array>

class QGroupBox;
class QPushButton;
class QTabBar;

class frmSabianSymbolAstrologyDisplay final : public ReadingWindow {
    Q_OBJECT
public:
    explicit frmSabianSymbolAstrologyDisplay(Workspace& workspace);

    // The panel of one kind on a body's tab.
    SymbolPanel* panel(ReadingBody body, PanelKind kind) const;

    // Shows the window with the Sun's tab selected and its frame in front.
    void showReading();

    // The tab index of the frame in front.
    int frontBody() const { return m_front; }

private:
    // Brings fraSabian(index) to the front; the other frames are hidden behind it.
    void bringToFront(int index);
    // Back: unload this window and show the birth-data window again with its values.
    void goBack();

    QTabBar* m_tabs = nullptr;
    std::array<QGroupBox*, 7> m_frames{};
    std::array<std::array<SymbolPanel*, 3>, 7> m_panels{};
    int m_front = 0;
};

#pragma once
// The astrology result window: a tab for each of the seven bodies (and with a full chart eight more: Uranus,
// Neptune, Pluto, the North Node and the four angles), and on each tab the body's three symbol panels. The birth-data
// window hands it the reading and shows it; Back returns to the birth data. A body's frame and panels are built and
// filled when its tab is first shown (the Sun's with the window): most readings look at a tab or two.
#include "astrology/logic/AstrologyReading.h"
#include "astrology/windows/SymbolPanel.h"
#include "printout/ReadingDocument.h"
#include "shell/chrome/ReadingWindow.h"

#include <array>

class QGroupBox;
class QPushButton;
class QTabBar;

class frmSabianSymbolAstrologyDisplay final : public ReadingWindow {
    Q_OBJECT
public:
    explicit frmSabianSymbolAstrologyDisplay(Workspace& workspace);

    // The reading the panels show; a full chart's reading adds its eight tabs after Saturn.
    void setReading(const AstrologyReading& reading);
    // What the reading was made from and the day it was made, for Copy Reading, Save Reading As and Print.
    void setRecord(const AstrologyRecord& record, const ReadingDate& date);
    // The reading as a document to copy, save or print.
    ReadingDocument readingDocument() const { return astrologyReadingDocument(m_record, m_date); }

    // The tabs of a reading with a full chart: the seven bodies and eight more.
    static constexpr int FullChartTabs = 15;

    // The panel of one kind on a body's tab; the body's frame is built and filled first if it is not yet.
    SymbolPanel* panel(ReadingBody body, PanelKind kind);

    // Shows the window with the Sun's tab selected and its frame in front.
    void showReading();

    // The tab index of the frame in front.
    int frontBody() const { return m_front; }

private:
    // Brings fraSabian(index) to the front, built and filled first if need be; the other frames are hidden.
    void bringToFront(int index);
    // Builds fraSabian(body) with its three panels, fills them from the reading and hides it.
    QGroupBox* frame(int body);
    // Fills a built frame's panels from the reading.
    void fill(int body);
    // Tab in reading order: the banner, the tab strip, the panels of the tab in front, the bottom band.
    void chainTabs();
    // Back: unload this window and show the birth-data window again with its values.
    void goBack();

    QTabBar* m_tabs = nullptr;
    QWidget* m_banner = nullptr;
    QList<QWidget*> m_bottomStops;  // the co-brand link, Back and Exit
    std::array<QGroupBox*, FullChartTabs> m_frames{};
    std::array<std::array<SymbolPanel*, 3>, FullChartTabs> m_panels{};
    std::array<SymbolTriple, FullChartTabs> m_symbols{};  // zero until a reading is set
    // Each body's exact position and the engine that gave it; in a full chart also its span.
    std::array<QString, FullChartTabs> m_positionNotes;
    int m_front = 0;
    AstrologyRecord m_record;
    ReadingDate m_date;
};

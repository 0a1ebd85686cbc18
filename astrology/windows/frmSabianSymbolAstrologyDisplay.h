#pragma once
// The astrology result window: a tab for each of the seven bodies (and with a full chart eight more: Uranus,
// Neptune, Pluto, the North Node and the four angles), and on each tab the body's three symbol panels. The birth-data
// window hands it the reading and shows it; Back returns to the birth data. A body's frame and panels are built and
// filled when its tab is first shown (the Sun's with the window): most readings look at a tab or two.
#include "astrology/logic/AstrologyReading.h"
#include "astrology/windows/SymbolPanel.h"
#include "printout/ReadingDocument.h"
#include "shell/chrome/ReadingWindow.h"

#include <QPointer>

#include <array>
#include <optional>

class frmChartWheel;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabBar;
class QTableWidget;
class QTextEdit;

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

    // The tabs of a reading with a full chart: the seven bodies and eight more, then the Houses tab.
    static constexpr int FullChartTabs = 15;
    static constexpr int HousesTab = FullChartTabs;

    // The panel of one kind on a body's tab; the body's frame is built and filled first if it is not yet.
    SymbolPanel* panel(ReadingBody body, PanelKind kind);

    // Shows the window with the Sun's tab selected and its frame in front.
    void showReading();

    // The tab index of the frame in front.
    int frontBody() const { return m_front; }
    // Selects tab `index` and brings its frame to the front.
    void showTab(int index);

    // File > Chart Wheel: opens the wheel of the reading beside this window (or brings it forward); a click or
    // Enter on a point there brings the point's tab forward here. The window open, or nullptr.
    frmChartWheel* showChartWheel();
    frmChartWheel* chartWheel() const;

    // The Houses tab's table of the twelve cusps (built with the tab) and the text of the chosen cusp's three
    // symbols; nullptr until the tab is first shown.
    QTableWidget* houseTable() const { return m_houseTable; }
    QTextEdit* houseSymbols() const { return m_houseSymbols; }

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
    // Builds the Houses tab's frame: the system (and why it is not the one asked for), the table of the twelve
    // cusps and beside it the chosen cusp's three symbols.
    QGroupBox* housesFrame();
    // Shows cusp `house` (1..12) of the table beside it.
    void showCuspSymbols(int house);

    QTabBar* m_tabs = nullptr;
    QWidget* m_banner = nullptr;
    QList<QWidget*> m_bottomStops;  // the co-brand link, Back and Exit
    std::array<QGroupBox*, FullChartTabs> m_frames{};
    std::array<std::array<SymbolPanel*, 3>, FullChartTabs> m_panels{};
    std::array<SymbolTriple, FullChartTabs> m_symbols{};  // zero until a reading is set
    // Each body's exact position and the engine that gave it; in a full chart also its span.
    std::array<QString, FullChartTabs> m_positionNotes;
    int m_front = 0;
    std::optional<AstrologyReading> m_reading;
    QGroupBox* m_housesFrame = nullptr;
    QTableWidget* m_houseTable = nullptr;
    QTextEdit* m_houseSymbols = nullptr;
    QPointer<frmChartWheel> m_wheel;
    AstrologyRecord m_record;
    ReadingDate m_date;
};

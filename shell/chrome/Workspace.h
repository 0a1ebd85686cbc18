#pragma once
// What a reading window needs of the main window, so that the reading programs never include it: a place
// to live as a child window, the welcome panel, the list of loaded reading windows, web links and the
// About box.
#include "shell/chrome/WebLinks.h"

class QWidget;
class ReadingWindow;
struct Services;

// The reading windows, in the order in which they are always unloaded.
enum class ReadingSlot {
    AstrologyMain,
    NumerologyMain,
    OracleMain,
    AstrologyDisplay,
    NumerologyDisplay,
    OracleDisplay,
    Timeline,  // the timeline or sky calendar (astrology/windows/frmTimeline)
};
inline constexpr int ReadingSlotCount = 7;

class Workspace {
public:
    virtual ~Workspace() = default;
    virtual Services& services() = 0;
    // Takes a newly created reading window as a fixed-size child (not yet shown), placed with its left edge at
    // (screen width - window width) / 2 and its top at the top of the workspace, and records it in its slot.
    virtual void adopt(ReadingWindow* window) = 0;
    // Shows `window` as a resizable child beside the reading windows (the chart wheel), with a close box and no
    // slot of its own; it is destroyed when closed, and closed when `owner` is destroyed.
    virtual void showToolWindow(QWidget* window, QWidget* owner) = 0;
    // Forgets a window that is unloading.
    virtual void release(ReadingWindow* window) = 0;
    // The loaded window of a slot, or nullptr; nothing is created by asking.
    virtual ReadingWindow* loaded(ReadingSlot slot) const = 0;
    virtual void setWelcomePanelVisible(bool visible) = 0;
    // Unloads each loaded reading window in slot order.
    virtual void unloadReadingWindows() = 0;
    // Opens a page of the maker's site in the browser; failures are ignored.
    virtual void openWebPage(WebLink link) = 0;
    // Shows the About box modally over the given window.
    virtual void showAbout(QWidget* over) = 0;
};

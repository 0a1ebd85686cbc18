#pragma once
// frmMDI: the program's one main window. It offers the three reading programs through its buttons and the
// captions of its welcome panel, hosts their windows in a workspace below the panel, and carries the menus
// and web links. The programs themselves are handed in as openers, so this window never includes them.
#include "shell/chrome/Workspace.h"

#include <QList>
#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

class LinkLabel;
class MdiWorkspace;
class QMdiArea;
class QMenu;
class QPushButton;
struct Services;

// The three reading programs, numbered as the program buttons cmdSelectOption(0..2).
enum class Program { Astrology = 0, Numerology = 1, Oracle = 2 };
inline constexpr int ProgramCount = 3;

// Creates a program's question window in the workspace: adopted and placed, not yet shown. Returns nullptr
// when the window cannot be made.
using ProgramOpener = std::function<ReadingWindow*(Workspace&)>;

class frmMDI final : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMDI(Services& services, QWidget* parent = nullptr);
    ~frmMDI() override;

    void setProgramOpener(Program program, ProgramOpener opener);
    // Runs once the main window unloads, after its reading windows have been unloaded.
    void setExitHandler(std::function<void()> handler);

    // The workspace the reading windows live in.
    MdiWorkspace& workspace() const { return *m_workspace; }

    // Unloads every reading window, hides the welcome panel and shows the program's question window; what a
    // program button does. Without a question window the welcome panel comes back.
    void openProgram(Program program);
    // Shows or hides the welcome panel picMain; the workspace below it grows into its place.
    void setWelcomePanelVisible(bool visible);
    bool welcomePanelVisible() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildBars(QWidget* body);
    void buildWelcomePanel(QWidget* body);
    void buildMenus();
    // Centres the banner, the button container and the captions on the screen and keeps the exit button
    // 120 twips inside the screen's right edge.
    void placeControls();
    // Stacks the bars from the top and the bottom of the window; the workspace takes what lies between.
    void layoutBars();
    void captionClicked(int index);
    void underlineCaption(int index, bool underline);
    void showAbout(QWidget* over);
    // Puts the active reading window's menus in the menu bar, or the main window's own.
    void updateMenuBar();
    // Tab runs in reading order through the whole window: the banner, the program buttons, the program
    // captions while the welcome panel shows, the shown reading window's controls, then the bottom strip.
    void updateTabOrder();
    // The exit button's Alt+E gives way while the active reading window has a button of the same mnemonic.
    void updateExitMnemonic(ReadingWindow* active);

    std::unique_ptr<MdiWorkspace> m_workspace;
    std::array<ProgramOpener, ProgramCount> m_openers;
    std::function<void()> m_exitHandler;

    QWidget* m_body = nullptr;
    QWidget* m_bannerStrip = nullptr;                           // Picture6
    LinkLabel* m_banner = nullptr;                              // lblVeldtmoorBanner
    QWidget* m_buttonStrip = nullptr;                           // Picture1
    QWidget* m_buttonContainer = nullptr;                       // picButtonContainer
    QWidget* m_welcomePanel = nullptr;                          // picMain
    std::array<QPushButton*, ProgramCount> m_programButtons{};  // cmdSelectOption, left to right
    std::array<LinkLabel*, 6> m_captions{};                     // lblCaption(0..5)
    LinkLabel* m_fullBrand = nullptr;                           // Label7
    QWidget* m_coBrandStrip = nullptr;                          // PicCoBrand
    QPushButton* m_exitButton = nullptr;                        // cmdMdiExit
    QMdiArea* m_area = nullptr;

    QList<QMenu*> m_ownMenus;
    QList<QMenu*> m_shownMenus;
    bool m_unloaded = false;
    bool m_tearingDown = false;
    bool m_screenWatched = false;
};

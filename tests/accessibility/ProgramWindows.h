#pragma once
// The whole program's windows for the accessibility and scaling tests: the main window with the three
// reading programs wired in, and a way to bring each window of the program on screen as a user would see it.
#include "app/ReadingPrograms.h"
#include "astrology/windows/frmSabianSymbolAstrologyMain.h"
#include "numerology/NumerologyResult.h"
#include "oracle/OracleResult.h"
#include "shell/chrome/AboutBox.h"
#include "shell/chrome/MdiWorkspace.h"
#include "shell/chrome/ReadingWindow.h"
#include "shell/frmMDI.h"
#include "shell/session/frmFarewell.h"
#include "shell/symbolresult/SymbolResultWindow.h"
#include "tests/doubles/TestServices.h"

#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <memory>

// The two reading programs' result windows, by kind.
enum class ResultKind { Oracle, Numerology };
inline const SymbolResultStyle& resultStyle(ResultKind kind) {
    return kind == ResultKind::Oracle ? OracleResult() : NumerologyResult();
}

// The windows of the program, each named as the tests' data rows name them.
enum class ProgramWindow {
    Main,
    About,
    OracleQuestion,
    OracleResult,
    NumerologyQuestion,
    NumerologyResult,
    AstrologyBirthData,
    AstrologyResult,
    Farewell,
};

inline const QList<std::pair<const char*, ProgramWindow>>& programWindows() {
    static const QList<std::pair<const char*, ProgramWindow>> windows{
        {"main window", ProgramWindow::Main},
        {"About box", ProgramWindow::About},
        {"oracle question", ProgramWindow::OracleQuestion},
        {"oracle result", ProgramWindow::OracleResult},
        {"numerology question", ProgramWindow::NumerologyQuestion},
        {"numerology result", ProgramWindow::NumerologyResult},
        {"astrology birth data", ProgramWindow::AstrologyBirthData},
        {"astrology result", ProgramWindow::AstrologyResult},
        {"farewell", ProgramWindow::Farewell},
    };
    return windows;
}

class ProgramWindows {
public:
    ProgramWindows() : mainWindow(std::make_unique<frmMDI>(doubles.services)) {
        wireReadingPrograms(*mainWindow);
        mainWindow->setGeometry(0, 0, 1600, 1000);
        mainWindow->show();
        mainWindow->activateWindow();
        if (!QTest::qWaitForWindowActive(mainWindow.get()))
            qWarning("the main window did not become active");
    }
    ~ProgramWindows() {
        delete about;
        delete farewell;
    }

    MdiWorkspace& workspace() const { return mainWindow->workspace(); }
    ReadingWindow* loaded(ReadingSlot slot) const { return workspace().loaded(slot); }

    // Brings the window on screen (with the windows a user would reach it through) and returns it.
    QWidget* show(ProgramWindow window) {
        switch (window) {
        case ProgramWindow::Main: return mainWindow.get();
        case ProgramWindow::About:
            about = new frmAbout(workspace(), mainWindow.get());
            about->show();
            return about;
        case ProgramWindow::OracleQuestion:
            mainWindow->openProgram(Program::Oracle);
            return loaded(ReadingSlot::OracleMain);
        case ProgramWindow::OracleResult: return showResult(Program::Oracle, ResultKind::Oracle);
        case ProgramWindow::NumerologyQuestion:
            mainWindow->openProgram(Program::Numerology);
            return loaded(ReadingSlot::NumerologyMain);
        case ProgramWindow::NumerologyResult: return showResult(Program::Numerology, ResultKind::Numerology);
        case ProgramWindow::AstrologyBirthData:
            mainWindow->openProgram(Program::Astrology);
            return loaded(ReadingSlot::AstrologyMain);
        case ProgramWindow::AstrologyResult: return showAstrologyResult();
        case ProgramWindow::Farewell:
            farewell = new frmFarewell(doubles.services, [this] { ++farewellEnds; });
            farewell->show();
            return farewell;
        }
        return nullptr;
    }

    // A reading of the astrology program for a birth that passes every check: the result window, shown. A
    // birth-data window already shown is the one used.
    QWidget* showAstrologyResult() {
        const ReadingWindow* shown = loaded(ReadingSlot::AstrologyMain);
        if (!shown || !shown->isShownWindow())
            mainWindow->openProgram(Program::Astrology);
        auto* birthData = qobject_cast<frmSabianSymbolAstrologyMain*>(loaded(ReadingSlot::AstrologyMain));
        const std::pair<const char*, const char*> values[] = {
            {"txtName", "ADA"}, {"txtLonD", "0"}, {"txtLonM", "7"}, {"txtLatD", "51"}, {"txtLatM", "30"}};
        for (const auto& [box, text] : values)
            birthData->findChild<QLineEdit*>(QString::fromLatin1(box))->setText(QString::fromLatin1(text));
        birthData->Reading_Assembly();
        return loaded(ReadingSlot::AstrologyDisplay);
    }

    TestServices doubles;
    std::unique_ptr<frmMDI> mainWindow;
    QPointer<frmAbout> about;
    QPointer<frmFarewell> farewell;
    int farewellEnds = 0;  // how often the farewell window has asked to end the program

private:
    // The program's question window, and the result of symbol 280 with picture 3 in its place.
    QWidget* showResult(Program program, ResultKind kind) {
        mainWindow->openProgram(program);
        ReadingWindow* question = loaded(kind == ResultKind::Oracle ? ReadingSlot::OracleMain
                                                                    : ReadingSlot::NumerologyMain);
        SymbolResultWindow* result = ShowSymbolReading(workspace(), resultStyle(kind), 280, 3);
        question->hideWindow();
        result->showWindow();
        workspace().setWelcomePanelVisible(false);
        return result;
    }
};

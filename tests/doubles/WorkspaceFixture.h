#pragma once
// What the window tests set up for each test function: the platform doubles and a workspace over a bare
// QMdiArea of the main window's size, shown and active, as the main window gives its reading windows. start()
// in init(), stop() in cleanup(); stop() unloads every reading window and lets Qt delete them first.
#include "platform/Services.h"
#include "shell/chrome/MdiWorkspace.h"
#include "tests/doubles/TestServices.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QTest>

#include <functional>
#include <memory>

class WorkspaceFixture {
public:
    // A test that needs a services bundle of its own (a real clock history, say) builds it from the doubles.
    using ServicesMaker = std::function<Services(TestServices&)>;

    // True once the area is shown and active.
    bool start(const ServicesMaker& makeServices = {}) {
        m_doubles = std::make_unique<TestServices>();
        if (makeServices)
            m_ownServices = std::make_unique<Services>(makeServices(*m_doubles));
        m_area = std::make_unique<QMdiArea>();
        m_area->resize(1600, 900);
        m_workspace = std::make_unique<MdiWorkspace>(*m_area, services(), nullptr, nullptr);
        m_area->show();
        m_area->activateWindow();
        return QTest::qWaitForWindowActive(m_area.get());
    }

    void stop() {
        if (m_workspace)
            m_workspace->unloadReadingWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_workspace.reset();
        m_area.reset();
        m_ownServices.reset();
        m_doubles.reset();
    }

    TestServices& doubles() const { return *m_doubles; }
    Services& services() const { return m_ownServices ? *m_ownServices : m_doubles->services; }
    QMdiArea& area() const { return *m_area; }
    MdiWorkspace& workspace() const { return *m_workspace; }

private:
    std::unique_ptr<TestServices> m_doubles;
    std::unique_ptr<Services> m_ownServices;
    std::unique_ptr<QMdiArea> m_area;
    std::unique_ptr<MdiWorkspace> m_workspace;
};

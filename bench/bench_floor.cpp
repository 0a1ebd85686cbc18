// The floor of the start-up and memory figures: the least a Qt program of this shape does, a main window
// with an MDI area, shown maximised like the program's main window. It reports its first paint with the
// program's own probe and ends.
//   bench_floor          the floor itself: nothing in it draws text, so no font is ever loaded
//   bench_floor --text   the same with a menu bar holding one menu, the least text a window shows; it tells
//                        how much of the program's distance from the floor is the loading of fonts
#include "FirstPaintProbe.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QScreen>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setCentralWidget(new QMdiArea);
    if (QApplication::arguments().contains(QStringLiteral("--text")))
        window.menuBar()->addMenu(QStringLiteral("&File"));
    new FirstPaintProbe(window);
    if (const QScreen* screen = window.screen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return application.exec();
}

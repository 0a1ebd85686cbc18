// The floors of the start-up and memory figures: the least a Qt program of this shape does, a main window
// with an MDI area, shown maximised like the program's main window. It reports its first paint with the
// program's own probe and ends.
//   bench_floor          the floor itself: nothing in it draws text, so no font is ever loaded
//   bench_floor --text   the same with a menu bar holding one menu, the least text a window shows; it tells
//                        how much of the program's distance from the floor is the loading of fonts
//   bench_floor --fair   the fair floor: the Fusion style, the installed substitute of Verdana as the
//                        application font, one menu and one line of label text. Any program that shows text
//                        in its own font pays this much; the program is held to it.
#include "app/FirstPaintProbe.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QScreen>
#include <QStyleFactory>
#include <QVBoxLayout>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const bool fair = arguments.contains(QStringLiteral("--fair"));
    if (fair) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(8.25);
        QApplication::setFont(font);
    }
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    if (fair) {
        auto* body = new QWidget;
        auto* column = new QVBoxLayout(body);
        column->addWidget(new QLabel(QStringLiteral("One line of text above the work area")));
        column->addWidget(new QMdiArea);
        window.setCentralWidget(body);
    } else {
        window.setCentralWidget(new QMdiArea);
    }
    if (fair || arguments.contains(QStringLiteral("--text")))
        window.menuBar()->addMenu(QStringLiteral("&File"));
    new FirstPaintProbe(window);
    if (const QScreen* screen = window.screen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return application.exec();
}

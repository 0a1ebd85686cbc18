#include "ProgramLook.h"

#include "ProgramStyle.h"
#include <QApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>

QFont verdana(double pointSize, bool bold, bool underline) {
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

void applyProgramLook() {
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QApplication::setStyle(new ProgramStyle);
    QApplication::setFont(verdana(8.25));
}

QIcon programIcon() {
    return QIcon(QStringLiteral(":/quillon/icon.svg"));
}

QCursor linkPointer() {
    static const QCursor pointer = [] {
        const qreal ratio = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1.0;
        QPixmap pixmap = QIcon(QStringLiteral(":/quillon/linkpointer.svg")).pixmap(QSize(32, 32), ratio);
        if (pixmap.isNull())
            return QCursor(Qt::PointingHandCursor);
        // The hot spot is the tip of the pointing finger, near the top left of the drawing.
        return QCursor(pixmap, 9, 1);
    }();
    return pointer;
}

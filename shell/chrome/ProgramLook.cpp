#include "shell/chrome/ProgramLook.h"

#include "shell/chrome/ProgramStyle.h"
#include "shell/chrome/SvgIconEngine.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>

namespace {
// The family the program's texts ask for: Verdana where it is installed, otherwise its substitute by name.
// Asking for a missing family first sends the font lookup through a search of every installed family before
// the substitution applies; asking for the installed one finds it at once. Decided once, with the first font.
QString textFamily() {
    const QString verdana = QStringLiteral("Verdana");
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return verdana;
    static const QString family = [&verdana] {
        // The installed families themselves: hasFamily() would also accept a name the system only maps to
        // another family.
        const QStringList installed = QFontDatabase::families();
        if (installed.contains(verdana, Qt::CaseInsensitive))
            return verdana;
        for (const QString& substitute : QFont::substitutes(verdana))
            if (installed.contains(substitute, Qt::CaseInsensitive))
                return substitute;
        return verdana;
    }();
    return family;
}
}  // namespace

QFont verdana(double pointSize, bool bold, bool underline) {
    QFont font(textFamily());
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
    // One icon for every window: its picture is parsed once and each size rendered once.
    static const QIcon icon(new SvgIconEngine(QStringLiteral(":/quillon/icon.svg")));
    return icon;
}

QCursor linkPointer() {
    static const QCursor pointer = [] {
        const qreal ratio = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio()
                                                             : 1.0;
        // Drawn by the program's own SVG icon engine: no icon-engine plugin is loaded for it.
        const QIcon drawing(new SvgIconEngine(QStringLiteral(":/quillon/linkpointer.svg")));
        QPixmap pixmap = drawing.pixmap(QSize(32, 32), ratio);
        if (pixmap.isNull())
            return QCursor(Qt::PointingHandCursor);
        // The hot spot is the tip of the pointing finger, near the top left of the drawing.
        return QCursor(pixmap, 9, 1);
    }();
    return pointer;
}

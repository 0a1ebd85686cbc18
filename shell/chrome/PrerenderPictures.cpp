// Draws an SVG picture at build time at the sizes the program shows it at start, into the resource read by
// PrerenderedPictures (SvgPicture.h), with the program's own drawing function.
//   quillon_prerender_pictures SOURCE.svg OUTPUT SIZE...      (each SIZE a square's side in pixels)
#include "SvgPicture.h"

#include <QCoreApplication>
#include <QFile>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: quillon_prerender_pictures SOURCE.svg OUTPUT SIZE...\n");
        return 64;
    }
    QSvgRenderer renderer(arguments.at(1));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "quillon_prerender_pictures: cannot read the SVG picture %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    QList<QImage> images;
    for (qsizetype i = 3; i < arguments.size(); ++i) {
        bool isNumber = false;
        const int side = arguments.at(i).toInt(&isNumber);
        if (!isNumber || side < 1 || side > 1024) {
            std::fprintf(stderr, "quillon_prerender_pictures: not a size in pixels: %s\n", qPrintable(arguments.at(i)));
            return 64;
        }
        // The size the program's icon engine draws for a square: the picture's own shape fitted into it.
        images.append(renderSvgPicture(renderer, renderer.defaultSize().scaled(side, side, Qt::KeepAspectRatio)));
    }
    QFile output(arguments.at(2));
    if (!output.open(QIODevice::WriteOnly) || output.write(writePrerenderedPictures(renderer.defaultSize(), images)) < 0
        || !output.flush()) {
        std::fprintf(stderr, "quillon_prerender_pictures: cannot write %s\n", qPrintable(arguments.at(2)));
        return 1;
    }
    return 0;
}

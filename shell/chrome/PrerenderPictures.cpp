// Draws SVG pictures at build time with the program's own drawing functions (SvgPicture.h), so that the
// program shows them without parsing or drawing the SVG:
//   quillon_prerender_pictures SOURCE.svg OUTPUT SIZE...
//       icons: the picture fitted into squares of each SIZE (a side in pixels), into the resource read by
//       PrerenderedPictures
//   quillon_prerender_pictures --screen SOURCE.svg OUTPUT.png RATIO
//       a picture box's picture: the picture at its own size for a screen of the whole-number pixel RATIO, as
//       a PNG image (renderSvgPictureForScreen)
#include "shell/chrome/SvgPicture.h"

#include <QCoreApplication>
#include <QFile>
#include <QSvgRenderer>

#include <cstdio>

namespace {
// A whole number from 1 to `largest`, or 0.
int wholeNumber(const QString& text, int largest) {
    bool isNumber = false;
    const int value = text.toInt(&isNumber);
    return isNumber && value >= 1 && value <= largest ? value : 0;
}

int usage() {
    std::fprintf(stderr,
                 "usage: quillon_prerender_pictures SOURCE.svg OUTPUT SIZE...\n"
                 "       quillon_prerender_pictures --screen SOURCE.svg OUTPUT.png RATIO\n");
    return 64;
}
}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool screen = !arguments.isEmpty() && arguments.first() == QLatin1String("--screen");
    if (screen)
        arguments.removeFirst();
    if (arguments.size() < 3 || (screen && arguments.size() != 3))
        return usage();
    QSvgRenderer renderer(arguments.at(0));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "quillon_prerender_pictures: cannot read the SVG picture %s\n",
                     qPrintable(arguments.at(0)));
        return 1;
    }
    const QString output = arguments.at(1);

    if (screen) {
        const int ratio = wholeNumber(arguments.at(2), 4);
        if (ratio == 0) {
            std::fprintf(stderr, "quillon_prerender_pictures: not a pixel ratio: %s\n", qPrintable(arguments.at(2)));
            return 64;
        }
        if (!renderSvgPictureForScreen(renderer, ratio).save(output, "PNG")) {
            std::fprintf(stderr, "quillon_prerender_pictures: cannot write %s\n", qPrintable(output));
            return 1;
        }
        return 0;
    }

    QList<QImage> images;
    for (qsizetype i = 2; i < arguments.size(); ++i) {
        const int side = wholeNumber(arguments.at(i), 1024);
        if (side == 0) {
            std::fprintf(stderr, "quillon_prerender_pictures: not a size in pixels: %s\n", qPrintable(arguments.at(i)));
            return 64;
        }
        // The size the program's icon engine draws for a square: the picture's own shape fitted into it.
        images.append(renderSvgPicture(renderer, renderer.defaultSize().scaled(side, side, Qt::KeepAspectRatio)));
    }
    QFile file(output);
    if (!file.open(QIODevice::WriteOnly) || file.write(writePrerenderedPictures(renderer.defaultSize(), images)) < 0
        || !file.flush()) {
        std::fprintf(stderr, "quillon_prerender_pictures: cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}

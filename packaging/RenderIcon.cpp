// Renders an SVG picture into a square PNG at build time, so the icon theme gets a sharp bitmap size drawn
// from the same vector source as the scalable icon, and no bitmap has to be kept in the source tree.
//   quillon_render_icon SOURCE.svg SIZE OUTPUT.png
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {
int fail(const char* message, const QString& detail) {
    std::fprintf(stderr, "quillon_render_icon: %s: %s\n", message, qPrintable(detail));
    return 1;
}

// A picture that came out fully transparent means the renderer drew nothing.
bool drewSomething(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
    return false;
}
}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        std::fprintf(stderr, "usage: quillon_render_icon SOURCE.svg SIZE OUTPUT.png\n");
        return 64;
    }
    bool isNumber = false;
    const int size = arguments.at(2).toInt(&isNumber);
    if (!isNumber || size < 1 || size > 4096)
        return fail("not a size in pixels", arguments.at(2));

    QSvgRenderer renderer(arguments.at(1));
    if (!renderer.isValid())
        return fail("cannot read the SVG picture", arguments.at(1));

    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The picture keeps its proportions and sits centred in the square.
        renderer.setAspectRatioMode(Qt::KeepAspectRatio);
        renderer.render(&painter, QRectF(0, 0, size, size));
    }
    if (!drewSomething(image))
        return fail("the picture rendered empty", arguments.at(1));
    if (!image.save(arguments.at(3), "PNG"))
        return fail("cannot write", arguments.at(3));
    return 0;
}

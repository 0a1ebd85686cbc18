/*
 * Draws SVG pictures into images, and packs such images into one run of bytes that can be searched
 * by size later. The writer puts down a header and then each image in turn; PrerenderedPictures
 * checks the header once when constructed, and find() walks the images from the start at each
 * call. The two sides share no description of the layout but the order of their calls, so a change
 * to one needs the same change in the other.
 */
#include "shell/chrome/SvgPicture.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cstring>

namespace {
// "QSPX", then the picture's width and height, the number of images, and each image's width, height and
// premultiplied ARGB32 pixels, rows without padding.
constexpr quint32 Magic = 0x58505351;

// Moves `at` on only when a whole number was left to read, so calls chained with && stop at the
// first one that runs past the end.
bool readNumber(const QByteArray& data, qsizetype& at, quint32& value) {
    if (at + qsizetype(sizeof value) > data.size())
        return false;
    std::memcpy(&value, data.constData() + at, sizeof value);
    at += qsizetype(sizeof value);
    return true;
}

// Reads each pixel as 32 bits with alpha on top, so the image must be in an ARGB32 format. One
// pixel below 255 settles the answer.
bool isOpaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(row[x]) != 255)
                return false;
    }
    return true;
}

void writeNumber(QByteArray& data, quint32 value) {
    data.append(reinterpret_cast<const char*>(&value), sizeof value);
}
}  // namespace

QImage renderSvgPicture(QSvgRenderer& renderer, const QSize& size) {
    // Drawn as Qt's SVG icon engine draws it, so the icon looks the same at every size.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, and the picture need not cover them all.
    image.fill(0x00000000);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

void paintSvgPicture(QSvgRenderer& renderer, QPainter& painter, const QRectF& area) {
    // Saved and restored so that the antialiasing hint does not stay on in the caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, area);
    painter.restore();
}

QImage renderSvgPictureForScreen(QSvgRenderer& renderer, qreal pixelRatio) {
    const QSize size = renderer.defaultSize();
    QImage image(QSizeF(QSizeF(size) * pixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    // Set before the painter opens, so that the painter works in the picture's own units: a 100 by
    // 50 picture at ratio 1.5 is drawn into 150 by 75 pixels with an area of 100 by 50.
    image.setDevicePixelRatio(pixelRatio);
    image.fill(0x00000000);
    QPainter painter(&image);
    paintSvgPicture(renderer, painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    // Every pixel opaque: the same pixels without the alpha channel, which is smaller to keep and quicker to draw.
    return isOpaque(image) ? image.convertToFormat(QImage::Format_RGB32) : image;
}

QString prerenderedScreenPictureFile(const QString& svgFile, int pixelRatio) {
    return svgFile + QStringLiteral("@%1x.png").arg(pixelRatio);
}

QString prerenderedPicturesFile(const QString& svgFile) {
    return svgFile + QStringLiteral(".pixmaps");
}

QByteArray writePrerenderedPictures(const QSize& defaultSize, const QList<QImage>& images) {
    QByteArray data;
    writeNumber(data, Magic);
    writeNumber(data, quint32(defaultSize.width()));
    writeNumber(data, quint32(defaultSize.height()));
    writeNumber(data, quint32(images.size()));
    for (const QImage& image : images) {
        const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        writeNumber(data, quint32(pixels.width()));
        writeNumber(data, quint32(pixels.height()));
        // Row by row, so that any padding at the end of a scan line stays out of the data.
        for (int y = 0; y < pixels.height(); ++y)
            data.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), qsizetype(pixels.width()) * 4);
    }
    return data;
}

// On a failed check the size keeps its default, which counts as empty, and find() then returns a
// null image without reading further.
PrerenderedPictures::PrerenderedPictures(const QByteArray& data) : m_data(data) {
    qsizetype at = 0;
    quint32 magic = 0, width = 0, height = 0;
    if (readNumber(m_data, at, magic) && magic == Magic && readNumber(m_data, at, width)
        && readNumber(m_data, at, height) && width > 0 && height > 0 && width <= 4096 && height <= 4096)
        m_defaultSize = QSize(int(width), int(height));
}

QImage PrerenderedPictures::find(const QSize& size) const {
    if (isEmpty())
        return {};
    // Skips the magic number, width and height, 12 bytes that the constructor has already checked.
    qsizetype at = 3 * qsizetype(sizeof(quint32));
    quint32 count = 0;
    if (!readNumber(m_data, at, count))
        return {};
    for (quint32 i = 0; i < count; ++i) {
        quint32 width = 0, height = 0;
        if (!readNumber(m_data, at, width) || !readNumber(m_data, at, height) || width > 4096 || height > 4096)
            return {};
        // With both sides at most 4096 this is at most 64 MiB, so the product cannot overflow. For
        // a first image of 16 by 16 the pixels start at byte 24 and take 1024 bytes, which puts
        // the next image's width at byte 1048.
        const qsizetype bytes = qsizetype(width) * qsizetype(height) * 4;
        if (at + bytes > m_data.size())
            return {};
        if (QSize(int(width), int(height)) == size) {
            // Copied out: a resource's bytes need not lie on the four-byte boundary an image's rows want.
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            for (int y = 0; y < image.height(); ++y)
                std::memcpy(image.scanLine(y), m_data.constData() + at + qsizetype(y) * width * 4, width * 4);
            return image;
        }
        at += bytes;
    }
    return {};
}

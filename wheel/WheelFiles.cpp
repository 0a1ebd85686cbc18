/*
 * Draws a chart with paintWheel onto a square canvas, as SVG or PNG. The writers check size and
 * device before drawing; the byte-array forms run them on an in-memory buffer and return an empty
 * array on failure.
 */
#include "wheel/WheelFiles.h"

#include "wheel/WheelPainter.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSvgGenerator>

namespace {

// Both limits are inclusive: 100 and 10000 pass, 99 and 10001 do not.
bool servable(const QIODevice& device, int size) {
    return size >= SmallestWheelPixels && size <= LargestWheelPixels && device.isWritable();
}

}  // namespace

bool writeWheelSvg(QIODevice& device, const WheelChart& chart, int size, const QString& title) {
    if (!servable(device, size))
        return false;
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setSize(QSize(size, size));
    generator.setViewBox(QRect(0, 0, size, size));
    // At 72 dots an inch a point is a pixel, so the SVG's font sizes read as the wheel's pixels.
    generator.setResolution(72);
    if (!title.isEmpty())
        generator.setTitle(title);
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    paintWheel(painter, QRectF(0, 0, size, size), chart);
    // The generator emits the document when painting ends, so the device must still be open here.
    return painter.end();
}

QByteArray wheelSvg(const WheelChart& chart, int size, const QString& title) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // Opened first, since the writer refuses a device that is not writable.
    buffer.open(QIODevice::WriteOnly);
    return writeWheelSvg(buffer, chart, size, title) ? bytes : QByteArray();
}

bool writeWheelPng(QIODevice& device, const WheelChart& chart, int size) {
    if (!servable(device, size))
        return false;
    QImage image(size, size, QImage::Format_RGB32);
    // A new QImage's pixels are uninitialised, and paintWheel leaves the corners outside the rim
    // untouched.
    image.fill(Qt::white);
    {
        // The inner scope ends painting before the image is encoded.
        QPainter painter(&image);
        paintWheel(painter, QRectF(0, 0, size, size), chart);
    }
    QImageWriter writer(&device, "png");
    return writer.write(image);
}

QByteArray wheelPng(const WheelChart& chart, int size) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return writeWheelPng(buffer, chart, size) ? bytes : QByteArray();
}

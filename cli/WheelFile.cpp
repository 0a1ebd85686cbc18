/*
 * Draws a chart wheel in memory as SVG or PNG and only then writes the bytes to the path, so a
 * failed drawing leaves the file untouched.
 */
#include "cli/WheelFile.h"

#include "platform/WholeFile.h"
#include "wheel/WheelFiles.h"

bool isWheelFileName(const QString& path) {
    return path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)
           || path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
}

int smallestWheelFilePixels() {
    return SmallestWheelPixels;
}

int largestWheelFilePixels() {
    return LargestWheelPixels;
}

int defaultWheelFilePixels() {
    return DefaultWheelPixels;
}

std::optional<QString> writeWheelFile(const WheelChart& chart, const QString& path, int size) {
    // Whatever does not end in .svg becomes a PNG, even "wheel.jpg"; isWheelFileName is the test
    // that rules such names out.
    const bool svg = path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
    const QByteArray bytes = svg ? wheelSvg(chart, size, QStringLiteral("Quillon Sabian Symbols chart wheel"))
                                 : wheelPng(chart, size);
    if (bytes.isEmpty())
        return QStringLiteral("the wheel could not be drawn");
    // An empty string means success here and becomes nullopt for the caller.
    const QString failure = writeWholeFile(path, bytes);
    if (failure.isEmpty())
        return std::nullopt;
    return failure;
}

#pragma once
// The chart wheel as an SVG or PNG file's bytes, for `sabian --output` and Save As; the caller writes them
// whole. The SVG (Qt Svg's generator) keeps every glyph as a <text> character in DejaVu Sans.
#include "wheel/WheelChart.h"

#include <QByteArray>
#include <QString>

class QIODevice;

// The PNG's width and height unless another is asked for, pixels.
constexpr int DefaultWheelPixels = 1200;
// The smallest and largest PNG or SVG the writers make, pixels.
constexpr int SmallestWheelPixels = 100;
constexpr int LargestWheelPixels = 10000;

// The wheel as an SVG document of size x size pixels (its view box), with title as its <title>.
// False (and nothing written) for a size outside SmallestWheelPixels..LargestWheelPixels or a device that is not
// open for writing.
bool writeWheelSvg(QIODevice& device, const WheelChart& chart, int size = DefaultWheelPixels,
                   const QString& title = {});
QByteArray wheelSvg(const WheelChart& chart, int size = DefaultWheelPixels, const QString& title = {});

// The wheel as a PNG image of size x size pixels on white. Same conditions as writeWheelSvg.
bool writeWheelPng(QIODevice& device, const WheelChart& chart, int size = DefaultWheelPixels);
QByteArray wheelPng(const WheelChart& chart, int size = DefaultWheelPixels);

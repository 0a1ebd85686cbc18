#pragma once
// `sabian astrology --output FILE.svg|FILE.png`: the chart wheel as a file. The one place where sabian draws the
// wheel (Qt Gui and Svg, which the PDF already needs), kept to this file so that it can move into a plugin
// that a plain reading never loads.
#include "wheel/WheelChart.h"

#include <QString>

#include <optional>

// True when the path names a file the wheel is written to (.svg or .png, any letter case).
bool isWheelFileName(const QString& path);

// The sizes --size accepts, pixels, and the size without it.
int smallestWheelFilePixels();
int largestWheelFilePixels();
int defaultWheelFilePixels();

// Writes the wheel to `path` as an SVG or a PNG of size x size pixels, whole. Returns nothing when written, else
// the reason it could not be ("Permission denied"), the file then left as it was.
std::optional<QString> writeWheelFile(const WheelChart& chart, const QString& path, int size);

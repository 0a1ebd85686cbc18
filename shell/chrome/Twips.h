#pragma once
// The window layouts are given in twips (1/1440 inch). At the classic 96 dots per inch that is 15 twips a
// pixel; Qt scales these device-independent pixels on high-density screens.
#include <QPoint>
#include <QRect>
#include <QSize>

inline constexpr int TwipsPerPixel = 15;

constexpr int twips(int value) {
    return (value + (value >= 0 ? TwipsPerPixel / 2 : -TwipsPerPixel / 2)) / TwipsPerPixel;
}
inline QPoint twipsPoint(int left, int top) {
    return {twips(left), twips(top)};
}
inline QSize twipsSize(int width, int height) {
    return {twips(width), twips(height)};
}
inline QRect twipsRect(int left, int top, int width, int height) {
    return {twips(left), twips(top), twips(width), twips(height)};
}

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace trumbello {

// Places on the table are designed in twips (1/1440 inch). At 96 dots per inch
// 15 twips make one device-independent pixel; Qt's high-DPI scaling does the rest.
constexpr int Px(int twips) {
    return (twips + 7) / 15;
}
constexpr int Twips(int pixels) {
    return pixels * 15;
}

inline QPoint TwipsPoint(int left, int top) {
    return {Px(left), Px(top)};
}
inline QSize TwipsSize(int width, int height) {
    return {Px(width), Px(height)};
}
inline QRect TwipsRect(int left, int top, int width, int height) {
    return {TwipsPoint(left, top), TwipsSize(width, height)};
}

}  // namespace trumbello

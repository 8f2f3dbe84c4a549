// Places and sizes as designed in twips, turned into the pixels the windows work in.
#pragma once

#include <QRect>

constexpr int kTwipsPerPixel = 15;

// Nearest pixel: a few designed sizes (2532 twips) are no whole number of pixels.
constexpr int TwipsToPixels(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

inline QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                 TwipsToPixels(height));
}

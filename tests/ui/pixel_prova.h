// Shared by the drawing tests: the pictures' colours and half-turns, and counting and
// locating the pixels of a colour in an image.
#pragma once

#include "disegno/rasterellisse.h"

#include <QColor>
#include <QImage>

#include <numbers>
#include <utility>

// The picture boxes' background and drawing colour, the Sun's disc, and two test colours.
inline const QColor BLU(0, 0, 255);
inline const QColor GIALLO(255, 255, 0);
inline const QColor SOLE(255, 150, 0);
inline const QColor ROSSO(255, 0, 0);
inline const QColor VERDE(0, 255, 0);

// The left half-turn of an arc, from 12 o'clock anticlockwise to 6 o'clock.
inline constexpr float PI = std::numbers::pi_v<float>;
inline const disegno::Settore SINISTRA{PI / 2, 3 * PI / 2};

// Pixels of the colour in row y.
inline int ContaRiga(const QImage& img, int y, QColor colore) {
    int n = 0;
    for (int x = 0; x < img.width(); ++x) {
        n += img.pixelColor(x, y) == colore ? 1 : 0;
    }
    return n;
}

// Pixels of the colour in column x.
inline int ContaColonna(const QImage& img, int x, QColor colore) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y) {
        n += img.pixelColor(x, y) == colore ? 1 : 0;
    }
    return n;
}

// Pixels of the colour in the whole image.
inline int ContaTutti(const QImage& img, QColor colore) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y) {
        n += ContaRiga(img, y, colore);
    }
    return n;
}

// Leftmost and rightmost pixel of the colour in row y; -1 and -1 if there is none.
inline std::pair<int, int> Estremi(const QImage& img, int y, QColor colore) {
    int primo = -1;
    int ultimo = -1;
    for (int x = 0; x < img.width(); ++x) {
        if (img.pixelColor(x, y) == colore) {
            primo = primo < 0 ? x : primo;
            ultimo = x;
        }
    }
    return {primo, ultimo};
}

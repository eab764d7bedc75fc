// Ellipses and their arcs set straight into the pixels of an image, row by row: the
// picture boxes draw a hundred arcs a day, and a search draws hundreds of days in a row.
#pragma once

#include <QImage>

#include <optional>

namespace disegno {

// An ellipse with axes along the image's, in pixels: pixel i covers i - 0.5 to i + 0.5.
struct Ellisse {
    double cx;
    double cy;
    double rx; // horizontal semi-axis
    double ry; // vertical semi-axis
};

// The angles of an arc, radians: 0 points to 3 o'clock, pi/2 to 12 o'clock; the arc runs
// anticlockwise on the screen from inizio to fine.
struct Settore {
    float inizio;
    float fine;
};

// Given: a 32-bit image, the ellipse, the part of it to trace (none: the whole outline),
// the width in pixels and the colour.
// Traces the outline: in each pixel row, the pixels the curve runs through, so that the
// line has no gap; a width above 1 thickens it into a square brush of that side. An arc
// holds the rows whose points lie within its angles (the angle of each point taken as the
// ellipse's parameter). Whatever falls outside the image is clipped. An ellipse with a
// semi-axis not above zero traces nothing.
void TracciaEllisse(QImage& immagine, const Ellisse& e, std::optional<Settore> settore,
                    int larghezza, QRgb colore);

// Fills the pixels whose centres lie inside the ellipse (its outline included).
void RiempiEllisse(QImage& immagine, const Ellisse& e, QRgb colore);

// Fills a rectangle of pixels, clipped to the image.
void RiempiRettangolo(QImage& immagine, int x, int y, int larghezza, int altezza, QRgb colore);

} // namespace disegno

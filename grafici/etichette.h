// Where the charts' dated labels go: each beside its point, above or below (or at its side),
// moved a line further out when a label already placed, a curve or a marker is in the way,
// and left out when no place is free; never over another label, a curve or a marker, never
// outside the plot area, and none for a point outside it (a date scrolled out of view).
#pragma once

#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>

#include <optional>
#include <vector>

namespace grafici {

struct Ancora {
    QPointF punto; // the labelled point, pixels
    QSizeF lato;   // the label's text, pixels
    bool sotto;    // below the point rather than above, when there is room
};

// Distance from the point to the label's near edge, pixels.
inline constexpr double DISTANZA_ETICHETTA = 4;

// What a label must not cover, pixels: the curves, each a polyline whose points run left
// to right, and the markers' squares.
struct Ostacoli {
    std::vector<QPolygonF> linee;
    std::vector<QRectF> segni;
};

// Attraversa
// Given: a polyline whose points run left to right and a rectangle. Returns: whether a
//        segment of the line enters the rectangle.
bool Attraversa(const QPolygonF& linea, const QRectF& riquadro);

// DisponiEtichette
// Given: the labels in order of importance, the plot area and what they must not cover.
// Returns: for each label its rectangle, or none when its point lies outside the area or
//          no free place is left; the earlier labels are placed first.
std::vector<std::optional<QRectF>> DisponiEtichette(const std::vector<Ancora>& ancore,
                                                    const QRectF& area,
                                                    const Ostacoli& ostacoli = {});

} // namespace grafici

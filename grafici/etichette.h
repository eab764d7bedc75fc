// Where the charts' dated labels go: each beside its point, above or below, moved a line
// further out when a label already placed is in the way, and left out when no place is
// free; never over another label, never outside the plot area, and none for a point
// outside it (a date scrolled out of view).
#pragma once

#include <QPointF>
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

// DisponiEtichette
// Given: the labels in order of importance and the plot area.
// Returns: for each label its rectangle, or none when its point lies outside the area or
//          no free place is left; the earlier labels are placed first.
std::vector<std::optional<QRectF>> DisponiEtichette(const std::vector<Ancora>& ancore,
                                                    const QRectF& area);

} // namespace grafici

// The planet procedure's computation: the evaluation at the entered moment and the
// second one 0.1 day later that tells evening from morning.
#pragma once

#include "astro/pianeta.h"

namespace astro {

// What the panel texts and the disc drawing take from the two evaluations.
struct OsservazionePianeta {
    CircostanzePianeta primo; // at the entered moment: d, k1 and psi
    double k2;                // phase 0.1 day later
    double d2;                // angular diameter 0.1 day later, arc-seconds: the drawn radius
    bool sera;                // k2 < k1: the phase is falling, an evening object
};

// Given: the planet's elements and the Julian Day of the entered moment (UT).
// Returns: both evaluations; "Sera" when the phase 0.1 day later is strictly smaller,
//          otherwise "Mattina" (equal phases give "Mattina").
// Throws ErroreCalcolo outside the model's range.
OsservazionePianeta OsservaPianeta(const ElementiPianeta& pianeta, double giornoGiuliano);

} // namespace astro

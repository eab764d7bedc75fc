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
    bool sera;                // Sera(k1, k2): the phase is falling, an evening object
};

// Sera
// Given: the phase at the entered moment and the phase 0.1 day later.
// Returns: true, an evening object ("Sera"), when the later phase is strictly smaller;
//          false, a morning object ("Mattina"), when it is larger or equal.
bool Sera(double k1, double k2);

// Given: the planet's elements and the Julian Day of the entered moment (UT).
// Returns: both evaluations; "Sera" when the phase 0.1 day later is strictly smaller,
//          otherwise "Mattina" (equal phases give "Mattina").
// Throws ErroreCalcolo outside the model's range.
OsservazionePianeta OsservaPianeta(const ElementiPianeta& pianeta, double giornoGiuliano);

} // namespace astro

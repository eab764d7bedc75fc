// Rising, setting and twilight: the moments a body's centre crosses a given altitude, found
// on its interpolated altitude curve by bracketing and root finding, every loop bounded.
#pragma once

#include "cielo/coordinate.h"

#include <optional>

namespace cielo {

// Altitudes of the centre, degrees, that define the events.
inline constexpr double ORIZZONTE_SOLE = -0.8333;    // sunset and sunrise
inline constexpr double CREPUSCOLO_CIVILE = -6.0;    // end and start of civil twilight
inline constexpr double ORIZZONTE_PIANETA = -0.5667; // a planet's set and rise

// Tramonto
// Given: a body, a place, a moment (Julian Day, UT: a day record's anchor, the Sun's upper
//        transit) and the altitude of the event.
// Returns: the first moment after the anchor, within 24 hours, at which the body's
//          topocentric centre goes down through that altitude (Julian Day, UT); none when
//          it does not happen in those 24 hours (polar day or night, a planet that never
//          sets). The moment has the centre at the altitude to 2e-5 degrees of Posizione
//          (the interpolation's error; 1e-7 on the curve itself).
// Throws posizioni::FuoriIntervallo for an anchor outside 1000-3000.
std::optional<double> Tramonto(Corpo corpo, const Luogo& luogo, double ancora, double altezza);

// Sorgere
// Given: as Tramonto.
// Returns: the last moment before the anchor, within 24 hours, at which the centre comes up
//          through that altitude; none when it does not happen in those 24 hours.
// Throws as Tramonto.
std::optional<double> Sorgere(Corpo corpo, const Luogo& luogo, double ancora, double altezza);

} // namespace cielo

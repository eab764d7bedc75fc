// The Sun, the Moon, Mercury and Venus as an observer sees them at one moment, from the
// precise positions: where each stands on the horizon, and its disc as the eye sees it
// (phase, apparent diameter, and which way its bright limb points relative to the zenith).
#pragma once

#include "cielo/coordinate.h"
#include "posizioni/corpi.h"

#include <array>
#include <optional>

namespace grafici {

struct AstroVisto {
    posizioni::Corpo corpo;
    double altezza;  // geometric altitude of the centre, degrees, no refraction (as cielo's)
    double azimut;   // degrees from north through east, 0 to 360
    double diametro; // apparent angular diameter from the observer, arc-seconds
    double fase;     // illuminated fraction of the disc, 0 to 1; 1 for the Sun
    // The bright limb's midpoint as an angle from the direction of the zenith, degrees,
    // counted the way position angles are (north through east, i.e. anticlockwise on the
    // sky as the observer faces it): the bright limb's position angle less the parallactic
    // angle. 0 is the limb nearest the zenith, 90 the limb on the observer's left. 0 for
    // the Sun.
    double lembo;
    std::optional<double> magnitudine; // Mercury and Venus only
};

// Given: a moment (Julian Day, UT) and the place (degrees, height in metres).
// Returns: the four bodies seen from there, in the order of posizioni::CORPI (Sun, Moon,
//          Mercury, Venus). Throws posizioni::FuoriIntervallo outside 1000-3000.
std::array<AstroVisto, 4> AstriVisti(double giornoGiuliano, const cielo::Luogo& luogo);

// Given: the bodies of AstriVisti and one of them. Returns: that body's record.
const AstroVisto& Di(const std::array<AstroVisto, 4>& astri, posizioni::Corpo corpo);

} // namespace grafici

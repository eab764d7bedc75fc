// Where the Sun, Mercury and Venus stand from a place on the Earth: the precise apparent
// places (posizioni) seen from the observer, as geometric altitude and azimuth.
#pragma once

#include "cielo/corpi.h"
#include "posizioni/istante.h"

namespace cielo {

// A place on the Earth: geodetic latitude and longitude on the WGS84 ellipsoid, degrees,
// north and east positive; height above the ellipsoid, metres.
struct Luogo {
    double latitudine;
    double longitudine;
    double quota = 0;
};

// Geometric horizontal coordinates of the body's centre (no refraction), topocentric.
struct Orizzontali {
    double altezza; // degrees above the horizon
    double azimut;  // degrees from north through east, 0 <= az < 360
};

// Given: a place. Returns: the same place as the precise positions' observer.
posizioni::Osservatore Osservatore(const Luogo& luogo);

// Posizione
// Given: a body, a place and a Julian Day (UT).
// Returns: the body's topocentric geometric altitude and azimuth from its apparent place of
//          date and the apparent sidereal time, each moment computed afresh (the exact
//          function the day records interpolate).
// Throws posizioni::FuoriIntervallo outside 1000-3000.
Orizzontali Posizione(Corpo corpo, const Luogo& luogo, double giornoGiuliano);

} // namespace cielo

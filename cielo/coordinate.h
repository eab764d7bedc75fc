// Where the Sun, Mercury and Venus stand: geocentric ecliptic coordinates from the window's
// own computation, then equatorial and horizontal coordinates for a place on the Earth.
#pragma once

#include "cielo/corpi.h"

namespace cielo {

// A place on the Earth: geodetic latitude and longitude on the WGS84 ellipsoid, degrees,
// north and east positive; height above the ellipsoid, metres.
struct Luogo {
    double latitudine;
    double longitudine;
    double quota = 0;
};

// Geocentric ecliptic coordinates referred to the mean equinox of date.
struct Eclittiche {
    double longitudine; // radians, 0 <= lon < 2 pi
    double latitudine;  // radians
    double distanza;    // from the Earth, AU
};

// Mean equatorial coordinates of date.
struct Equatoriali {
    double ascensioneRetta; // radians, 0 <= ra < 2 pi
    double declinazione;    // radians
};

// Geometric horizontal coordinates of the body's centre (no refraction).
struct Orizzontali {
    double altezza; // degrees above the horizon
    double azimut;  // degrees from north through east, 0 <= az < 360
};

// Eclittica
// Given: a body and a Julian Day (UT, which the method uses in place of TT).
// Returns: its geocentric ecliptic coordinates, from the Sun's longitude and distance and
//          the planet's heliocentric l, b, r of the very evaluation the window makes.
// Throws astro::ErroreCalcolo outside the model's range.
Eclittiche Eclittica(Corpo corpo, double giornoGiuliano);

// Given: one evaluation of a planet (astro::CalcolaPianeta).
// Returns: the planet's geocentric ecliptic coordinates: its heliocentric rectangular
//          position (r, b, l) plus the Sun's geocentric one (R, lambda, 0).
Eclittiche EclitticaDa(const astro::CircostanzePianeta& circostanze);

// Given: ecliptic coordinates of date and the Julian Day. Returns: equatorial coordinates
// of date, rotated by the mean obliquity (ERFA).
Equatoriali DaEclittiche(const Eclittiche& eclittiche, double giornoGiuliano);

// Given: equatorial coordinates of date, the place and the Julian Day (UT).
// Returns: altitude and azimuth, from the Greenwich mean sidereal time (ERFA).
Orizzontali SulLuogo(const Equatoriali& equatoriali, const Luogo& luogo, double giornoGiuliano);

// The three steps at once: the body's altitude and azimuth at a place and a moment.
Orizzontali Posizione(Corpo corpo, const Luogo& luogo, double giornoGiuliano);

// Signed elongation, degrees: the method's elongation psi, positive when the planet stands
// east of the Sun (greater ecliptic longitude, an evening object), negative west.
double ElongazioneConSegno(Pianeta pianeta, double giornoGiuliano);

// The same from one evaluation of the planet.
double ElongazioneConSegno(const astro::CircostanzePianeta& circostanze);

} // namespace cielo

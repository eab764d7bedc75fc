// swetest's places of the Sun, the Moon, Mercury and Venus (Swiss Ephemeris files on JPL
// DE431) and PyEphem's constellations, made by tools/riferimenti_posizioni.py.
#pragma once

#include "posizioni/corpi.h"

#include <cmath>
#include <string_view>

namespace riferimenti {

using posizioni::Corpo;

// A body from the Earth's centre at a moment. Degrees unless said; NAN where it does not
// apply (the Sun's phase, the Moon's magnitude).
struct Geocentrica {
    double ut; // Julian Day
    Corpo corpo;
    double ascensioneRetta, declinazione;           // apparent, of date
    double ascensioneRettaJ2000, declinazioneJ2000; // astrometric ICRS
    double longitudine, latitudine;                 // apparent ecliptic of date
    double distanza;                                // au
    double angoloDiFase, fase;
    double diametro; // arc-seconds, from the radii of posizioni/corpi.h
    double angoloLembo;
    double magnitudine; // Mallama & Hilton on swetest's distances and phase angle
};

struct Luogo {
    double latitudine, longitudine, quota;
};

// A body from a place at a moment: topocentric apparent right ascension and declination,
// geometric altitude, azimuth from north through east; degrees.
struct Topocentrica {
    double ut;
    Corpo corpo;
    Luogo luogo;
    double ascensioneRetta, declinazione, altezza, azimut;
};

// A direction in the ICRS (degrees) and PyEphem's constellation of it.
struct Direzione {
    double ascensioneRetta, declinazione;
    std::string_view sigla;
};

inline const Geocentrica GEOCENTRICHE[] = {
#include "tests/posizioni/riferimenti_geocentrici.inc"
};

inline const Topocentrica TOPOCENTRICHE[] = {
#include "tests/posizioni/riferimenti_topocentrici.inc"
};

inline const Direzione DIREZIONI[] = {
#include "tests/posizioni/riferimenti_costellazioni.inc"
};

} // namespace riferimenti

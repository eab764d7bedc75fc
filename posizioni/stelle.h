// The brightest stars as landmarks: every star to visual magnitude 2.5 from the Yale Bright
// Star Catalogue (J2000 places, proper motions, parallaxes, radial velocities), and where
// each stands in an observer's sky at a moment.
#pragma once

#include "posizioni/istante.h"

#include <span>
#include <string_view>
#include <vector>

namespace posizioni {

// A star as catalogued: J2000 (FK5, taken as ICRS) at epoch J2000.0.
struct Stella {
    int hr;                       // the catalogue's number
    std::string_view nome;        // Italian, UTF-8: "Sirio", "Arturo", "γ Cassiopeiae"
    double ascensioneRetta;       // degrees
    double declinazione;          // degrees
    double motoAscensioneRetta;   // arc-seconds a year, times cos(declination)
    double motoDeclinazione;      // arc-seconds a year
    double parallasse;            // arc-seconds; 0 when not measured
    double velocitaRadiale;       // km/s, positive receding
    double magnitudine;           // V
};

// Returns: the catalogue's stars to V 2.5, in the catalogue's order (HR).
std::span<const Stella> StelleLuminose();

// A star in the observer's sky.
struct StellaVista {
    const Stella* stella;
    double altezza;          // geometric, degrees (no refraction)
    double altezzaApparente; // with standard refraction (RifrazioneStandard)
    double azimut;           // from north through east, 0 to 360
};

// StelleDalLuogo
// Given: a Julian Day (UT; UT1 taken equal to UT) and an observer.
// Returns: every star of StelleLuminose where the observer sees it then: proper motion,
//          parallax, light deflection by the Sun, annual and diurnal aberration,
//          IAU 2006/2000A precession-nutation and the Earth's rotation (ERFA's eraApco,
//          eraAtciq, eraAtioq; polar motion neglected), then standard refraction.
// Throws FuoriIntervallo outside 1000-3000.
std::vector<StellaVista> StelleDalLuogo(double giornoGiulianoUt, const Osservatore& osservatore);

} // namespace posizioni

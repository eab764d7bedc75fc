// The precise apparent places of the Sun, the Moon, Mercury and Venus at one moment, from
// the Earth's centre and from an observer on the WGS84 ellipsoid: ERFA's eraEpv00 (the
// Earth), eraPlan94 (the planets) and eraMoon98 (the Moon), with light time, the Sun's
// gravitational deflection, annual aberration and IAU 2006/2000A precession-nutation.
#pragma once

#include "posizioni/corpi.h"
#include "posizioni/terra.h"
#include "posizioni/costellazione.h"

#include <array>
#include <optional>

namespace posizioni {

using Vettore = std::array<double, 3>;

// An observer: geodetic latitude and longitude on the WGS84 ellipsoid, degrees, north and
// east positive; height above the ellipsoid, metres.
struct Osservatore {
    double latitudine;
    double longitudine;
    double quota = 0;
};

// A body seen from the Earth's centre. Angles in degrees; right ascensions in degrees too
// (0 to 360: hours are these divided by 15).
struct Posizione {
    Corpo corpo;
    double ascensioneRetta;      // apparent, true equator and equinox of date
    double declinazione;         // apparent, true equator of date
    double ascensioneRettaJ2000; // astrometric ICRS (J2000): light time only
    double declinazioneJ2000;    // astrometric ICRS
    Costellazione costellazione; // IAU, of the astrometric place
    double longitudine;          // apparent ecliptic longitude of date (true ecliptic, equinox)
    double latitudine;           // apparent ecliptic latitude of date
    double distanza;             // from the Earth's centre, au, at the light-time moment
    double distanzaDalSole;      // au; 0 for the Sun
    double diametro;             // apparent angular diameter, arc-seconds
    // None for the Sun:
    std::optional<double> elongazione;  // from the Sun, positive east (the body's ecliptic
                                        // longitude greater than the Sun's), negative west
    std::optional<double> angoloDiFase; // Sun-body-Earth angle, 0 to 180
    std::optional<double> fase;         // illuminated fraction of the disc, 0 to 1
    std::optional<double> angoloLembo;  // position angle of the bright limb's midpoint, from
                                        // the north point of the disc through east, 0 to 360
    // Mercury and Venus only: Mallama & Hilton (2018).
    std::optional<double> magnitudine;
    // The apparent place as a vector, au: true equator and equinox of date.
    Vettore vettore;
};

// A body seen from an observer (topocentric), at the same moment.
struct Topocentrica {
    double ascensioneRetta;    // apparent topocentric, true equator and equinox of date
    double declinazione;       // apparent topocentric
    double distanza;           // from the observer, au
    double diametro;           // apparent angular diameter from the observer, arc-seconds
    double angoloOrario;       // local hour angle, -180 to 180, west positive
    double altezza;            // geometric altitude of the centre, no refraction
    double altezzaApparente;   // with standard refraction (10 C, 1010 hPa)
    double azimut;             // from north through east, 0 to 360
    double angoloParallattico; // the angle at the body between the north celestial pole
                               // and the zenith, -180 to 180 (positive west of the meridian)
};

// Istante: what every body at one moment shares (the Earth's place and velocity, the
// precession-nutation matrix, the sidereal time), computed once.
class Istante {
  public:
    // Given: a Julian Day (UT; UT1 taken equal to UT). Throws FuoriIntervallo outside
    // 1000-3000.
    explicit Istante(double giornoGiulianoUt);

    // Given: a Julian Day (UT) and the Earth tabulated over a span (for the searches, which
    // ask thousands of moments: see TerraTabulata for what it costs in precision).
    // Throws FuoriIntervallo outside 1000-3000.
    Istante(double giornoGiulianoUt, const TerraTabulata& terra);

    double Ut() const { return ut_; }          // Julian Day, UT
    double Tt() const { return tt_; }          // Julian Day, TT = UT + Delta T
    double TempoSiderale() const;              // Greenwich apparent sidereal time, degrees
    double ObliquitaVera() const;              // true obliquity of the ecliptic, degrees
    const Terra& StatoTerra() const { return terra_; } // the Earth's state, the Moon's with it

    // Di
    // Given: a body. Returns: its apparent place from the Earth's centre.
    Posizione Di(Corpo corpo) const;

    // DalLuogo
    // Given: a body's place at this moment (Di) and an observer.
    // Returns: the body seen from the observer: the geocentric apparent vector less the
    //          observer's, turned to the horizon by the apparent sidereal time (polar motion
    //          and diurnal aberration neglected).
    Topocentrica DalLuogo(const Posizione& posizione, const Osservatore& osservatore) const;

  private:
    // The body's astrometric geocentric vector (au, GCRS) corrected for light time, and its
    // heliocentric vector at the light-time moment.
    void Astrometrica(Corpo corpo, Vettore& geocentrico, Vettore& eliocentrico) const;

    // Given: the body (not the Sun) and its apparent place so far: fills in what depends
    // on the Sun's place.
    void RispettoAlSole(Posizione& pos, const Vettore& geo, const Vettore& elio) const;

    double ut_, tt_;
    Terra terra_;
    double TempoSideraleRadianti() const;

    mutable std::optional<double> tempoSiderale_; // radians, once asked for
    mutable std::optional<Posizione> sole_; // the Sun's place, once asked for
};

// Separazione
// Given: two vectors. Returns: the angle between them, degrees.
double Separazione(const Vettore& a, const Vettore& b);

} // namespace posizioni

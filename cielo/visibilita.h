// Whether a point of light can be seen: the atmosphere's extinction, the sky's brightness
// at the point (night sky, twilight, daylight, moonlight) and the eye's threshold against
// that background, with or without binoculars or a telescope. The physics of B. E. Schaefer
// (PASP 102, 212, 1990; Vistas in Astronomy 36, 311, 1993; Sky & Telescope, May 1998, 57)
// and of Krisciunas & Schaefer (PASP 103, 1033, 1991) for moonlight, in the visual band.
#pragma once

namespace cielo {

// The air at the place.
struct Atmosfera {
    double pressioneHpa;           // at the place
    double temperaturaC = 15;
    double umiditaPercento = 40;   // relative, 0 to 100
};

// PressioneStandard
// Given: the place's height, metres. Returns: the pressure of the standard atmosphere
//        there, hPa (1013.25 hPa and 15 C at sea level, 6.5 C/km).
double PressioneStandard(double quotaM);

// The observer's eye.
struct Occhio {
    double etaAnni = 36;
    double snellen = 1; // visual acuity, 1 for normal sight (20/20), 2 for 20/10
};

// An optical aid; no aperture for the naked eye.
struct Strumento {
    double aperturaMm = 0;
    double ingrandimenti = 1;
    double trasmissione = 1; // of the light through the optics, 0 to 1
    bool dueOcchi = true;    // both eyes (naked eye, binoculars) or one (a telescope)

    bool OcchioNudo() const { return aperturaMm <= 0; }
};

inline constexpr double TRASMISSIONE_BINOCOLO = 0.8;   // coated prisms and lenses
inline constexpr double TRASMISSIONE_TELESCOPIO = 0.8;

Strumento OcchioNudo();
Strumento Binocolo(); // 10x50, both eyes
// Given: the aperture, mm, and the magnification of a telescope, seen with one eye.
Strumento Telescopio(double aperturaMm, double ingrandimenti);

// Everything about the observing that is not the sky's geometry.
struct Condizioni {
    Atmosfera atmosfera;
    Occhio occhio;
    Strumento strumento;
};

// Given: the place's height, metres. Returns: the default conditions: the standard
//        atmosphere's pressure, 15 C, 40 %, 36 years, Snellen ratio 1, naked eye.
Condizioni CondizioniPredefinite(double quotaM);

// The sky around the point at one moment. Altitudes are geometric, degrees; separations
// are angles on the sky, degrees.
struct Scena {
    double altezza;          // of the point
    double altezzaSole;
    double altezzaLuna;      // below the horizon: no moonlight
    double distanzaSole;     // from the point to the Sun
    double distanzaLuna;     // from the point to the Moon
    double angoloFaseLuna;   // the Sun-Moon-Earth angle, 0 at full Moon, 180 at new
    double latitudine;       // of the place, degrees
    double quotaM;           // of the place
    double anno;             // as a decimal year (the season and the solar cycle)
};

// The extinction coefficients in the visual band, magnitudes per air mass at the zenith.
struct Coefficienti {
    double rayleigh, aerosol, ozono, vapore;
};

// CoefficientiEstinzione
// Given: the air, the place's latitude (degrees) and height (m), and the decimal year.
// Returns: Rayleigh scattering in proportion to the pressure; aerosols growing with the
//          humidity, higher in the local summer, thinning with the height; ozone with the
//          latitude and season; water vapour with the humidity and temperature.
Coefficienti CoefficientiEstinzione(const Atmosfera& atmosfera, double latitudine,
                                    double quotaM, double anno);

// Estinzione
// Given: the coefficients and a geometric altitude, degrees (above -1).
// Returns: the light lost on the way down at that altitude, magnitudes: each coefficient
//          times its own air mass (the gas's, the aerosols' lower layer, the ozone's high
//          shell).
double Estinzione(const Coefficienti& k, double altezza);

// LuminositaCielo
// Given: the sky's geometry and the extinction coefficients.
// Returns: the sky's brightness at the point, nanolamberts: the night sky's airglow and
//          starlight, with the Sun's light either as daylight or as twilight (the lesser),
//          and the Moon's.
double LuminositaCielo(const Scena& scena, const Coefficienti& k);

// The planets' colour index B-V (Mallama & Hilton 2018, near their usual phases).
inline constexpr double INDICE_COLORE_MERCURIO = 0.93;
inline constexpr double INDICE_COLORE_VENERE = 0.82;

// MagnitudineLimite
// Given: the sky's geometry, the observing conditions and the point's colour index B-V.
// Returns: the faintest magnitude, as measured above the atmosphere, of a point of light
//          that can be seen at the point (the extinction down to it included): the eye's
//          threshold against the sky's brightness there, through the instrument.
double MagnitudineLimite(const Scena& scena, const Condizioni& condizioni, double indiceColore);
// The same, given the coefficients CoefficientiEstinzione makes for the scene's place and
// year and the conditions' air: made once for the many moments of an evening.
double MagnitudineLimite(const Scena& scena, const Condizioni& condizioni, double indiceColore,
                         const Coefficienti& k);

} // namespace cielo

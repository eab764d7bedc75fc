// A body seen from a place over the days around a moment: its topocentric geometric
// altitude, azimuth and culminations, from the interpolated apparent place (nodi.h), the
// apparent sidereal time and the observer on the WGS84 ellipsoid. What posizioni's
// Istante::DalLuogo gives at each moment, at the cost of a few products. Internal to the
// sky library.
#pragma once

#include "cielo/coordinate.h"
#include "cielo/nodi.h"

#include <array>

namespace cielo {

class Curva {
  public:
    // Given: the body's interpolation (days from its centre), that centre (Julian Day, UT)
    // and the place.
    Curva(const Interpolante<VETTORE_E_SIDERALE>& corpo, double centro, const Luogo& luogo);

    double Centro() const { return centro_; } // Julian Day (UT)

    // Given: x, days from the centre. Returns: the sine of the centre's topocentric
    // geometric altitude.
    double SenoAltezza(double x) const;

    // Given: x, days from the centre. Returns: the topocentric geometric altitude and the
    // azimuth, degrees.
    Orizzontali Posizione(double x) const;

    // Culminazione
    // Given: x, days from the centre, and which culmination: upper (hour angle 0) or lower
    //        (hour angle 180 degrees).
    // Returns: the moment of that culmination nearest x (within half a day), days from the
    //          centre, to about a millisecond.
    double Culminazione(double x, bool superiore) const;

  private:
    // The body from the observer x days from the centre: the topocentric vector (au, true
    // equator and equinox of date) and the local apparent sidereal time (radians).
    struct Vista {
        std::array<double, 3> topocentrico;
        double tempoSiderale;
        double coseno, seno; // of the sidereal time
    };
    Vista Da(double x) const;

    Interpolante<VETTORE_E_SIDERALE> corpo_;
    double centro_;
    // The local apparent sidereal time, radians, as a parabola in x: the Earth rotation
    // angle's straight line plus the slow drift of the apparent sidereal time from it.
    double tempoSiderale_, velocitaSiderale_, accelerazioneSiderale_;
    double longitudine_;     // radians, east positive
    double latitudine_;      // geodetic, radians
    double sinLat_, cosLat_; // the zenith's direction
    double asse_, equatore_; // the observer's distance from the axis and from the equator's
                             // plane, au
};

} // namespace cielo

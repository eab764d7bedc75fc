// How the horizon picture maps the sky to the page: azimuth linear across, altitude linear
// upwards, at one scale for both (a degree of azimuth as wide as a degree of altitude is
// high), over a window of azimuths centred on the twilight's Sun and planets.
#pragma once

#include "grafici/astrovisto.h"

#include <QPointF>
#include <QRectF>

#include <array>

namespace grafici {

// The altitude at the picture's bottom edge, degrees: room below the horizon for the Sun at
// civil twilight (-6 degrees) and the compass words.
inline constexpr double ALTEZZA_INFERIORE = -12;
// The half-widths of azimuth offered, degrees, narrowest first.
inline constexpr std::array<double, 5> SEMIAMPIEZZE = {40, 60, 90, 120, 180};
// The room kept between a planet and the picture's edges, degrees.
inline constexpr double MARGINE = 6;

class Proiezione {
  public:
    // Given: the area of sky and ground (logical pixels), the azimuth at its horizontal
    //        centre, the half-width of azimuth it spans (degrees, > 0) and the altitude at
    //        its bottom edge (degrees).
    Proiezione(QRectF area, double azimutCentro, double semiampiezza, double altezzaInferiore);

    QRectF Area() const { return area_; }
    double AzimutCentro() const { return azimutCentro_; }
    double Semiampiezza() const { return semiampiezza_; }
    // Pixels a degree, across and up alike: the area's width over twice the half-width.
    double Scala() const { return scala_; }
    double AltezzaInferiore() const { return altezzaInferiore_; }
    // The altitude at the area's top edge, degrees.
    double AltezzaSuperiore() const;

    // Given: an azimuth, degrees. Returns: its signed distance from the centre's azimuth,
    //        -180 to 180, positive to the right (towards greater azimuths).
    double Scarto(double azimut) const;

    // Punto
    // Given: an altitude and an azimuth, degrees.
    // Returns: the point of the page: x = centre of the area + Scarto(azimut) * Scala(),
    //          y = bottom of the area - (altitude - AltezzaInferiore()) * Scala().
    QPointF Punto(double altezza, double azimut) const;

    // Given: as Punto. Returns: whether the point lies within the area.
    bool Dentro(double altezza, double azimut) const;

  private:
    QRectF area_;
    double azimutCentro_;
    double semiampiezza_;
    double altezzaInferiore_;
    double scala_;
};

// ProiezionePer
// Given: the area and the bodies seen (AstriVisti).
// Returns: the projection centred on the middle of the narrowest arc of the horizon holding
//          the azimuths of the Sun, Mercury and Venus, of the narrowest half-width of
//          SEMIAMPIEZZE that shows both planets MARGINE degrees inside its sides and top
//          (the widest when none does), bottom edge at ALTEZZA_INFERIORE. The Moon is not
//          consulted: it is shown where it falls, or pointed at from the edge.
Proiezione ProiezionePer(QRectF area, const std::array<AstroVisto, 4>& astri);

} // namespace grafici

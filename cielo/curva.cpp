#include "cielo/curva.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace cielo {

namespace {

// The apparent sidereal time's rate, radians a day of UT: the Earth rotation angle's.
// Divided into an hour angle's change it brings a culmination within a millisecond in four
// steps: the bodies' own motion in right ascension is a few thousandths of it.
constexpr double VELOCITA_SIDERALE = ERFA_D2PI * 1.00273781191135448;
constexpr int PASSI_CULMINAZIONE = 4;

} // namespace

Curva::Curva(const Interpolante<VETTORE_E_SIDERALE>& corpo, double centro, const Luogo& luogo)
    : corpo_(corpo), centro_(centro), longitudine_(luogo.longitudine * ERFA_DD2R),
      latitudine_(luogo.latitudine * ERFA_DD2R), sinLat_(std::sin(latitudine_)),
      cosLat_(std::cos(latitudine_)) {
    double terrestre[3];
    eraGd2gc(ERFA_WGS84, longitudine_, latitudine_, luogo.quota, terrestre);
    asse_ = std::hypot(terrestre[0], terrestre[1]) / ERFA_DAU;
    equatore_ = terrestre[2] / ERFA_DAU;
    // The apparent sidereal time less the rotation angle, at the centre and half a day on
    // either side: its slope and curvature (over a day and a half the parabola stays within
    // 0.01" of the drift, whose quickest part is the nutation's fortnightly term).
    const double prima = corpo_.Valore(-0.5)[3];
    const double ora = corpo_.Valore(0)[3];
    const double dopo = corpo_.Valore(0.5)[3];
    tempoSiderale_ = eraEra00(centro_, 0) + ora + longitudine_;
    velocitaSiderale_ = VELOCITA_SIDERALE + (dopo - prima);
    accelerazioneSiderale_ = (dopo - 2 * ora + prima) * 4;
}

Curva::Vista Curva::Da(double x) const {
    auto v = corpo_.Valore(x);
    const double theta =
        tempoSiderale_ + x * (velocitaSiderale_ + x * accelerazioneSiderale_ / 2);
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    // The observer turned with the Earth to the sidereal time, and the body from there.
    double osservatore[3] = {asse_ * c, asse_ * s, equatore_};
    Vista vista{{}, theta, c, s};
    eraPmp(v.data(), osservatore, vista.topocentrico.data());
    return vista;
}

double Curva::SenoAltezza(double x) const {
    Vista vista = Da(x);
    // The topocentric vector along the zenith (the geodetic normal), over its length.
    double zenit[3] = {cosLat_ * vista.coseno, cosLat_ * vista.seno, sinLat_};
    return eraPdp(vista.topocentrico.data(), zenit) / eraPm(vista.topocentrico.data());
}

Orizzontali Curva::Posizione(double x) const {
    Vista vista = Da(x);
    double alfa = 0;
    double delta = 0;
    eraC2s(vista.topocentrico.data(), &alfa, &delta);
    double azimut = 0;
    double altezza = 0;
    eraHd2ae(vista.tempoSiderale - alfa, delta, latitudine_, &azimut, &altezza);
    return {altezza * ERFA_DR2D, eraAnp(azimut) * ERFA_DR2D};
}

double Curva::Culminazione(double x, bool superiore) const {
    const double obiettivo = superiore ? 0 : ERFA_DPI;
    for (int passo = 0; passo < PASSI_CULMINAZIONE; ++passo) {
        Vista vista = Da(x);
        double alfa = 0;
        double delta = 0;
        eraC2s(vista.topocentrico.data(), &alfa, &delta);
        x -= eraAnpm(vista.tempoSiderale - alfa - obiettivo) / VELOCITA_SIDERALE;
    }
    return x;
}

} // namespace cielo

#include "cielo/coordinate.h"

#include "astro/calendario.h"
#include "astro/sole.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace cielo {

namespace {

// An angle in radians reduced into 0 <= a < 2 pi.
double Giro(double angolo) {
    const double a = std::fmod(angolo, ERFA_D2PI);
    return a < 0 ? a + ERFA_D2PI : a;
}

} // namespace

Eclittiche EclitticaDa(const astro::CircostanzePianeta& c) {
    const double x = c.r * std::cos(c.b) * std::cos(c.l) + c.R * std::cos(c.lambda);
    const double y = c.r * std::cos(c.b) * std::sin(c.l) + c.R * std::sin(c.lambda);
    const double z = c.r * std::sin(c.b);
    const double rho = std::hypot(x, y);
    return {Giro(std::atan2(y, x)), std::atan2(z, rho), std::hypot(rho, z)};
}

Eclittiche Eclittica(Corpo corpo, double giornoGiuliano) {
    const double T = astro::SecoliGiuliani(giornoGiuliano);
    if (corpo == Corpo::Sole) {
        double lambda = 0;
        double R = 0;
        astro::TERRESTRE(T, lambda, R);
        return {Giro(lambda), 0, R};
    }
    const Pianeta pianeta = corpo == Corpo::Mercurio ? Pianeta::Mercurio : Pianeta::Venere;
    return EclitticaDa(astro::CalcolaPianeta(Elementi(pianeta), T));
}

Equatoriali DaEclittiche(const Eclittiche& e, double giornoGiuliano) {
    const double epsilon = eraObl06(giornoGiuliano, 0);
    const double se = std::sin(epsilon);
    const double ce = std::cos(epsilon);
    const double sl = std::sin(e.longitudine);
    const double cl = std::cos(e.longitudine);
    const double sb = std::sin(e.latitudine);
    const double cb = std::cos(e.latitudine);
    // The ecliptic unit vector turned about the equinox's direction by the obliquity.
    const double x = cb * cl;
    const double y = cb * sl * ce - sb * se;
    const double z = cb * sl * se + sb * ce;
    return {Giro(std::atan2(y, x)), std::atan2(z, std::hypot(x, y))};
}

Orizzontali SulLuogo(const Equatoriali& q, const Luogo& luogo, double giornoGiuliano) {
    const double tempoSiderale = eraGmst06(giornoGiuliano, 0, giornoGiuliano, 0);
    const double angoloOrario = tempoSiderale + luogo.longitudine * ERFA_DD2R - q.ascensioneRetta;
    double azimut = 0;
    double altezza = 0;
    eraHd2ae(angoloOrario, q.declinazione, luogo.latitudine * ERFA_DD2R, &azimut, &altezza);
    double gradi = azimut * ERFA_DR2D;
    if (gradi >= 360) {
        gradi -= 360;
    }
    return {altezza * ERFA_DR2D, gradi};
}

Orizzontali Posizione(Corpo corpo, const Luogo& luogo, double giornoGiuliano) {
    return SulLuogo(DaEclittiche(Eclittica(corpo, giornoGiuliano), giornoGiuliano), luogo,
                    giornoGiuliano);
}

double ElongazioneConSegno(const astro::CircostanzePianeta& c) {
    const double differenza = EclitticaDa(c).longitudine - c.lambda;
    return std::sin(differenza) < 0 ? -c.psi : c.psi;
}

double ElongazioneConSegno(Pianeta pianeta, double giornoGiuliano) {
    return ElongazioneConSegno(
        astro::CalcolaPianeta(Elementi(pianeta), astro::SecoliGiuliani(giornoGiuliano)));
}

} // namespace cielo

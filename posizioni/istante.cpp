#include "posizioni/istante.h"

#include "posizioni/delta_t.h"
#include "posizioni/intervallo.h"
#include "posizioni/magnitudine.h"
#include "posizioni/rifrazione.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace posizioni {

namespace {

// Light time for one au, days.
constexpr double LUCE_UA_GIORNI = ERFA_AULT / ERFA_DAYSEC;

// ERFA's planet numbers for eraPlan94.
int NumeroErfa(Corpo corpo) { return corpo == Corpo::Mercurio ? 1 : 2; }

// The vector's right ascension (0 to 360) and declination, degrees.
void Sferiche(const double v[3], double& ascensione, double& declinazione) {
    double a = 0;
    double d = 0;
    eraC2s(const_cast<double*>(v), &a, &d);
    ascensione = eraAnp(a) * ERFA_DR2D;
    declinazione = d * ERFA_DR2D;
}

// Meeus, Astronomical Algorithms, 48.5: the position angle of the midpoint of the bright
// limb, from the apparent right ascensions and declinations (radians) of the Sun (0) and
// the body. Degrees, 0 to 360.
double AngoloLembo(double alfa0, double delta0, double alfa, double delta) {
    const double y = std::cos(delta0) * std::sin(alfa0 - alfa);
    const double x = std::sin(delta0) * std::cos(delta) -
                     std::cos(delta0) * std::sin(delta) * std::cos(alfa0 - alfa);
    return eraAnp(std::atan2(y, x)) * ERFA_DR2D;
}

// Apparent angular diameter, arc-seconds, of a sphere of the radius (km) at the distance (au).
double Diametro(double raggioKm, double distanzaUa) {
    return 2 * std::asin(raggioKm * 1000 / (distanzaUa * ERFA_DAU)) * ERFA_DR2AS;
}

} // namespace

Istante::Istante(double giornoGiulianoUt)
    : ut_(giornoGiulianoUt), tt_((VerificaIntervallo(ut_), TempoTerrestre(ut_))),
      terra_(TerraEsatta(tt_)) {}

Istante::Istante(double giornoGiulianoUt, const TerraTabulata& terra)
    : ut_(giornoGiulianoUt), tt_((VerificaIntervallo(ut_), TempoTerrestre(ut_))),
      terra_(terra.TerraAl(tt_)) {}

double Istante::TempoSiderale() const { return TempoSideraleRadianti() * ERFA_DR2D; }

double Istante::TempoSideraleRadianti() const {
    if (!tempoSiderale_) {
        tempoSiderale_ = eraGst06(ut_, 0, tt_, 0, const_cast<double(*)[3]>(terra_.npb));
    }
    return *tempoSiderale_;
}

double Istante::ObliquitaVera() const { return terra_.obliquitaVera * ERFA_DR2D; }

void Istante::Astrometrica(Corpo corpo, Vettore& geo, Vettore& elio) const {
    // The Sun's barycentric place and velocity now; over a light time it moves a few km.
    double sole[3], vSole[3];
    eraPmp(const_cast<double*>(terra_.baricentrica[0]), const_cast<double*>(terra_.eliocentrica[0]), sole);
    eraPmp(const_cast<double*>(terra_.baricentrica[1]), const_cast<double*>(terra_.eliocentrica[1]), vSole);
    double tau = 0; // light time, days
    // Three passes bring the light time to well under a microsecond.
    for (int passo = 0; passo < 3; ++passo) {
        double p[3];
        switch (corpo) {
        case Corpo::Sole: {
            // The Sun at t - tau less the Earth at t; its heliocentric vector is nil.
            for (int i = 0; i < 3; ++i) {
                p[i] = sole[i] - vSole[i] * tau - terra_.baricentrica[0][i];
                elio[i] = 0;
            }
            break;
        }
        case Corpo::Luna: {
            // The Moon at t - tau less the Earth at t: its geocentric vector then, less the
            // Earth's motion over tau. Over the 1.3 s of light time the Moon's velocity
            // carries it back to far under a milli-arc-second.
            const auto& luna = terra_.luna;
            for (int i = 0; i < 3; ++i) {
                p[i] = luna[0][i] - luna[1][i] * tau - terra_.baricentrica[1][i] * tau;
                elio[i] = p[i] + terra_.eliocentrica[0][i];
            }
            break;
        }
        case Corpo::Mercurio:
        case Corpo::Venere: {
            double pianeta[2][3];
            eraPlan94(tt_ - tau, 0, NumeroErfa(corpo), pianeta);
            for (int i = 0; i < 3; ++i) {
                p[i] = pianeta[0][i] + sole[i] - vSole[i] * tau - terra_.baricentrica[0][i];
                elio[i] = pianeta[0][i];
            }
            break;
        }
        }
        geo = {p[0], p[1], p[2]};
        tau = eraPm(p) * LUCE_UA_GIORNI;
    }
}

Posizione Istante::Di(Corpo corpo) const {
    Vettore geo{};
    Vettore elio{};
    Astrometrica(corpo, geo, elio);
    Posizione pos{};
    pos.corpo = corpo;
    pos.distanza = eraPm(geo.data());
    pos.distanzaDalSole = eraPm(elio.data());
    pos.diametro = Diametro(Raggio(corpo), pos.distanza);
    Sferiche(geo.data(), pos.ascensioneRettaJ2000, pos.declinazioneJ2000);
    pos.costellazione = CostellazioneDi(pos.ascensioneRettaJ2000, pos.declinazioneJ2000);

    // Deflection by the Sun (the planets; the Moon's is far below a milli-arc-second), then
    // annual aberration by the Earth's barycentric velocity.
    double u[3];
    eraPn(geo.data(), &pos.distanza, u);
    double deflesso[3];
    eraCp(u, deflesso);
    const double distanzaSoleTerra = eraPm(const_cast<double*>(terra_.eliocentrica[0]));
    if (EPianeta(corpo)) {
        double q[3], e[3];
        double r = 0;
        double em = 0;
        eraPn(elio.data(), &r, q);
        eraPn(const_cast<double*>(terra_.eliocentrica[0]), &em, e);
        eraLd(1.0, u, q, e, em, 1e-9, deflesso);
    }
    double v[3];
    eraSxp(LUCE_UA_GIORNI, const_cast<double*>(terra_.baricentrica[1]), v);
    const double bm1 = std::sqrt(1 - eraPdp(v, v));
    double apparente[3];
    eraAb(deflesso, v, distanzaSoleTerra, bm1, apparente);

    // To the true equator and equinox of date, and to the true ecliptic of date.
    double data[3];
    eraRxp(const_cast<double(*)[3]>(terra_.npb), apparente, data);
    Sferiche(data, pos.ascensioneRetta, pos.declinazione);
    double eclittica[3][3];
    eraIr(eclittica);
    eraRx(terra_.obliquitaVera, eclittica);
    double ecl[3];
    eraRxp(eclittica, data, ecl);
    Sferiche(ecl, pos.longitudine, pos.latitudine);
    eraSxp(pos.distanza, data, data);
    pos.vettore = {data[0], data[1], data[2]};

    if (corpo == Corpo::Sole) {
        return pos;
    }
    RispettoAlSole(pos, geo, elio);
    return pos;
}

void Istante::RispettoAlSole(Posizione& pos, const Vettore& geo, const Vettore& elio) const {
    if (!sole_) {
        sole_ = Di(Corpo::Sole);
    }
    const Posizione& sole = *sole_;
    const double elongazione = Separazione(pos.vettore, sole.vettore);
    const bool est = eraAnpm((pos.longitudine - sole.longitudine) * ERFA_DD2R) > 0;
    pos.elongazione = est ? elongazione : -elongazione;
    // The phase angle at the body, between the Earth and the Sun.
    double versoTerra[3], versoSole[3];
    eraSxp(-1, const_cast<double*>(geo.data()), versoTerra);
    eraSxp(-1, const_cast<double*>(elio.data()), versoSole);
    const double i = eraSepp(versoTerra, versoSole);
    pos.angoloDiFase = i * ERFA_DR2D;
    pos.fase = (1 + std::cos(i)) / 2;
    pos.angoloLembo = AngoloLembo(sole.ascensioneRetta * ERFA_DD2R, sole.declinazione * ERFA_DD2R,
                                  pos.ascensioneRetta * ERFA_DD2R, pos.declinazione * ERFA_DD2R);
    if (EPianeta(pos.corpo)) {
        pos.magnitudine =
            MagnitudinePianeta(pos.corpo, pos.distanzaDalSole, pos.distanza, *pos.angoloDiFase);
    }
}

Topocentrica Istante::DalLuogo(const Posizione& pos, const Osservatore& o) const {
    const double fi = o.latitudine * ERFA_DD2R;
    const double lambda = o.longitudine * ERFA_DD2R;
    double terrestre[3];
    eraGd2gc(ERFA_WGS84, lambda, fi, o.quota, terrestre);
    // The observer in the true equator and equinox of date, au: turned by the apparent
    // sidereal time about the pole.
    double celeste[3];
    double rotazione[3][3];
    eraIr(rotazione);
    eraRz(-TempoSideraleRadianti(), rotazione);
    eraRxp(rotazione, terrestre, celeste);
    eraSxp(1 / ERFA_DAU, celeste, celeste);
    double topo[3];
    eraPmp(const_cast<double*>(pos.vettore.data()), celeste, topo);

    Topocentrica t{};
    t.distanza = eraPm(topo);
    t.diametro = Diametro(Raggio(pos.corpo), t.distanza);
    double alfa = 0;
    double delta = 0;
    eraC2s(topo, &alfa, &delta);
    t.ascensioneRetta = eraAnp(alfa) * ERFA_DR2D;
    t.declinazione = delta * ERFA_DR2D;
    const double h = eraAnpm(TempoSideraleRadianti() + lambda - alfa);
    t.angoloOrario = h * ERFA_DR2D;
    double azimut = 0;
    double altezza = 0;
    eraHd2ae(h, delta, fi, &azimut, &altezza);
    t.azimut = eraAnp(azimut) * ERFA_DR2D;
    t.altezza = altezza * ERFA_DR2D;
    t.altezzaApparente = t.altezza + RifrazioneStandard(t.altezza);
    t.angoloParallattico = eraHd2pa(h, delta, fi) * ERFA_DR2D;
    return t;
}

double Separazione(const Vettore& a, const Vettore& b) {
    return eraSepp(const_cast<double*>(a.data()), const_cast<double*>(b.data())) * ERFA_DR2D;
}

} // namespace posizioni

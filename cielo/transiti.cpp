#include "cielo/transiti.h"

#include "cielo/radici.h"
#include "posizioni/delta_t.h"
#include "posizioni/intervallo.h"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>

namespace cielo {

namespace {

using posizioni::Corpo;

// The cheap sampling: geometric places from eraPlan94 (the planet and the Earth-Moon
// barycentre, a few microseconds), which find every inferior conjunction to some minutes
// and the separation there to some ten arc-seconds.

// Sampling steps of the difference of longitudes, days: under the shortest interval between
// a conjunction and the next over 1000-3000 (42.8 days for Mercury, 286 for Venus), so that
// no step holds two.
double PassoCampionamento(Corpo pianeta) { return pianeta == Corpo::Mercurio ? 30.0 : 120.0; }
// The width to which a conjunction of the sampling is refined, days.
constexpr double LARGHEZZA_CONGIUNZIONE = 0.05;
// A conjunction is solved precisely when the cheap separation there is below the sum of
// the radii times this, plus the margin (arc-seconds): the least separation lies within a
// few per cent of it, and the cheap places are good to some ten arc-seconds.
constexpr double FATTORE_VAGLIO = 1.05;
constexpr double MARGINE_VAGLIO = 60.0;
// The J2000 obliquity, radians, for the cheap ecliptic longitudes.
constexpr double OBLIQUITA_J2000 = 84381.406 / ERFA_DR2AS;
// Sampling step of the centre distance in the window, days, and the greatest distance of
// the greatest transit from the window's centre before the window is moved onto it.
constexpr double PASSO_FINESTRA = 0.05;
constexpr double SCARTO_CENTRO = 0.1;
// The Sun's altitude is sampled this often between I and IV for its rising or setting.
constexpr double PASSO_ALTEZZA = 0.02;

int NumeroErfa(Corpo pianeta) { return pianeta == Corpo::Mercurio ? 1 : 2; }

// Given: the planet and a Julian Day (UT). Returns: the planet's and the Sun's geometric
// geocentric vectors, au, J2000 mean equator.
void Geometrici(Corpo pianeta, double t, double corpo[3], double sole[3]) {
    const double tt = posizioni::TempoTerrestre(t);
    double p[2][3], emb[2][3];
    eraPlan94(tt, 0, NumeroErfa(pianeta), p);
    eraPlan94(tt, 0, 3, emb);
    eraPmp(p[0], emb[0], corpo);
    eraSxp(-1, emb[0], sole);
}

// Given: a vector on the J2000 equator. Returns: its longitude on the J2000 ecliptic, radians.
double Longitudine(const double v[3]) {
    return std::atan2(v[1] * std::cos(OBLIQUITA_J2000) + v[2] * std::sin(OBLIQUITA_J2000), v[0]);
}

// The cheap difference of geocentric ecliptic longitudes, planet less Sun, degrees in
// (-180, 180]: the planet's elongation keeps it well inside, so it is continuous.
double DifferenzaLongitudini(Corpo pianeta, double t) {
    double corpo[3], sole[3];
    Geometrici(pianeta, t, corpo, sole);
    return eraAnpm(Longitudine(corpo) - Longitudine(sole)) * ERFA_DR2D;
}

// Given: the planet and a conjunction of the sampling. Returns: true when it is inferior
// and the planet can pass close enough to touch the Sun's limb.
bool Candidata(Corpo pianeta, double t) {
    double corpo[3], sole[3];
    Geometrici(pianeta, t, corpo, sole);
    const double distanzaPianeta = eraPm(corpo);
    const double distanzaSole = eraPm(sole);
    if (distanzaPianeta >= distanzaSole) {
        return false;
    }
    const double raggi = (std::asin(posizioni::RAGGIO_SOLE_KM * 1000 / (distanzaSole * ERFA_DAU)) +
                          std::asin(posizioni::Raggio(pianeta) * 1000 /
                                    (distanzaPianeta * ERFA_DAU))) *
                         ERFA_DR2AS;
    return eraSepp(corpo, sole) * ERFA_DR2AS < FATTORE_VAGLIO * raggi + MARGINE_VAGLIO;
}

// Given: the motion, the sum or difference of the radii as a sign (+1 for I and IV, -1 for
// II and III), the moment of least distance. Returns: the moments before and after it where
// the centre distance equals that limit, when the planet is inside it at the least distance.
void Limiti(const MotoSulSole& moto, double segno, double massimo,
            std::optional<double>& prima, std::optional<double>& dopo) {
    const FunzioneDelTempo scarto = [&moto, segno](double t) {
        const PostoSulSole p = moto.Posto(t);
        return DistanzaCentri(p) - (p.raggioSole + segno * p.raggioPianeta);
    };
    if (!(scarto(massimo) < 0)) {
        return;
    }
    // The distance falls to its least and rises after it: one root on each side, each
    // bracketed by the window's end and the least distance.
    const std::vector<double> entrata =
        Radici(scarto, moto.Inizio(), massimo, massimo - moto.Inizio());
    const std::vector<double> uscita = Radici(scarto, massimo, moto.Fine(), moto.Fine() - massimo);
    if (!entrata.empty()) {
        prima = entrata.front();
    }
    if (!uscita.empty()) {
        dopo = uscita.front();
    }
}

// Given: a motion over its window. Returns: the greatest transit and the contacts there;
// none when the distance has no least value inside the window.
std::optional<Circostanze> Risolvi(const MotoSulSole& moto) {
    const FunzioneDelTempo distanza = [&moto](double t) { return moto.Distanza(t); };
    std::optional<Svolta> minimo;
    for (const Svolta& s : Svolte(distanza, moto.Inizio(), moto.Fine(), PASSO_FINESTRA)) {
        if (!s.massimo && (!minimo || s.valore < minimo->valore)) {
            minimo = s;
        }
    }
    if (!minimo) {
        return std::nullopt;
    }
    Circostanze c{};
    c.separazioneMinima = minimo->valore;
    c.istanti[MASSIMO] = minimo->t;
    Limiti(moto, +1, minimo->t, c.istanti[PRIMO], c.istanti[QUARTO]);
    Limiti(moto, -1, minimo->t, c.istanti[SECONDO], c.istanti[TERZO]);
    if (!c.istanti[PRIMO] || !c.istanti[QUARTO]) {
        c.istanti = {};
        c.istanti[MASSIMO] = minimo->t;
    }
    return c;
}

// Given: the planet and an inferior conjunction found by the sampling. Returns: the transit
// there, if the planet reaches the Sun's limb. The window is moved at most once onto the
// greatest transit.
std::optional<Transito> Affina(Corpo pianeta, double congiunzione) {
    double centro = congiunzione;
    for (int passata = 0; passata < 2; ++passata) {
        if (!posizioni::NelIntervallo(centro - SEMIFINESTRA) ||
            !posizioni::NelIntervallo(centro + SEMIFINESTRA)) {
            return std::nullopt; // at the span's ends, 1 January: no transit falls there
        }
        const MotoSulSole moto(pianeta, centro - SEMIFINESTRA, centro + SEMIFINESTRA, std::nullopt);
        const std::optional<Circostanze> c = Risolvi(moto);
        if (!c) {
            return std::nullopt;
        }
        const double massimo = *c->istanti[MASSIMO];
        if (std::fabs(massimo - centro) < SCARTO_CENTRO) {
            if (!c->istanti[PRIMO]) {
                return std::nullopt; // a near miss
            }
            return Transito{pianeta, *c};
        }
        centro = massimo;
    }
    return std::nullopt;
}

} // namespace

std::vector<Transito> Transiti(double da, double a, const std::vector<Corpo>& pianeti) {
    posizioni::VerificaIntervallo(da);
    posizioni::VerificaIntervallo(a);
    std::vector<Transito> transiti;
    // The conjunctions are sought a day beyond the span, within 1000-3000, so that a transit
    // whose greatest moment lies just inside is not lost to the cheap conjunction's error.
    const double inizio = std::max(da - 1, posizioni::GIORNO_GIULIANO_MINIMO);
    const double fine = std::min(a + 1, posizioni::GIORNO_GIULIANO_MASSIMO);
    for (Corpo pianeta : pianeti) {
        if (!posizioni::EPianeta(pianeta) || !(fine > inizio)) {
            continue;
        }
        const FunzioneDelTempo differenza = [pianeta](double t) {
            return DifferenzaLongitudini(pianeta, t);
        };
        for (double t : Radici(differenza, inizio, fine, PassoCampionamento(pianeta),
                               LARGHEZZA_CONGIUNZIONE)) {
            if (!Candidata(pianeta, t)) {
                continue;
            }
            const std::optional<Transito> transito = Affina(pianeta, t);
            if (transito && *transito->geocentrico.istanti[MASSIMO] >= da &&
                *transito->geocentrico.istanti[MASSIMO] < a) {
                transiti.push_back(*transito);
            }
        }
    }
    std::sort(transiti.begin(), transiti.end(), [](const Transito& x, const Transito& y) {
        return *x.geocentrico.istanti[MASSIMO] < *y.geocentrico.istanti[MASSIMO];
    });
    return transiti;
}

MotoSulSole MotoDelTransito(const Transito& transito,
                            const std::optional<posizioni::Osservatore>& osservatore) {
    const double centro = *transito.geocentrico.istanti[MASSIMO];
    return MotoSulSole(transito.pianeta, centro - SEMIFINESTRA, centro + SEMIFINESTRA,
                       osservatore);
}

TransitoDalLuogo DalLuogo(const Transito& transito, const posizioni::Osservatore& osservatore) {
    const MotoSulSole moto = MotoDelTransito(transito, osservatore);
    TransitoDalLuogo locale{};
    // The window is centred on the geocentric greatest transit; the place's lies within
    // minutes of it, well inside.
    locale.contatti = Risolvi(moto).value_or(Circostanze{{}, moto.Distanza(moto.Inizio())});
    for (int k = 0; k < CONTATTI; ++k) {
        if (const std::optional<double> t = locale.contatti.istanti[k]) {
            const posizioni::Istante istante(*t);
            const posizioni::Topocentrica sole =
                istante.DalLuogo(istante.Di(Corpo::Sole), osservatore);
            locale.altezzaSole[k] = sole.altezza;
            locale.azimutSole[k] = sole.azimut;
        }
    }
    const std::optional<double> primo = locale.contatti.istanti[PRIMO];
    const std::optional<double> quarto = locale.contatti.istanti[QUARTO];
    if (!primo || !quarto) {
        locale.visibile = Visibilita::No;
        return locale;
    }
    const FunzioneDelTempo sopra = [&moto](double t) {
        return moto.Posto(t).altezzaSole - ALTEZZA_SOLE_SORTO;
    };
    const bool sortoAlPrimo = *locale.altezzaSole[PRIMO] > ALTEZZA_SOLE_SORTO;
    const bool sortoAlQuarto = *locale.altezzaSole[QUARTO] > ALTEZZA_SOLE_SORTO;
    if (sortoAlPrimo != sortoAlQuarto || !Radici(sopra, *primo, *quarto, PASSO_ALTEZZA).empty()) {
        locale.visibile = Visibilita::InParte;
    } else {
        locale.visibile = sortoAlPrimo ? Visibilita::Intero : Visibilita::No;
    }
    return locale;
}

} // namespace cielo

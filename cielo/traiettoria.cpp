#include "cielo/traiettoria.h"

#include "astro/errore.h"

#include <boost/math/tools/minima.hpp>
#include <boost/math/tools/toms748_solve.hpp>
#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace cielo {

namespace {

// The Greenwich mean sidereal time's rate, radians per day of UT: the Earth rotation angle's
// (IERS 2003) and the precession term of GMST06, 4612.156534" a Julian century.
constexpr double VELOCITA_SIDERALE =
    ERFA_D2PI * 1.00273781191135448 + 4612.156534 * ERFA_DAS2R / ERFA_DJC;

// A sampled extremum this close to the event's altitude (sine) is located before the
// crossings are decided: between samples two hours apart the diurnal curve can turn up to
// 2 degrees beyond its extreme sample, but the parabola through the three samples comes
// within 0.2 degrees of the turn.
constexpr double VICINO_AL_VERTICE = 1 * ERFA_DD2R;
// A located extremum this close (sine) is located again on the exact function: the
// interpolated directions differ from the exact ones by far less.
constexpr double VICINO_ESATTO = 1e-4 * ERFA_DD2R;

// The cheap root is taken to 1e-10 day (4e-8 degrees of the fastest diurnal motion); the
// exact function confirms it when it is within 1e-7 degrees, as the interpolated directions
// almost always allow; otherwise it brackets the exact root and refines it to the width of a
// few Julian Day ulps.
constexpr double LARGHEZZA_RAPIDA = 1e-10;
constexpr double LARGHEZZA_ESATTA = 1e-9;
constexpr double PRECISIONE = 1e-7; // degrees
constexpr std::uintmax_t ITERAZIONI = 60;
constexpr int ALLARGAMENTI = 40;
constexpr int BIT_MINIMO = 26;

Direzione DirezioneEsatta(Corpo corpo, double giornoGiuliano) {
    const Equatoriali q = DaEclittiche(Eclittica(corpo, giornoGiuliano), giornoGiuliano);
    const double cd = std::cos(q.declinazione);
    return {cd * std::cos(q.ascensioneRetta), cd * std::sin(q.ascensioneRetta),
            std::sin(q.declinazione)};
}

// The extremum of f between lo and hi (Brent's method): a minimum when minimo, else a
// maximum.
template <class F> PuntoCurva Estremo(const F& f, double lo, double hi, bool minimo) {
    std::uintmax_t iterazioni = ITERAZIONI;
    const auto [x, valore] = boost::math::tools::brent_find_minima(
        [&](double t) { return minimo ? f(t) : -f(t); }, lo, hi, BIT_MINIMO, iterazioni);
    return {x, minimo ? valore : -valore};
}

bool Stretto(double a, double b, double larghezza) {
    return std::fabs(b - a) <= larghezza;
}

} // namespace

const Direzione& Nodi::A(long long k) {
    for (int i = 0; i < pieni_; ++i) {
        if (indici_[i] == k) {
            return direzioni_[i];
        }
    }
    const int i = prossimo_;
    prossimo_ = (prossimo_ + 1) % QUANTI;
    pieni_ = std::max(pieni_, i + 1);
    indici_[i] = k;
    direzioni_[i] = DirezioneEsatta(corpo_, static_cast<double>(k));
    return direzioni_[i];
}

Traiettoria::Traiettoria(Nodi& nodi, const Luogo& luogo, double mezzogiorno)
    : corpo_(nodi.Di()), luogo_(luogo), mezzogiorno_(mezzogiorno),
      sinLat_(std::sin(luogo.latitudine * ERFA_DD2R)),
      cosLat_(std::cos(luogo.latitudine * ERFA_DD2R)),
      tempoSiderale_(eraGmst06(mezzogiorno, 0, mezzogiorno, 0) + luogo.longitudine * ERFA_DD2R) {
    // A noon beyond a billion days would overflow the nodes' index; the model refuses far
    // less distant moments anyway.
    if (!(std::fabs(mezzogiorno) < 1e9)) {
        throw astro::ErroreCalcolo();
    }
    // Newton's divided differences of the directions at the nodes nearest noon.
    const long long primo = std::llround(mezzogiorno) - NODI / 2;
    for (int j = 0; j < NODI; ++j) {
        xNodi_[j] = static_cast<double>(primo + j) - mezzogiorno;
        differenze_[j] = nodi.A(primo + j);
    }
    for (int livello = 1; livello < NODI; ++livello) {
        for (int j = NODI - 1; j >= livello; --j) {
            const double passo = xNodi_[j] - xNodi_[j - livello];
            for (int c = 0; c < 3; ++c) {
                differenze_[j][c] = (differenze_[j][c] - differenze_[j - 1][c]) / passo;
            }
        }
    }
    // The samples, the sidereal time turned by a fixed rotation from one to the next.
    const double theta0 = tempoSiderale_ + VELOCITA_SIDERALE * X(0);
    double c = std::cos(theta0);
    double s = std::sin(theta0);
    const double dc = std::cos(VELOCITA_SIDERALE / PER_GIORNO);
    const double ds = std::sin(VELOCITA_SIDERALE / PER_GIORNO);
    for (int i = 0; i < CAMPIONI; ++i) {
        const double x = X(i);
        Direzione v = differenze_[NODI - 1];
        for (int j = NODI - 2; j >= 0; --j) {
            for (int k = 0; k < 3; ++k) {
                v[k] = v[k] * (x - xNodi_[j]) + differenze_[j][k];
            }
        }
        campioni_[i] = sinLat_ * v[2] + cosLat_ * (v[0] * c + v[1] * s);
        const double cc = c * dc - s * ds;
        s = s * dc + c * ds;
        c = cc;
    }
}

double Traiettoria::SenoRapido(double x) const {
    Direzione v = differenze_[NODI - 1];
    for (int j = NODI - 2; j >= 0; --j) {
        for (int k = 0; k < 3; ++k) {
            v[k] = v[k] * (x - xNodi_[j]) + differenze_[j][k];
        }
    }
    // cos(dec) cos(H) = x cos(theta) + y sin(theta), theta the local sidereal time.
    const double theta = tempoSiderale_ + VELOCITA_SIDERALE * x;
    return sinLat_ * v[2] + cosLat_ * (v[0] * std::cos(theta) + v[1] * std::sin(theta));
}

double Traiettoria::Esatta(double x) const {
    return Posizione(corpo_, luogo_, mezzogiorno_ + x).altezza;
}

std::vector<PuntoCurva> Traiettoria::Punti(double altezza, int primo, int ultimo) const {
    const double soglia = std::sin(altezza * ERFA_DD2R);
    std::vector<PuntoCurva> punti;
    punti.reserve(static_cast<std::size_t>(ultimo - primo + 4));
    for (int i = primo; i <= ultimo; ++i) {
        punti.push_back({X(i), campioni_[i] - soglia});
    }
    // An extremum between samples can cross the altitude while no sample does: where the
    // samples turn near the altitude, the extremum joins the points.
    bool aggiunti = false;
    for (int i = primo; i <= ultimo; ++i) {
        const double prima = campioni_[i - 1];
        const double mezzo = campioni_[i];
        const double dopo = campioni_[i + 1];
        const bool minimo = prima > mezzo && mezzo <= dopo;
        const bool massimo = prima < mezzo && mezzo >= dopo;
        if (!minimo && !massimo) {
            continue;
        }
        const double curvatura = prima - 2 * mezzo + dopo;
        const double vertice = mezzo - (dopo - prima) * (dopo - prima) / (8 * curvatura);
        if (std::fabs(vertice - soglia) > VICINO_AL_VERTICE) {
            continue;
        }
        PuntoCurva e =
            Estremo([this](double x) { return SenoRapido(x); }, X(i - 1), X(i + 1), minimo);
        if (std::fabs(e.g - soglia) < VICINO_ESATTO) {
            e = Estremo([this](double x) { return Esatta(x); }, X(i - 1), X(i + 1), minimo);
            e.g = std::sin(e.g * ERFA_DD2R);
        }
        if (e.x > X(primo) && e.x < X(ultimo)) {
            punti.push_back({e.x, e.g - soglia});
            aggiunti = true;
        }
    }
    if (aggiunti) {
        std::sort(punti.begin(), punti.end(),
                  [](const PuntoCurva& p, const PuntoCurva& q) { return p.x < q.x; });
    }
    return punti;
}

std::optional<double> Traiettoria::Raffina(double altezza, PuntoCurva a, PuntoCurva b,
                                           bool discesa) const {
    using boost::math::tools::toms748_solve;
    // On the cheap curve first.
    const double soglia = std::sin(altezza * ERFA_DD2R);
    const auto rapida = [&](double x) { return SenoRapido(x) - soglia; };
    std::uintmax_t iterazioni = ITERAZIONI;
    const auto [lo, hi] = toms748_solve(
        rapida, a.x, b.x, a.g, b.g,
        [](double p, double q) { return Stretto(p, q, LARGHEZZA_RAPIDA); }, iterazioni);
    double x0 = (lo + hi) / 2;

    // Then on the exact function. The moment returned is the evaluated one nearest the
    // altitude.
    double migliore = 0;
    double scarto = INFINITY;
    const auto esatta = [&](double x) {
        const double giornoGiuliano = mezzogiorno_ + x;
        const double f = Posizione(corpo_, luogo_, giornoGiuliano).altezza - altezza;
        if (std::fabs(f) < scarto) {
            scarto = std::fabs(f);
            migliore = giornoGiuliano;
        }
        return f;
    };
    double f0 = esatta(x0);
    if (std::fabs(f0) <= PRECISIONE) {
        return migliore;
    }
    // A bracket around the cheap root, widened towards the exact root's side and kept
    // within the points' interval, then toms748.
    constexpr double H = 1e-5; // days
    const double pendenza = std::fabs(rapida(x0 + H) - rapida(x0 - H)) / (2 * H) /
                            std::cos(altezza * ERFA_DD2R) * ERFA_DR2D; // degrees a day
    const bool avanti = discesa ? f0 > 0 : f0 < 0;                     // the exact root lies later
    double passo = 1.5 * std::fabs(f0) / std::max(pendenza, 1e-3) + LARGHEZZA_ESATTA;
    for (int n = 0; n < ALLARGAMENTI; ++n) {
        const double limite = avanti ? b.x : a.x;
        const double x1 = avanti ? std::min(x0 + passo, limite) : std::max(x0 - passo, limite);
        const double f1 = esatta(x1);
        if (f1 == 0) {
            return migliore;
        }
        if ((f1 > 0) != (f0 > 0)) {
            iterazioni = ITERAZIONI;
            const auto stretto = [](double p, double q) { return Stretto(p, q, LARGHEZZA_ESATTA); };
            if (avanti) {
                toms748_solve(esatta, x0, x1, f0, f1, stretto, iterazioni);
            } else {
                toms748_solve(esatta, x1, x0, f1, f0, stretto, iterazioni);
            }
            return migliore;
        }
        if (x1 == limite) {
            return std::nullopt; // the exact curve does not cross here
        }
        x0 = x1;
        f0 = f1;
        passo *= 4;
    }
    return std::nullopt;
}

std::optional<double> Traiettoria::Discesa(double altezza) const {
    const std::vector<PuntoCurva> punti = Punti(altezza, MEZZO, MEZZO + PER_GIORNO);
    for (std::size_t i = 0; i + 1 < punti.size(); ++i) {
        if (punti[i].g >= 0 && punti[i + 1].g < 0) {
            if (const auto momento = Raffina(altezza, punti[i], punti[i + 1], true)) {
                return momento;
            }
        }
    }
    return std::nullopt;
}

std::optional<double> Traiettoria::Salita(double altezza) const {
    const std::vector<PuntoCurva> punti = Punti(altezza, MEZZO - PER_GIORNO, MEZZO);
    for (std::size_t i = punti.size() - 1; i > 0; --i) {
        if (punti[i - 1].g < 0 && punti[i].g >= 0) {
            if (const auto momento = Raffina(altezza, punti[i - 1], punti[i], false)) {
                return momento;
            }
        }
    }
    return std::nullopt;
}

} // namespace cielo

#include "cielo/traiettoria.h"

#include <boost/math/tools/minima.hpp>
#include <boost/math/tools/toms748_solve.hpp>
#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace cielo {

namespace {

// Barycentric weights of seven equally spaced nodes: (-1)^j C(6, j).
constexpr std::array<double, 7> PESI{1, -6, 15, -20, 15, -6, 1};

// The Greenwich mean sidereal time's rate, radians per day of UT: the Earth rotation angle's
// (IERS 2003) and the precession term of GMST06, 4612.156534" a Julian century.
constexpr double VELOCITA_SIDERALE =
    ERFA_D2PI * 1.00273781191135448 + 4612.156534 * ERFA_DAS2R / ERFA_DJC;

// A sampled extremum this close to the event's altitude (degrees) is located before the
// crossings are decided: between hourly samples the curve can dip about 2 degrees beyond
// its lowest sample; the parabola through three samples is within a hundredth of the vertex.
constexpr double VICINO_AL_VERTICE = 0.5;
// A located extremum this close (degrees) is located again on the exact function: the
// interpolated directions differ from the exact ones by far less.
constexpr double VICINO_ESATTO = 1e-3;

// Widths at which the root finders stop, days: the cheap curve only needs to be close, the
// exact one is refined to a few Julian Day ulps (0.0004 s; at 360 degrees a day of diurnal
// motion, 4e-7 degrees).
constexpr double LARGHEZZA_RAPIDA = 1e-8;
constexpr double LARGHEZZA_ESATTA = 1e-9;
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
    direzioni_[i] = DirezioneEsatta(corpo_, static_cast<double>(k) / 2);
    return direzioni_[i];
}

Traiettoria::Traiettoria(Nodi& nodi, const Luogo& luogo, double mezzogiorno)
    : corpo_(nodi.Di()), luogo_(luogo), mezzogiorno_(mezzogiorno),
      sinLat_(std::sin(luogo.latitudine * ERFA_DD2R)),
      cosLat_(std::cos(luogo.latitudine * ERFA_DD2R)) {
    const long long centro = std::llround(2 * mezzogiorno);
    primoNodo_ = static_cast<double>(centro - 3) / 2 - mezzogiorno;
    for (int j = 0; j < 7; ++j) {
        nodi_[j] = nodi.A(centro - 3 + j);
    }
    tempoSiderale_ = eraGmst06(mezzogiorno, 0, mezzogiorno, 0) + luogo.longitudine * ERFA_DD2R;
    for (int i = 0; i < CAMPIONI; ++i) {
        campioni_[i] = Rapida(X(i));
    }
}

double Traiettoria::Rapida(double x) const {
    // The direction, by the barycentric formula on the seven nodes.
    const double u = (x - primoNodo_) * 2;
    Direzione v{0, 0, 0};
    double somma = 0;
    for (int j = 0; j < 7; ++j) {
        const double d = u - j;
        if (d == 0) {
            v = nodi_[j];
            somma = 1;
            break;
        }
        const double q = PESI[j] / d;
        somma += q;
        for (int c = 0; c < 3; ++c) {
            v[c] += q * nodi_[j][c];
        }
    }
    // Turned by the local sidereal time: cos(dec) cos(H) = x cos(theta) + y sin(theta).
    const double theta = tempoSiderale_ + VELOCITA_SIDERALE * x;
    const double seno =
        (sinLat_ * v[2] + cosLat_ * (v[0] * std::cos(theta) + v[1] * std::sin(theta))) / somma;
    return std::asin(std::clamp(seno, -1.0, 1.0)) * ERFA_DR2D;
}

double Traiettoria::Esatta(double x) const {
    return Posizione(corpo_, luogo_, mezzogiorno_ + x).altezza;
}

std::vector<PuntoCurva> Traiettoria::Punti(double altezza, int primo, int ultimo) const {
    std::vector<PuntoCurva> punti;
    punti.reserve(static_cast<std::size_t>(ultimo - primo + 4));
    for (int i = primo; i <= ultimo; ++i) {
        punti.push_back({X(i), campioni_[i] - altezza});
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
        if (std::fabs(vertice - altezza) > VICINO_AL_VERTICE) {
            continue;
        }
        PuntoCurva e = Estremo([this](double x) { return Rapida(x); }, X(i - 1), X(i + 1), minimo);
        if (std::fabs(e.g - altezza) < VICINO_ESATTO) {
            e = Estremo([this](double x) { return Esatta(x); }, X(i - 1), X(i + 1), minimo);
        }
        if (e.x > X(primo) && e.x < X(ultimo)) {
            punti.push_back({e.x, e.g - altezza});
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
    const auto rapida = [&](double x) { return Rapida(x) - altezza; };
    std::uintmax_t iterazioni = ITERAZIONI;
    const auto [lo, hi] = toms748_solve(
        rapida, a.x, b.x, a.g, b.g,
        [](double p, double q) { return Stretto(p, q, LARGHEZZA_RAPIDA); }, iterazioni);
    double x0 = (lo + hi) / 2;

    // Then on the exact function: a bracket around the cheap root, widened towards the
    // root's side and kept within the points' interval, then toms748 to the width of a
    // few Julian Day ulps. The moment returned is the evaluated one nearest the altitude.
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
    if (f0 == 0) {
        return migliore;
    }
    constexpr double H = 1e-5; // days
    const double pendenza = std::fabs(rapida(x0 + H) - rapida(x0 - H)) / (2 * H);
    const bool avanti = discesa ? f0 > 0 : f0 < 0; // the exact root lies later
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

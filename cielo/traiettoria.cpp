#include "cielo/traiettoria.h"

#include <boost/math/tools/minima.hpp>
#include <boost/math/tools/toms748_solve.hpp>
#include <erfam.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace cielo {

namespace {

// A sampled extremum this close to the event's altitude (sine) is located before the
// crossings are decided: between samples two hours apart the diurnal curve can turn up to
// 2 degrees beyond its extreme sample, but the parabola through the three samples comes
// within 0.2 degrees of the turn.
constexpr double VICINO_AL_VERTICE = 1 * ERFA_DD2R;

// Each crossing is refined to 1e-9 day, 4e-7 degrees of the fastest diurnal motion.
constexpr double LARGHEZZA = 1e-9;
constexpr std::uintmax_t ITERAZIONI = 60;
constexpr int BIT_MINIMO = 26;

// The extremum of f between lo and hi (Brent's method): a minimum when minimo, else a
// maximum.
template <class F> PuntoCurva Estremo(const F& f, double lo, double hi, bool minimo) {
    std::uintmax_t iterazioni = ITERAZIONI;
    const auto [x, valore] = boost::math::tools::brent_find_minima(
        [&](double t) { return minimo ? f(t) : -f(t); }, lo, hi, BIT_MINIMO, iterazioni);
    return {x, minimo ? valore : -valore};
}

} // namespace

Traiettoria::Traiettoria(const Curva& curva, double ancora) : curva_(curva), ancora_(ancora) {
    for (int i = 0; i < CAMPIONI; ++i) {
        campioni_[i] = Seno(GiorniDi(i));
    }
}

std::vector<PuntoCurva> Traiettoria::Punti(double altezza, int primo, int ultimo) const {
    const double soglia = std::sin(altezza * ERFA_DD2R);
    std::vector<PuntoCurva> punti;
    punti.reserve(static_cast<std::size_t>(ultimo - primo + 4));
    for (int i = primo; i <= ultimo; ++i) {
        punti.push_back({GiorniDi(i), campioni_[i] - soglia});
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
        const PuntoCurva e = Estremo([this](double x) { return Seno(x); }, GiorniDi(i - 1),
                                     GiorniDi(i + 1), minimo);
        if (e.giorni > GiorniDi(primo) && e.giorni < GiorniDi(ultimo)) {
            punti.push_back({e.giorni, e.scarto - soglia});
            aggiunti = true;
        }
    }
    if (aggiunti) {
        std::sort(punti.begin(), punti.end(),
                  [](const PuntoCurva& p, const PuntoCurva& q) { return p.giorni < q.giorni; });
    }
    return punti;
}

double Traiettoria::Raffina(double altezza, PuntoCurva a, PuntoCurva b) const {
    const double soglia = std::sin(altezza * ERFA_DD2R);
    std::uintmax_t iterazioni = ITERAZIONI;
    const auto [lo, hi] = boost::math::tools::toms748_solve(
        [&](double x) { return Seno(x) - soglia; }, a.giorni, b.giorni, a.scarto, b.scarto,
        [](double p, double q) { return std::fabs(q - p) <= LARGHEZZA; }, iterazioni);
    return curva_.Centro() + ancora_ + (lo + hi) / 2;
}

std::optional<double> Traiettoria::Discesa(double altezza) const {
    const std::vector<PuntoCurva> punti = Punti(altezza, MEZZO, MEZZO + PER_GIORNO);
    for (std::size_t i = 0; i + 1 < punti.size(); ++i) {
        if (punti[i].scarto >= 0 && punti[i + 1].scarto < 0) {
            return Raffina(altezza, punti[i], punti[i + 1]);
        }
    }
    return std::nullopt;
}

std::optional<double> Traiettoria::Salita(double altezza) const {
    const std::vector<PuntoCurva> punti = Punti(altezza, MEZZO - PER_GIORNO, MEZZO);
    for (std::size_t i = punti.size() - 1; i > 0; --i) {
        if (punti[i - 1].scarto < 0 && punti[i].scarto >= 0) {
            return Raffina(altezza, punti[i - 1], punti[i]);
        }
    }
    return std::nullopt;
}

} // namespace cielo

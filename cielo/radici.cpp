#include "cielo/radici.h"

#include <boost/math/tools/minima.hpp>
#include <boost/math/tools/toms748_solve.hpp>

#include <cmath>
#include <cstdint>

namespace cielo {

namespace {

constexpr std::uintmax_t ITERAZIONI = 100;
// Brent's bits: the turning point to 2^-16 of the time from the sample (a few seconds
// for a step of a few days: the events are wanted to the minute).
constexpr int BIT_BRENT = 16;

// The number of steps from a to b, bounded so that a wrong step cannot loop for ever.
long long Passi(double a, double b, double passo) {
    if (!(passo > 0) || !(b > a) || !std::isfinite(a) || !std::isfinite(b)) {
        return 0;
    }
    const double n = std::ceil((b - a) / passo);
    return n > 1e8 ? 0 : static_cast<long long>(n);
}

} // namespace

std::vector<double> Radici(const FunzioneDelTempo& f, double a, double b, double passo,
                           double larghezza) {
    std::vector<double> radici;
    const long long n = Passi(a, b, passo);
    double t0 = a;
    double f0 = f(a);
    for (long long i = 1; i <= n; ++i) {
        const double t1 = i == n ? b : a + static_cast<double>(i) * passo;
        const double f1 = f(t1);
        if (f1 == 0) {
            radici.push_back(t1);
        } else if (f0 != 0 && (f0 < 0) != (f1 < 0)) {
            std::uintmax_t iterazioni = ITERAZIONI;
            const auto [lo, hi] = boost::math::tools::toms748_solve(
                f, t0, t1, f0, f1,
                [larghezza](double x, double y) { return std::fabs(y - x) <= larghezza; },
                iterazioni);
            radici.push_back((lo + hi) / 2);
        }
        t0 = t1;
        f0 = f1;
    }
    return radici;
}

std::vector<Svolta> Svolte(const FunzioneDelTempo& f, double a, double b, double passo) {
    std::vector<Svolta> svolte;
    const long long n = Passi(a, b, passo);
    if (n < 2) {
        return svolte;
    }
    const auto t = [&](long long i) { return i == n ? b : a + static_cast<double>(i) * passo; };
    double fPrima = f(t(0));
    double fOra = f(t(1));
    for (long long i = 1; i < n; ++i) {
        const double fDopo = f(t(i + 1));
        const bool massimo = fOra > fPrima && fOra > fDopo;
        const bool minimo = fOra < fPrima && fOra < fDopo;
        if (massimo || minimo) {
            std::uintmax_t iterazioni = ITERAZIONI;
            const double segno = massimo ? -1 : 1;
            const double centro = t(i);
            const auto [s, valore] = boost::math::tools::brent_find_minima(
                [&](double ds) { return segno * f(centro + ds); }, t(i - 1) - centro,
                t(i + 1) - centro, BIT_BRENT, iterazioni);
            svolte.push_back({centro + s, segno * valore, massimo});
        }
        fPrima = fOra;
        fOra = fDopo;
    }
    return svolte;
}

} // namespace cielo

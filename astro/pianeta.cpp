#include "astro/pianeta.h"

#include "astro/angoli.h"
#include "astro/errore.h"
#include "astro/keplero.h"
#include "astro/sole.h"

#include <cmath>

namespace astro {

namespace {

// The argument of latitude reduced into 0 <= u < 2 pi by whole turns. Far from 1900 the
// node drifts so far that one turn is not enough, and the quadrant loop of the
// heliocentric longitude would never end.
double ArgomentoDellaLatitudine(double u) {
    if (!std::isfinite(u)) {
        throw ErroreCalcolo();
    }
    constexpr int MASSIMO_GIRI = 1000;
    for (int n = 0; u < 0; ++n) {
        if (n == MASSIMO_GIRI) {
            throw ErroreCalcolo();
        }
        u = u + GIRO;
    }
    return u;
}

} // namespace

double ElongazioneDaCoseno(double c) {
    if (c > 1) {
        c = 1;
    }
    return (std::atan(std::sqrt(1 - c * c) / c) * 180) / PI;
}

CircostanzePianeta CalcolaPianeta(const ElementiPianeta& p, double T) {
    if (!std::isfinite(T)) {
        throw ErroreCalcolo();
    }
    // 1. The Sun: true longitude (radians) and distance (AU).
    double lambda = 0;
    double R = 0;
    TERRESTRE(T, lambda, R);

    // 2-3. Elements at T; mean longitude and mean anomaly reduced to 0..360 degrees.
    const double L = Riduci360(p.L(T));
    const double M = Riduci360(p.M(T));
    const double i = Radianti(p.i(T));
    const double e = p.e(T);
    const double nodo = Radianti(p.nodo(T));
    if (!(std::fabs(e) < 1)) {
        throw ErroreCalcolo();
    }

    // 4-5. Eccentric anomaly in closed form and true anomaly, each in its half-turn.
    const double Mr = Radianti(M);
    const auto [E, v] = AnomalieDiKeplero(Mr, e);

    // 6. Argument of latitude, radians.
    const double u = ArgomentoDellaLatitudine(((Radianti(L) + v) - Mr) - nodo);

    // 7. Heliocentric latitude.
    const double s = std::sin(u) * std::sin(i);
    const double b = std::atan(s / std::sqrt(1 - s * s));

    // 8. Radius vector, AU.
    const double r = p.a * (1 - e * std::cos(E));

    // 9. Heliocentric longitude, in the half-turn of u, not reduced.
    const double x = NelSemigiro(std::atan(std::cos(i) * std::tan(u)), u);
    const double l = x + nodo;

    // 10. Distance from the Earth, AU.
    const double delta =
        std::sqrt((R * R + r * r) + 2 * r * R * std::cos(b) * std::cos(l - lambda));

    // 11. Apparent angular diameter, arc-seconds.
    const double d = p.D1 / delta;

    // 12. Phase: ((r + delta)^2 - R^2) / (4 r delta).
    const double k = (((r + p.D1 / d) * (r + p.D1 / d) - R * R) * d) / (p.D1per4 * r);

    // 13. Cosine of the elongation: (R^2 + delta^2 - r^2) / (2 R delta). Rounding can lift
    // it a hair above 1 when the planet stands on the Sun's centre: ElongazioneDaCoseno
    // takes that as elongation 0. It is positive while the Earth lies farther from the Sun
    // than the planet; more than a hundred thousand years from 1900 the drifting
    // eccentricities break that on some days (Venus from the year 124723, Mercury from
    // 202300), and an inner planet would stand 90 degrees or more from the Sun: outside
    // the model's range.
    const double c = (d * ((R * R + (p.D1 / d) * (p.D1 / d)) - r * r)) / (p.D1per2 * R);
    if (!(c > 0)) {
        throw ErroreCalcolo();
    }

    // 14. Elongation, degrees.
    const double psi = ElongazioneDaCoseno(c);

    const CircostanzePianeta risultato{r, delta, d, k, psi, l, b, lambda, R};
    for (double valore : {r, delta, d, k, psi}) {
        if (!std::isfinite(valore)) {
            throw ErroreCalcolo();
        }
    }
    return risultato;
}

} // namespace astro

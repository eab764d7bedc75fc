#include "posizioni/delta_t.h"

namespace posizioni {

namespace {

// A polynomial's value, coefficients from the constant term up (Horner).
template <int N> double Polinomio(const double (&c)[N], double x) {
    double v = 0;
    for (int i = N - 1; i >= 0; --i) {
        v = v * x + c[i];
    }
    return v;
}

// The long-term parabola of Morrison & Stephenson (2004), seconds, for a decimal year.
double Parabola(double y) {
    const double u = (y - 1820) / 100;
    return -20 + 32 * u * u;
}

} // namespace

double DeltaT(double jd) {
    const double y = 2000 + (jd - 2451544.5) / 365.2425;
    if (y < -500) {
        return Parabola(y);
    }
    if (y < 500) {
        return Polinomio({10583.6, -1014.41, 33.78311, -5.952053, -0.1798452, 0.022174192,
                          0.0090316521},
                         y / 100);
    }
    if (y < 1600) {
        return Polinomio({1574.2, -556.01, 71.23472, 0.319781, -0.8503463, -0.005050998,
                          0.0083572073},
                         (y - 1000) / 100);
    }
    if (y < 1700) {
        return Polinomio({120.0, -0.9808, -0.01532, 1.0 / 7129}, y - 1600);
    }
    if (y < 1800) {
        return Polinomio({8.83, 0.1603, -0.0059285, 0.00013336, -1.0 / 1174000}, y - 1700);
    }
    if (y < 1860) {
        return Polinomio({13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436, 0.0000121272,
                          -0.0000001699, 0.000000000875},
                         y - 1800);
    }
    if (y < 1900) {
        return Polinomio({7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1.0 / 233174},
                         y - 1860);
    }
    if (y < 1920) {
        return Polinomio({-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197}, y - 1900);
    }
    if (y < 1941) {
        return Polinomio({21.20, 0.84493, -0.076100, 0.0020936}, y - 1920);
    }
    if (y < 1961) {
        return Polinomio({29.07, 0.407, -1.0 / 233, 1.0 / 2547}, y - 1950);
    }
    if (y < 1986) {
        return Polinomio({45.45, 1.067, -1.0 / 260, -1.0 / 718}, y - 1975);
    }
    if (y < 2005) {
        return Polinomio({63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599},
                         y - 2000);
    }
    if (y < 2050) {
        return Polinomio({62.92, 0.32217, 0.005589}, y - 2000);
    }
    if (y < 2150) {
        return Parabola(y) - 0.5628 * (2150 - y);
    }
    return Parabola(y);
}

double TempoTerrestre(double jd) { return jd + DeltaT(jd) / 86400.0; }

} // namespace posizioni

// Mercury and Venus by mean orbital elements: one evaluation at a given time.
#pragma once

namespace astro {

// A quadratic polynomial c0 + c1 T + c2 T^2 in Julian centuries, evaluated as
// (c0 + c1 T) + (c2 T) T.
struct Polinomio {
    double c0, c1, c2;
    double operator()(double T) const { return (c0 + c1 * T) + (c2 * T) * T; }
};

// A planet's constant elements.
struct ElementiPianeta {
    Polinomio L;    // mean longitude, degrees
    Polinomio M;    // mean anomaly, degrees
    Polinomio i;    // inclination, degrees
    Polinomio e;    // eccentricity
    Polinomio nodo; // longitude of the ascending node, degrees
    double a;       // semi-major axis, AU
    double D1;      // angular diameter at 1 AU, arc-seconds
    double D1per2;  // 2 D1, held as a literal of its own
    double D1per4;  // 4 D1, held as a literal of its own
};

// The elements of Mercury and Venus: the classic low-precision mean elements referred to
// 1900 January 0.5 (JD 2415020.0) and the mean equinox of the date, as tabulated in the
// Explanatory Supplement to the Astronomical Ephemeris and in the calculator-era tables
// that followed, each a quadratic in T. The diameters at 1 AU are the method's own.
inline constexpr ElementiPianeta MERCURIO{
    {178.179078, 149474, 0.0003011},
    {102.27938, 149472.51529, 0.000007},
    {7.002881, 0.0018608, -0.0000183},
    {0.20561421, 0.00002046, -0.00000003},
    {47.145944, 1.1852083, 0.0001739},
    0.3870986,
    6.68,
    13.36,
    26.72,
};

inline constexpr ElementiPianeta VENERE{
    {342.767053, 58519.21191, 0.0003097},
    {212.60322, 58517.80387, 0.001286},
    {3.393631, 0.0010058, -0.000001},
    {0.00682069, -0.00004774, 0.000000091},
    {75.779647, 0.89985, 0.00041},
    0.7233316,
    16.82,
    33.64,
    67.28,
};

// The result of one evaluation; nothing is rounded.
struct CircostanzePianeta {
    double r;     // distance from the Sun, AU
    double delta; // distance from the Earth, AU
    double d;     // apparent angular diameter, arc-seconds
    double k;     // phase: illuminated fraction of the disc, 0 to 1
    double psi;   // elongation from the Sun, degrees, 0 <= psi < 90
    // The intermediate values of the same evaluation, for the sky from a place:
    double l;      // heliocentric longitude, radians, not reduced
    double b;      // heliocentric latitude, radians
    double lambda; // the Sun's true geocentric longitude, radians, not reduced
    double R;      // the Earth-Sun distance, AU
};

// Elongation in degrees from its cosine c, as arctan(sqrt(1 - c^2) / c). A c rounded a hair
// above 1 (a planet within thousandths of an arc-second of the Sun's centre) gives 0.
double ElongazioneDaCoseno(double c);

// CalcolaPianeta
// Given: the planet's elements and T, Julian centuries from JD 2415020.0.
// Returns: the planet's geocentric circumstances at T.
// Throws ErroreCalcolo outside the model's range (an eccentricity at or beyond 1, a
// quadrant loop that would not end, the planet farther from the Sun than the Earth, a
// result that is not finite).
CircostanzePianeta CalcolaPianeta(const ElementiPianeta& pianeta, double T);

} // namespace astro

#include "posizioni/magnitudine.h"

#include <cmath>
#include <numbers>

namespace posizioni {

namespace {

// Mallama & Hilton (2018), Table 3: Mercury's phase curve over the whole range of alpha.
double FaseMercurio(double a) {
    return -0.613 +
           a * (6.328e-2 +
                a * (-1.6336e-3 +
                     a * (3.3644e-5 + a * (-3.4265e-7 + a * (1.6893e-9 + a * -3.0334e-12)))));
}

// Mallama & Hilton (2018), Table 3: Venus's two branches, joined at 163.7 degrees. The
// second covers the phase angles of a close inferior conjunction, where forward scattering
// in the clouds brightens the thin crescent.
constexpr double GIUNTO_VENERE = 163.7;

double FaseVenere(double a) {
    if (a <= GIUNTO_VENERE) {
        return -4.384 + a * (-1.044e-3 + a * (3.687e-4 + a * (-2.814e-6 + a * 8.938e-9)));
    }
    return 236.05828 + a * (-2.81914 + a * 8.39034e-3);
}

} // namespace

double MagnitudinePianeta(Corpo pianeta, double r, double delta, double angoloFase) {
    const double distanze = 5 * std::log10(r * delta);
    return distanze +
           (pianeta == Corpo::Mercurio ? FaseMercurio(angoloFase) : FaseVenere(angoloFase));
}

double AngoloDiFaseDaFase(double fase) {
    return 2 * std::acos(std::sqrt(fase)) * 180 / std::numbers::pi;
}

} // namespace posizioni

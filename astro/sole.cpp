#include "astro/sole.h"

#include "astro/angoli.h"
#include "astro/errore.h"

#include <cmath>

namespace astro {

void TERRESTRE(double T, double& longitudine, double& distanza) {
    // Eccentricity of the Earth's orbit, the Sun's mean longitude and mean anomaly.
    const double e = (0.01675104 - 0.0000418 * T) - (0.000000126 * T) * T;
    const double L = Riduci360((279.69668 + 36000.76892 * T) + (0.0003025 * T) * T);
    const double M =
        Riduci360(((358.47583 + 35999.04975 * T) - (0.00015 * T) * T) - ((0.0000033 * T) * T) * T);
    if (!(std::fabs(e) < 1) || !std::isfinite(L) || !std::isfinite(M)) {
        throw ErroreCalcolo();
    }
    // Eccentric anomaly in closed form, put into the half-turn of the mean anomaly.
    const double Mr = Radianti(M);
    double E = std::atan(std::sin(Mr) / (std::cos(Mr) - e));
    E = NelSemigiro(E, Mr);
    // True anomaly from the half-angle formula, put into the half-turn of E.
    double v = 2 * std::atan(std::sqrt((1 + e) / (1 - e)) * std::tan(E / 2));
    v = NelSemigiro(v, E);
    // True longitude: mean longitude plus the equation of the centre v - M.
    longitudine = (Radianti(L) + v) - Mr;
    distanza = (1 - e * std::cos(E)) * 1.0000002;
}

} // namespace astro

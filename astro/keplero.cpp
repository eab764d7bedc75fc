#include "astro/keplero.h"

#include "astro/angoli.h"

#include <cmath>

namespace astro {

Anomalie AnomalieDiKeplero(double M, double e) {
    // Eccentric anomaly in closed form, in the half-turn of the mean anomaly.
    const double E = NelSemigiro(std::atan(std::sin(M) / (std::cos(M) - e)), M);
    // True anomaly from the half-angle formula, in the half-turn of E.
    const double v = NelSemigiro(2 * std::atan(std::sqrt((1 + e) / (1 - e)) * std::tan(E / 2)), E);
    return {E, v};
}

} // namespace astro

#include "astro/sole.h"

#include "astro/angoli.h"
#include "astro/errore.h"
#include "astro/keplero.h"

#include <cmath>

namespace astro {

void TERRESTRE(double T, double& longitudine, double& distanza) {
    // Eccentricity of the Earth's orbit, the Sun's mean longitude and mean anomaly (degrees):
    // Newcomb's elements of the Sun referred to 1900 January 0.5 (JD 2415020.0) and the mean
    // equinox of the date, the classic low-precision ones of the Explanatory Supplement and
    // of the calculator-era tables. The mean anomaly alone has a term in T^3.
    const double e = (0.01675104 - 0.0000418 * T) - (0.000000126 * T) * T;
    const double L = Riduci360((279.69668 + 36000.76892 * T) + (0.0003025 * T) * T);
    const double M =
        Riduci360(((358.47583 + 35999.04975 * T) - (0.00015 * T) * T) - ((0.0000033 * T) * T) * T);
    if (!(std::fabs(e) < 1) || !std::isfinite(L) || !std::isfinite(M)) {
        throw ErroreCalcolo();
    }
    const double Mr = Radianti(M);
    const Anomalie a = AnomalieDiKeplero(Mr, e);
    // True longitude: mean longitude plus the equation of the centre v - M.
    longitudine = (Radianti(L) + a.v) - Mr;
    // Radius vector a (1 - e cos E), with a = 1.0000002 AU, the semi-major axis of the
    // Earth's orbit in the same elements: a little more than one unit, the astronomical unit
    // being defined through the Gaussian constant for a body of negligible mass.
    distanza = (1 - e * std::cos(a.E)) * 1.0000002;
}

} // namespace astro

#include "astro/angoli.h"

#include "astro/conversioni.h"
#include "astro/errore.h"

#include <cmath>

namespace astro {

double Riduci360(double gradi) {
    return gradi - 360 * ParteIntera(gradi / 360);
}

double NelSemigiro(double angolo, double riferimento) {
    // Wherever the model holds, a handful of additions suffice; far outside it the
    // angles grow without bound and the loop must not run on for ever.
    constexpr int MASSIMO_SEMIGIRI = 1000;
    for (int n = 0; std::fabs(angolo - riferimento) >= MEZZO_PI; ++n) {
        if (n == MASSIMO_SEMIGIRI || !std::isfinite(angolo)) {
            throw ErroreCalcolo();
        }
        angolo = angolo + PI;
    }
    return angolo;
}

} // namespace astro

#include "posizioni/intervallo.h"

namespace posizioni {

bool NelIntervallo(double giornoGiulianoUt) {
    // Written so that NaN is outside.
    return giornoGiulianoUt >= GIORNO_GIULIANO_MINIMO && giornoGiulianoUt <= GIORNO_GIULIANO_MASSIMO;
}

void VerificaIntervallo(double giornoGiulianoUt) {
    if (!NelIntervallo(giornoGiulianoUt)) {
        throw FuoriIntervallo();
    }
}

} // namespace posizioni

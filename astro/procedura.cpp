#include "astro/procedura.h"

#include "astro/calendario.h"

namespace astro {

bool Sera(double k1, double k2) {
    return k2 < k1;
}

OsservazionePianeta OsservaPianeta(const ElementiPianeta& pianeta, double JD) {
    const CircostanzePianeta primo = CalcolaPianeta(pianeta, SecoliGiuliani(JD));
    JD = JD + 0.1;
    const CircostanzePianeta secondo = CalcolaPianeta(pianeta, SecoliGiuliani(JD));
    return {primo, secondo.k, secondo.d, Sera(primo.k, secondo.k)};
}

} // namespace astro

#include "astro/procedura.h"

#include "astro/calendario.h"

namespace astro {

OsservazionePianeta OsservaPianeta(const ElementiPianeta& pianeta, double JD) {
    const CircostanzePianeta primo = CalcolaPianeta(pianeta, SecoliGiuliani(JD));
    JD = JD + 0.1;
    const CircostanzePianeta secondo = CalcolaPianeta(pianeta, SecoliGiuliani(JD));
    return {primo, secondo.k, secondo.d, secondo.k < primo.k};
}

} // namespace astro

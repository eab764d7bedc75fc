#include "astro/pannello.h"

#include "astro/conversioni.h"
#include "astro/errore.h"

namespace astro {

std::string TestoNumero(double valore, int fattore, std::string_view separatore) {
    const auto n = ArrotondaPari16(fattore * valore);
    if (!n) {
        throw ErroreCalcolo();
    }
    return TestoSingolo(static_cast<float>(*n) / static_cast<float>(fattore), separatore);
}

std::string ParolaSeraMattina(const OsservazionePianeta& o) {
    return o.sera ? SERA : MATTINA;
}

std::string ParolaVisibilita(const OsservazionePianeta& o) {
    if (o.primo.psi <= ELONGAZIONE_SUL_SOLE) {
        return SUL_SOLE;
    }
    if (o.primo.k < FASE_INVISIBILE) {
        return INVISIBILE;
    }
    return ParolaSeraMattina(o);
}

TestiPannello TestiDelPannello(const OsservazionePianeta& o, std::string_view separatore) {
    return {TestoNumero(o.primo.d, 100, separatore), TestoNumero(o.primo.k, 1000, separatore),
            TestoNumero(o.primo.psi, 100, separatore), ParolaVisibilita(o)};
}

} // namespace astro

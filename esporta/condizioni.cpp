/*
 * Builds the observing conditions from the model's defaults at the place's height, overriding only
 * what the options set, and names an instrument for fields and for text.
 */
#include "esporta/condizioni.h"

#include "astro/conversioni.h"

namespace esporta {

namespace {

// A number as typed, with the full stop: 50, 6.3.
std::string Numero(double x) {
    return astro::TestoDoppio(x, ".");
}

} // namespace

// Starting from the defaults means an unset option keeps the model's value; for example, with only
// --eta 60, occhio.etaAnni changes and nothing else does.
cielo::Condizioni CondizioniDi(const SceltaCondizioni& scelta, double quotaM) {
    cielo::Condizioni c = cielo::CondizioniPredefinite(quotaM);
    if (scelta.strumento) {
        c.strumento = *scelta.strumento;
    }
    if (scelta.atmosfera) {
        c.atmosfera = *scelta.atmosfera;
    }
    if (scelta.eta) {
        c.occhio.etaAnni = *scelta.eta;
    }
    return c;
}

std::string_view ChiaveStrumento(const cielo::Strumento& s) {
    // The naked eye is checked first; after that, two eyes mean binocolo and one means telescopio.
    return s.OcchioNudo() ? "occhio" : s.dueOcchi ? "binocolo" : "telescopio";
}

std::string NomeStrumento(const cielo::Strumento& s) {
    if (s.OcchioNudo()) {
        return "occhio nudo";
    }
    if (s.dueOcchi) {
        // With ingrandimenti 10 and aperturaMm 50 this gives "binocolo 10x50"; the telescope
        // instead puts the aperture first, as in "telescopio 100 mm 50x".
        return "binocolo " + Numero(s.ingrandimenti) + "x" + Numero(s.aperturaMm);
    }
    return "telescopio " + Numero(s.aperturaMm) + " mm " + Numero(s.ingrandimenti) + "x";
}

} // namespace esporta

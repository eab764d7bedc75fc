// The windows of visibility and the apparitions of a request as the writers read them:
// each local date's windows per planet and instrument, and the apparitions by either
// criterion with their best margins.
#pragma once

#include "cielo/apparizioni.h"
#include "cielo/finestre.h"
#include "esporta/condizioni.h"
#include "esporta/pianeti.h"
#include "luogo/orologio.h"

#include <optional>
#include <vector>

namespace esporta {

struct Visibilita {
    std::vector<cielo::GiornoVisibile> giorni;
    std::vector<cielo::Strumento> strumenti; // in the order of GiornoVisibile::strumenti
    std::vector<Pianeta> pianeti;            // the planets asked, in order
    luogo::Orologio orologio;                // the zone's clock over the dates
};

// The apparitions by either criterion.
struct ElencoApparizioni {
    Criterio criterio;
    std::optional<cielo::Strumento> strumento;   // the visibility's instrument
    double altezzaMinima;                        // the altitude's threshold, degrees
    std::vector<cielo::Apparizione> apparizioni; // planet by planet, each in order
    std::vector<std::optional<double>> margini;  // each one's best margin (visibility)
};

} // namespace esporta

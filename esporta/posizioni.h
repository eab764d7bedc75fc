// The precise places of a request as the writers read them: one body at one moment a row,
// from the Earth's centre and, with a place, from the observer.
#pragma once

#include "astro/calendario.h"
#include "luogo/orologio.h"
#include "posizioni/istante.h"

#include <optional>
#include <vector>

namespace esporta {

// One row: one body at one moment.
struct RigaPosizione {
    astro::DataOra data;   // the moment, UT: five texts of whole numbers, normalised
    double giornoGiuliano; // the same moment, Julian Day (UT)
    posizioni::Posizione posizione;
    std::optional<posizioni::Topocentrica> topocentrica; // with a place only
    // With a place, for Mercury and Venus above the horizon: the limiting magnitude at the
    // planet's place (cielo::MagnitudineLimite) through the conditions asked.
    std::optional<double> magnitudineLimite;
};

// The rows of a request, and what the text table needs beside them.
struct Posizioni {
    std::vector<RigaPosizione> righe;
    bool dalLuogo;                           // the rows hold the places seen from a place
    std::optional<luogo::Orologio> orologio; // a zone's clock for local times, when asked
};

} // namespace esporta

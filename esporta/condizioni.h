// The observing conditions of effemeridi's visibility: the instrument, the air and the
// observer's age of --strumento, --atmosfera and --eta, their defaults, and their names;
// and the criterion of --apparizioni that uses them or not.
#pragma once

#include "cielo/visibilita.h"

#include <optional>
#include <string>
#include <string_view>

namespace esporta {

// What makes a date part of an apparition: the planet seen (the visibility model, through
// the instrument chosen) or standing above a threshold altitude at civil twilight.
enum class Criterio { Visibilita, Altezza };

// What the options say of the observing; anything not said takes the model's default.
struct SceltaCondizioni {
    std::optional<cielo::Strumento> strumento; // --strumento
    std::optional<cielo::Atmosfera> atmosfera; // --atmosfera: pressure at the place
    std::optional<double> eta;                 // --eta, years

    bool Data() const { return strumento || atmosfera || eta; }
};

// CondizioniDi
// Given: the choice and the place's height, metres.
// Returns: the model's defaults there (cielo::CondizioniPredefinite) with what was chosen:
//          the instrument (else the naked eye), the air, the age.
cielo::Condizioni CondizioniDi(const SceltaCondizioni& scelta, double quotaM);

// The instrument's key in CSV and JSON fields: "occhio", "binocolo" (both eyes) or
// "telescopio" (one eye).
std::string_view ChiaveStrumento(const cielo::Strumento& strumento);

// The instrument in words: "occhio nudo", "binocolo 10x50", "telescopio 100 mm 50x".
std::string NomeStrumento(const cielo::Strumento& strumento);

} // namespace esporta

// The fields that CSV and JSON share: a moment as numbers and a planet's quantities, each
// unrounded value beside its panel text, with the full stop as decimal separator.
#pragma once

#include "astro/calendario.h"
#include "astro/procedura.h"

#include <array>
#include <string>

namespace esporta {

// A number as the shortest text that reads back as the same double, full stop, no
// thousands separator: valid in JSON and in CSV.
std::string NumeroEsatto(double x);

// Names of the moment's fields, in the order of ValoriMomento.
inline constexpr std::array<const char*, 6> NOMI_MOMENTO{"giorno", "mese",   "anno",
                                                         "ore",    "minuti", "giorno_giuliano"};

// The moment as numbers: the five normalised texts read back, and the Julian Day (UT).
std::array<std::string, 6> ValoriMomento(const astro::DataOra& data, double giornoGiuliano);

// Names of a planet's quantities, in the order of Grandezze: diameter (arc-seconds),
// phase and elongation (degrees).
inline constexpr std::array<const char*, 3> NOMI_GRANDEZZE{"diametro", "fase", "elongazione"};

// One quantity of a panel: its unrounded value and its panel text.
struct Grandezza {
    std::string valore; // unrounded, as NumeroEsatto writes it
    std::string testo;  // the panel text, full stop
};

std::array<Grandezza, 3> Grandezze(const astro::OsservazionePianeta& o);

} // namespace esporta

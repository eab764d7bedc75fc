// One local date from a place: the Sun's set, rise and civil twilight, and for each planet
// its set and rise, where it stands at the end and at the start of civil twilight, and its
// magnitude, phase and elongation at local noon.
#pragma once

#include "cielo/coordinate.h"
#include "cielo/data_locale.h"

#include <array>
#include <optional>
#include <vector>

namespace cielo {

struct PianetaDelGiorno {
    std::optional<double> tramonto;     // first set after local noon, Julian Day (UT)
    std::optional<double> sorgere;      // last rise before local noon, Julian Day (UT)
    std::optional<Orizzontali> sera;    // at the end of evening civil twilight
    std::optional<Orizzontali> mattina; // at the start of morning civil twilight
    double magnitudine;                 // at local noon
    double fase;                        // at local noon, 0 to 1
    double elongazione; // at local noon, degrees, positive east of the Sun, negative west
};

struct GiornoCielo {
    DataLocale data;
    double mezzogiorno;                      // local noon, Julian Day (UT)
    std::optional<double> tramontoSole;      // first after local noon
    std::optional<double> fineCrepuscolo;    // end of evening civil twilight
    std::optional<double> inizioCrepuscolo;  // start of morning civil twilight, before noon
    std::optional<double> albaSole;          // last sunrise before local noon
    std::array<PianetaDelGiorno, 2> pianeti; // Mercury, Venus (index by Pianeta)

    const PianetaDelGiorno& Di(Pianeta p) const { return pianeti[static_cast<int>(p)]; }
};

// Given: the place and the local dates with their noons, in order.
// Returns: one record per date. Throws astro::ErroreCalcolo outside the model's range.
GiornoCielo Giorno(const Luogo& luogo, const GiornoLocale& giorno);
std::vector<GiornoCielo> Giorni(const Luogo& luogo, const std::vector<GiornoLocale>& giorni);

} // namespace cielo

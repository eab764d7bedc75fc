// The two planets as effemeridi names them: their elements, their names in the output and
// in the options, how far ahead the window's search looks for each, and their sky-library names.
#pragma once

#include "astro/pianeta.h"
#include "cielo/corpi.h"
#include "search/ricerca.h"

#include <array>
#include <string_view>

namespace esporta {

struct Pianeta {
    std::string_view nome;                  // as on the window's panels: "Mercurio"
    std::string_view chiave;                // in options, CSV and JSON: "mercurio"
    const astro::ElementiPianeta* elementi; // the mean elements
    int ultimoIndice;                       // last index of the search's elongation table
    cielo::Pianeta celeste;                 // the same planet for the sky from a place
};

inline constexpr Pianeta MERCURIO{"Mercurio", "mercurio", &astro::MERCURIO,
                                  ricerca::ULTIMO_INDICE_MERCURIO, cielo::Pianeta::Mercurio};
inline constexpr Pianeta VENERE{"Venere", "venere", &astro::VENERE, ricerca::ULTIMO_INDICE_VENERE,
                                cielo::Pianeta::Venere};

// Both planets, Mercury first, as the window computes them.
inline constexpr std::array<Pianeta, 2> PIANETI{MERCURIO, VENERE};

// The planet of the sky library's name.
constexpr const Pianeta& DalCielo(cielo::Pianeta p) {
    return p == cielo::Pianeta::Mercurio ? MERCURIO : VENERE;
}

} // namespace esporta

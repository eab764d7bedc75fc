// The two planets as effemeridi names them: their elements, their names in the output and
// in the options, and how far ahead the window's search looks for each.
#pragma once

#include "astro/pianeta.h"
#include "search/ricerca.h"

#include <array>
#include <string_view>

namespace cli {

struct Pianeta {
    std::string_view nome;                  // as on the window's panels: "Mercurio"
    std::string_view chiave;                // in options, CSV and JSON: "mercurio"
    const astro::ElementiPianeta* elementi; // the mean elements
    int ultimoIndice;                       // last index of the search's elongation table
};

inline constexpr Pianeta MERCURIO{"Mercurio", "mercurio", &astro::MERCURIO,
                                  ricerca::ULTIMO_INDICE_MERCURIO};
inline constexpr Pianeta VENERE{"Venere", "venere", &astro::VENERE, ricerca::ULTIMO_INDICE_VENERE};

// Both planets, Mercury first, as the window computes them.
inline constexpr std::array<Pianeta, 2> PIANETI{MERCURIO, VENERE};

} // namespace cli

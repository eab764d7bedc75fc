// The bodies of the sky from a place: the Sun and the two inner planets.
#pragma once

#include "astro/pianeta.h"

namespace cielo {

enum class Pianeta { Mercurio, Venere };
enum class Corpo { Sole, Mercurio, Venere };

inline constexpr Pianeta PIANETI[] = {Pianeta::Mercurio, Pianeta::Venere};

constexpr Corpo CorpoDi(Pianeta p) {
    return p == Pianeta::Mercurio ? Corpo::Mercurio : Corpo::Venere;
}

// The planet's mean elements (astro::MERCURIO or astro::VENERE).
const astro::ElementiPianeta& Elementi(Pianeta pianeta);

} // namespace cielo

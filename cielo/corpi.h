// The bodies of the sky from a place: the Sun and the two inner planets.
#pragma once

#include "astro/pianeta.h"
#include "posizioni/corpi.h"

namespace cielo {

enum class Pianeta { Mercurio, Venere };
enum class Corpo { Sole, Mercurio, Venere };

inline constexpr Pianeta PIANETI[] = {Pianeta::Mercurio, Pianeta::Venere};
inline constexpr Corpo CORPI[] = {Corpo::Sole, Corpo::Mercurio, Corpo::Venere};

constexpr Corpo CorpoDi(Pianeta p) {
    return p == Pianeta::Mercurio ? Corpo::Mercurio : Corpo::Venere;
}

// Given: a body of the sky layer. Returns: the same body for the precise positions.
constexpr posizioni::Corpo CorpoPreciso(Corpo corpo) {
    switch (corpo) {
    case Corpo::Sole:
        return posizioni::Corpo::Sole;
    case Corpo::Mercurio:
        return posizioni::Corpo::Mercurio;
    case Corpo::Venere:
        return posizioni::Corpo::Venere;
    }
    return posizioni::Corpo::Sole;
}

// The planet's mean elements (astro::MERCURIO or astro::VENERE), for the seed window's own
// pictures of a planet.
const astro::ElementiPianeta& Elementi(Pianeta pianeta);

} // namespace cielo

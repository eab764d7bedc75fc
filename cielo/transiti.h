// Transits of Mercury and Venus across the Sun, 1000-3000: the search at each inferior
// conjunction, the four contacts and the greatest transit from the Earth's centre, and the
// same from an observer with the Sun's altitude and azimuth at each.
//
// Contacts: the apparent centre distance equals the Sun's apparent radius (696 000 km at
// its distance) plus the planet's (2439.7 km, 6051.8 km) for I and IV, less it for II and
// III. Greatest transit: the least centre distance. A planet that never lies wholly inside
// the Sun's disc has no II and III; one that does not reach the Sun's limb makes no transit.
#pragma once

#include "cielo/disco_solare.h"
#include "posizioni/corpi.h"
#include "posizioni/istante.h"

#include <array>
#include <optional>
#include <vector>

namespace cielo {

// The five moments of a transit, in order.
enum Contatto { PRIMO, SECONDO, MASSIMO, TERZO, QUARTO };
inline constexpr int CONTATTI = 5;

// Half the width of the window about the greatest transit in which a transit is solved,
// days: the longest transits last under nine hours.
inline constexpr double SEMIFINESTRA = 0.5;

// The Sun is up while its centre's geometric altitude is above this, degrees (its upper
// limb on the horizon under standard refraction).
inline constexpr double ALTEZZA_SOLE_SORTO = -0.8333;

struct Circostanze {
    // Julian Days (UT), indexed by Contatto. II and III absent for a planet never wholly on
    // the disc; from a place all but MASSIMO absent where the planet misses the Sun there.
    std::array<std::optional<double>, CONTATTI> istanti;
    double separazioneMinima; // the least centre distance, arc-seconds
};

struct Transito {
    posizioni::Corpo pianeta;
    Circostanze geocentrico;
};

enum class Visibilita { Intero, InParte, No };

struct TransitoDalLuogo {
    Circostanze contatti;
    // At each contact present, degrees: the Sun's geometric altitude and its azimuth from
    // north through east.
    std::array<std::optional<double>, CONTATTI> altezzaSole;
    std::array<std::optional<double>, CONTATTI> azimutSole;
    Visibilita visibile; // the Sun up from I to IV, for part of it, or not at all
};

// Transiti
// Given: the span [da, a) (Julian Days, UT, within 1000-3000) and the planets.
// Returns: the transits of those planets whose greatest transit falls in the span, in
//          order of time. Throws posizioni::FuoriIntervallo when the span leaves 1000-3000.
std::vector<Transito> Transiti(double da, double a, const std::vector<posizioni::Corpo>& pianeti);

// MotoDelTransito
// Given: a transit and the observer (none: the Earth's centre).
// Returns: the planet's motion on the Sun over SEMIFINESTRA either side of the geocentric
//          greatest transit.
MotoSulSole MotoDelTransito(const Transito& transito,
                            const std::optional<posizioni::Osservatore>& osservatore);

// DalLuogo
// Given: a transit and an observer on the WGS84 ellipsoid.
// Returns: the contacts and the greatest transit from there, the Sun's altitude and azimuth
//          at each, and how much of the transit happens with the Sun up.
TransitoDalLuogo DalLuogo(const Transito& transito, const posizioni::Osservatore& osservatore);

} // namespace cielo

// Occultations of Mercury and Venus by the Moon seen from a place: the four contacts of the
// Moon's limb (a circle of radius 1737.4 km) with the planet's disc and the deepest moment,
// on topocentric apparent places, with the Moon's and the Sun's altitude at each.
//
// Contacts: the topocentric centre distance equals the Moon's apparent radius plus the
// planet's for I (the limb touches the disc) and IV (the disc wholly back), less it for II
// (wholly hidden) and III (beginning to reappear). A graze that never hides the whole disc
// has no II and III.
#pragma once

#include "cielo/transiti.h"
#include "posizioni/corpi.h"
#include "posizioni/istante.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace cielo {

// The sky at the deepest moment: day while the Sun's centre is above -6 degrees (civil
// twilight is bright enough to hide all but Venus), night below -18, twilight between.
enum class Luce { Giorno, Crepuscolo, Notte };

inline constexpr double SOLE_GIORNO = -6;  // degrees
inline constexpr double SOLE_NOTTE = -18;  // degrees
// The Moon is up while its centre's geometric altitude is above this, degrees.
inline constexpr double ALTEZZA_LUNA_SORTA = -0.8333;

struct Occultazione {
    posizioni::Corpo pianeta;
    // Julian Days (UT), indexed by Contatto (cielo/transiti.h); II and III absent in a graze.
    std::array<std::optional<double>, CONTATTI> istanti;
    // At each moment present, degrees: the geometric altitude of the Moon's and the Sun's
    // centres.
    std::array<std::optional<double>, CONTATTI> altezzaLuna;
    std::array<std::optional<double>, CONTATTI> altezzaSole;
    // At each moment present, degrees from the north point of the Moon's disc through east,
    // 0 to 360, on the topocentric apparent places: the position angle of the planet's
    // centre from the Moon's (where the planet meets the limb at I to IV), and that of the
    // Sun's, the middle of the Moon's bright limb.
    std::array<std::optional<double>, CONTATTI> angoloPosizione;
    std::array<std::optional<double>, CONTATTI> angoloSole;
    Luce luce;                 // at the deepest moment
    bool lunaSopraOrizzonte;   // the Moon's centre above ALTEZZA_LUNA_SORTA at the deepest moment
    double separazioneMinima;  // the least topocentric centre distance, arc-seconds
};

// Occultazioni
// Given: the span [da, a) (Julian Days, UT; within 1000-3000), the planets and the observer.
// Returns: the occultations whose deepest moment falls in the span and that are seen from
//          the place (the Moon's centre above ALTEZZA_LUNA_SORTA at some contact), sorted
//          by the deepest moment. Candidates are the geocentric conjunctions in right
//          ascension with the Moon closer than 2 degrees (the Moon's parallax is at most
//          1 degree), each refined on the topocentric places. Throws
//          posizioni::FuoriIntervallo when the span leaves 1000-3000.
std::vector<Occultazione> Occultazioni(double da, double a,
                                       std::span<const posizioni::Corpo> pianeti,
                                       const posizioni::Osservatore& osservatore);

// LemboLuminoso
// Given: an occultation and one of its moments present.
// Returns: whether the planet stands at that moment on the Moon's bright limb: within 90
//          degrees of position angle of the bright limb's middle (the terminator's true
//          curve aside, which matters only near the horns).
bool LemboLuminoso(const Occultazione& occultazione, Contatto contatto);

// The name of the sky at the deepest moment: "giorno", "crepuscolo", "notte".
const char* NomeLuce(Luce luce);

} // namespace cielo

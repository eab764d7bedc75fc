// The tables of tools/riferimenti_transiti.py (DE431 positions from swetest, the contacts
// solved on them) as the transit tests read them.
#pragma once

#include "cielo/transiti.h"

#include <array>
#include <vector>

namespace prove {

using posizioni::Corpo;

// A geocentric transit: the five moments (Julian Days, UT; 0 when absent) and the least
// centre distance, arc-seconds.
struct Riferimento {
    Corpo pianeta;
    std::array<double, cielo::CONTATTI> istanti;
    double separazione;
};

// The same from a place, with the Sun's altitude at each moment (degrees).
struct RiferimentoDalLuogo {
    Corpo pianeta;
    const char* luogo;
    posizioni::Osservatore osservatore;
    std::array<double, cielo::CONTATTI> istanti;
    double separazione;
    std::array<double, cielo::CONTATTI> altezzaSole;
};

#include "riferimenti_transiti.inc"

inline const std::vector<Riferimento> GEOCENTRICI = {RIFERIMENTI_GEOCENTRICI};
inline const std::vector<RiferimentoDalLuogo> DAL_LUOGO = {RIFERIMENTI_DAL_LUOGO};

} // namespace prove

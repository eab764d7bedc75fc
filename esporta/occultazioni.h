// The occultations of Mercury and Venus by the Moon seen from a place, as the writers read
// them, and as calendar entries: one text for effemeridi and the windows alike.
#pragma once

#include "cielo/occultazioni.h"
#include "esporta/formato_ics.h"
#include "esporta/osservatorio.h"
#include "luogo/orologio.h"

#include <string>
#include <vector>

namespace esporta {

// The occultations of a request, with the place they are seen from and the zone's clock.
struct Occultazioni {
    std::vector<cielo::Occultazione> occultazioni;
    Osservatorio osservatorio;
    luogo::Orologio orologio;
};

// Given: an occultation. Returns: its Italian title, "La Luna occulta Venere" (with
//        "(radente)" for a graze).
std::string TitoloOccultazione(const cielo::Occultazione& occultazione);

// Given: the occultations of a request.
// Returns: one entry per occultation, from I to IV, with each moment on the zone's clock,
//          the Moon's and the Sun's altitude then and, at I to IV, the limb the planet meets
//          and its position angle, the sky and the place in the description; its identifier
//          made of the planet and the UT date of the deepest moment.
std::vector<VoceCalendario> VociOccultazioni(const Occultazioni& occultazioni);

} // namespace esporta

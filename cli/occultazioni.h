// effemeridi --occultazioni: the occultations of Mercury and Venus by the Moon seen from
// the place over a number of days from the moment given, on the zone's clock, and as
// calendar entries.
#pragma once

#include "astro/calendario.h"
#include "cielo/occultazioni.h"
#include "cli/formato_ics.h"
#include "cli/osserva.h"
#include "cli/pianeti.h"
#include "luogo/orologio.h"

#include <vector>

namespace cli {

// The occultations of a request, with the place they are seen from and the zone's clock.
struct Occultazioni {
    std::vector<cielo::Occultazione> occultazioni;
    Osservatorio osservatorio;
    luogo::Orologio orologio;
};

// CalcolaOccultazioni
// Given: the five texts (a moment in UT, read leniently), the number of days (>= 1), the
//        planets and the place and zone.
// Returns: the occultations seen from the place whose deepest moment falls within that
//          many days from the moment, in order of time.
// Throws posizioni::FuoriIntervallo when the span leaves 1000-3000 (or the moment is
// beyond the calendar's range).
Occultazioni CalcolaOccultazioni(const astro::DataOra& inizio, int giorni,
                                 const std::vector<Pianeta>& pianeti,
                                 const Osservatorio& osservatorio);

// Given: an occultation. Returns: its Italian title, "La Luna occulta Venere" (with
//        "(radente)" for a graze).
std::string TitoloOccultazione(const cielo::Occultazione& occultazione);

// Given: the occultations of a request.
// Returns: one entry per occultation, from I to IV, with each moment on the zone's clock
//          and the Moon's and the Sun's altitude then, the sky and the place in the
//          description; its identifier made of the planet and the UT date and time of the
//          deepest moment.
std::vector<VoceCalendario> VociOccultazioni(const Occultazioni& occultazioni);

} // namespace cli
